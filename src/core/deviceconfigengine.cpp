/*
 * Keeps one JSON file per device and profile, and remembers the path of the current one.
 * createUserConfig() sets that path, and saving, reading and removing the current profile depend
 * on it, so it has to run first. With a write-behind store, saves wait there: reads ask the store
 * before the disk, and deletions discard the waiting saves before they remove anything. Before a
 * file is overwritten, its content is checked and moved aside if it is over budget or no JSON
 * object.
 */
#include "core/deviceconfigengine.h"

#include "core/applog.h"
#include "core/budget.h"
#include "core/writebehind.h"
#include "platform/os/atomicfile.h"
#include "platform/os/safepath.h"

#include "core/buildconstants.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

namespace
{
// Parses as an object, so the first real save replaces it without moving it aside.
const QByteArray emptyDocument = QByteArrayLiteral("{}");

const Budget::Limits &profileLimits()
{
    return Budget::of(Budget::Input::ProfileFile);
}

// A file with content that is no JSON object, or past its budget, would be lost by the next write:
// keep it aside.
bool setAsideUnreadable(const QString &path)
{
    const QFileInfo info(path);
    // A missing or empty file has nothing to lose, so the write may go ahead.
    if (!info.isFile() || info.size() == 0)
        return true;
    Budget::Check check;
    if (Budget::readJsonFile(path, profileLimits(), &check).isObject())
        return true;
    // A file holding [1, 2] can be readable and within its budget and still be no object. The
    // check then carries no failure, so one is made here to give setAside() a reason.
    if (!check.overBudget() && !check.isUnreadable())
        check = Budget::Check::failed(Budget::Input::ProfileFile, QStringLiteral("holds no JSON object"));
    // An empty result means the move failed. The false returned then stops writeDocument() before
    // it overwrites the old content.
    return !Budget::setAside(path, check, "DeviceConfigEngine:").isEmpty();
}

// Device and profile names name folders and files readably; two names may share one.
QString plainName(const QString &name)
{
    return SafePath::toPlainComponent(name, SafePath::Form::Replaced);
}
} // namespace

DeviceConfigEngine::DeviceConfigEngine(QObject *parent) : ConfigEngine(parent)
{
    m_fileKind = QStringLiteral("deviceConfig");
}

DeviceConfigEngine::DeviceConfigEngine(Clock &clock, QObject *parent) : ConfigEngine(clock, parent)
{
    m_fileKind = QStringLiteral("deviceConfig");
}

QString DeviceConfigEngine::configsFolder()
{
    return QDir::cleanPath(appConfigPath() + QLatin1Char('/') + QStringLiteral(AppVer3ConfigPath));
}

QString DeviceConfigEngine::tempFolder()
{
    return QDir::cleanPath(appConfigPath() + QStringLiteral("/temp"));
}

bool DeviceConfigEngine::isInside(const QString &path, const QString &folder)
{
    // Cleaning resolves "..", so "configs/../x" fails the prefix test. The added slash keeps a
    // neighbour such as "configs2" from passing as a part of "configs", and the folder itself does
    // not count as inside. The folder argument is compared as given, so it must already be clean.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return clean.startsWith(folder + QLatin1Char('/')) && clean.size() > folder.size() + 1;
}

QJsonDocument DeviceConfigEngine::createUserConfig(const QString &deviceName, const QString &configName)
{
    flush();
    m_currentDevice = deviceName;
    m_currentPath = configsFolder() + QLatin1Char('/') + plainName(deviceName) + QLatin1Char('/') +
                    plainName(configName) + QStringLiteral(".json");
    // An empty path stands for no current profile: createConfigFile() then fails and saveConfig()
    // only logs.
    if (!isInside(m_currentPath, configsFolder()))
        m_currentPath.clear();
    QJsonDocument document;
    if (!createConfigFile(&document))
        qCDebug(lcApp) << "Create User Config Error.";
    // A save the flush could not write is still newer than the file.
    QJsonDocument unwritten;
    if (!m_currentPath.isEmpty() && writeBehind() && writeBehind()->unwritten(m_currentPath, &unwritten))
        return unwritten;
    return document;
}

bool DeviceConfigEngine::createConfigFile(QJsonDocument *current)
{
    if (m_currentPath.isEmpty())
        return false;
    if (QFileInfo(m_currentPath).isFile()) {
        // A profile past its budget is set aside at once, and a new one begins.
        bool setAside = false;
        const QJsonDocument document = readProfile(m_currentPath, &setAside);
        if (!setAside) {
            if (current)
                *current = document;
            return true;
        }
    }
    // Reached when there is no file yet, or when the old one was over budget and has just been
    // moved away.
    const QString folder = QFileInfo(m_currentPath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    if (QFileInfo::exists(m_currentPath))
        return true;
    if (!writeUserFile(m_currentPath, emptyDocument))
        return false;
    // A new profile holds nothing to write to the device.
    m_synced.insert(m_currentDevice);
    if (current)
        *current = QJsonDocument(QJsonObject());
    return true;
}

QJsonDocument DeviceConfigEngine::currentConfigDocument()
{
    return readConfigDocument(m_currentPath);
}

QJsonDocument DeviceConfigEngine::readConfigDocument(const QString &filePath)
{
    if (filePath.isEmpty())
        return QJsonDocument();
    QJsonDocument unwritten;
    // A waiting save is newer than the file, so it is returned without reading the disk.
    if (writeBehind() && writeBehind()->unwritten(filePath, &unwritten))
        return unwritten;
    return readProfile(filePath);
}

QJsonDocument DeviceConfigEngine::readProfile(const QString &path, bool *setAside)
{
    Budget::Check check;
    const QJsonDocument document = Budget::readJsonFile(path, profileLimits(), &check);
    // Only a file over its budget is moved on reading. One with broken content stays where it is
    // until the next write, when setAsideUnreadable() deals with it.
    if (!check.overBudget())
        return document;
    const QString target = Budget::setAside(path, check, "DeviceConfigEngine::readProfile()");
    // If the move failed, the flag stays false and no signal is sent. createConfigFile() then
    // treats the file as existing and does not replace it with "{}".
    if (target.isEmpty())
        return document;
    if (setAside)
        *setAside = true;
    emit fileSetAside(
        check.userText() + QLatin1Char(' ') +
        tr("It was kept as %1; the profile starts again from the device's settings.").arg(target));
    return document;
}

bool DeviceConfigEngine::writeDocument(const QString &path, const QJsonDocument &document)
{
    return setAsideUnreadable(path) && writeUserFile(path, document.toJson(QJsonDocument::Indented));
}

void DeviceConfigEngine::saveConfig(const QJsonDocument &document)
{
    if (m_currentPath.isEmpty()) {
        qCDebug(lcApp) << "DeviceConfigEngine::saveConfig() no current profile";
        return;
    }
    // The check is handed over with the document because the write can come after this call has
    // returned. Without a store, writeDocument() runs the same check at once.
    if (writeBehind())
        writeBehind()->write(m_currentPath, document, &setAsideUnreadable);
    else
        writeDocument(m_currentPath, document);
}

bool DeviceConfigEngine::deleteConfig(const QString &deviceName, const QString &configName)
{
    if (deviceName.isEmpty() || configName.isEmpty()) {
        qCDebug(lcApp) << "deleteConfig error";
        return false;
    }
    // Builds the path just as createUserConfig() does, so both reach the same file for the same
    // names.
    return deleteDeviceConfig(configsFolder() + QLatin1Char('/') + plainName(deviceName) + QLatin1Char('/') +
                              plainName(configName) + QStringLiteral(".json"));
}

bool DeviceConfigEngine::deleteDeviceConfig(const QString &filePath)
{
    const QString path = filePath.isEmpty() ? m_currentPath : filePath;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        qErrnoWarning("deviceConfig is not exist");
        return false;
    }
    // The temp folder is allowed as well, so that upload copies can be deleted through this
    // method.
    if (!isInside(path, configsFolder()) && !isInside(path, tempFolder())) {
        qCCritical(lcApp).noquote()
            << "DeviceConfigEngine::deleteDeviceConfig() refused outside the profile folders:" << path;
        return false;
    }
    // An unwritten save would bring the file back.
    if (writeBehind())
        writeBehind()->discard(path);
    if (!QFile::remove(path)) {
        qErrnoWarning("delete deviceConfig error");
        return false;
    }
    // m_currentPath is left as it was: after the current file is deleted, a later saveConfig()
    // still targets this path.
    return true;
}

bool DeviceConfigEngine::removeConfigDir()
{
    if (m_currentPath.isEmpty())
        return true;
    const QString folder = QDir::cleanPath(QFileInfo(m_currentPath).absolutePath());
    qCDebug(lcApp).noquote() << "dirFromPath:" << folder;
    // The parent of a profile file is its device's folder, one level below configs. Should the
    // parent be configs itself, isInside() refuses it, which protects the profiles of the other
    // devices.
    if (!isInside(folder, configsFolder())) {
        qCCritical(lcApp).noquote() << "DeviceConfigEngine::removeConfigDir() refused:" << folder;
        return false;
    }
    if (writeBehind())
        writeBehind()->discard(folder);
    QDir dir(folder);
    // A folder that is already gone counts as success.
    if (!dir.exists())
        return true;
    return dir.removeRecursively();
}

bool DeviceConfigEngine::createUploadConfig(const QJsonDocument &document, const QString &folder,
                                            const QString &name)
{
    // With folder "M1" and an empty name the file becomes temp/M1/M1_upload.json.
    const QString fileName = name.isEmpty() ? folder : name;
    m_uploadPath = tempFolder() + QLatin1Char('/') + plainName(folder) + QLatin1Char('/') +
                   plainName(fileName) + QStringLiteral("_upload.json");
    // m_uploadPath is already set when this fails, so only a true result tells that
    // uploadConfigPath() names a written file.
    if (!isInside(m_uploadPath, tempFolder()) || !QDir().mkpath(QFileInfo(m_uploadPath).absolutePath())) {
        qCDebug(lcApp) << "Create Device Temp Config Error.";
        return false;
    }
    return writeDocument(m_uploadPath, document);
}

bool DeviceConfigEngine::syncPending() const
{
    // The set holds the devices that are done, so a device not yet seen by this object counts as
    // pending.
    return !m_synced.contains(m_currentDevice);
}

void DeviceConfigEngine::setSyncPending(const bool &pending)
{
    // The flag belongs to the device name, not to the profile: switching between two profiles of
    // one device leaves it unchanged.
    if (pending)
        m_synced.remove(m_currentDevice);
    else
        m_synced.insert(m_currentDevice);
}
