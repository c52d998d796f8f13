// The transfer manager between two addresses of a namespace's own loopback: what it relays to the
// peer's message server, what it applies to the clipboard, and that a slow send leaves the GUI free.
#include "lan/sharing/kclipboarddll4qt.h"
#include "lan/sharing/koleclipboardclient.h"
#include "lan/sharing/koleclipboardmgr.h"
#include "lan/sharing/koleclipboardmsgserver.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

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

KClipboardEndpoints endpoints(const QString &peer = peerIp)
{
    return {localIp, 33333, 34333, peer, 33333, 34333};
}

QStringList logs(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &args : spy) {
        texts << args.at(0).toString();
    }
    return texts;
}

QImage pixels(QRgb colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The peer's message server; the texts it receives arrive queued on the test's thread.
struct Peer {
    Peer() : server({peerIp, 33333, 34333, localIp, 33333, 34333})
    {
        QObject::connect(&server, &KOLEClipboardMsgServer::sigSetClipboardToText, &context,
                         [this](const QString &text) { texts << text; });
    }
    QStringList received() const { return texts; }

    KOLEClipboardMsgServer server;
    QObject context;
    QStringList texts;
};

} // namespace

class TransferTest : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(logs(log), (QStringList{"[receive] abc", "[receive] image"}));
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
        QCOMPARE(logs(log),
                 (QStringList{"[Send]abc", "[receive] héllo", "[Send] skipped, content came from the peer",
                              "[receive] image", "[Send] skipped, content came from the peer", "[Send]x",
                              "[Send]héllo"}));

        // Nothing is pending in this mode, so a send request sends nothing.
        mgr.sendClipboard();
        mgr.waitForSends();
        QTest::qWait(300);
        QCOMPARE(peer.received().size(), 3);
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
        QTest::qWait(200);
        QVERIFY(peer.received().isEmpty());

        mgr.sendClipboardTo(peerIp, 33333);
        mgr.sendClipboardTo(peerIp, 33333);
        QTRY_COMPARE(peer.received(), QStringList{"last"});
        QTest::qWait(300);
        QCOMPARE(peer.received(), QStringList{"last"});

        // The client keeps the address it was given for later sends.
        emit clipboard->sigClipboardTextChanged(QStringLiteral("again"));
        mgr.sendClipboard();
        QTRY_COMPARE(peer.received(), (QStringList{"last", "again"}));
    }

    void slowSendLeavesTheEventLoopFree()
    {
        // A listener with a backlog of 0 whose one slot is taken: a connect to it hangs.
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        QVERIFY(listener >= 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(33333);
        ::inet_pton(AF_INET, "127.0.0.4", &address.sin_addr);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        QCOMPARE(::listen(listener, 0), 0);
        const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
        QCOMPARE(::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);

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
        ::close(filler);
        ::close(listener);
    }
};

QTEST_MAIN(TransferTest)
#include "tst_transfer.moc"
