// libFuzzer target: arbitrary bytes as the user settings file config.json, read by the settings store
// at start (budget, parse, kind checks, setting aside) and then read and written key by key.
#include "core/configengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

namespace
{
void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // On a memory file system when there is one: the store syncs every file it writes, and a disk's
    // sync costs more than the rest of an input. Removed at exit: a memory folder left behind keeps
    // its memory.
    const QString shm = QStringLiteral("/dev/shm");
    static const QTemporaryDir home((QFileInfo(shm).isWritable() ? shm : QDir::tempPath()) +
                                    QStringLiteral("/config_file_fuzz-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler(quietMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = ConfigEngine::appConfigPath() + QStringLiteral("/configs");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/config.json"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        return 0;
    file.close();

    ConfigEngine engine;
    engine.setAppPaths({{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")}});
    for (const char *key : {"SkinMode", "Language", "StartUpAuto", "UserScale", "SurroundPanner"})
        (void)engine.value(QString::fromLatin1(key), false);
    (void)engine.value(QStringLiteral("PopWindow"), true);
    engine.setValue(QStringLiteral("SkinMode"), QStringLiteral("1"));
    (void)engine.value(QStringLiteral("SkinMode"), false);
    QCoreApplication::processEvents();
    return 0;
}
