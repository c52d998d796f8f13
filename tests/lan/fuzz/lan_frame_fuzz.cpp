// libFuzzer target: arbitrary bytes through the package decoder and joiner, then through a
// connection's receive routine, with lowered caps or with the real ones (received files go
// to a temporary folder that is emptied each run).
#include "lan/network/jqnetworkconnect.h"
#include "lan/network/jqnetworkpackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

namespace
{

QTemporaryDir *receiveRoot = nullptr;
bool filesGiven = false;

void decodeAndJoin(const QByteArray &input)
{
    const char *data = input.constData();
    qint64 offset = 0;
    QSharedPointer<JQNetworkPackage> first;
    while (offset < input.size()) {
        const qint64 available = input.size() - offset;
        const qint64 missing = JQNetworkPackage::bytesMissingForPackage(data + offset, available);
        if (missing > 0) {
            break;
        }
        if (missing < 0) {
            ++offset;
            continue;
        }
        qint64 consumed = 0;
        const auto package = JQNetworkPackage::takePackageFromBuffer(data + offset, available, &consumed);
        offset += consumed;
        if (package->hasDecodeError()) {
            continue;
        }
        (void)package->targetActionFlag();
        (void)package->fileSize();
        (void)package->fileLastModifiedTime();
        if (!first || first->isCompletePackage() || first->isAbandoned()) {
            first = package;
        } else {
            first->mixPackage(package);
        }
    }
}

enum class Caps { Lowered, Real };

void receiveThroughConnection(const QByteArray &input, Caps caps)
{
    auto settings = QSharedPointer<JQNetworkConnectSettings>::create();
    settings->randomFlagMinimum = 1;
    settings->randomFlagMaximum = 999999999;
    settings->pieceSize = 4096;
    if (caps == Caps::Lowered) {
        // Small caps keep memory and disk use of one run small and their edges near; the real ones
        // below reach what only a cap-sized header shows.
        settings->maximumMetaDataBytes = 64 * 1024;
        settings->maximumPayloadBytes = 1024 * 1024;
        settings->maximumFileBytes = 1024 * 1024;
    }
    settings->setFilePathProviderToDir(QDir(receiveRoot->path()));
    // Most inputs never reach a file: the folder is emptied only after one that was given a path.
    settings->filePathProvider =
        [provide = settings->filePathProvider](const QPointer<JQNetworkConnect> &connect,
                                               const QSharedPointer<JQNetworkPackage> &package,
                                               const QString &fileName) {
            filesGiven = true;
            return provide(connect, package, fileName);
        };
    settings->packageSendingCallback = [](const QPointer<JQNetworkConnect> &, const qint32 &, const qint64 &,
                                          const qint64 &, const qint64 &) {};
    settings->packageReceivingCallback = settings->packageSendingCallback;
    settings->packageReceivedCallback = [](const QPointer<JQNetworkConnect> &connect,
                                           const QSharedPointer<JQNetworkPackage> &package) {
        if (connect) {
            connect->replyPayloadData(package->randomFlag(), package->payloadData().left(64),
                                      package->appendData());
        }
    };
    settings->waitReplyPackageSucceedCallback = [](const QPointer<JQNetworkConnect> &,
                                                   const QSharedPointer<JQNetworkPackage> &,
                                                   const JQNetworkSucceedCallback &) {};
    settings->readyToDeleteCallback = [](const QPointer<JQNetworkConnect> &) {};

    auto connect = JQNetworkConnect::createSocketlessConnect(settings, [](const QByteArray &) {});
    // A request of our own, so that replies in the input find a waiting entry. Without an action it
    // carries no metadata, whose JSON would cost more than most inputs.
    connect->sendPayloadData(
        QString(), QByteArray("x"), {},
        [](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &) {},
        [](const QPointer<JQNetworkConnect> &) {});
    // Split where the first byte says, to cover packages that arrive in parts.
    const int split = input.isEmpty() ? 0 : static_cast<unsigned char>(input.at(0)) % (input.size() + 1);
    connect->receiveBytes(input.left(split));
    connect->receiveBytes(input.mid(split));
    connect.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    if (!filesGiven) {
        return;
    }
    filesGiven = false;
    QDir dir(receiveRoot->path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile::setPermissions(dir.filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        dir.remove(name);
    }
}

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler(quietMessages);
    receiveRoot = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    decodeAndJoin(input);
    // The last byte picks the caps, so each input costs one connection and the mutations reach both.
    receiveThroughConnection(input, size > 0 && (data[size - 1] & 1) ? Caps::Real : Caps::Lowered);
    return 0;
}
