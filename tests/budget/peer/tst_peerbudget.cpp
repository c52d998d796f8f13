// A peer's map message past its action's budget, sent compressed as the issue's attacker sent it, to a
// server that dispatches to the clipboard message server: refused before any map is built, with the
// reason in the reply, and neither the memory nor the window's event loop pays for it.
#include "budgetprobe.h"
#include "core/allocator.h"
#include "testhome.h"

#include "lan/network/jqnetworkmemory.h"
#include "lan/network/jqnetworkpackage.h"
#include "lan/network/jqnetworkserver.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "lan/sharing/koleclipboardmsgserver.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using Payload = std::function<QByteArray()>;

QByteArray repeated(const QByteArray &open, const QByteArray &item, const QByteArray &close, qint64 bytes)
{
    QByteArray out;
    out.reserve(int(bytes));
    out += open;
    while (out.size() + item.size() + close.size() < bytes)
        out += item;
    out.chop(1); // the last item's comma
    out += close;
    return out;
}

QByteArray nested(int depth)
{
    return "{\"text\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
}

// A file set message as a peer sends it (every number as decimal text, the base path in every entry),
// of `entries` entries of about 250 bytes, offered from `ip`: 65,536 of them are 15.8 MiB, within the
// message's bytes, so only its count refuses it.
QByteArray fileSet(int entries, const QByteArray &ip)
{
    QByteArray out;
    out.reserve(entries * 256 + 128);
    out += "{\"filePath\":{\"basePath\":\"/home/u/P\",\"list\":[";
    for (int i = 0; i < entries; ++i) {
        if (i > 0)
            out += ',';
        out += "{\"basePath\":\"/home/u/P\",\"dwFileAttributes\":\"32\",\"dwReserved0\":\"0\","
               "\"dwReserved1\":\"0\",\"fileName\":\"I" +
               QByteArray::number(100000 + i) +
               ".jpg\",\"ftCreationTime\":\"0\",\"ftLastAccessTime\":\"0\",\"ftLastWriteTime\":\"0\","
               "\"isDir\":false,\"nFileSizeHigh\":\"0\",\"nFileSizeLow\":\"1048576\",\"relativePath\":\"\"}";
    }
    out += "]},\"ip\":\"" + ip + "\",\"port\":34333}";
    return out;
}

// The resident memory of this process, in KiB.
qint64 residentKiB()
{
    return orvane::test::BudgetProbe::statusKiB("VmRSS:");
}

// The reply's map once a whole package has come back.
QJsonObject takeReply(QByteArray &buffer)
{
    if (buffer.size() < JQNetworkPackage::headerSize || JQNetworkPackage::bytesMissingForPackage(buffer) != 0)
        return {};
    const auto package = JQNetworkPackage::takePackageFromBuffer(buffer);
    return QJsonDocument::fromJson(package->payloadData()).object();
}
} // namespace

Q_DECLARE_METATYPE(Payload)

class PeerBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void peerMapMessage_data();
    void peerMapMessage();
    void peerMessagesTogether_data();
    void peerMessagesTogether();

private:
    KOLEClipboardMsgServer *m_messages = nullptr;
    QSharedPointer<JQNetworkServer> m_server;
};

void PeerBudgetTest::initTestCase()
{
    // The heaps as the program sets them first thing. With the C library's defaults a freed 32 MiB
    // block raises the trim threshold to 64 MiB, and a thread's heap then keeps the top it grew to
    // for a message: malloc_trim returns only the main heap's top.
    Allocator::keepLargeBlocks();
    m_messages = new KOLEClipboardMsgServer({"127.0.0.1", 33333, 34333, "127.0.0.2", 33333, 34333, {}});
    m_server = JQNetworkServer::createServer(0, QHostAddress::LocalHost, true);
    // What the clipboard's message server lets through its transport.
    m_server->connectSettings()->maximumPayloadBytes = KOLEClipboardMsgServer::maximumMessageBytes;
    KCloudClipboardRules::limitReceiving(*m_server->connectSettings());
    m_server->registerProcessor(m_messages);
    QVERIFY(m_server->begin());
}

void PeerBudgetTest::peerMapMessage_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Payload>("payload");
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<bool>("refused");    // by the budget check, before the action
    QTest::addColumn<QString>("message"); // a part of the reply's message

    constexpr qint64 MiB = 1024 * 1024;
    QTest::newRow("64 MiB array of empty objects as a file set") << "SetClipboardToFiles" << Payload([] {
        return repeated("{\"filePath\":{\"list\":[", "{},", "]}}", 64 * MiB - 64);
    }) << false << true << "bytes, limit 16777216 bytes";
    QTest::newRow("16 MiB of numbers as a file set") << "SetClipboardToFiles" << Payload([] {
        return repeated("{\"filePath\":{\"list\":[", "0,", "]}}", 16 * MiB);
    }) << false << true << "peer message over budget: more than 10000 entries, limit 10000 entries";
    QTest::newRow("text nested 64 deep")
        << "SetClipboardToText" << Payload([] { return nested(64); }) << false << true
        << "peer message over budget: 9 levels, limit 8 levels";
    QTest::newRow("a 2 MiB file request")
        << "requireFile" << Payload([] { return repeated("{\"filePath\":\"", "x,", "\"}", 2 * MiB); })
        << false << true << "bytes, limit 1048576 bytes";
    // The parser would keep the last value and leak the first: the message is not taken at all.
    QTest::newRow("a member name repeated, once escaped")
        << "SetClipboardToText" << Payload([] { return QByteArray(R"({"text":["a"],"te\u0078t":"b"})"); })
        << false << false << "text.isEmpty";
    QTest::newRow("1 MiB of text within its budget")
        << "SetClipboardToText" << Payload([] { return "{\"text\":\"" + QByteArray(MiB, 'a') + "\"}"; })
        << true << false << "";
}

void PeerBudgetTest::peerMapMessage()
{
    QFETCH(QString, action);
    QFETCH(Payload, payload);
    QFETCH(bool, succeed);
    QFETCH(bool, refused);
    QFETCH(QString, message);

    // Compressed as the transport sends it: megabytes of repetition are kilobytes on the wire.
    const QByteArray wire =
        JQNetworkPackage::createPackagesFromPayloadData(action, payload(), {}, 7, -1, true)
            .first()
            ->toByteArray();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
    QVERIFY(socket.waitForConnected(10000));

    orvane::test::KeptLogLines log;
    orvane::test::BudgetProbe probe;
    socket.write(wire);
    QByteArray received;
    QJsonObject reply;
    // Taken once: the check below evaluates the condition again.
    const auto replied = [&] {
        received += socket.readAll();
        if (reply.isEmpty())
            reply = takeReply(received);
        return !reply.isEmpty();
    };
    // The server answers on its own threads; this thread's event loop runs meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(replied(), 60000);
    // A refusal ends the connection once it has gone out; an answered message keeps it.
    if (refused)
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 10000);
    ORVANE_VERIFY_WITHIN_BUDGET(probe);

    QCOMPARE(reply.value("succeed").toBool(), succeed);
    QVERIFY2(reply.value("message").toString().contains(message),
             qPrintable(reply.value("message").toString()));
    if (!refused)
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    // The log says which action was refused and why.
    if (refused)
        QVERIFY2(!log.find("action " + action + " refused, " + reply.value("message").toString()).isEmpty(),
                 qPrintable(log.all().join('\n')));
}

void PeerBudgetTest::peerMessagesTogether_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Payload>("payload");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<QString>("refusal"); // how an answered refusal begins

    constexpr qint64 MiB = 1024 * 1024;
    const Payload tooLong([] { return fileSet(65536, "127.0.0.1"); });
    const QString tooMany =
        QStringLiteral("peer message over budget: more than 10000 entries, limit 10000 entries");
    QTest::newRow("a 65,536-entry file set") << "SetClipboardToFiles" << tooLong << 1 << false << tooMany;
    QTest::newRow("twelve 65,536-entry file sets at once")
        << "SetClipboardToFiles" << tooLong << 12 << false << tooMany;
    QTest::newRow("eight 64 MiB text bombs at once") << "SetClipboardToText" << Payload([] {
        return "{\"text\":\"" + QByteArray(64 * MiB - 16, 'a') + "\"}";
    }) << 8 << false << QStringLiteral("peer message over budget: 67108859 bytes, limit 16777216 bytes");
    // Past the image's budget but within what the transport takes: the action answers the refusal.
    QTest::newRow("eight images past 64 MiB at once")
        << "SetClipboardToImage" << Payload([] { return QByteArray(64 * MiB + 1, 'p'); }) << 8 << false
        << QStringLiteral("peer message over budget: 67108865 bytes, limit 67108864 bytes");
    QTest::newRow("a 10,000-entry file set within its budget")
        << "SetClipboardToFiles" << Payload([] { return fileSet(10000, "127.0.0.1"); }) << 1 << true
        << QString();
}

// Messages sent together from several connections, compressed as the transport sends them: what is
// past its budget is refused (answered so, or its connection ended) before it is held whole, the
// process grows by at most 150 MB meanwhile, and gives the memory back once they are gone.
void PeerBudgetTest::peerMessagesTogether()
{
    QFETCH(QString, action);
    QFETCH(Payload, payload);
    QFETCH(int, copies);
    QFETCH(bool, succeed);
    QFETCH(QString, refusal);

    QByteArray wire;
    {
        const QByteArray plain = payload();
        wire = JQNetworkPackage::createPackagesFromPayloadData(action, plain, {}, 7, -1, true)
                   .first()
                   ->toByteArray();
    }
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < copies; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        QVERIFY(sockets.back()->waitForConnected(10000));
    }
    constexpr qint64 allowedGrowthKiB = 150 * 1000 * 1000 / 1024;
    constexpr qint64 allowedLeftKiB = 10 * 1000 * 1000 / 1024;
    orvane::test::KeptLogLines log;
    // The start without what making the messages freed and the heaps still keep.
    jqnetwork::releaseFreedMemory();
    const qint64 startKiB = residentKiB();
    orvane::test::BudgetProbe probe;
    for (const auto &socket : sockets)
        socket->write(wire);

    // Each ends answered or closed; what an answer says is kept.
    std::vector<QByteArray> received(sockets.size());
    std::vector<QJsonObject> replies(sockets.size());
    const auto settled = [&] {
        bool all = true;
        for (size_t i = 0; i < sockets.size(); ++i) {
            received[i] += sockets[i]->readAll();
            if (replies[i].isEmpty())
                replies[i] = takeReply(received[i]);
            all = all && (!replies[i].isEmpty() || sockets[i]->state() == QAbstractSocket::UnconnectedState);
        }
        return all;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 60000);
    probe.stop();
    QVERIFY(probe.peakWasReset());
    QVERIFY2(probe.growthKiB() < allowedGrowthKiB, qPrintable(probe.report()));
    QVERIFY2(probe.longestStallMs() <= orvane::test::BudgetProbe::allowedStallMs, qPrintable(probe.report()));

    int answered = 0;
    for (const QJsonObject &reply : replies) {
        if (reply.isEmpty())
            continue;
        ++answered;
        QCOMPARE(reply.value("succeed").toBool(), succeed);
        if (!succeed)
            QVERIFY2(reply.value("message").toString().startsWith(refusal),
                     qPrintable(reply.value("message").toString()));
    }
    // The first always gets its answer; others may have been cut off by the process's budget.
    QVERIFY(answered >= 1);
    if (!succeed)
        QVERIFY2(!log.find("action " + action + " refused, peer message over budget").isEmpty(),
                 qPrintable(log.all().join('\n')));
    sockets.clear();
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    // What the messages took is given back, not kept by the process's heaps.
    QTRY_VERIFY2_WITH_TIMEOUT(
        residentKiB() - startKiB < allowedLeftKiB,
        qPrintable(QStringLiteral("%1 KiB left above the start").arg(residentKiB() - startKiB)), 10000);
    qInfo().noquote() << probe.report()
                      << QStringLiteral("; %1 KiB above the start %2 ms after the end")
                             .arg(residentKiB() - startKiB)
                             .arg(sinceEnd.elapsed());
}

ORVANE_TEST_MAIN(PeerBudgetTest)
#include "tst_peerbudget.moc"
