/*
 * Decides where a received file is stored, by installing a filePathProvider that builds a path
 * from a folder and the name the peer sent. Both providers go through receivedFilePath(); only the
 * default one, under the temp location, also runs ensurePrivateDirectory(), again for each file.
 * An empty path from a provider means the file is refused.
 */
#include "lan/network/jqnetworkconnectsettings.h"

#include "lan/network/lanlog.h"
#include "platform/os/safepath.h"

#include <QDebug>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

QString JQNetworkConnectSettings::receivedFilePath(const QString &dir, const QString &fileName)
{
    // A peer may send a path: only its last component is kept, and it must not name a symlink.
    return SafePath::childPath(dir, SafePath::toPlainComponent(fileName, SafePath::Form::LastComponent));
}

bool JQNetworkConnectSettings::ensurePrivateDirectory(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0) {
        // Only a missing path is created. Any other errno, or a mkdir() that finds the name taken
        // meanwhile, fails the call.
        if (errno != ENOENT || ::mkdir(native.constData(), 0700) != 0) {
            qCDebug(lcLan) << "JQNetworkConnectSettings: cannot create received file dir:" << path;
            return false;
        }
        if (::lstat(native.constData(), &info) != 0) {
            return false;
        }
    }
    // lstat() describes a link itself, so a symlink to a folder fails S_ISDIR here.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        qCDebug(lcLan) << "JQNetworkConnectSettings: received file dir is not a directory of ours:" << path;
        return false;
    }
    return true;
}

void JQNetworkConnectSettings::setFilePathProviderToDefaultDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                        QStringLiteral("/JQNetworkReceivedFile");
    filePathProvider = [dir](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                             const QString &fileName) -> QString {
        const QString path = receivedFilePath(dir, fileName);
        if (path.isEmpty() || !ensurePrivateDirectory(dir)) {
            return QString();
        }
        return path;
    };
}

void JQNetworkConnectSettings::setFilePathProviderToDir(const QDir &dir)
{
    // Copied as text, so the provider does not depend on the caller's QDir.
    const QString dirPath = dir.path();
    filePathProvider = [dirPath](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                                 const QString &fileName) { return receivedFilePath(dirPath, fileName); };
}
