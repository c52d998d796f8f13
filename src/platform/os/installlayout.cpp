#include "platform/os/installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace InstallLayout
{

namespace
{
QString binaryFolderOr(const QString &binaryFolder)
{
    return binaryFolder.isEmpty() ? QCoreApplication::applicationDirPath() : binaryFolder;
}

// The installed data folder relative to the installed binary's folder, from the build's install
// directories, so a package relocated to another prefix still finds its data.
QString installedDataFolder(const QString &binaryFolder)
{
    return QDir::cleanPath(binaryFolder + QLatin1Char('/') + QStringLiteral(ORVANE_DATA_FROM_BIN));
}
} // namespace

QString dataFolder(const QString &binaryFolder)
{
    const QString folder = binaryFolderOr(binaryFolder);
    const QString installed = installedDataFolder(folder);
    return QFileInfo(installed).isDir() ? installed : folder;
}

bool isInstalled(const QString &binaryFolder)
{
    return QFileInfo(installedDataFolder(binaryFolderOr(binaryFolder))).isDir();
}

} // namespace InstallLayout
