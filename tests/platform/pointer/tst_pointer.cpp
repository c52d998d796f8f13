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
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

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
        QDir(QFileInfo(m_file).absolutePath()).removeRecursively();
        MessageLog::clear();
    }

    void defaultsInTheConfigFolder()
    {
        QVERIFY(m_file.endsWith(QStringLiteral("/.config/Tolvo/Orvane/system-pointer.json")));
        PointerSettingsLinux pointer;
        QCOMPARE(pointer.pointerSpeed(), 10);
        QCOMPARE(pointer.wheelScrollLines(), 3);
        QVERIFY(!QFile::exists(m_file));
    }

    void roundTrip()
    {
        PointerSettingsLinux pointer;
        QVERIFY(pointer.setPointerSpeed(15));
        QVERIFY(pointer.setWheelScrollLines(-1));
        PointerSettingsLinux again;
        QCOMPARE(again.pointerSpeed(), 15);
        QCOMPARE(again.wheelScrollLines(), -1);
        const QJsonObject stored = QJsonDocument::fromJson(readFile(m_file)).object();
        QCOMPARE(stored.value("PointerSpeed").toInt(), 15);
        QCOMPARE(stored.value("WheelScrollLines").toInt(), -1);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("speed");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("stored");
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
        QVERIFY(pointer.setPointerSpeed(12));
        QVERIFY(pointer.setWheelScrollLines(7));
        const QByteArray before = readFile(m_file);
        const bool result = speed ? pointer.setPointerSpeed(value) : pointer.setWheelScrollLines(value);
        QCOMPARE(result, stored);
        if (stored)
            QCOMPARE(speed ? pointer.pointerSpeed() : pointer.wheelScrollLines(), value);
        else
            QCOMPARE(readFile(m_file), before);
    }

    void corruptFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{\"PointerSpeed\": 4,");
        QTest::newRow("an array") << QByteArray("[4, 5]");
    }
    void corruptFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QVERIFY(writeFile(m_file, content));
        PointerSettingsLinux pointer;
        QCOMPARE(pointer.pointerSpeed(), 10);
        const QStringList aside = asideFiles(m_file);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFile(QFileInfo(m_file).absolutePath() + '/' + aside.first()), content);
        QCOMPARE(MessageLog::startingWith(QStringLiteral("PointerSettings: unreadable")).size(), 1);
        // The next write starts from the defaults and leaves the kept copy alone.
        QVERIFY(pointer.setPointerSpeed(15));
        QCOMPARE(pointer.wheelScrollLines(), 3);
        QCOMPARE(asideFiles(m_file).size(), 1);
    }
};

ORVANE_TEST_MAIN(TestPointerSettings)
#include "tst_pointer.moc"
