#include "app/filelog.h"
#include "testhome.h"

#include <QStandardPaths>

namespace
{
const QRegularExpression
    lineFormat(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (Debug|Info|Critical|Fatal): .* \(.*:\d+, .*\)$)");

QString logFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/log");
}

QString todaysFile()
{
    return logFolder() + QDate::currentDate().toString(QStringLiteral("/yyyy_MM_dd")) +
           QStringLiteral(".txt");
}

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void levels_data();
    void levels();
    void multiLineMessageUnchanged();
    void missingFolderIsCreated();
    void unopenableFileKeepsQtHandling();
    void fileIsThatOfTheStartDate();
    void fatalIsTheLastLine();
};

void TestLog::init()
{
    QDir(logFolder()).removeRecursively();
}

void TestLog::cleanup()
{
    FileLog::uninstall();
    FileLog::setClock(nullptr);
}

void TestLog::levels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("word"); // empty: nothing is written

    QTest::newRow("debug") << int(QtDebugMsg) << "Debug";
    QTest::newRow("info") << int(QtInfoMsg) << "Info";
    QTest::newRow("critical") << int(QtCriticalMsg) << "Critical";
    QTest::newRow("warning") << int(QtWarningMsg) << "";
}

void TestLog::levels()
{
    QFETCH(int, type);
    QFETCH(QString, word);
    QVERIFY(installLogHandler());
    QCOMPARE(FileLog::filePath(), todaysFile());

    const QMessageLogContext context("src/x/source.cpp", 123, "void Source::method()", "default");
    qt_message_output(QtMsgType(type), context, QStringLiteral("ä message"));

    const QStringList lines = readFile(todaysFile()).split('\n', Qt::SkipEmptyParts);
    if (word.isEmpty()) {
        QVERIFY(lines.isEmpty());
        return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lineFormat.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    QVERIFY2(lines.first().endsWith(
                 QStringLiteral(" %1: ä message (src/x/source.cpp:123, void Source::method())").arg(word)),
             qPrintable(lines.first()));
}

void TestLog::multiLineMessageUnchanged()
{
    QVERIFY(installLogHandler());
    qInfo().noquote() << "first\nsecond\r\nthird";
    const QString text = readFile(todaysFile());
    QVERIFY2(text.contains(QStringLiteral(" Info: first\nsecond\r\nthird (")), qPrintable(text));
    QVERIFY(text.endsWith(")\n"));
}

void TestLog::missingFolderIsCreated()
{
    QVERIFY(!QFileInfo::exists(logFolder()));
    QVERIFY(installLogHandler());
    qInfo() << "written";
    QVERIFY(readFile(todaysFile()).contains("Info: written"));
}

void TestLog::unopenableFileKeepsQtHandling()
{
    QVERIFY(QDir().mkpath(todaysFile())); // a folder where the file should be
    QVERIFY(!installLogHandler());
    QCOMPARE(FileLog::filePath(), QString());
    // QtTest's handler is still the one in place, so the message reaches it.
    QTest::ignoreMessage(QtInfoMsg, "after a failed installation");
    qInfo("after a failed installation");
}

void TestLog::fileIsThatOfTheStartDate()
{
    QDateTime clock(QDate(2026, 7, 1), QTime(23, 59, 59, 999));
    FileLog::setClock([&clock] { return clock; });
    QVERIFY(installLogHandler());
    qInfo() << "before midnight";
    clock = QDateTime(QDate(2026, 7, 2), QTime(0, 0));
    qInfo() << "after midnight";

    QCOMPARE(FileLog::filePath(), logFolder() + "/2026_07_01.txt");
    const QStringList lines = readFile(logFolder() + "/2026_07_01.txt").split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith("2026-07-01 23:59:59.999 Info: before midnight ("), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("2026-07-02 00:00:00.000 Info: after midnight ("), qPrintable(lines[1]));
    QVERIFY(!QFileInfo::exists(logFolder() + "/2026_07_02.txt"));
}

void TestLog::fatalIsTheLastLine()
{
    QProcess child;
    child.setProcessEnvironment(orvane::test::homeEnvironment(orvane::test::testHome()));
    child.start(QStringLiteral(LOG_CHILD_PATH), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QStringList lines = readFile(todaysFile()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 2);
    QVERIFY2(lines.last().contains(" Fatal: fatal from the main thread ("), qPrintable(lines.last()));
    QVERIFY(lines.first().contains(" Info: chatter 0 ("));
    for (const QString &l : lines)
        QVERIFY2(lineFormat.match(l).hasMatch(), qPrintable(l));
}

ORVANE_TEST_MAIN(TestLog)
#include "tst_log.moc"
