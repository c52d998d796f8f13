/*
 * Answers requests to the probe server with results that a test can predict: the data received, a
 * file's hash and size, an untouched reply, or a call back to the sender. The constructor gives
 * the base class the action names, and allowedActions passes them on only while actions are
 * enabled. Each slot first prints an "action" event, so the output shows which one ran and on
 * which thread, and only then works on its reply.
 */
#include "probeprocessor.h"

#include "probecommand.h"
#include "probeutil.h"

namespace
{

void reportAction(const char *name)
{
    QJsonObject event = probe::makeEvent("action");
    event[QStringLiteral("name")] = QString::fromLatin1(name);
    event[QStringLiteral("thread")] = probe::currentThreadId();
    probe::printEvent(event);
}

} // namespace

ProbeProcessor::ProbeProcessor()
    : JQNetworkProcessor({QStringLiteral("echo"), QStringLiteral("echoMap"), QStringLiteral("fileSha256"),
                          QStringLiteral("emptyMap"), QStringLiteral("emptyBytes"),
                          QStringLiteral("emptyFile"), QStringLiteral("callBack")})
{
}

QStringList ProbeProcessor::allowedActions() const
{
    return actionsEnabled_ ? JQNetworkProcessor::allowedActions() : QStringList();
}

void ProbeProcessor::echo(const QByteArray &received, QByteArray &send)
{
    reportAction("echo");
    send = received;
}

void ProbeProcessor::echoMap(const QVariantMap &received, QVariantMap &send)
{
    reportAction("echoMap");
    send = received;
}

void ProbeProcessor::fileSha256(const QFileInfo &received, QVariantMap &send)
{
    reportAction("fileSha256");
    // The file is hashed here, within the slot, so a large one keeps this thread busy until the
    // reply is ready.
    send[QStringLiteral("sha256")] = probe::sha256OfFile(received.filePath());
    send[QStringLiteral("size")] = received.size();
    send[QStringLiteral("fileName")] = received.fileName();
}

// The parameters must be named: the names tell what a slot receives and sends.
void ProbeProcessor::emptyMap(const QVariantMap &received, QVariantMap &send)
{
    Q_UNUSED(received)
    Q_UNUSED(send)
    reportAction("emptyMap");
}

void ProbeProcessor::emptyBytes(const QByteArray &received, QByteArray &send)
{
    Q_UNUSED(received)
    Q_UNUSED(send)
    reportAction("emptyBytes");
}

void ProbeProcessor::emptyFile(const QByteArray &received, QFileInfo &send)
{
    Q_UNUSED(received)
    Q_UNUSED(send)
    reportAction("emptyFile");
}

void ProbeProcessor::callBack(const QByteArray &received, QByteArray &send)
{
    reportAction("callBack");
    // The pointer may be null; nothing is sent then and the reply reads "callBack sent 0".
    // Otherwise the number is what sendPayloadData returned, which lets a test match the reply to
    // the package.
    const QPointer<JQNetworkConnect> connect = currentThreadConnect();
    const qint32 randomFlag =
        connect ? connect->sendPayloadData(QStringLiteral("probeCallBack"), received, {}, nullptr, nullptr)
                : 0;
    send = QByteArray("callBack sent ") + QByteArray::number(randomFlag);
}

void ProbeProcessor::notListed(const QByteArray &received, QByteArray &send)
{
    // The event would reveal that a request had reached this slot.
    reportAction("notListed");
    send = received;
}
