// libFuzzer target: arbitrary payloads through the clipboard message server's actions, the way a peer's
// package reaches them: the processor checks the map against its action's budget, builds it and runs
// the action, whose reply goes to a socketless connection (a fresh one per input: a refusal ends it).
// The first byte picks the action.
#include "lan/network/jqnetworkconnect.h"
#include "lan/network/jqnetworkpackage.h"
#include "lan/network/jqnetworkpackageheader.h"
#include "lan/sharing/kclipboardfiles.h"
#include "lan/sharing/koleclipboardmsgserver.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <cstdint>

namespace
{

KOLEClipboardMsgServer *server = nullptr;
QSharedPointer<JQNetworkConnectSettings> settings;

const char *const actions[] = {"SetClipboardToText", "SetClipboardToImage", "SetClipboardToFiles",
                               "SetDeviceArray", "requireFile"};

constexpr int actionCount = sizeof actions / sizeof *actions;
// Each action's request without a payload, made once: a peer's request differs from it only in the
// payload and the payload's sizes in the header.
QByteArray emptyRequests[actionCount];

QSharedPointer<JQNetworkPackage> request(int action, const QByteArray &payload)
{
    QByteArray bytes = emptyRequests[action];
    if (!payload.isEmpty()) {
        JQNetworkPackageHeader header = JQNetworkPackageHeader::read(bytes.constData());
        header.payloadDataTotalSize = payload.size();
        header.payloadDataCurrentSize = payload.size();
        header.write(bytes.data());
        bytes.append(payload);
    }
    return JQNetworkPackage::takePackageFromBuffer(bytes);
}

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler(quietMessages);
    for (int action = 0; action < actionCount; ++action) {
        emptyRequests[action] = JQNetworkPackage::createPackagesFromPayloadData(
                                    QString::fromLatin1(actions[action]), {}, {}, 1, -1, false)
                                    .first()
                                    ->toByteArray();
    }
    server = new KOLEClipboardMsgServer(
        {QStringLiteral("127.0.0.1"), 33333, 34333, QStringLiteral("127.0.0.2"), 33333, 34333, {}});
    server->availableSlots();
    server->setDispatchThreads({QThread::currentThread()});
    settings = QSharedPointer<JQNetworkConnectSettings>::create();
    settings->randomFlagMinimum = 1000000000;
    settings->randomFlagMaximum = 1999999999;
    settings->packageSendingCallback = [](const QPointer<JQNetworkConnect> &, const qint32 &, const qint64 &,
                                          const qint64 &, const qint64 &) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray payload(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    const auto connection = JQNetworkConnect::createSocketlessConnect(settings, [](const QByteArray &) {});
    server->onPackageReceived(connection.data(), request(data[0] % actionCount, payload));
    // The peer's address never matches a socketless connection, so the file set is read here too, in
    // the form the server gets it.
    const QVariantMap message = QJsonDocument::fromJson(payload).object().toVariantMap();
    KClipboardFiles files;
    files.fromVariantMap(message.value(QStringLiteral("filePath")).toMap());
    QCoreApplication::processEvents();
    return 0;
}
