// The transfer manager between two addresses of a namespace's own loopback: what it relays to the
// peer's message server, what it applies to the clipboard, and that a slow send leaves the GUI free.
#include "lan/network/jqnetworkprocessor.h"
#include "lan/network/jqnetworkserver.h"
#include "lan/network/lankeyring.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/kclipboarddll4qt.h"
#include "lan/sharing/kclipboardsetfolder.h"
#include "lan/sharing/koleclipboardclient.h"
#include "lan/sharing/koleclipboarddll4qt.h"
#include "lan/sharing/koleclipboardfileserver.h"
#include "lan/sharing/koleclipboardmgr.h"
#include "lan/sharing/koleclipboardmsgserver.h"
#include "lantestsupport.h"
#include "messagelog.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

const QString localIp = QStringLiteral("127.0.0.2");
const QString peerIp = QStringLiteral("127.0.0.3");

// Records what the manager writes instead of touching a desktop clipboard.
class FakeClipboard : public KClipboardDll4Qt
{
public:
    QStringList texts;
    QList<QImage> images;
    bool watching = false;

    bool startWatch() override { return !std::exchange(watching, true); }
    bool stopWatch() override { return std::exchange(watching, false); }
    bool isWatching() const override { return watching; }
    void setText(const QString &text) override { texts << text; }
    void setImage(const QImage &image) override { images << image; }
    bool setFiles(const KClipboardFiles &) override { return false; }
};

// The two computers' key pairs, paired with each other.
QSharedPointer<LanKeyring> localKeys;
QSharedPointer<LanKeyring> peerKeys;

KClipboardEndpoints endpoints(const QString &peer = peerIp)
{
    KClipboardEndpoints e{localIp, 33333, 34333, peer, 33333, 34333, localKeys->tlsSettings()};
    return e;
}

// The peer's side: its servers on peerIp, its clients towards localIp.
KClipboardEndpoints peerEndpoints()
{
    KClipboardEndpoints e{peerIp, 33333, 34333, localIp, 33333, 34333, peerKeys->tlsSettings()};
    return e;
}

QString textLog(const char *direction, const QString &text)
{
    return QLatin1String(direction) + QStringLiteral(" text, ") + lanlog::contentSummary(text.toUtf8());
}

QStringList logs(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &args : spy) {
        texts << args.at(0).toString();
    }
    return texts;
}

QByteArray sha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

bool writeFile(const QString &path, qint64 size, const QDateTime &modified)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray block(64 * 1024, '\0');
    for (qint64 done = 0; done < size; done += block.size()) {
        for (int i = 0; i < block.size(); i += 97) {
            block[i] = char((done + i) / 97);
        }
        file.write(block.constData(), qMin<qint64>(block.size(), size - done));
    }
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// A set of one file from an address where nobody serves it.
KClipboardFiles unservedSet()
{
    KFileInfo entry;
    entry.basePath = QStringLiteral("/nowhere");
    entry.fileName = QStringLiteral("f.bin");
    entry.findData.nFileSizeLow = 10;
    return {QStringLiteral("/nowhere"), {entry}};
}

QImage pixels(QRgb colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The peer's message server; the texts it receives arrive queued on the test's thread.
struct Peer {
    Peer() : server(peerEndpoints())
    {
        QObject::connect(&server, &KOLEClipboardMsgServer::sigSetClipboardToText, &context,
                         [this](const QString &text) { texts << text; });
    }
    QStringList received() const { return texts; }

    KOLEClipboardMsgServer server;
    QObject context;
    QStringList texts;
};

// A on the peer's address, its clipboard driven by the test, and B on ours; their log lines.
struct TwoManagers {
    TwoManagers()
        : clipboardA(new FakeClipboard), a(peerEndpoints(), 0, {}, clipboardA), b(endpoints(), 0),
          logA(&a, &KOLEClipboardMgr::sigLog), logB(&b, &KOLEClipboardMgr::sigLog)
    {
    }
    bool begin() { return a.begin() && b.begin(); }

    FakeClipboard *clipboardA;
    KOLEClipboardMgr a;
    KOLEClipboardMgr b;
    QSignalSpy logA;
    QSignalSpy logB;
};

// A listener on ip:33333 with a backlog of 0 whose one slot is taken: a connect to it hangs.
struct StuckListener {
    explicit StuckListener(const char *ip)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(33333);
        ::inet_pton(AF_INET, ip, &address.sin_addr);
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ready = listener >= 0 && filler >= 0 &&
                ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
                ::listen(listener, 0) == 0 &&
                ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    }
    ~StuckListener()
    {
        ::close(filler);
        ::close(listener);
    }
    StuckListener(const StuckListener &) = delete;
    StuckListener &operator=(const StuckListener &) = delete;

    int listener = -1;
    int filler = -1;
    bool ready = false;
};

// A message server that answers every file request.
class FileRequestAnswerer : public JQNetworkProcessor
{
    Q_OBJECT

public:
    FileRequestAnswerer() : JQNetworkProcessor({QStringLiteral("requireFile")}) {}

    QAtomicInt answered;

public slots:
    void requireFile(const QVariantMap &received, QVariantMap &send)
    {
        Q_UNUSED(received)
        send[QStringLiteral("succeed")] = true;
        send[QStringLiteral("message")] = QString();
        answered.ref();
    }
};

// The owner of a set as a fixture: answers file requests the way the test's mode says and pushes the
// files through clients of its own.
class FileOwner : public JQNetworkProcessor
{
    Q_OBJECT

public:
    enum Mode {
        // Pushes nothing until `holdUntil` requests are outstanding, then all of them.
        HoldUntilSeveral,
        // Answers "busy" to the first request for each file.
        BusyFirst,
        // Serves one file at a time, "busy" while a push is under way (as a peer of the previous version
        // with one free sender).
        OneAtATime,
        // Pushes what was asked within 100 ms together, the latest request first.
        LatestFirst,
    };

    FileOwner(Mode mode, int holdUntil) : JQNetworkProcessor({QStringLiteral("requireFile")}), mode_(mode)
    {
        holdUntil_ = holdUntil;
        for (int i = 0; i < KOLEClipboardDll4QtPrivate::maximumFilesInFlight; ++i) {
            pushers_.push_back(std::make_unique<KOLEClipboardClient>(peerEndpoints()));
        }
    }

    int mostOutstanding() const
    {
        QMutexLocker locker(&mutex_);
        return mostOutstanding_;
    }
    int busyAnswers() const
    {
        QMutexLocker locker(&mutex_);
        return busy_;
    }

public slots:
    void requireFile(const QVariantMap &received, QVariantMap &send)
    {
        const QString path = received.value(QStringLiteral("filePath")).toString();
        const QString ip = received.value(QStringLiteral("ip")).toString();
        const int port = received.value(QStringLiteral("port")).toInt();
        QStringList toPush;
        {
            QMutexLocker locker(&mutex_);
            const bool pushing = std::any_of(pushers_.cbegin(), pushers_.cend(),
                                             [](const auto &pusher) { return pusher->isFileSending(); });
            const bool firstAsk = !asked_.contains(path);
            asked_.insert(path);
            if ((mode_ == BusyFirst && firstAsk) || (mode_ == OneAtATime && pushing)) {
                ++busy_;
                send[QStringLiteral("succeed")] = false;
                send[QStringLiteral("message")] = QStringLiteral("busy");
                return;
            }
            held_ << path;
            mostOutstanding_ = qMax(mostOutstanding_, int(held_.size()));
            if (mode_ == LatestFirst && held_.size() == 1) {
                QTimer::singleShot(100, [this, ip, port] {
                    QStringList files;
                    {
                        QMutexLocker locker(&mutex_);
                        files = std::exchange(held_, {});
                    }
                    std::reverse(files.begin(), files.end());
                    push(ip, port, files);
                });
            } else if (mode_ != HoldUntilSeveral || held_.size() >= holdUntil_) {
                toPush = std::exchange(held_, {});
            }
        }
        send[QStringLiteral("succeed")] = true;
        send[QStringLiteral("message")] = QString();
        push(ip, port, toPush);
    }

private:
    void push(const QString &ip, int port, const QStringList &files)
    {
        for (const QString &file : files) {
            for (const auto &pusher : pushers_) {
                if (pusher->claimForSending()) {
                    pusher->sendFile(ip, port, file);
                    break;
                }
            }
        }
    }

    const Mode mode_;
    int holdUntil_ = 1;
    std::vector<std::unique_ptr<KOLEClipboardClient>> pushers_;
    mutable QMutex mutex_;
    QSet<QString> asked_;
    QStringList held_;
    int mostOutstanding_ = 0;
    int busy_ = 0;
};

// One file request and its answer; false when it failed or was refused.
bool askForFile(KOLEClipboardClient &client)
{
    auto succeed = std::make_shared<std::atomic<bool>>(false);
    if (!client.requireFile(QStringLiteral("/f.bin"), [succeed](const QVariantMap &reply) {
            succeed->store(reply.value(QStringLiteral("succeed")).toBool());
        })) {
        return false;
    }
    client.waitForReply();
    return succeed->load();
}

} // namespace

class TransferTest : public QObject
{
    Q_OBJECT

    QTemporaryDir cache_;

private slots:
    void initTestCase()
    {
        // Received sets land under the cache folder: the test's own.
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
        MessageLog::install(MessageLog::KeepDebugQuiet);
        localKeys = QSharedPointer<LanKeyring>::create(cache_.filePath(QStringLiteral("keys-local")));
        peerKeys = QSharedPointer<LanKeyring>::create(cache_.filePath(QStringLiteral("keys-peer")));
        QVERIFY(localKeys->pair(peerKeys->certificatePem(), QStringLiteral("peer")));
        QVERIFY(peerKeys->pair(localKeys->certificatePem(), QStringLiteral("local")));
    }

    void cleanupTestCase()
    {
        localKeys.reset();
        peerKeys.reset();
    }

    // The owner answers "not found file" for a file it no longer has: that file's fetch ends at once,
    // whatever the silence limit, and the rest of the set comes. A set that lost a file is not put on
    // the clipboard: the user is told which set and how many files are missing, and what came stays.
    void refusedFileEndsAtOnce_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QStringList>("arrived");
        QTest::newRow("the only file") << QStringList{"gone.txt"} << "gone.txt" << QStringList{};
        QTest::newRow("between two served files")
            << QStringList{"a.txt", "gone.txt", "z.txt"} << "gone.txt" << QStringList{"a.txt", "z.txt"};
    }
    void refusedFileEndsAtOnce()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, gone);
        QFETCH(QStringList, arrived);
        QTemporaryDir source;
        QStringList paths;
        for (const QString &name : names) {
            QVERIFY(writeFile(source.filePath(name), 1000, QDateTime::fromSecsSinceEpoch(1500000000)));
            paths << source.filePath(name);
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        auto *clipboardA = new FakeClipboard;
        KOLEClipboardMgr a(peerEndpoints(), 0, {}, clipboardA);
        KOLEClipboardMgr b(endpoints(), 0);
        QVERIFY(a.begin());
        QVERIFY(b.begin());
        auto *ole = qobject_cast<KOLEClipboardDll4Qt *>(b.clipboard());
        QVERIFY(ole);
        QCOMPARE(ole->ole()->silentMs(), KOLEClipboardDll4QtPrivate::defaultSilentMs);
        QSignalSpy logB(&b, &KOLEClipboardMgr::sigLog);
        QSignalSpy finished(ole->ole(), &KOLEClipboardDll4QtPrivate::sigFetchFinished);
        QSignalSpy incomplete(&b, &KOLEClipboardMgr::sigSetIncomplete);

        const KClipboardFiles set = buildClipboardFiles(paths);
        QVERIFY(QFile::remove(source.filePath(gone))); // copied, then deleted before the peer asks
        QElapsedTimer clock;
        clock.start();
        emit clipboardA->sigClipboardFilesChanged(set);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        const qint64 ms = clock.elapsed();
        // Without the refusal the file would hold the set for the silence limit, 25.1 s.
        QVERIFY2(ms < 1000 * names.size(), qPrintable(QString::number(ms)));
        QCOMPARE(
            logs(logB)
                .filter(QStringLiteral("[Fetch] file refused by the peer (\"not found file\"), skipped: \"") +
                        source.filePath(gone) + QLatin1Char('"'))
                .size(),
            1);
        QVERIFY(finished.at(0).at(1).toStringList().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(incomplete.size(), 1);
        QCOMPARE(incomplete.at(0).at(0).toStringList(), names);
        QCOMPARE(incomplete.at(0).at(1).toInt(), 1);
        const QString folder = finished.at(0).at(0).toString();
        QCOMPARE(incomplete.at(0).at(2).toString(), folder);
        QCOMPARE(QDir(folder).entryList(QDir::Files), arrived);
    }

    // A copies a folder tree and a file; B fetches them into a set folder and offers the copied items
    // as files, and does not send them back.
    void receivedSetIsFetchedAndOffered()
    {
        QTemporaryDir source;
        const QDateTime old = QDateTime::fromSecsSinceEpoch(1500000000);
        QVERIFY(writeFile(source.path() + QStringLiteral("/A/B/x.txt"), 3 * 1024 * 1024 + 5, old));
        QVERIFY(writeFile(source.path() + QStringLiteral("/A/y.txt"), 1, old.addSecs(1)));
        QVERIFY(writeFile(source.path() + QStringLiteral("/z.txt"), 0, old.addSecs(2)));
        QVERIFY(
            QFile::setPermissions(source.path() + QStringLiteral("/A/y.txt"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        TwoManagers computers;
        QVERIFY(computers.begin());
        auto &[clipboardA, a, b, logA, logB] = computers;

        emit clipboardA->sigClipboardFilesChanged(buildClipboardFiles(
            {source.path() + QStringLiteral("/A"), source.path() + QStringLiteral("/z.txt")}));
        QTRY_VERIFY_WITH_TIMEOUT(logs(logB).filter(QStringLiteral("[Fetch] offered 2 items")).size() == 1,
                                 20000);

        const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        QVERIFY(mime);
        QCOMPARE(mime->urls().size(), 2);
        const QString folder = QFileInfo(mime->urls().at(0).toLocalFile()).path();
        QVERIFY(folder.startsWith(KClipboardSetFolder::root() + QLatin1Char('/')));
        QCOMPARE(mime->urls().at(0).toLocalFile(), folder + QStringLiteral("/A"));
        QCOMPARE(mime->urls().at(1).toLocalFile(), folder + QStringLiteral("/z.txt"));
        QVERIFY(mime->data(QStringLiteral("x-special/gnome-copied-files")).startsWith("copy\nfile://"));
        for (const char *name : {"/A/B/x.txt", "/A/y.txt", "/z.txt"}) {
            const QFileInfo sent(source.path() + QLatin1String(name));
            const QFileInfo received(folder + QLatin1String(name));
            QCOMPARE(sha256(received.filePath()), sha256(sent.filePath()));
            QCOMPARE(received.lastModified().toSecsSinceEpoch(), sent.lastModified().toSecsSinceEpoch());
        }
        // The sender's bits arrive (y.txt went out executable by its owner alone), within the umask.
        const QFileDevice::Permissions sentY =
            QFileInfo(source.path() + QStringLiteral("/A/y.txt")).permissions();
        QCOMPARE(QFileInfo(folder + QStringLiteral("/A/y.txt")).permissions(),
                 KClipboardSetFolder::receivedFileMode(int(sentY)));
        QVERIFY(QFileInfo(folder + QStringLiteral("/A/y.txt")).permissions() & QFileDevice::ExeOwner);
        QVERIFY(!(QFileInfo(folder + QStringLiteral("/A/y.txt")).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        // The fetch ran on a pair thread; the offer came back as B's own change and was not relayed.
        QCOMPARE(
            logs(logB)
                .filter(QStringLiteral("entries into ") + folder + QStringLiteral(" on clipboard-fetch-"))
                .size(),
            1);
        QTRY_COMPARE(logs(logB).count(QStringLiteral("[Send] skipped, content came from the peer")), 1);
        QVERIFY(logs(logB).filter(QStringLiteral("[Send] Files")).isEmpty());
        // B's next copy reaches A after anything B sent before it: A gets that copy alone.
        emit b.clipboard()->sigClipboardTextChanged(QStringLiteral("next"));
        QTRY_VERIFY(!logs(logA).filter(QStringLiteral("[receive]")).isEmpty());
        QCOMPARE(logs(logA).filter(QStringLiteral("[receive]")), QStringList{textLog("[receive]", "next")});
    }

    // Files around the piece length, and longer than the pieces asked for at once, each arrive whole,
    // requested in the set's order; the pushes share a few connections instead of one each.
    void manyFilesComeWholeThroughFewConnections()
    {
        const qint64 piece = 1048576;
        const QList<qint64> sizes{0, 1, piece - 1, piece, piece + 1, 3 * piece + 5, 9 * piece + 3};
        QTemporaryDir source;
        const QDateTime old = QDateTime::fromSecsSinceEpoch(1500000000);
        QStringList names;
        for (int i = 0; i < 24; ++i) {
            names << QStringLiteral("f%1.bin").arg(i, 2, 10, QLatin1Char('0'));
            const qint64 size = i < sizes.size() ? sizes.at(i) : 100 + i;
            QVERIFY(writeFile(source.filePath(names.last()), size, old.addSecs(i)));
        }
        TwoManagers computers;
        QVERIFY(computers.begin());
        auto &[clipboardA, a, b, logA, logB] = computers;
        MessageLog::clear();

        const KClipboardFiles set = buildClipboardFiles({source.path()});
        QStringList asked;
        for (const KFileInfo &entry : set.list) {
            if (!entry.isDir) {
                asked
                    << QStringLiteral("[Send] SendRequireFile 127.0.0.2 34333 \"%1\"").arg(entry.ownerPath());
            }
        }
        QCOMPARE(asked.size(), names.size());
        emit clipboardA->sigClipboardFilesChanged(set);
        QTRY_VERIFY_WITH_TIMEOUT(
            logs(logB).filter(QStringLiteral("[Fetch] %1 files written").arg(names.size())).size() == 1,
            60000);

        const QString folder =
            logs(logB).filter(QStringLiteral(" entries into ")).value(0).section(' ', 4, 4);
        const QString copy = folder + QLatin1Char('/') + QFileInfo(source.path()).fileName();
        for (const QString &name : qAsConst(names)) {
            const QFileInfo sent(source.filePath(name));
            const QFileInfo received(copy + QLatin1Char('/') + name);
            QCOMPARE(received.size(), sent.size());
            QCOMPARE(sha256(received.filePath()), sha256(sent.filePath()));
            QCOMPARE(received.lastModified().toSecsSinceEpoch(), sent.lastModified().toSecsSinceEpoch());
        }
        // Each file is first asked for in the set's order. One asked while all the owner's senders
        // were pushing is answered "busy" and asked again: that, and only that, repeats a request.
        const QStringList requests = logs(logA).filter(QStringLiteral("[Send] SendRequireFile"));
        QStringList firstAsks = requests;
        firstAsks.removeDuplicates();
        QCOMPARE(firstAsks, asked);
        QCOMPARE(requests.size() - firstAsks.size(),
                 MessageLog::startingWith(QStringLiteral("[Send] file request not served")).size());
        // The first push of each connection carries request number 1.
        const QStringList pushes = MessageLog::startingWith(QStringLiteral("[Client] KOLEClipboardClient"));
        QCOMPARE(pushes.size(), names.size());
        QVERIFY2(pushes.filter(QRegularExpression(QStringLiteral("sendFileData reply: 1$"))).size() <=
                     KOLEClipboardMgr::clientCount,
                 qPrintable(pushes.join(QLatin1Char('\n'))));
    }

    // A set's file requests follow each other through one connection; one the peer closed is not
    // used again.
    void fileRequestsShareOneConnection()
    {
        FileRequestAnswerer answerer;
        const auto server = JQNetworkServer::createServer(33333, QHostAddress(peerIp), true);
        server->connectSettings()->tls = peerKeys->tlsSettings();
        QMutex mutex;
        QList<QPointer<JQNetworkConnect>> accepted;
        server->serverSettings()->connectToHostSucceedCallback =
            [&mutex, &accepted](const QPointer<JQNetworkConnect> &connect) {
                QMutexLocker locker(&mutex);
                accepted << connect;
            };
        server->registerProcessor(&answerer);
        QVERIFY(server->begin());
        const auto acceptedCount = [&mutex, &accepted]() {
            QMutexLocker locker(&mutex);
            return accepted.size();
        };

        KOLEClipboardClient client(endpoints());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(askForFile(client));
        }
        QCOMPARE(acceptedCount(), 1);

        QPointer<JQNetworkConnect> first;
        {
            QMutexLocker locker(&mutex);
            first = accepted.first();
        }
        QVERIFY(first);
        QMetaObject::invokeMethod(
            first.data(),
            [first]() {
                if (first) {
                    first->close();
                }
            },
            Qt::QueuedConnection);
        QTRY_VERIFY(first.isNull());
        // The close may still be on its way to the client: a request sent into it fails, the next
        // goes through a new connection.
        QTRY_VERIFY(askForFile(client));
        QVERIFY(askForFile(client));
        QCOMPARE(acceptedCount(), 2);
        QVERIFY(answerer.answered.loadAcquire() >= 6);
    }

    // A set's files are asked for several at once and come whole whatever the owner answers: an owner
    // that pushes only once several requests are outstanding, one that is busy at first, one of the
    // previous version that serves a file at a time, and one that pushes out of order files that only
    // their folders tell apart (pushes are told apart by name and size). Files of several MiB are
    // asked for together too, not one after another.
    void setComesWholeFromEveryKindOfOwner_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("alike");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("pushes once several are asked")
            << int(FileOwner::HoldUntilSeveral) << false << false << qint64(1000);
        QTest::newRow("busy at first") << int(FileOwner::BusyFirst) << false << true << qint64(1000);
        QTest::newRow("one at a time") << int(FileOwner::OneAtATime) << false << true << qint64(1000);
        QTest::newRow("latest first, files alike")
            << int(FileOwner::LatestFirst) << true << false << qint64(1000);
        QTest::newRow("72 MiB pushed once all are asked")
            << int(FileOwner::HoldUntilSeveral) << false << false << qint64(12 * 1024 * 1024);
    }
    void setComesWholeFromEveryKindOfOwner()
    {
        QFETCH(int, mode);
        QFETCH(bool, alike);
        QFETCH(bool, busy);
        QFETCH(qint64, bytes);
        QTemporaryDir source;
        QStringList paths;
        for (int i = 0; i < 6; ++i) {
            paths << source.filePath(alike ? QStringLiteral("d%1/same.bin").arg(i)
                                           : QStringLiteral("f%1.bin").arg(i));
            QVERIFY(writeFile(paths.last(), alike ? bytes : bytes + i,
                              QDateTime::fromSecsSinceEpoch(1500000000)));
            // Alike in name and size, not in content.
            QFile file(paths.last());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.write(QByteArray(1, char('a' + i))) == 1);
        }
        FileOwner owner(FileOwner::Mode(mode), paths.size());
        const auto server = JQNetworkServer::createServer(33333, QHostAddress(peerIp), true);
        server->connectSettings()->tls = peerKeys->tlsSettings();
        server->registerProcessor(&owner);
        QVERIFY(server->begin());

        KOLEClipboardDll4Qt ole(endpoints());
        // A file asked for only after the one before it came would hold the set this long, and fall
        // silent. Large files queue behind each other on a slow (sanitizer, loaded) run: the last one's
        // first bytes may come seconds after it was asked for, so those get the longer wait.
        const int silentMs = bytes > 1024 * 1024 ? 15000 : 5000;
        ole.ole()->setSilentMs(silentMs);
        QSignalSpy finished(ole.ole(), &KOLEClipboardDll4QtPrivate::sigFetchFinished);
        QSignalSpy log(&ole, &KOLEClipboardDll4Qt::sigLog);
        QVERIFY(ole.setOleFiles(buildClipboardFiles({source.path()}), peerIp));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 4 * silentMs);

        QVERIFY2(logs(log).filter(QStringLiteral("[Fetch] %1 files written").arg(paths.size())).size() == 1,
                 qPrintable(logs(log).join(QLatin1Char('\n'))));
        const QString copy =
            finished.at(0).at(0).toString() + QLatin1Char('/') + QFileInfo(source.path()).fileName();
        for (const QString &path : qAsConst(paths)) {
            QCOMPARE(sha256(copy + path.mid(source.path().size())), sha256(path));
        }
        QCOMPARE(owner.busyAnswers() > 0, busy);
        if (mode == FileOwner::HoldUntilSeveral) {
            QCOMPARE(owner.mostOutstanding(), paths.size());
        }
    }

    // Older sets go once a new one is offered, the newest three kept: the set just offered among them.
    void olderSetsGoOnceANewOneIsOffered()
    {
        QVERIFY(QDir(KClipboardSetFolder::root()).removeRecursively());
        QStringList older;
        for (int i = 0; i < 4; ++i) {
            older << KClipboardSetFolder::create();
            QVERIFY(writeFile(older.last() + QStringLiteral("/old.bin"), 10, QDateTime::currentDateTime()));
        }
        QTemporaryDir source;
        QVERIFY(writeFile(source.filePath(QStringLiteral("new.bin")), 10, QDateTime::currentDateTime()));
        FileOwner owner(FileOwner::HoldUntilSeveral, 1);
        const auto server = JQNetworkServer::createServer(33333, QHostAddress(peerIp), true);
        server->connectSettings()->tls = peerKeys->tlsSettings();
        server->registerProcessor(&owner);
        QVERIFY(server->begin());

        KOLEClipboardDll4Qt ole(endpoints());
        QSignalSpy finished(ole.ole(), &KOLEClipboardDll4QtPrivate::sigFetchFinished);
        QVERIFY(ole.setOleFiles(buildClipboardFiles({source.filePath(QStringLiteral("new.bin"))}), peerIp));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        const QString fetched = finished.at(0).at(0).toString();
        QCOMPARE(finished.at(0).at(1).toStringList(), QStringList{fetched + QStringLiteral("/new.bin")});

        const auto left = [] {
            return QDir(KClipboardSetFolder::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        };
        QTRY_COMPARE(left().size(), 3);
        QCOMPARE(left(), (QStringList{QFileInfo(older.at(2)).fileName(), QFileInfo(older.at(3)).fileName(),
                                      QFileInfo(fetched).fileName()}));
        QVERIFY(QFileInfo::exists(fetched + QStringLiteral("/new.bin")));
    }

    void setsBeyondTheFreePairsAreRefused()
    {
        auto ole = std::make_unique<KOLEClipboardDll4Qt>(endpoints(QStringLiteral("127.0.0.9")));
        ole->ole()->setSilentMs(60000);
        QCOMPARE(ole->ole()->pairs().size(), 3);
        QSignalSpy log(ole.get(), &KOLEClipboardDll4Qt::sigLog);
        KClipboardFiles set = unservedSet();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(ole->setOleFiles(set, QStringLiteral("127.0.0.9")));
        }
        QVERIFY(!ole->setOleFiles(set, QStringLiteral("127.0.0.9")));
        // An empty address offers nothing, but the set is kept.
        set.basePath = QStringLiteral("/other");
        QVERIFY(!ole->setOleFiles(set, QString()));
        QCOMPARE(ole->ole()->storedFiles().basePath, QStringLiteral("/other"));
        QVERIFY(logs(log).contains(QStringLiteral("[Fetch] set refused: no free pair")));
        // Going away ends the fetches' waits at once.
        QTRY_COMPARE(logs(log).filter(QStringLiteral("[Fetch] 1 entries into")).size(), 3);
        QElapsedTimer clock;
        clock.start();
        ole.reset();
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    // Sets of one folder need no transfer: what decides the offer is what came while they were fetched.
    void onlyTheNewestIsOffered_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("nothing") << QString() << QStringList{"first"};
        QTest::newRow("a local copy") << "copy" << QStringList();
        QTest::newRow("a newer set") << "set" << QStringList{"second"};
    }
    void onlyTheNewestIsOffered()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, offered);
        const auto folderSet = [](const QString &name) {
            KFileInfo entry;
            entry.basePath = QStringLiteral("/peer");
            entry.fileName = name;
            entry.isDir = true;
            return KClipboardFiles{QStringLiteral("/peer"), {entry}};
        };
        KOLEClipboardDll4Qt ole(endpoints(QStringLiteral("127.0.0.9")));
        QSignalSpy finished(ole.ole(), &KOLEClipboardDll4QtPrivate::sigFetchFinished);
        QSignalSpy shown(&ole, &KOLEClipboardDll4Qt::sigOleFilesOffered);
        QVERIFY(ole.setOleFiles(folderSet(QStringLiteral("first")), QStringLiteral("127.0.0.9")));
        if (meanwhile == QLatin1String("copy")) {
            emit ole.sigClipboardTextChanged(QStringLiteral("typed"));
        } else if (meanwhile == QLatin1String("set")) {
            QVERIFY(ole.setOleFiles(folderSet(QStringLiteral("second")), QStringLiteral("127.0.0.9")));
        }
        QTRY_COMPARE(finished.size(), meanwhile == QLatin1String("set") ? 2 : 1);
        QStringList names;
        for (const QList<QVariant> &args : shown) {
            for (const QString &path : args.at(0).toStringList()) {
                names << QFileInfo(path).fileName();
            }
        }
        QCOMPARE(names, offered);
        if (!offered.isEmpty()) {
            const QList<QUrl> urls = QGuiApplication::clipboard()->mimeData()->urls();
            QCOMPARE(urls.size(), 1);
            QCOMPARE(QFileInfo(urls.at(0).toLocalFile()).fileName(), offered.at(0));
            QVERIFY(QFileInfo(urls.at(0).toLocalFile()).isDir());
        }
    }

    void silentFileIsRemovedAndNothingOffered()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        KOLEClipboardDll4Qt ole(endpoints(QStringLiteral("127.0.0.9")));
        ole.ole()->setSilentMs(300);
        QSignalSpy finished(ole.ole(), &KOLEClipboardDll4QtPrivate::sigFetchFinished);
        QSignalSpy log(&ole, &KOLEClipboardDll4Qt::sigLog);
        QSignalSpy incomplete(&ole, &KOLEClipboardDll4Qt::sigSetIncomplete);
        QVERIFY(ole.setOleFiles(unservedSet(), QStringLiteral("127.0.0.9")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        QCOMPARE(incomplete.size(), 1);
        QCOMPARE(incomplete.at(0).at(0).toStringList(), QStringList{"f.bin"});
        QCOMPARE(incomplete.at(0).at(1).toInt(), 1);
        const QString folder = finished.at(0).at(0).toString();
        QVERIFY(!folder.isEmpty());
        QVERIFY(QDir(folder).isEmpty());
        QVERIFY(finished.at(0).at(1).toStringList().isEmpty());
        QCOMPARE(logs(log)
                     .filter(QStringLiteral("[Fetch] file silent for 300 ms, removed: \"/nowhere/f.bin\""))
                     .size(),
                 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void receivingOnlyWhileEnabled()
    {
        auto *clipboard = new FakeClipboard;
        KOLEClipboardMgr mgr(endpoints(), 0, {}, clipboard);
        QSignalSpy log(&mgr, &KOLEClipboardMgr::sigLog);
        mgr.onReceivedText(QStringLiteral("early"));
        QVERIFY(mgr.begin());
        QVERIFY(!mgr.begin()); // already watching
        mgr.onReceivedText(QStringLiteral("abc"));
        mgr.onReceivedImage(pixels(qRgb(1, 2, 3)));
        mgr.stop();
        mgr.onReceivedText(QStringLiteral("late"));
        QCOMPARE(logs(log), (QStringList{textLog("[receive]", "abc"), "[receive] image"}));
        QCOMPARE(clipboard->texts, QStringList{"abc"});
        QCOMPARE(clipboard->images.size(), 1);
    }

    void sendsAtOnceWithoutEcho()
    {
        Peer peer;
        QVERIFY(peer.server.begin());
        auto *clipboard = new FakeClipboard;
        KOLEClipboardMgr mgr(endpoints(), 0, {}, clipboard);
        QVERIFY(mgr.begin());
        QSignalSpy log(&mgr, &KOLEClipboardMgr::sigLog);

        emit clipboard->sigClipboardTextChanged(QStringLiteral("abc"));
        QTRY_COMPARE(peer.received(), QStringList{"abc"});

        // What came from the peer is not sent back, however often the clipboard reports it ...
        mgr.onReceivedText(QStringLiteral("héllo"));
        emit clipboard->sigClipboardTextChanged(QStringLiteral("héllo"));
        mgr.onReceivedImage(pixels(qRgb(9, 9, 9)));
        emit clipboard->sigClipboardImageChanged(pixels(qRgb(9, 9, 9)).convertToFormat(QImage::Format_RGB32));
        // ... until the user copies something else; then the same text is new again.
        emit clipboard->sigClipboardTextChanged(QStringLiteral("x"));
        emit clipboard->sigClipboardTextChanged(QStringLiteral("héllo"));
        QTRY_COMPARE(peer.received(), (QStringList{"abc", "x", "héllo"}));
        // The log names kind, size and hash; never the text.
        QCOMPARE(textLog("[Send]", QStringLiteral("abc")),
                 QStringLiteral("[Send] text, 3 bytes, sha256 ba7816bf"));
        QCOMPARE(logs(log), (QStringList{textLog("[Send]", "abc"), textLog("[receive]", "héllo"),
                                         "[Send] skipped, content came from the peer", "[receive] image",
                                         "[Send] skipped, content came from the peer", textLog("[Send]", "x"),
                                         textLog("[Send]", "héllo")}));

        // Nothing is pending in this mode, so a send request sends nothing: the next copy follows
        // "héllo" directly.
        mgr.sendClipboard();
        emit clipboard->sigClipboardTextChanged(QStringLiteral("end"));
        QTRY_COMPARE(peer.received().size(), 4);
        QCOMPARE(peer.received(), (QStringList{"abc", "x", "héllo", "end"}));
    }

    void keepingModeSendsTheLastChangeOnce()
    {
        Peer peer;
        QVERIFY(peer.server.begin());
        auto *clipboard = new FakeClipboard;
        // The manager's own peer address has nobody; sendClipboardTo points a client at the real one.
        KOLEClipboardMgr mgr(endpoints(QStringLiteral("127.0.0.9")), 1, {}, clipboard);
        QVERIFY(mgr.begin());
        emit clipboard->sigClipboardTextChanged(QStringLiteral("first"));
        emit clipboard->sigClipboardImageChanged(pixels(qRgb(1, 1, 1)));
        emit clipboard->sigClipboardTextChanged(QStringLiteral("last"));
        QVERIFY(peer.received().isEmpty());

        // Sends keep their order: had the second request sent "last" again, it would come before "again".
        mgr.sendClipboardTo(peerIp, 33333);
        mgr.sendClipboardTo(peerIp, 33333);
        QTRY_COMPARE(peer.received(), QStringList{"last"});

        // The client keeps the address it was given for later sends.
        emit clipboard->sigClipboardTextChanged(QStringLiteral("again"));
        mgr.sendClipboard();
        QTRY_COMPARE(peer.received().size(), 2);
        QCOMPARE(peer.received(), (QStringList{"last", "again"}));
    }

    void slowSendLeavesTheEventLoopFree()
    {
        StuckListener stuck("127.0.0.4");
        QVERIFY(stuck.ready);

        auto *clipboard = new FakeClipboard;
        {
            KOLEClipboardMgr mgr(endpoints(QStringLiteral("127.0.0.4")), 0, {}, clipboard);
            QVERIFY(mgr.begin());
            QElapsedTimer clock;
            clock.start();
            emit clipboard->sigClipboardTextChanged(QStringLiteral("stuck"));
            bool handled = false;
            qint64 handledAfter = -1;
            QTimer::singleShot(50, [&] {
                handled = true;
                handledAfter = clock.elapsed();
            });
            QTRY_VERIFY_WITH_TIMEOUT(handled, 2000);
            QVERIFY2(handledAfter < 1000, qPrintable(QString::number(handledAfter)));
        }
    }

    // Going away while a fetch or a send waits for a peer that does not answer its connect: the waits
    // end, and the window is not held for the connect's 10 s.
    void goingAwayDuringAStuckConnectIsQuick_data()
    {
        QTest::addColumn<QString>("waiting");
        QTest::newRow("fetch on a pair") << "fetch";
        QTest::newRow("send of the manager") << "send";
    }
    void goingAwayDuringAStuckConnectIsQuick()
    {
        QFETCH(QString, waiting);
        StuckListener stuck("127.0.0.5");
        QVERIFY(stuck.ready);
        const QString peer = QStringLiteral("127.0.0.5");
        const bool fetch = waiting == QLatin1String("fetch");
        // Only the manager's own clipboard fetches received sets.
        auto *clipboard = fetch ? nullptr : new FakeClipboard;
        auto mgr =
            std::make_unique<KOLEClipboardMgr>(endpoints(peer), 0, KOLEClipboardMgr::PeerFilter{}, clipboard);
        QSignalSpy log(mgr.get(), &KOLEClipboardMgr::sigLog);
        if (fetch) {
            mgr->begin();
            mgr->onReceivedFiles(unservedSet(), peer, 34333);
            QTRY_COMPARE(logs(log).filter(QStringLiteral("[Fetch] 1 entries into")).size(), 1);
        } else {
            QVERIFY(mgr->begin());
            // More than one send queued behind the stuck one: none of them may wait either.
            emit clipboard->sigClipboardTextChanged(QStringLiteral("one"));
            emit clipboard->sigClipboardTextChanged(QStringLiteral("two"));
            QTRY_COMPARE(logs(log).filter(QStringLiteral("[Send]")).size(), 2);
        }
        // Well inside the connect's wait: the kernel still tries to reach the peer.
        QTRY_VERIFY(lantest::connecting(QStringLiteral("127.0.0.5"), 33333));
        QElapsedTimer clock;
        clock.start();
        mgr.reset();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    }

    // A pair destroyed while its server runs the action of a push that just came: the action still has
    // the arms, the buffer and their wait condition it uses, to its end (the address sanitizer sees a
    // use after free when the pair's members go before its server).
    void destroyedFileServerOutlastsItsRunningAction()
    {
        QTemporaryDir folder;
        const QString pushed = folder.filePath(QStringLiteral("pushed.bin"));
        QVERIFY(writeFile(pushed, 300 * 1024, QDateTime::fromSecsSinceEpoch(1500000000)));
        auto server = std::make_unique<KOLEClipboardFileServer>(endpoints());
        QVERIFY(server->begin());
        KFileInfo entry;
        entry.fileName = QStringLiteral("pushed.bin");
        entry.findData.nFileSizeLow = 300 * 1024;
        server->armForFile(entry, folder.filePath(QStringLiteral("received.bin")));

        // The action logs the file first: held there, on its processor thread, while the pair goes.
        static QSemaphore actionStarted;
        static std::atomic<bool> actionEnded{false};
        static QtMessageHandler previous = nullptr;
        previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &msg) {
                if (previous)
                    previous(type, context, msg);
                if (msg.startsWith(QLatin1String("[FileServer] fileTransfer received:")) &&
                    QThread::currentThread() != qApp->thread()) {
                    actionStarted.release();
                    QThread::msleep(300);
                    actionEnded = true;
                }
            });
        KOLEClipboardClient pusher(peerEndpoints());
        QVERIFY(pusher.sendFile(localIp, 34333, pushed));
        const bool started = actionStarted.tryAcquire(1, 30000);
        server.reset();
        qInstallMessageHandler(previous);
        QVERIFY(started);
        QVERIFY(actionEnded);
    }
};

QTEST_MAIN(TransferTest)
#include "tst_transfer.moc"
