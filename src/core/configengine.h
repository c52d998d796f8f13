#pragma once
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>

class QTranslator;
struct QJsonParseError;

// The one JSON file reader of the program.
class Engine : public QObject
{
    Q_OBJECT
public:
    // The file parsed as JSON. A file that cannot be opened gives a null document and leaves
    // *error untouched, so callers tell a missing file from a parse error by testing for null.
    static QJsonDocument readJson(const QString &path, QJsonParseError *error = nullptr);

private:
    Engine() = default;
};

// The user settings file "config.json": every key a preference, a key the user file lacks taken
// from the installation's default file when the reader asks for it.
class ConfigEngine : public QObject
{
    Q_OBJECT
public:
    explicit ConfigEngine(QObject *parent = nullptr);

    // Stores the named paths (a missing name is empty), then makes sure the user file exists.
    void setAppPaths(const QMap<QString, QString> &paths);
    bool createConfigFile();

    QJsonValue value(const QString &key, bool useDefault);
    void setValue(const QString &key, const QJsonValue &value);
    void saveConfig(const QJsonDocument &document);

    QTranslator *translator() const { return m_translator; }
    QString appPath(const QString &name) const { return m_paths.value(name); }
    QString userConfigFilePath() const { return m_userFile; }
    QString defaultConfigFilePath() const { return m_defaultFile; }

    // The binary's folder (the maintenance tool sits there).
    static QString appDirPath();
    // The folder of the files installed with the program: default/ and translations/.
    static QString dataDirPath();
    static QString appConfigPath();
    static QString appDataPath();

signals:
    void configChanged(const QString &key);
    // A save failed after the last one succeeded; message is the translated toast text.
    void saveFailed(const QString &message);

protected:
    // Writes a file of this store atomically; a failure is logged and reported by saveFailed.
    bool writeUserFile(const QString &path, const QByteArray &data);
    // How the failure line names the file.
    QString m_fileKind = QStringLiteral("config");

private:
    enum class KindCheck { Unchanged, Converted, Rejected };
    // Brings known keys to the kind their readers expect where the meaning stays; Rejected (with
    // the reason) when a value cannot be read as its setting.
    KindCheck checkKinds(QJsonObject *object, QString *why);
    QJsonDocument currentDocument();
    bool setAsideDamagedFile(const QString &why = QString());

    QTranslator *m_translator;
    QMap<QString, QString> m_paths;
    QString m_userFile;
    QString m_defaultFile;
    QJsonDocument m_document;
    bool m_saveFailing = false;
};
