/*
 * Exercises HttpDownload by fetching from a fake server into folders below the application's
 * configuration directory. Each case starts a download, watches the progress, finish and error
 * signals through spies and then looks at the files on disk. Together the cases fix what happens
 * to the target folder and file: refusal leaves existing files alone, an accepted download empties
 * the folder first, failure removes the file, and cancelling keeps what has arrived. init() writes
 * the settings, log and export files anew before each run, so a case can tell whether a download
 * touched them.
 */
#include "core/httpdownload.h"
#include "fakeservices.h"
#include "testhome.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrlQuery>

using orvane::test::FakeRoute;
using orvane::test::FakeServices;

namespace
{

QString configBase()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// QVERIFY returns from this helper alone. A file that cannot be opened marks the running test as
// failed, but the caller goes on with its next statement.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A missing file and an empty one both give an empty array, so the cases that need a file to be
// gone ask QFile::exists() instead.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How long a wait for the fake server on loopback may take before the case fails; a wait ends as
// soon as its signal comes.
constexpr int kServerMs = 10000;

FakeRoute bodyRoute(const QString &path, const QByteArray &body)
{
    FakeRoute r;
    r.path = path;
    r.body = body;
    return r;
}

} // namespace

class TestHttpDownload : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function and every data row. Damage done to these
    // three files in one row therefore cannot carry over into the next.
    void init()
    {
        writeFile(configBase() + "/configs/config.json", R"({"StartUpAuto": "false"})");
        writeFile(configBase() + "/log/2026_07_01.txt", "log line\n");
        writeFile(configBase() + "/temp/export.json", "{}");
    }

    // The first four rows name folders the application keeps its own data in, and "Configs" is the
    // same directory as "configs" on a file system that ignores case. The last two use a permitted
    // folder but give no usable file name: "/dl/" ends in nothing, and "%2E%2E" decodes to "..",
    // the parent directory.
    void refusesUnsafeNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("urlPath");
        QTest::newRow("settings folder") << "configs"
                                         << "/dl/setup.exe";
        QTest::newRow("log folder") << "log"
                                    << "/dl/setup.exe";
        QTest::newRow("temporary folder") << "temp"
                                          << "/dl/setup.exe";
        QTest::newRow("settings folder, other case") << "Configs"
                                                     << "/dl/setup.exe";
        QTest::newRow("no file name") << "ai"
                                      << "/dl/";
        QTest::newRow("encoded dot-dot file") << "ai"
                                              << "/dl/%2E%2E";
    }
    void refusesUnsafeNames()
    {
        QFETCH(QString, folder);
        QFETCH(QString, urlPath);
        FakeServices services;
        QVERIFY(services.listen());
        HttpDownload download;
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QSignalSpy failed(&download, &HttpDownload::sig_DownloadError);
        // The expected message has to be announced before startDownload() logs it. Qt Test also
        // fails the case if the message does not come, so this line proves that the refusal was
        // logged.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^HttpDownload::startDownload\\(\\) refused"));
        download.startDownload(services.baseUrl() + urlPath, folder);
        // Refused before any request is made: whatever it had started would have queued by now.
        QCoreApplication::processEvents();
        // A refusal raises neither signal. A caller waiting for sig_SortFinished would hear
        // nothing, and the critical message is the sign this case relies on.
        QCOMPARE(finished.count() + failed.count(), 0);
        QCOMPARE(services.requests().size(), 0);
        QCOMPARE(readFile(configBase() + "/configs/config.json"), QByteArray(R"({"StartUpAuto": "false"})"));
        QCOMPARE(readFile(configBase() + "/log/2026_07_01.txt"), QByteArray("log line\n"));
        QCOMPARE(readFile(configBase() + "/temp/export.json"), QByteArray("{}"));
    }

    // The time value differs on each run, so the query is matched by pattern. Without a query the
    // server sees t= and 13 digits; with "?x=1" the given part stays in front and t follows after
    // "&".
    void emptiesFolderAndAddsTimeQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected"); // pattern of the query the server sees
        QTest::newRow("plain") << ""
                               << "^t=\\d{13}$";
        QTest::newRow("with query") << "?x=1"
                                    << "^x=1&t=\\d{13}$";
    }
    void emptiesFolderAndAddsTimeQuery()
    {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        FakeServices services;
        services.addRoute(bodyRoute("/dl/AiSetup.exe", "installer"));
        QVERIFY(services.listen());
        // A leftover from an earlier download is planted so that the case can see the folder being
        // emptied before the new file is written.
        writeFile(configBase() + "/ai/stale.exe", "old");

        HttpDownload download;
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QSignalSpy failed(&download, &HttpDownload::sig_DownloadError);
        download.startDownload(services.baseUrl() + "/dl/AiSetup.exe" + query, "ai");
        QVERIFY(finished.wait(kServerMs));
        QCOMPARE(failed.count(), 0);
        QVERIFY(!QFile::exists(configBase() + "/ai/stale.exe"));
        // The file is stored as AiSetup.exe in both rows, so the query part of the address does
        // not end up in the file name.
        QCOMPARE(readFile(configBase() + "/ai/AiSetup.exe"), QByteArray("installer"));
        QVERIFY2(QRegularExpression(expected).match(services.requests().value(0).query).hasMatch(),
                 qPrintable(services.requests().value(0).query));
        QCOMPARE(readFile(configBase() + "/configs/config.json"), QByteArray(R"({"StartUpAuto": "false"})"));
    }

    void failureRemovesFile()
    {
        FakeServices services;
        QVERIFY(services.listen());
        HttpDownload download;
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QSignalSpy failed(&download, &HttpDownload::sig_DownloadError);
        // No route was added for this path, so the server has no file to give and the download
        // must end in an error.
        download.startDownload(services.baseUrl() + "/dl/AiSetup.exe", "ai");
        QVERIFY(failed.wait(kServerMs));
        // A failed download raises both signals, once each. sig_SortFinished by itself therefore
        // does not mean success; a listener has to take sig_DownloadError or isComplete() into
        // account.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 1);
        QVERIFY(!QFile::exists(configBase() + "/ai/AiSetup.exe"));
    }

    // A body that ends short of its announced length, by a close or by silence, is a failure the
    // caller hears of, and what was written goes.
    void shortBodyFails_data()
    {
        QTest::addColumn<bool>("closes");
        QTest::newRow("connection closed early") << true;
        QTest::newRow("nothing more sent") << false;
    }

    void shortBodyFails()
    {
        QFETCH(bool, closes);
        FakeServices services;
        FakeRoute cut;
        cut.path = "/dl/AiSetup.exe";
        cut.chunks = {QByteArray(4096, 'x')};
        // The server announces 1 << 20, that is 1048576 bytes, but sends just 4096. The row
        // decides whether it then closes the connection or stays silent with it open.
        cut.contentLength = 1 << 20;
        cut.closeEarly = closes;
        cut.stall = !closes;
        services.addRoute(cut);
        QVERIFY(services.listen());

        HttpDownload download;
        // The stall limit must be set before the start. It is what ends the row where the server
        // keeps the connection open and sends nothing more.
        download.setStallTimeout(300);
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QSignalSpy failed(&download, &HttpDownload::sig_DownloadError);
        download.startDownload(services.baseUrl() + "/dl/AiSetup.exe", "ai");
        QVERIFY(failed.wait(kServerMs));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!download.isComplete());
        QVERIFY(!QFile::exists(configBase() + "/ai/AiSetup.exe"));
    }

    void cancelKeepsPartialFile()
    {
        FakeServices services;
        FakeRoute slow;
        slow.path = "/dl/AiSetup.exe";
        // Qt reports progress at most every 150 ms: the pause makes the second piece reported.
        slow.chunks = {QByteArray(4096, 'x'), QByteArray(4096, 'y')};
        slow.chunkDelayMs = 300;
        slow.contentLength = 1 << 20;
        // Stalling after the second piece keeps the transfer open, so it is the cancel and not the
        // server that ends it.
        slow.stall = true;
        services.addRoute(slow);
        QVERIFY(services.listen());

        HttpDownload download;
        QSignalSpy progress(&download, &HttpDownload::sig_SaveProcess);
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QSignalSpy failed(&download, &HttpDownload::sig_DownloadError);
        download.startDownload(services.baseUrl() + "/dl/AiSetup.exe", "ai");
        // Cancelling waits until 8192 bytes, both pieces of 4096, have been reported. An earlier
        // cancel could leave just the first piece in the file and make the last comparison fail by
        // chance.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().first().toLongLong() == 8192, 10000);
        QCOMPARE(progress.last().at(1).toLongLong(), qlonglong(1 << 20));
        download.cancelDownload();
        QCoreApplication::processEvents(); // the aborted reply's finished is queued by now
        // Cancelling counts as finished but not as failed, and the partial file stays, in contrast
        // to shortBodyFails(), where the file is removed.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(readFile(configBase() + "/ai/AiSetup.exe"), QByteArray(4096, 'x') + QByteArray(4096, 'y'));
    }

    void ignoresInvalidAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("other scheme") << "ftp://127.0.0.1/AiSetup.exe";
        QTest::newRow("no host") << "http://";
    }
    void ignoresInvalidAddress()
    {
        QFETCH(QString, address);
        // This file shows the order of steps: the address has to be checked before the folder is
        // emptied, or a bad address would cost the user the earlier download.
        writeFile(configBase() + "/ai/kept.exe", "kept");
        HttpDownload download;
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QSignalSpy failed(&download, &HttpDownload::sig_DownloadError);
        download.startDownload(address, "ai");
        // Refused before any request is made: whatever it had started would have queued by now.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count() + failed.count(), 0);
        QCOMPARE(readFile(configBase() + "/ai/kept.exe"), QByteArray("kept"));
    }
};

ORVANE_TEST_MAIN(TestHttpDownload)
#include "tst_httpdownload.moc"
