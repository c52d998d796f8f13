// Two computers that see one mouse: the session probe runs on pc-a (198.18.0.1) and pc-b
// (198.18.0.2), each on its own X server and home; what they announce, whom they connect, where they
// listen and what crosses from one clipboard to the other.
#include "lancomputer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace
{

const QString hostA = QStringLiteral("198.18.0.1");
const QString hostB = QStringLiteral("198.18.0.2");

using sharingtest::Computer;
using sharingtest::isConnectedTo;
using sharingtest::xclipIn;

// Each test calls this before it starts either probe, so both computers already hold each other's
// certificate when they first meet.
bool pair(const Computer &a, const Computer &b)
{
    return sharingtest::pair(a, QStringLiteral("pc-a"), b, QStringLiteral("pc-b"));
}

// The log line a probe writes for a received text. Tests compare whole lists of such lines, so its
// wording has to match the log exactly.
QString received(const QString &text)
{
    return sharingtest::receivedText(text);
}

// Reads the file through the hash piece by piece, so the 100 MiB file is never held in memory
// whole. An empty array means that the file could not be opened or read; a real digest has 32
// bytes.
QByteArray sha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// A file of size bytes that differ from block to block, last modified at `modified`.
bool makeFile(const QString &path, qint64 size, const QDateTime &modified)
{
    // The parent folders come into being here: making A/B/x.txt also makes A and A/B.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < block.size(); ++i) {
        // Gives a pattern that is not constant within a block: i = 1, 2, 3 give 16, 32, 49. The
        // largest product, 1048575 * 131, still fits an int.
        block[i] = char((i * 131) >> 3);
    }
    for (qint64 done = 0; done < size; done += block.size()) {
        // The first byte is the block's number, as done grows by 1 MiB each round: 0 to 99 for a
        // 100 MiB file. Blocks swapped or repeated in transfer therefore change the hash. The
        // number repeats after 256 blocks.
        block[0] = char(done >> 20);
        // The last write is cut to what is left: a size of 1234 makes a single write of 1234
        // bytes, and a size of 0 makes none and leaves an empty file.
        if (file.write(block.constData(), qMin<qint64>(block.size(), size - done)) < 0) {
            return false;
        }
    }
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Runs lanpeer.py clip in B's namespace (or in A's without inB), with the keys of keys (none: in
// clear); the reply's payload, empty when the connection was closed unanswered.
QString clipFrom(bool inB, const QString &bind, const QString &to, const QString &action,
                 const QStringList &payload, const QString &keys = QString())
{
    lantest::EventProcess peer;
    // The action's own options come last but for --tls, which is left out altogether when no keys
    // are given, so that the peer speaks in clear.
    const QStringList arguments =
        QStringList{QStringLiteral(ORVANE_LANPEER_PATH),
                    QStringLiteral("clip"),
                    action,
                    QStringLiteral("--connect"),
                    to,
                    QStringLiteral("--bind"),
                    bind,
                    QStringLiteral("--timeout"),
                    QStringLiteral("10")} +
        payload + (keys.isEmpty() ? QStringList() : QStringList{QStringLiteral("--tls"), keys});
    if (inB) {
        // nsenter with --net changes the network namespace and nothing else: the script's path and
        // the key folder stay valid, while connections leave from B's addresses.
        peer.start(QStringLiteral("nsenter"),
                   QStringList{QStringLiteral("--net=") + qEnvironmentVariable("LAN_NETNS_B"),
                               QStringLiteral("python3")} +
                       arguments);
    } else {
        peer.start(QStringLiteral("python3"), arguments);
    }
    // If no reply comes, the event is an empty object and the lookup below gives an empty string.
    // Tests of refused clients compare with exactly that, so an unanswered request is a normal
    // result here and no failure.
    const QJsonObject reply = peer.waitForEvent(QStringLiteral("reply"), 20000);
    peer.waitForFinished(10000);
    return reply.value(QStringLiteral("payload")).toString();
}

// True only when the command ended within 10 s with exit code 0; an nsenter that does not start
// counts as failed too.
bool runInB(const QStringList &command)
{
    QProcess process;
    process.start(QStringLiteral("nsenter"),
                  QStringList{QStringLiteral("--net=") + qEnvironmentVariable("LAN_NETNS_B")} + command);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

// Listening TCP sockets of the test's own network namespace, which is A's: B's sockets never show
// up here. The n flag keeps ports numeric, so that a search for ":33333" works, and H drops the
// header. Empty when ss fails.
QString listeners()
{
    QProcess ss;
    ss.start(QStringLiteral("ss"), {"-ltnH"});
    ss.waitForFinished(10000);
    return QString::fromUtf8(ss.readAllStandardOutput());
}

// The device list both probes should report, keyed by position. It is built from hostA and hostB
// during static initialisation, which follows the order of definition, so it has to stay below
// them.
const QJsonObject bothComputers{{QStringLiteral("0"), QJsonArray{hostA, QStringLiteral("pc-a")}},
                                {QStringLiteral("1"), QJsonArray{hostB, QStringLiteral("pc-b")}}};

} // namespace

// Each test builds its own pair of Computers, pairs them, starts both probes and waits for
// sigConnectChanged before it copies anything. From there it drives a probe by lines such as
// "sendto", "lag" and "stop", and judges by its events, its log and the X clipboards. Results
// arrive asynchronously, so checks poll first and compare exact lists afterwards. With
// SHARING_LAN_LISTEN_ONLY defined, the first test alone does its work and the others skip.
class SharingLanTest : public QObject
{
    Q_OBJECT

private slots:
    // Follows one connection through its life: both sides list each other, connect, listen on
    // their LAN address, lose B, get it back, and stop. The steps build on each other, so their
    // order matters.
    void findEachOtherAndListenOnTheLanOnly()
    {
        Computer a('a');
        Computer b('b');
        QVERIFY(pair(a, b));
        QVERIFY(a.start("cross-a.json", 1));
        QVERIFY(b.start("cross-b.json", 1));
        // Compares the whole object, so a third device, a missing one or other positions keep the
        // wait going until it times out.
        const auto devices = [](const QJsonObject &event) {
            return event.value(QStringLiteral("devices")).toObject() == bothComputers;
        };
#ifdef SHARING_LAN_LISTEN_ONLY
        // A's own node may be heard on its other link; B's entry is what matters here.
        const auto devicesOfA = [](const QJsonObject &event) {
            // Looks at position 1 alone, so whatever A reports for itself at position 0 does not
            // matter.
            return event.value(QStringLiteral("devices")).toObject().value(QStringLiteral("1")) ==
                   bothComputers.value(QStringLiteral("1"));
        };
#else
        const auto devicesOfA = devices;
#endif
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigUpdateDevice"), 30000, devicesOfA).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigUpdateDevice"), 30000, devices).isEmpty());
        const auto toB = [](const QJsonObject &e) { return isConnectedTo(e, hostB); };
        const auto toA = [](const QJsonObject &e) { return isConnectedTo(e, hostA); };
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, toB).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, toA).isEmpty());
        // value(0) on an empty list gives an empty object, so a missing "started" event fails the
        // comparison instead of reading out of range.
        QCOMPARE(
            a.probe->eventsNamed(QStringLiteral("started")).value(0).value(QStringLiteral("mark")).toString(),
            QStringLiteral("9abcdef0-9abcdef0-pc-a"));

        // Taken once both sides are connected, and used for all the port checks that follow, so
        // that they judge the same moment.
        const QString listening = listeners();
        for (const char *port : {":33333", ":34333", ":34334", ":34335"}) {
            QVERIFY2(listening.contains(hostA + QLatin1String(port)), qPrintable(listening));
        }
        QVERIFY2(!listening.contains(QStringLiteral("*:33333")) &&
                     !listening.contains(QStringLiteral("0.0.0.0:33333")),
                 qPrintable(listening));

        // B goes away: A loses its peer but keeps listening; B back: the same transfer manager serves it.
        b.probe->kill();
        // B's probe was killed and had no "stop" command, so A has to report the loss by itself.
        // Both fields are checked, since an event about another address or a new connection must
        // not end the wait.
        QVERIFY(!a.probe
                     ->waitForEvent(QStringLiteral("sigConnectChanged"), 15000,
                                    [](const QJsonObject &e) {
                                        return !e.value(QStringLiteral("connected")).toBool() &&
                                               e.value(QStringLiteral("ip")).toString() == hostB;
                                    })
                     .isEmpty());
        // Losing the only peer must not close the server, or B could not reach A when it comes
        // back.
        QVERIFY(listeners().contains(hostA + QStringLiteral(":33333")));
        // B is no peer any more: a client from its address, with its key, is closed unanswered.
        QCOMPARE(clipFrom(true, hostB, hostA + QStringLiteral(":33333"), QStringLiteral("SetClipboardToText"),
                          {QStringLiteral("--text"), QStringLiteral("after")}, b.keys()),
                 QString());
        // The same Computer object starts again, with the keys it was paired with, so no second
        // pairing is needed.
        QVERIFY(b.start("cross-b.json", 1));
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, toB).isEmpty());
        // Two connections have been made by now, but the log may hold one start of the manager: a
        // second line would mean that the reconnect had built another.
        QCOMPARE(a.messages().filter(QStringLiteral("[KCloudClipboard] beginOleClipboard")).size(), 1);

        // stop frees the port.
        a.probe->writeLine(QStringLiteral("stop"));
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("stopped"), 30000).isEmpty());
        // The socket may go a little after the "stopped" event, hence the polling. B still listens
        // on its own 33333, but in its own namespace, so the search needs no address.
        QTRY_VERIFY_WITH_TIMEOUT(!listeners().contains(QStringLiteral(":33333")), 15000);
        for (const char *port : {":34333", ":34334", ":34335"}) {
            QVERIFY(!listeners().contains(hostA + QLatin1String(port)));
        }
    }

    // Started with 0, the probes pass a copy on without a command. The danger is an echo: setting
    // B's clipboard is itself a change that B notices, and sending it back would let the two
    // computers bounce a text for ever.
    void textCrossesAtOnceWithoutEcho()
    {
#ifdef SHARING_LAN_LISTEN_ONLY
        QSKIP("covered by sharing.lan");
#endif
        Computer a('a');
        Computer b('b');
        QVERIFY(pair(a, b));
        QVERIFY(a.start("cross-a.json", 0));
        QVERIFY(b.start("cross-b.json", 0));
        const auto connected = [](const QJsonObject &e) {
            return e.value(QStringLiteral("connected")).toBool();
        };
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, connected).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, connected).isEmpty());

        // The é takes two bytes in UTF-8, so the text has five characters but six bytes, and a
        // wrong encoding or a length counted in characters would show.
        const QByteArray hello = QStringLiteral("héllo").toUtf8();
        QVERIFY(xclipIn(a.x.display(), hello));
        QTRY_COMPARE_WITH_TIMEOUT(sharingtest::xclipOut(b.x.display(), QStringLiteral("UTF8_STRING")), hello,
                                  10000);
        // Waits until B has noticed its own clipboard change and decided against sending it.
        // Copying "next" earlier could replace the text before that decision was made.
        QTRY_COMPARE_WITH_TIMEOUT(
            b.countMessages(
                QStringLiteral("[KCloudClipboard] [Server][Send] skipped, content came from the peer")),
            1, 10000);
        QCOMPARE(b.countMessages(received(QStringLiteral("héllo"))), 1);
        // B's next copy reaches A after anything B sent before it: A gets that copy alone.
        QVERIFY(xclipIn(b.x.display(), "next"));
        QTRY_VERIFY_WITH_TIMEOUT(!a.messages().filter(QStringLiteral("[receive]")).isEmpty(), 10000);
        // The whole list is compared, not just its last line: an echoed "héllo" would stand before
        // "next" and fail the test.
        QCOMPARE(a.messages().filter(QStringLiteral("[receive]")),
                 QStringList{received(QStringLiteral("next"))});
        // Counted again after the trip back, since A might have answered "next" by sending "héllo"
        // a second time.
        QCOMPARE(b.countMessages(received(QStringLiteral("héllo"))), 1);
    }

    // Started with 1, A holds a change until "sendto" names a peer. Three changes are made and
    // only the latest may go out, and only once.
    void keptChangeGoesOnSendto()
    {
#ifdef SHARING_LAN_LISTEN_ONLY
        QSKIP("covered by sharing.lan");
#endif
        Computer a('a');
        Computer b('b');
        QVERIFY(pair(a, b));
        QVERIFY(a.start("cross-a.json", 1));
        QVERIFY(b.start("cross-b.json", 1));
        const auto connected = [](const QJsonObject &e) {
            return e.value(QStringLiteral("connected")).toBool();
        };
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, connected).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, connected).isEmpty());

        // Each change is seen on its own before the next one is made.
        const auto sends = [&a] {
            // Counts the log lines with this prefix, whatever the rest of the line says. The count
            // serves as a barrier: a new copy made before the last one was noticed could merge two
            // changes into one.
            return a.messages().filter(QStringLiteral("[KCloudClipboard] [Server][Send]")).size();
        };
        QVERIFY(xclipIn(a.x.display(), "first"));
        QTRY_COMPARE_WITH_TIMEOUT(sends(), 1, 10000);
        // A change of another kind between two texts: "last" has to replace a kept image just as
        // it would replace a text.
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QVERIFY(xclipIn(a.x.display(), png, QStringLiteral("image/png")));
        QTRY_COMPARE_WITH_TIMEOUT(sends(), 2, 10000);
        QVERIFY(xclipIn(a.x.display(), "last"));
        QTRY_COMPARE_WITH_TIMEOUT(sends(), 3, 10000);
        // Kept, not sent: A's sends keep their order, so anything sent here would reach B before "last".
        a.probe->writeLine(QStringLiteral("sendto ") + hostB);
        QTRY_COMPARE_WITH_TIMEOUT(sharingtest::xclipOut(b.x.display(), QStringLiteral("UTF8_STRING")),
                                  QByteArray("last"), 10000);
        // A second sendto sends nothing more: the next change kept and sent follows "last" directly.
        a.probe->writeLine(QStringLiteral("sendto ") + hostB);
        QVERIFY(xclipIn(a.x.display(), "after"));
        QTRY_COMPARE_WITH_TIMEOUT(sends(), 4, 10000);
        a.probe->writeLine(QStringLiteral("sendto ") + hostB);
        // If the second sendto had sent "last" again, the list would read last, last, after, and
        // the exact comparison below would fail even if the count was caught at 2.
        QTRY_COMPARE_WITH_TIMEOUT(b.messages().filter(QStringLiteral("[receive]")).size(), 2, 10000);
        QCOMPARE(b.messages().filter(QStringLiteral("[receive]")),
                 (QStringList{received(QStringLiteral("last")), received(QStringLiteral("after"))}));
    }

    // Copies a folder and a file on A and expects real files on B, with the same contents, times
    // and layout, while B's event loop keeps running.
    void copiedFilesBecomeFilesOnThePeer()
    {
#ifdef SHARING_LAN_LISTEN_ONLY
        QSKIP("covered by sharing.lan");
#endif
        Computer a('a');
        Computer b('b');
        QVERIFY(pair(a, b));
        QVERIFY(a.start("cross-a.json", 0));
        QVERIFY(b.start("cross-b.json", 0));
        const auto connected = [](const QJsonObject &e) {
            return e.value(QStringLiteral("connected")).toBool();
        };
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, connected).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, connected).isEmpty());

        const QString source = a.home.path() + QStringLiteral("/copy");
        // A fixed time far in the past, with a different offset for each file: a time taken from
        // the moment of writing on B, or from the wrong file, cannot match.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1600000000);
        QVERIFY(makeFile(source + QStringLiteral("/A/B/x.txt"), 100 * 1024 * 1024, when));
        QVERIFY(makeFile(source + QStringLiteral("/A/y.txt"), 5, when.addSecs(7)));
        QVERIFY(makeFile(source + QStringLiteral("/z.txt"), 1234, when.addSecs(9)));
        // Just the two top items are named, one URI per line. The folder brings its contents
        // along, so the fetch counts five entries: A, A/B, A/B/x.txt, A/y.txt and z.txt.
        const QByteArray uris = QUrl::fromLocalFile(source + QStringLiteral("/A")).toEncoded() + "\n" +
                                QUrl::fromLocalFile(source + QStringLiteral("/z.txt")).toEncoded() + "\n";
        b.probe->writeLine(QStringLiteral("lag")); // from here on
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("heartbeat"), 30000).isEmpty());
        QVERIFY(xclipIn(a.x.display(), uris, QStringLiteral("text/uri-list")));

        const QString root = b.home.path() + QStringLiteral("/.cache/Tolvo/Orvane/ClipboardFiles/");
        QStringList offered;
        // The assignment inside the condition runs at each try, so offered holds the list that
        // finally had two lines. The minute allows for the 100 MiB file.
        QTRY_VERIFY_WITH_TIMEOUT(
            (offered =
                 QString::fromUtf8(sharingtest::xclipOut(b.x.display(), QStringLiteral("text/uri-list")))
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    .size() == 2,
            60000);
        for (QString &uri : offered) {
            // Lines of text/uri-list may end in CR LF; the split removed the LF, and trimmed takes
            // off the CR that would otherwise end up in the path.
            uri = QUrl(uri.trimmed()).toLocalFile();
        }
        // Both items must lie in one folder under the cache root. The comparison below takes that
        // folder from the first item and so also fixes the order, A before z.txt.
        const QString folder = QFileInfo(offered.value(0)).path();
        QVERIFY2(folder.startsWith(root), qPrintable(folder));
        QCOMPARE(offered, (QStringList{folder + QStringLiteral("/A"), folder + QStringLiteral("/z.txt")}));
        // File managers read the first line of this format as the operation: "copy" leaves the
        // source files in place, where "cut" would move them.
        QVERIFY(sharingtest::xclipOut(b.x.display(), QStringLiteral("x-special/gnome-copied-files"))
                    .startsWith("copy\n"));
        for (const char *name : {"/A/B/x.txt", "/A/y.txt", "/z.txt"}) {
            const QFileInfo sent(source + QLatin1String(name));
            const QFileInfo received(folder + QLatin1String(name));
            QCOMPARE(sha256(received.filePath()), sha256(sent.filePath()));
            // Compared in whole seconds, so finer fractions lost on the way do not count.
            QCOMPARE(received.lastModified().toSecsSinceEpoch(), sent.lastModified().toSecsSinceEpoch());
        }
        // Hidden entries are listed too, so a temporary or partial file left behind by the fetch
        // would fail the comparison.
        const auto layout = [](const QString &path) {
            return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        };
        QCOMPARE(layout(folder), (QStringList{"A", "z.txt"}));
        QCOMPARE(layout(folder + QStringLiteral("/A")), (QStringList{"B", "y.txt"}));
        QCOMPARE(layout(folder + QStringLiteral("/A/B")), QStringList{"x.txt"});
        // The fetch ran on a pair thread, and the window's loop stayed free meanwhile.
        QCOMPARE(b.messages()
                     .filter(QRegularExpression(
                         QStringLiteral("\\[Fetch\\] 5 entries into .* on clipboard-fetch-\\d")))
                     .size(),
                 1);
        b.probe->writeLine(QStringLiteral("lag"));
        // The worst delay since the first "lag", sent just before the copy, so it covers the whole
        // fetch.
        const QJsonObject lag = b.probe->waitForEvent(QStringLiteral("heartbeat"), 30000);
        qInfo() << "B's worst heartbeat lag during the fetch, ms:"
                << lag.value(QStringLiteral("worstLagMs")).toInt();
        QVERIFY(lag.value(QStringLiteral("worstLagMs")).toInt() < 1000);
    }

    // Sends B file sets and texts that a peer's application would not send. A's own key is used
    // for the sets, so they pass as a peer's and the checks on their contents are what is tested.
    void hostileSetsAndStrangers()
    {
#ifdef SHARING_LAN_LISTEN_ONLY
        QSKIP("covered by sharing.lan");
#endif
        Computer a('a');
        Computer b('b');
        QVERIFY(pair(a, b));
        QVERIFY(a.start("cross-a.json", 0));
        QVERIFY(b.start("cross-b.json", 0));
        const auto connected = [](const QJsonObject &e) {
            return e.value(QStringLiteral("connected")).toBool();
        };
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, connected).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 30000, connected).isEmpty());
        // A marker on B's clipboard: if it is still there at the end, no set has replaced it.
        QVERIFY(xclipIn(b.x.display(), "untouched"));

        // The size travels as two decimal strings for the upper and lower 32 bits: size = high *
        // 4294967296 + low. "0" and "3" mean 3 bytes.
        const auto entry = [](const QString &name, const QString &relativePath, const QString &high,
                              const QString &low) {
            return QJsonObject{{"fileName", name},          {"relativePath", relativePath},
                               {"nFileSizeHigh", high},     {"nFileSizeLow", low},
                               {"dwFileAttributes", "128"}, {"basePath", "/home/peer"}};
        };
        // The set names A and port 34333 as the place to fetch from, so B's file requests reach
        // A's probe and can be read in its error output.
        const auto set = [](const QJsonArray &list) {
            return QStringList{QStringLiteral("--json"),
                               sharingtest::compact(QJsonObject{
                                   {"ip", hostA},
                                   {"port", 34333},
                                   {"filePath", QJsonObject{{"basePath", "/home/peer"}, {"list", list}}}})};
        };
        // This reply confirms receipt and says nothing about the files: the oversized set below
        // gets the same one.
        const QString succeed = QStringLiteral("{\"message\":\"\",\"succeed\":true}");
        // Climbing and absolute names are dropped on receipt; only the good file is asked for.
        QCOMPARE(clipFrom(false, hostA, hostB + QStringLiteral(":33333"),
                          QStringLiteral("SetClipboardToFiles"),
                          set({entry("../evil", "", "0", "3"), entry("/abs", "", "0", "3"),
                               entry("x", "/../up", "0", "3"), entry("good.txt", "", "0", "3")}),
                          a.keys()),
                 succeed);
        QByteArray errors;
        // errors gathers what each try reads, so the text is found even if it arrives in parts.
        QTRY_VERIFY_WITH_TIMEOUT((errors += a.probe->standardError()).contains("[Info] fileInfo:"), 10000);
        // The set's fetch ends after A answered every request it made.
        QTRY_VERIFY_WITH_TIMEOUT(!b.messages().filter(QStringLiteral("items to offer on")).isEmpty(), 30000);
        const QString errorsOfA = QString::fromUtf8(errors + a.probe->standardError());
        const QStringList asked =
            errorsOfA.split(QLatin1Char('\n')).filter(QStringLiteral("[Info] fileInfo:"));
        // Four entries went in and one request may come out: "../evil" and "/abs" fail by their
        // names, "x" by its relative path "/../up". A request sent twice would fail here as well.
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.at(0).endsWith(QStringLiteral("\"/home/peer/good.txt\"")), qPrintable(asked.at(0)));
        const QString root = b.home.path() + QStringLiteral("/.cache/Tolvo/Orvane/ClipboardFiles/");
        // Walks all of B's home, hidden folders included, because a climbing name could land
        // anywhere above the cache folder.
        QDirIterator it(b.home.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = QFileInfo(path).fileName();
            const bool refused =
                name == QLatin1String("evil") || name == QLatin1String("abs") || name == QLatin1String("up");
            const bool fetched = name == QLatin1String("x") || name == QLatin1String("good.txt");
            // The refused names may exist nowhere in the home, while "x" and "good.txt" may exist,
            // but only under the cache root.
            QVERIFY2(!refused && (!fetched || path.startsWith(root)), qPrintable(path));
        }
        // The walk covers the home alone, so the places an absolute or climbing path would reach
        // at the file system's root are checked separately.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/abs")) && !QFileInfo::exists(QStringLiteral("/up")));

        // A set larger than receipt allows is not fetched, and the clipboard keeps what it had.
        QCOMPARE(clipFrom(false, hostA, hostB + QStringLiteral(":33333"),
                          QStringLiteral("SetClipboardToFiles"),
                          set({entry("huge.bin", "", "1", "1073741824")}), a.keys()),
                 succeed);
        // The size is 1 * 4294967296 + 1073741824 = 5368709120 bytes, or 5 GiB. The refusal is
        // logged after the reply has gone out, so it has to be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!b.messages().filter(QStringLiteral("[Fetch] set refused:")).isEmpty(),
                                 15000);
        QCOMPARE(sharingtest::xclipOut(b.x.display(), QStringLiteral("UTF8_STRING")),
                 QByteArray("untouched"));

        // A stranger, at an address of B's that no node announces, gets no answer.
        QVERIFY(runInB({"ip", "addr", "add", "198.18.0.9/24", "dev", "lan1"}));
        // No keys are passed, so this one speaks in clear, unlike the client in the first test,
        // which had B's key but came after B had gone.
        QCOMPARE(clipFrom(true, QStringLiteral("198.18.0.9"), hostB + QStringLiteral(":33333"),
                          QStringLiteral("SetClipboardToText"),
                          {QStringLiteral("--text"), QStringLiteral("stranger")}),
                 QString());
        // The server closes a stranger's connection unread, so no message of it can come later.
        QVERIFY(b.messages().filter(QStringLiteral("stranger")).isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included below
// it, where the full class is known.
QTEST_MAIN(SharingLanTest)
#include "tst_sharinglan.moc"
