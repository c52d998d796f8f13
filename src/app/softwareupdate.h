#pragma once
#include <QObject>
#include <QString>

#include <functional>

class ReleaseNotes;
struct ChildResult;
class UpdateManager;

// The program's self-update: whether the service offers a newer version, and the maintenance tool
// beside the executable that checks for and installs it.
class SoftwareUpdate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool updated READ updated WRITE setUpdated NOTIFY updatedChanged)
    Q_PROPERTY(bool updateToolAvailable READ updateToolAvailable NOTIFY updateToolAvailableChanged)
    Q_PROPERTY(int updateFailure READ updateFailure NOTIFY updateFailureChanged)

public:
    // Why the last update check or update failed; the pages word it.
    enum UpdateFailure {
        NoUpdateFailure = 0,
        UpdateToolMissing = 1,       // the check found no maintenance tool to run
        UpdateToolSilent = 2,        // the tool did not answer in time
        UpdateServerUnreachable = 3, // the tool could not reach its repository
        UpdateNotStarted = 4,        // "Update now" found no tool to start
        UpdateNotFinished = 5,       // the tool ended the update with an error
    };
    Q_ENUM(UpdateFailure)

    // notes fetch the new version's notes once a check finds one; restart starts the updated
    // program (null: a detached process).
    SoftwareUpdate(ReleaseNotes *notes, std::function<void(const QString &program)> restart,
                   QObject *parent = nullptr);
    ~SoftwareUpdate() override;

    bool updated() const { return m_updated; }
    void setUpdated(bool v);
    // Whether the maintenance tool is there to run (installations made by a package manager have none).
    bool updateToolAvailable() const { return m_updateToolAvailable; }
    int updateFailure() const { return m_updateFailure; }

    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void performUpdate();
    Q_INVOKABLE void softwareUpdates();

    // Asks the service for its newest version; updated follows the answer.
    void getRemoteSoftwareVersion();
    // Numbers joined by "."; a missing or non-numeric part counts 0; false when either is empty.
    static bool isNewerVersion(const QString &remote, const QString &current);
    // The maintenance tool that checks for and installs updates, beside the executable.
    QString maintenanceToolPath() const;
    // How long a check waits for the tool's answer.
    void setCheckTimeout(int ms) { m_checkTimeoutMs = ms; }

signals:
    void updatedChanged();
    void updateToolAvailableChanged();
    void updateFailureChanged();
    void noVersion();
    void lowVersion();
    void failUpdate();

private:
    void onDownloadVersion(bool state);
    bool refreshUpdateTool();
    void reportUpdateFailure(UpdateFailure failure);
    void readCheckOutput(const QByteArray &output);
    // Runs the maintenance tool with argument; done has its answer unless it was missing or could
    // not start (reported as missing). caller names the log lines.
    void runTool(const char *caller, const QString &argument, UpdateFailure missing, int timeoutMs,
                 std::function<void(const ChildResult &)> done);

    ReleaseNotes *m_notes;
    std::function<void(const QString &program)> m_restart;
    UpdateManager *m_updateManager = nullptr;
    QString m_downloadTarget;
    bool m_updated = false;
    bool m_updateToolAvailable = false;
    int m_updateFailure = NoUpdateFailure;
    int m_checkTimeoutMs = 30000;
    bool m_toolRunning = false; // a check or an update: never two tools at once
};
