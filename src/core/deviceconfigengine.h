#pragma once
#include "core/configengine.h"

#include <QJsonDocument>
#include <QSet>
#include <QString>

// The stored configuration profiles of mice and keyboards: one JSON file per device model and
// profile below <config>/configs, and the upload copies of exported settings below <config>/temp.
// It knows one current profile file, that of the open device, and per device whether its stored
// profile still has to be written to it once. The documents themselves are the converters' work.
//
// Every name becomes one path component of its own, and every path is checked to stay inside its
// folder, so a device or profile name can never reach a file elsewhere. Files are replaced
// atomically; one that holds no JSON object is moved aside before it would be overwritten.
//
// Built with a clock, profile saves are written behind (see ConfigEngine) and reads see them at
// once; every unwritten save is written when another profile becomes current (a device switch) and
// when the store goes. Upload copies are always written before their call returns.
//
// One per program, built by the composition root and handed to the converters. GUI thread only.
class DeviceConfigEngine : public ConfigEngine
{
    Q_OBJECT
public:
    explicit DeviceConfigEngine(QObject *parent = nullptr);
    explicit DeviceConfigEngine(Clock &clock, QObject *parent = nullptr);

    // Makes <configs>/<device>/<profile>.json current and creates it when missing; unwritten saves
    // of the profile current until now are written first. Its document as currentConfigDocument()
    // would give it, from the one read that checked it.
    QJsonDocument createUserConfig(const QString &deviceName, const QString &configName);
    // Ensures the current file exists; a new one holds "{}" and clears the device's sync flag.
    // *current: the document the file holds now (null when it cannot be read).
    bool createConfigFile(QJsonDocument *current = nullptr);

    // The newest saved document (from memory while it is unwritten, else read from disk); null
    // when missing or unreadable.
    // A profile past its budget is not read: it is moved aside, logged, and fileSetAside tells the user.
    QJsonDocument currentConfigDocument();
    QJsonDocument readConfigDocument(const QString &filePath);
    void saveConfig(const QJsonDocument &document);

    bool deleteConfig(const QString &deviceName, const QString &configName);
    // An empty path stands for the current file.
    bool deleteDeviceConfig(const QString &filePath = QString());
    // Removes the current file's folder: every stored profile of the open device model.
    bool removeConfigDir();

    // Writes <temp>/<folder>/<name>_upload.json (name empty: the folder's name).
    bool createUploadConfig(const QJsonDocument &document, const QString &folder, const QString &name);
    QString uploadConfigPath() const { return m_uploadPath; }
    QString currentConfigPath() const { return m_currentPath; }

    // Whether the current profile's device still waits for its stored profile to be written.
    bool syncPending() const;
    void setSyncPending(const bool &pending);

    static QString configsFolder();
    static QString tempFolder();

private:
    static bool isInside(const QString &path, const QString &folder);
    // The profile at path within its budget; one past it is set aside (*setAside then true).
    QJsonDocument readProfile(const QString &path, bool *setAside = nullptr);
    bool writeDocument(const QString &path, const QJsonDocument &document);

    QString m_currentPath;
    QString m_currentDevice;
    QString m_uploadPath;
    QSet<QString> m_synced; // devices whose flag is cleared
};
