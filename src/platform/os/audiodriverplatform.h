#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;

// What the headset driver step needs of the system: its folders, the registry of installed drivers
// and sound software, and the programs that install them. Only Windows has any of it; elsewhere
// isSupported() is false and the step installs nothing.
class AudioDriverPlatform
{
public:
    enum class RegistryView { Native64, Wow32 };

    // A text value of HKEY_LOCAL_MACHINE, with the system's status codes: openError for the key,
    // readError for the value (0 success, 2 missing, 5 access denied, 234 longer than the buffer).
    struct RegistryText {
        int openError = 0;
        int readError = 0;
        bool isText = true; // REG_SZ
        QString value;
    };

    // ShellExecuteEx of a program with a hidden window.
    struct ShellRun {
        bool launched = false;
        bool hasProcess = false; // a process handle came back (and was waited for when asked)
        int exitCode = 0;
    };

    // A hidden program run to its end (CreateProcess, wait, exit code).
    struct HiddenRun {
        bool started = false;
        int startError = 0;
        bool waited = false;
        int waitError = 0;
        bool exitCodeRead = false;
        int exitCode = 0;
    };

    virtual ~AudioDriverPlatform() = default;

    virtual bool isSupported() const = 0;
    // The folder of the executable, which holds "default/AudioDriver".
    virtual QString applicationFolder() const = 0;
    // The folder WINDIR names.
    virtual QString windowsFolder() const = 0;
    virtual bool isElevated() const = 0;

    // Registry paths as QSettings' native format writes them ("HKEY_LOCAL_MACHINE\\SYSTEM\\...").
    // An invalid value when the key or the value is missing.
    virtual QVariant registryValue(const QString &keyPath, const QString &name) const = 0;
    virtual QStringList registryChildKeys(const QString &keyPath) const = 0;
    // subKey below HKEY_LOCAL_MACHINE, read into a buffer of bufferBytes.
    virtual RegistryText readMachineText(const QString &subKey, const QString &name, RegistryView view,
                                         int bufferBytes) const = 0;

    virtual ShellRun shellExecute(const QString &file, const QString &parameters, bool wait) = 0;
    virtual HiddenRun runHiddenAndWait(const QString &commandLine) = 0;
    // Starts program hidden (newConsole: in a console of its own) as a child process object of
    // parent and waits at most 5000 ms for it to start. The object comes back either way; when it
    // did not start, its error() and errorString() say why.
    virtual QProcess *startHidden(const QString &program, const QStringList &arguments, bool newConsole,
                                  QObject *parent, bool *started) = 0;
};
