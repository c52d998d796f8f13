#include "configengine.h"

#include "core/applog.h"
#include "platform/os/atomicfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTranslator>
#include <QtGlobal>

QJsonDocument Engine::readJson(const QString &path, QJsonParseError *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonDocument();
    const QByteArray data = file.readAll();
    file.close();
    return QJsonDocument::fromJson(data, error);
}

namespace
{
const QStringList &pathNames()
{
    static const QStringList names{
        QStringLiteral("AppVersion"),
        QStringLiteral("AppVersionType"),
        QStringLiteral("AppVer2ConfigPath"),
        QStringLiteral("AppVer3ConfigPath"),
        QStringLiteral("AppLanguagePath"),
        QStringLiteral("AppExtendPath"),
        QStringLiteral("AppUpdateFilePath"),
        QStringLiteral("AppOutsideFilePath"),
        QStringLiteral("TolvoDriverVersionsFilePath"),
        QStringLiteral("TolvoDriverVersionsURLFilePath"),
        QStringLiteral("FirmwareVersionsFilePath"),
        QStringLiteral("FirmwareVersionsURLFilePath"),
    };
    return names;
}

} // namespace

ConfigEngine::ConfigEngine(QObject *parent) : QObject(parent), m_translator(new QTranslator(this)) {}

void ConfigEngine::setAppPaths(const QMap<QString, QString> &paths)
{
    for (const QString &name : pathNames())
        m_paths.insert(name, paths.value(name));
    m_userFile = appConfigPath() + QLatin1Char('/') + m_paths.value(QStringLiteral("AppVer3ConfigPath")) +
                 QStringLiteral("/config.json");
    m_defaultFile = appDirPath() + QStringLiteral("/default") + QStringLiteral("/config.json");
    if (!createConfigFile())
        qCDebug(lcApp) << "Create User Config Error.";
}

bool ConfigEngine::createConfigFile()
{
    if (m_userFile.isEmpty())
        return false;
    if (QFileInfo(m_userFile).isFile()) {
        if (Engine::readJson(m_userFile).isObject())
            return true;
        if (!setAsideDamagedFile())
            return false;
    }
    const QString folder = QFileInfo(m_userFile).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;
    if (QFileInfo::exists(m_userFile))
        return true;
    if (!AtomicFile::write(m_userFile, QByteArrayLiteral("{}"))) {
        qErrnoWarning("config is not created");
        return false;
    }
    return true;
}

// A user file that holds no JSON object is kept beside under a new name instead of being
// overwritten by the next write; the store then starts from an empty object.
bool ConfigEngine::setAsideDamagedFile()
{
    const QString target = AtomicFile::setAside(m_userFile);
    if (target.isEmpty()) {
        qCCritical(lcApp).noquote() << "ConfigEngine::setAsideDamagedFile()" << m_userFile
                                    << "holds no JSON object and could not be moved aside";
        return false;
    }
    qCCritical(lcApp).noquote() << "ConfigEngine::setAsideDamagedFile()" << m_userFile
                                << "holds no JSON object; moved to" << target;
    return true;
}

QJsonDocument ConfigEngine::currentDocument()
{
    if (!m_document.isNull())
        return m_document;
    const QJsonDocument onDisk = Engine::readJson(m_userFile);
    if (!onDisk.isObject() && QFileInfo(m_userFile).isFile())
        setAsideDamagedFile();
    return onDisk;
}

QJsonValue ConfigEngine::value(const QString &key, bool useDefault)
{
    const QJsonDocument document = currentDocument();
    if (document.isObject()) {
        const QJsonValue v = document.object().value(key);
        if (!v.isUndefined() || !useDefault)
            return v;
    } else if (!useDefault) {
        return QJsonValue(QString());
    }

    const QJsonDocument defaults = Engine::readJson(m_defaultFile);
    if (!defaults.isObject())
        return QJsonValue(QString());
    const QJsonValue d = defaults.object().value(key);
    if (d.isUndefined())
        return document.isObject() ? d : QJsonValue(QString());
    setValue(key, d);
    return d;
}

void ConfigEngine::setValue(const QString &key, const QJsonValue &value)
{
    QJsonDocument document = currentDocument();
    QJsonObject object = document.object();
    object.insert(key, value);
    document.setObject(object);
    saveConfig(document);
    emit configChanged(key);
}

void ConfigEngine::saveConfig(const QJsonDocument &document)
{
    m_document = document;
    if (!AtomicFile::write(m_userFile, document.toJson(QJsonDocument::Indented)))
        qErrnoWarning("config is not created");
}

QString ConfigEngine::appDirPath()
{
    return QCoreApplication::applicationDirPath();
}

QString ConfigEngine::appConfigPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString ConfigEngine::appDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
