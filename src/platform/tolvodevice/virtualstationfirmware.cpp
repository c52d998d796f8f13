#include "platform/tolvodevice/virtualbackend.h"
#include "platform/tolvodevice/virtualdevice.h"

#include <QDirIterator>
#include <QJsonObject>

// Transfers of station screens and of master controllers, beside the firmware transfers of
// virtualfirmware.cpp and with the same "update" script of the scenario device: a start answers
// {"code": 1} when its folder holds a file, then the library's thread reports the progress and
// the end (or the error at "errorAt") and merges "afterUpdate" into the state; a later transfer
// takes the next script of its "then" list.
//   "MasterUpdateFlag"   the last prepareMasterUpdate value

namespace
{
constexpr int kDefaultStepMs = 20;

QStringList filesBelow(const QString &path)
{
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(path).relativeFilePath(it.next()));
    files.sort();
    return files;
}

struct Script {
    int stepMs = kDefaultStepMs;
    int errorAt = -1;
    QVariantMap afterUpdate;
};

QVariantMap accept(const QString &path, VirtualDeviceState &d, Script *script)
{
    const QStringList files = filesBelow(path);
    if (files.isEmpty()) // no transfer starts
        return {{QStringLiteral("code"), 0}, {QStringLiteral("Files"), files}};
    const QJsonObject update = d.nextUpdateScript();
    script->stepMs =
        qBound(1, update.value(QLatin1String("stepMs")).toInt(kDefaultStepMs), kMaxVirtualDelayMs);
    script->errorAt = update.value(QLatin1String("errorAt")).toInt(-1);
    script->afterUpdate = update.value(QLatin1String("afterUpdate")).toObject().toVariantMap();
    return {{QStringLiteral("code"), 1}, {QStringLiteral("Files"), files}};
}
} // namespace

bool VirtualStationCalls::prepareMasterUpdate(int flag)
{
    return call(QStringLiteral("prepareMasterUpdate"), {flag}, BaseDevice::prepareMasterUpdate(flag),
                [flag](VirtualDeviceState &d) {
                    d.put(QStringLiteral("MasterUpdateFlag"), flag);
                    return true;
                });
}

QVariantMap VirtualStationCalls::startScreenUpdate(const QString &path, const QVariantMap &options)
{
    Script script;
    const QVariantMap reply = call(
        QStringLiteral("startScreenUpdate"), {path, options}, BaseDevice::startScreenUpdate(path, options),
        [&path, &script](VirtualDeviceState &d) { return accept(path, d, &script); });
    if (reply.value(QStringLiteral("code")).toInt() == 1)
        VirtualBackend::instance().startTransfer(deviceId(), script.stepMs, script.errorAt,
                                                 script.afterUpdate);
    return reply;
}

QVariantMap VirtualStationCalls::startMasterUpdate(const QString &path, const QVariantMap &options)
{
    Script script;
    const QVariantMap reply = call(
        QStringLiteral("startMasterUpdate"), {path, options}, BaseDevice::startMasterUpdate(path, options),
        [&path, &script](VirtualDeviceState &d) { return accept(path, d, &script); });
    if (reply.value(QStringLiteral("code")).toInt() == 1)
        VirtualBackend::instance().startTransfer(deviceId(), script.stepMs, script.errorAt,
                                                 script.afterUpdate);
    return reply;
}
