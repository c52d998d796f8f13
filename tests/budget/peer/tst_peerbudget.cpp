// A peer's map message past its action's budget, sent compressed as the issue's attacker sent it, to a
// server that dispatches to the clipboard message server: refused before any map is built, with the
// reason in the reply, and neither the memory nor the window's event loop pays for it.
#include "budgetprobe.h"
#include "testhome.h"

#include "lan/network/jqnetworkpackage.h"
#include "lan/network/jqnetworkserver.h"
#include "lan/sharing/koleclipboardmsgserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>

#include <functional>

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

private:
    KOLEClipboardMsgServer *m_messages = nullptr;
    QSharedPointer<JQNetworkServer> m_server;
};

void PeerBudgetTest::initTestCase()
{
    m_messages = new KOLEClipboardMsgServer({"127.0.0.1", 33333, 34333, "127.0.0.2", 33333, 34333, {}});
    m_server = JQNetworkServer::createServer(0, QHostAddress::LocalHost, true);
    // What the clipboard's message server lets through its transport.
    m_server->connectSettings()->maximumPayloadBytes = KOLEClipboardMsgServer::maximumPayloadBytes;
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
    }) << false << true << "bytes, limit 33554432 bytes";
    QTest::newRow("16 MiB of numbers as a file set") << "SetClipboardToFiles" << Payload([] {
        return repeated("{\"filePath\":{\"list\":[", "0,", "]}}", 16 * MiB);
    }) << false << true << "peer message over budget: more than 1048640 elements";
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

ORVANE_TEST_MAIN(PeerBudgetTest)
#include "tst_peerbudget.moc"
