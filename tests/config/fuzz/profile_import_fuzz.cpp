// libFuzzer target: arbitrary bytes as a downloaded profile, the way a cloud download brings one to a
// device: the budget check and parse of the answer, then the keyboard's and the mouse's converter
// reading the saved copy into the map they would write to the device.
#include "config/kbconfigmanager.h"
#include "config/msconfigmanager.h"
#include "core/budget.h"
#include "core/deviceconfigengine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace
{
QTemporaryDir *folder = nullptr;
DeviceConfigEngine *profiles = nullptr;
KbConfigManager *keyboard = nullptr;
MsConfigManager *mouse = nullptr;

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler(quietMessages);
    folder = new QTemporaryDir;
    profiles = new DeviceConfigEngine;
    keyboard = new KbConfigManager(*profiles, QStringLiteral("K1"), 2);
    mouse = new MsConfigManager(*profiles, QStringLiteral("M1"), 3);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    Budget::Check check;
    const QJsonDocument document =
        Budget::parseJson(input, Budget::of(Budget::Input::ProfileDownload), &check);
    if (document.isNull())
        return 0;
    const QString path = folder->filePath(QStringLiteral("profile_download.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(document.toJson()) < 0)
        return 0;
    file.close();
    (void)keyboard->loadConfig(path);
    (void)mouse->loadConfig(path);
    return 0;
}
