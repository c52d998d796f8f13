/*
 * Drives downloads by HttpServerHandler, and by UpdateManager, against FakeServices on loopback. A
 * case adds routes, starts a download to a temporary folder, and then checks the finished signal,
 * the file on disk and often what the server was asked for. Failures come in two kinds: those
 * found before any transfer are reported inside the call itself, the others later through the
 * event loop. The spy therefore has to exist before the download starts, and only the second kind
 * is waited for.
 */
#include "core/httpserverhandler.h"
#include "core/updatemanager.h"
#include "fakeservices.h"
#include "testhome.h"

#include <QApplication>
#include <QTemporaryDir>

using orvane::test::FakeRoute;
using orvane::test::FakeServices;

namespace
{

// The space after \x04 ends the escape; a hex digit in its place would be read as part of the
// number.
const QByteArray payload = "PK\x03\x04 package bytes";

// A null location leaves the header out altogether, which makes a 302 that leads nowhere.
FakeRoute redirectRoute(const QString &path, const QByteArray &location)
{
    FakeRoute r;
    r.path = path;
    r.status = 302;
    if (!location.isNull())
        r.headers.append({QByteArray("Location"), location});
    r.body = "moved";
    return r;
}

FakeRoute bodyRoute(const QString &path, const QByteArray &body)
{
    FakeRoute r;
    r.path = path;
    r.body = body;
    return r;
}

// A chain /hop0 -> /hop1 -> ... -> /file of the given number of redirects.
void addRedirectChain(FakeServices &services, int redirects, const QByteArray &base)
{
    for (int i = 0; i < redirects; ++i) {
        // With 2 redirects, /hop0 leads to /hop1 and /hop1 to /file. With 0 the loop adds nothing
        // and only /file exists. An empty base would make the locations relative.
        const QByteArray next = i + 1 < redirects ? "/hop" + QByteArray::number(i + 1) : QByteArray("/file");
        services.addRoute(redirectRoute(QStringLiteral("/hop%1").arg(i), base + next));
    }
    services.addRoute(bodyRoute("/file", payload));
}

// How long a wait for the fake server on loopback may take before the case fails; a wait ends as
// soon as its signal comes.
constexpr int kServerMs = 10000;

// Gives an empty array for a missing file, so a comparison with real content fails instead of
// passing by accident.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestHttp : public QObject
{
    Q_OBJECT

private slots:
    // The limit lies between the last two rows: five redirects are followed and the sixth is
    // refused. A relative Location counts as a failure even though /file exists on the same
    // server.
    void followsRedirects_data()
    {
        QTest::addColumn<int>("redirects");
        QTest::addColumn<QString>("location"); // "absolute", "relative", "none"
        QTest::addColumn<bool>("ok");
        QTest::newRow("no redirect") << 0 << "absolute" << true;
        QTest::newRow("302 absolute") << 1 << "absolute" << true;
        QTest::newRow("302 relative") << 1 << "relative" << false;
        QTest::newRow("302 without Location") << 1 << "none" << false;
        QTest::newRow("5 redirects") << 5 << "absolute" << true;
        QTest::newRow("6 redirects") << 6 << "absolute" << false;
    }
    void followsRedirects()
    {
        QFETCH(int, redirects);
        QFETCH(QString, location);
        QFETCH(bool, ok);
        FakeServices services;
        // The server listens before the routes are added, because the absolute locations are built
        // from its baseUrl().
        QVERIFY(services.listen());
        if (location == "absolute") {
            addRedirectChain(services, redirects, services.baseUrl().toLatin1());
        } else {
            services.addRoute(
                redirectRoute("/hop0", location == "relative" ? QByteArray("/file") : QByteArray()));
            services.addRoute(bodyRoute("/file", payload));
        }
        QTemporaryDir dir;
        const QString target = dir.filePath("package.zip");

        HttpServerHandler handler;
        QSignalSpy finished(&handler, &HttpServerHandler::downloadFinished);
        // Without redirects there is no /hop0, so the download starts at /file itself.
        handler.download(services.baseUrl() + (redirects ? "/hop0" : "/file"), target);
        QVERIFY(finished.wait(kServerMs));
        QCoreApplication::processEvents(); // a second report would be queued by now
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), ok);
        if (ok) {
            QCOMPARE(finished.first().at(1).toString(), target);
            QCOMPARE(readFile(target), payload);
        } else {
            // On failure the path argument is empty and no partial file stays behind, so a caller
            // cannot pick up a broken package.
            QCOMPARE(finished.first().at(1).toString(), QString());
            QVERIFY(!QFile::exists(target));
        }
        // With 6 redirects the chain ends at /hop5, whose Location names /file, so the server is
        // not asked for /file at all.
        QCOMPARE(services.requestCount("/file"), ok ? 1 : 0);
    }

    void sendsDownloadHeaders()
    {
        FakeServices services;
        services.addRoute(bodyRoute("/v.json", "{}"));
        QVERIFY(services.listen());
        QTemporaryDir dir;
        HttpServerHandler handler;
        QSignalSpy finished(&handler, &HttpServerHandler::downloadFinished);
        handler.download(services.baseUrl() + "/v.json", dir.filePath("v.json"));
        QVERIFY(finished.wait(kServerMs));
        // value(0) gives an empty request if none was recorded, so the comparisons fail instead of
        // reading past the end.
        const auto request = services.requests().value(0);
        QCOMPARE(request.method, QByteArray("GET"));
        // The same Accept header goes out for every download, here for a .json file. Both headers
        // are compared as whole strings, so a change in the handler has to be made here too.
        QCOMPARE(request.header("Accept"),
                 QByteArray("application/zip, application/x-zip-compressed, application/x-zip"));
        QCOMPARE(
            request.header("User-Agent"),
            QByteArray("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                       "Chrome/58.0.3029.110 Safari/537.36"));
    }

    // The server has neither a route nor a root, so the request ends in an error status. Its body
    // must not stay behind as if it were the file asked for.
    void errorStatusRemovesFile()
    {
        FakeServices services;
        QVERIFY(services.listen());
        QTemporaryDir dir;
        const QString target = dir.filePath("missing.json");
        HttpServerHandler handler;
        QSignalSpy finished(&handler, &HttpServerHandler::downloadFinished);
        handler.download(services.baseUrl() + "/missing.json", target);
        QVERIFY(finished.wait(kServerMs));
        QCOMPARE(finished.first().at(0).toBool(), false);
        QVERIFY(!QFile::exists(target));
    }

    void refusesBadAddressAtOnce_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty (no service root)") << QString();
        QTest::newRow("relative") << "TolvoDriver/Software/version.json";
        QTest::newRow("other scheme") << "ftp://127.0.0.1/version.json";
        QTest::newRow("no host") << "http:///version.json";
        QTest::newRow("file") << "file:///etc/passwd";
    }
    // The address has to be checked before the target is opened, because opening it for writing
    // would empty a file that is already there.
    void refusesBadAddressAtOnce()
    {
        QFETCH(QString, address);
        QTemporaryDir dir;
        const QString target = dir.filePath("keep.json");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept");
        f.close();
        HttpServerHandler handler;
        QSignalSpy finished(&handler, &HttpServerHandler::downloadFinished);
        handler.download(address, target);
        // There is no wait: the signal comes from inside download(), so a receiver connected after
        // the call would miss it.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first(), QVariantList({false, QString()}));
        QCOMPARE(readFile(target), QByteArray("kept"));
    }

    void missingFolderFailsAtOnce()
    {
        FakeServices services;
        QVERIFY(services.listen());
        QTemporaryDir dir;
        const QString target = dir.filePath("no/such/folder/v.json");
        HttpServerHandler handler;
        QSignalSpy finished(&handler, &HttpServerHandler::downloadFinished);
        handler.download(services.baseUrl() + "/v.json", target);
        QCOMPARE(finished.count(), 1);
        // Here the signal carries the target path, unlike for a refused address, where it is
        // empty.
        QCOMPARE(finished.first(), QVariantList({false, target}));
        QCOMPARE(services.requests().size(), 0);
    }

    // The first two rows differ only in whether the fixture certificate is accepted. The last two
    // show that a redirect may stay on https but may not drop to http.
    void tlsIsChecked_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("redirectTo"); // "", "https", "http"
        QTest::addColumn<bool>("ok");
        QTest::newRow("self-signed") << false << "" << false;
        QTest::newRow("trusted") << true << "" << true;
        QTest::newRow("https to https") << true << "https" << true;
        QTest::newRow("https to http") << true << "http" << false;
    }
    void tlsIsChecked()
    {
        QFETCH(bool, trusted);
        QFETCH(QString, redirectTo);
        QFETCH(bool, ok);
        // Held for the whole function, so it outlives the handler, and released at its end, so
        // that it does not reach into the next row.
        std::unique_ptr<orvane::test::TrustFixtureCertificate> trust;
        if (trusted)
            trust = std::make_unique<orvane::test::TrustFixtureCertificate>();
        FakeServices secure;
        FakeServices plain;
        QVERIFY(secure.listen(true));
        QVERIFY(plain.listen());
        secure.addRoute(bodyRoute("/file", payload));
        plain.addRoute(bodyRoute("/file", payload));
        const QString target = (redirectTo == "http" ? plain : secure).baseUrl() + "/file";
        // Added in every row but asked for only when redirectTo is set.
        secure.addRoute(redirectRoute("/hop0", target.toLatin1()));

        QTemporaryDir dir;
        HttpServerHandler handler;
        QSignalSpy finished(&handler, &HttpServerHandler::downloadFinished);
        handler.download(secure.baseUrl() + (redirectTo.isEmpty() ? "/file" : "/hop0"),
                         dir.filePath("f.zip"));
        QVERIFY(finished.wait(kServerMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), ok);
        QCOMPARE(QFile::exists(dir.filePath("f.zip")), ok);
        // The plain server sees no request even in the "https to http" row: the redirect is
        // refused before anything is sent there.
        QCOMPARE(plain.requests().size(), 0);
    }

    void progressInPercent_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("known size") << false;
        // The size is known only once the body is complete: nothing is reported before.
        QTest::newRow("unknown size") << true;
    }
    void progressInPercent()
    {
        QFETCH(bool, chunked);
        FakeServices services;
        FakeRoute route;
        route.path = "/p.bin";
        // The pieces add up to 400 bytes. Read one by one with a known size, they give 25, 50 and
        // 100 percent.
        route.chunks = {QByteArray(100, 'a'), QByteArray(100, 'b'), QByteArray(200, 'c')};
        route.chunkDelayMs = 50; // separate reads, so progress arrives in steps
        route.chunked = chunked;
        services.addRoute(route);
        QVERIFY(services.listen());
        QTemporaryDir dir;

        UpdateManager manager;
        QSignalSpy progress(&manager, &UpdateManager::downloadProgress);
        QSignalSpy finished(&manager, &UpdateManager::downloadFinished);
        manager.downloadFile(services.baseUrl() + "/p.bin", dir.filePath("p.bin"));
        QVERIFY(finished.wait(kServerMs));
        QCOMPARE(finished.first(), QVariantList{true});
        QCOMPARE(QFileInfo(dir.filePath("p.bin")).size(), 400);
        QVERIFY(!progress.isEmpty());
        // The last report is 100 in both rows, so a progress bar ends up full.
        QCOMPARE(progress.last().first().toInt(), 100);
        int previous = 0;
        for (const auto &args : qAsConst(progress)) {
            const int percent = args.first().toInt();
            // Values may repeat but not go back. The exact steps are not checked, because the
            // network may join pieces into one read.
            QVERIFY2(percent >= previous && percent <= 100, qPrintable(QString::number(percent)));
            QVERIFY(!chunked || percent == 100);
            previous = percent;
        }
    }

    // A second download on the same manager drops the first: only the second is reported.
    void secondDownloadReplacesFirst()
    {
        FakeServices services;
        FakeRoute stalled;
        stalled.path = "/slow.bin";
        stalled.chunks = {"part"};
        // Announces 1000 bytes but sends 4 and then holds the connection, so this transfer cannot
        // end by itself while the second one starts.
        stalled.contentLength = 1000;
        stalled.stall = true;
        services.addRoute(stalled);
        services.addRoute(bodyRoute("/v.json", R"({"Version":"1.0.3"})"));
        QVERIFY(services.listen());
        QTemporaryDir dir;

        UpdateManager manager;
        QSignalSpy finished(&manager, &UpdateManager::downloadFinished);
        QSignalSpy received(&services, &FakeServices::requestReceived);
        manager.downloadFile(services.baseUrl() + "/slow.bin", dir.filePath("slow.bin"));
        // Without this wait the second download could replace the first before its request had
        // reached the server, and there would be no running transfer to drop.
        QVERIFY(received.wait(kServerMs));
        QSignalSpy closed(&services, &FakeServices::connectionClosed);
        manager.downloadFile(services.baseUrl() + "/v.json", dir.filePath("v.json"));
        QVERIFY(finished.wait(kServerMs));
        // wait() only notices a new signal. The connection may already have closed during the wait
        // before, so the spy is looked at first.
        if (closed.isEmpty())
            QVERIFY(closed.wait(kServerMs)); // the first transfer was really aborted
        QCoreApplication::processEvents();   // a late report of the first would be queued by now
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first(), QVariantList{true});
        QCOMPARE(readFile(dir.filePath("v.json")), QByteArray(R"({"Version":"1.0.3"})"));
        // The 4 bytes of the dropped transfer must not remain as a file.
        QVERIFY(!QFile::exists(dir.filePath("slow.bin")));
    }

    // Callers start the next download from their handler of the previous one.
    void nextDownloadFromFinishedHandler()
    {
        FakeServices services;
        services.addRoute(bodyRoute("/a", "first"));
        services.addRoute(bodyRoute("/b", "second"));
        QVERIFY(services.listen());
        QTemporaryDir dir;
        UpdateManager manager;
        QList<bool> results;
        connect(&manager, &UpdateManager::downloadFinished, this, [&](bool ok) {
            // The result is stored before the next download starts. The handler runs again for /b,
            // finds two results and starts nothing more; without the size check it would go on
            // without end.
            results << ok;
            if (results.size() == 1)
                manager.downloadFile(services.baseUrl() + "/b", dir.filePath("b"));
        });
        QSignalSpy finished(&manager, &UpdateManager::downloadFinished);
        manager.downloadFile(services.baseUrl() + "/a", dir.filePath("a"));
        // Polls with the event loop running, which the second download needs in order to finish.
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 10000);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(results, (QList<bool>{true, true}));
        QCOMPARE(readFile(dir.filePath("a")), QByteArray("first"));
        QCOMPARE(readFile(dir.filePath("b")), QByteArray("second"));
    }
};

ORVANE_TEST_MAIN(TestHttp)
#include "tst_http.moc"
