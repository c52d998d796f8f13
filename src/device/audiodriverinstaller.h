#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class AudioDriverPlatform;

// The headset driver step of the device-list rebuild. The ZW5 needs a kernel audio driver
// (installed with pnputil) and an audio processing object (its own installer); the ZW1 needs the
// maker's edition of the Mervalo sound package at the version shipped beside the application.
// The step checks what is there, installs what is missing and asks for a restart after a fresh
// installation. It reaches the system only through AudioDriverPlatform; where that has nothing
// to offer, the step logs once and does nothing. GUI thread only.
class AudioDriverInstaller : public QObject
{
    Q_OBJECT
public:
    // platform: null for the system's own layer (not owned).
    explicit AudioDriverInstaller(std::shared_ptr<AudioDriverPlatform> platform, QObject *parent = nullptr);

    // The step for one listed device; names without "ZW5" or "ZW1" (case-sensitive) do nothing.
    void runStep(const QString &deviceName);

    // Marks "kernel" or "apo" as present (isNew: installed just now); once both are, asks for a
    // restart when either was new and starts over.
    void confirmDriverComponent(const QString &kind, bool isNew);
    // Whether a "HardwareID" under registryPath or any key below it names the ZW5 APO.
    bool findApoHardwareId(const QString &registryPath);
    void runInstallerSilently(const QString &installerPath);

    // A "HardwareID" value as its ids: a string list as it is, a text split at CR, LF and ";".
    static QStringList hardwareIds(const QVariant &value);
    // The version in the name of the first "<name>-<version>.exe" entry of folder; "" when none.
    static QString localInstallerVersion(const QString &folder, const QString &name);
    static QString processErrorText(QProcess::ProcessError error);

    bool isKernelInstalling() const { return m_kernelInstalling; }
    bool isSoundPackageInstalling() const { return m_soundPackageInstalling; }

signals:
    void audioDriverNeedRestart();

public slots:
    void onInstallerFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onInstallerError(QProcess::ProcessError error);

private:
    void zw5Step();
    void zw1Step(const QString &name);
    void zw5StartKernelDriverInstall(const QString &infPath);
    void onPnputilFinished(QProcess *process, int exitCode, QProcess::ExitStatus exitStatus);
    void logKernelDriverState(const QString &tag);
    bool hasServiceImagePath() const;
    QString kernelDriverFile() const;
    QString pnputilPath() const;
    bool shellExecuteAndWait(const QString &file, const QString &parameters, bool wait);

    bool isSoundPackageRegistered();
    QString soundPackageAppName(bool wow32, bool *readable);
    QString installedSoundPackageVersion();
    QString soundPackageInstallPath(QString &error);
    QString soundPackageInstallerPath(const QString &name, const QString &version);
    bool runUninstallerSilently(const QString &uninstallerPath, QString &error);

    AudioDriverPlatform *platform() const;

    std::shared_ptr<AudioDriverPlatform> m_platform;
    bool m_kernelConfirmed = false;
    bool m_apoConfirmed = false;
    bool m_kernelNew = false;
    bool m_apoNew = false;
    // One installation of each kind at a time: a rebuild while one runs starts no other.
    bool m_kernelInstalling = false;
    bool m_soundPackageInstalling = false;
    bool m_unsupportedLogged = false;
};
