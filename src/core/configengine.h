#pragma once
#include "core/budget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class Clock;
class QTranslator;
class WriteBehind;
struct QJsonParseError;

// The one JSON file reader of the program.
class Engine : public QObject
{
    Q_OBJECT
public:
    // The file parsed as JSON within the budget of input. A file that cannot be opened gives a null
    // document and leaves *error untouched, so callers tell a missing file from a parse error by
    // testing for null; so does one past its budget, which is not read and is logged.
    static QJsonDocument readJson(const QString &path, QJsonParseError *error = nullptr,
                                  Budget::Input input = Budget::Input::StoredFile);

private:
    Engine() = default;
};

// The user settings file "config.json": every key a preference, a key the user file lacks taken
// from the installation's default file when the reader asks for it.
//
// Built with a clock, the store writes behind: a save returns at once and the file follows within
// writeBehindMs, off the calling thread (reads are served from memory meanwhile). Built without
// one, every save writes the file before it returns.
class ConfigEngine : public QObject
{
    Q_OBJECT
public:
    // How long a saved change may wait in memory before its file is written.
    static constexpr int writeBehindMs = 500;

    explicit ConfigEngine(QObject *parent = nullptr);
    ConfigEngine(Clock &clock, QObject *parent = nullptr);
    // Writes what is still unwritten.
    ~ConfigEngine() override;

    // Stores the named paths (a missing name is empty), then makes sure the user file exists.
    void setAppPaths(const QMap<QString, QString> &paths);
    bool createConfigFile();

    QJsonValue value(const QString &key, bool useDefault);
    void setValue(const QString &key, const QJsonValue &value);
    void saveConfig(const QJsonDocument &document);
    // Writes every change still held in memory and returns once the files are on disk (or failed).
    void flush();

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
    // The user file was too large to read and was set aside; message is the translated toast text.
    // Emitted from the event loop, so a listener connected after the start still hears it.
    void fileSetAside(const QString &message);

protected:
    // Writes a file of this store atomically, at once; a failure is logged and reported by saveFailed.
    bool writeUserFile(const QString &path, const QByteArray &data);
    // The writer of the saves when the store writes behind; null when it writes at once.
    WriteBehind *writeBehind() const { return m_writeBehind.get(); }
    // How the failure line names the file.
    QString m_fileKind = QStringLiteral("config");

private:
    enum class KindCheck { Unchanged, Converted, Rejected };
    // Brings known keys to the kind their readers expect where the meaning stays; Rejected (with
    // the reason) when a value cannot be read as its setting.
    KindCheck checkKinds(QJsonObject *object, QString *why);
    QJsonDocument currentDocument();
    QJsonDocument readUserFile(QString *why);
    bool setAsideDamagedFile(const QString &why = QString());
    void reportWrite(const QString &path, int code, const QString &text);

    QTranslator *m_translator;
    QMap<QString, QString> m_paths;
    QString m_userFile;
    QString m_defaultFile;
    QJsonDocument m_document;
    bool m_saveFailing = false;
    Budget::Check m_overBudget; // of the last read of the user file
    std::unique_ptr<WriteBehind> m_writeBehind;
};
