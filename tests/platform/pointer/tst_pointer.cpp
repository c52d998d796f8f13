// The system pointer values the mouse parameter page keeps in the application's own file.
#include "messagelog.h"
#include "platform/os/pointersettingslinux.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace
{
// A missing file and an empty one both give an empty array; a test that needs the difference asks
// QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    // init() removes the whole folder, so it has to be made again before a file can be opened in
    // it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Gives bare names without the folder, such as those that begin with
// "system-pointer.json.corrupt-"; a caller that reads one has to put the folder in front.
QStringList asideFiles(const QString &file)
{
    return QDir(QFileInfo(file).absolutePath())
        .entryList({QFileInfo(file).fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
}
} // namespace

class TestPointerSettings : public QObject
{
    Q_OBJECT

    QString m_file;

private slots:
    void initTestCase()
    {
        MessageLog::install(MessageLog::KeepDebugQuiet);
        m_file = PointerSettingsLinux::defaultFile();
    }
    void init()
    {
        // Runs before each data row too. The whole folder goes, not just the settings file,
        // because a copy kept aside by an earlier row would spoil the count of one.
        QDir(QFileInfo(m_file).absolutePath()).removeRecursively();
        MessageLog::clear();
    }

    void defaultsInTheConfigFolder()
    {
        QVERIFY(m_file.endsWith(QStringLiteral("/.config/Tolvo/Orvane/system-pointer.json")));
        PointerSettingsLinux pointer;
        QCOMPARE(pointer.pointerSpeed(), 10);
        QCOMPARE(pointer.wheelScrollLines(), 3);
        // Reading the defaults must not write them: the file appears only with the first set
        // value.
        QVERIFY(!QFile::exists(m_file));
    }

    void roundTrip()
    {
        PointerSettingsLinux pointer;
        QVERIFY(pointer.setPointerSpeed(15));
        QVERIFY(pointer.setWheelScrollLines(-1));
        // A second object has nothing in memory from the first, so its values must come from the
        // file.
        PointerSettingsLinux again;
        QCOMPARE(again.pointerSpeed(), 15);
        QCOMPARE(again.wheelScrollLines(), -1);
        const QJsonObject stored = QJsonDocument::fromJson(readFile(m_file)).object();
        // toInt() gives 0 for a value stored as text, so this also checks that a number was
        // written.
        QCOMPARE(stored.value("PointerSpeed").toInt(), 15);
        QCOMPARE(stored.value("WheelScrollLines").toInt(), -1);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("speed");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("stored");
        // The rows sit on both sides of each limit: 1 to 20 for the speed, -1 to 100 for the
        // lines.
        QTest::newRow("speed 0") << true << 0 << false;
        QTest::newRow("speed 1") << true << 1 << true;
        QTest::newRow("speed 20") << true << 20 << true;
        QTest::newRow("speed 21") << true << 21 << false;
        QTest::newRow("lines -2") << false << -2 << false;
        QTest::newRow("lines -1 (page)") << false << -1 << true;
        QTest::newRow("lines 0") << false << 0 << true;
        QTest::newRow("lines 100") << false << 100 << true;
        QTest::newRow("lines 101") << false << 101 << false;
    }
    void refusals()
    {
        QFETCH(bool, speed);
        QFETCH(int, value);
        QFETCH(bool, stored);
        PointerSettingsLinux pointer;
        // 12 and 7 are neither the defaults nor a value of any row, so an accepted value shows as
        // a change, and a refused one has an existing file to leave as it was.
        QVERIFY(pointer.setPointerSpeed(12));
        QVERIFY(pointer.setWheelScrollLines(7));
        const QByteArray before = readFile(m_file);
        const bool result = speed ? pointer.setPointerSpeed(value) : pointer.setWheelScrollLines(value);
        QCOMPARE(result, stored);
        // A refused value must leave the file the same byte for byte, not merely keep the old
        // number.
        if (stored)
            QCOMPARE(speed ? pointer.pointerSpeed() : pointer.wheelScrollLines(), value);
        else
            QCOMPARE(readFile(m_file), before);
    }

    // A file the panels could not show sensibly (both buttons of the line counter idle at -50) is
    // kept aside like one that is no JSON at all; the defaults apply.
    void corruptFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        QTest::newRow("not JSON") << QByteArray("{\"PointerSpeed\": 4,") << "not a JSON object";
        QTest::newRow("an array") << QByteArray("[4, 5]") << "not a JSON object";
        // Both faults have to be named in one message, joined by a semicolon, instead of stopping
        // at the first.
        QTest::newRow("both out of range") << QByteArray(R"({"PointerSpeed": 99, "WheelScrollLines": -50})")
                                           << "PointerSpeed 99 is not a whole number from 1 to 20; "
                                              "WheelScrollLines -50 is not a whole number from -1 to 100";
        QTest::newRow("speed 0") << QByteArray(R"({"PointerSpeed": 0})")
                                 << "PointerSpeed 0 is not a whole number from 1 to 20";
        QTest::newRow("lines 101") << QByteArray(R"({"WheelScrollLines": 101})")
                                   << "WheelScrollLines 101 is not a whole number from -1 to 100";
        // The reason is searched for inside the logged line, so the start of it is enough here.
        QTest::newRow("lines as text") << QByteArray(R"({"WheelScrollLines": "3"})")
                                       << "WheelScrollLines (not a number) is not a whole number";
        QTest::newRow("speed 2.5") << QByteArray(R"({"PointerSpeed": 2.5})")
                                   << "PointerSpeed 2.5 is not a whole number from 1 to 20";
        // Blanks after the object are valid JSON and the speed 4 is in range, so only the size can
        // be at fault: 19 + 2000 = 2019 bytes against a limit of 1024.
        QTest::newRow("over its size")
            << QByteArray(R"({"PointerSpeed": 4})") + QByteArray(2000, ' ') << "larger than 1024 bytes";
    }
    void corruptFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        QVERIFY(writeFile(m_file, content));
        // The empty path selects the default file, the one just written to m_file; the second
        // argument is the size limit in bytes.
        PointerSettingsLinux pointer(QString(), 1024);
        QCOMPARE(pointer.pointerSpeed(), 10);
        QCOMPARE(pointer.wheelScrollLines(), 3);
        const QStringList aside = asideFiles(m_file);
        QCOMPARE(aside.size(), 1);
        // The kept copy holds the user's content unchanged, blanks and broken JSON included.
        QCOMPARE(readFile(QFileInfo(m_file).absolutePath() + '/' + aside.first()), content);
        const QStringList logged = MessageLog::startingWith(QStringLiteral("PointerSettings: unreadable"));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(why), qPrintable(logged.first()));
        // The next write starts from the defaults and leaves the kept copy alone.
        QVERIFY(pointer.setPointerSpeed(15));
        // Setting the speed must not bring back the lines value of the rejected file, such as -50.
        QCOMPARE(pointer.wheelScrollLines(), 3);
        QCOMPARE(asideFiles(m_file).size(), 1);
    }
};

ORVANE_TEST_MAIN(TestPointerSettings)
#include "tst_pointer.moc"
