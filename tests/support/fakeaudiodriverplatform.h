/*
 * Answers the driver step from public fields that the test fills in beforehand, and keeps a record
 * of what was asked. Registry reads look in registry and machine; launches append to shellCalls,
 * hiddenCalls or starts and return the prepared answer. Value reads and launches share the one
 * counter calls, while the folder, support, elevation and child key queries leave it alone. A
 * program from startHidden() ends only when the test passes its entry in starts to finish().
 */
#pragma once
#include "platform/os/audiodriverplatform.h"

#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QVariantMap>
#include <QVector>

namespace orvane::test
{

// A Windows of the test's making for the headset driver step: folders (real temporary ones), a
// registry held in maps, and programs that never run. A started program is a QProcess that never
// started; finish() makes it report the way the real one would. Handed in through PlatformServices.
class FakeAudioDriverPlatform : public AudioDriverPlatform
{
public:
    // The process belongs to the parent given to startHidden(), so the pointer here is a guarded
    // one that turns null when that parent deletes it.
    struct Start {
        QString program;
        QStringList arguments;
        bool newConsole = false;
        QPointer<QProcess> process;
    };

    FakeAudioDriverPlatform() = default;
    FakeAudioDriverPlatform(const FakeAudioDriverPlatform &) = delete;
    FakeAudioDriverPlatform &operator=(const FakeAudioDriverPlatform &) = delete;

    bool isSupported() const override { return supported; }
    QString applicationFolder() const override { return appFolder; }
    QString windowsFolder() const override { return windowsDir; }
    bool isElevated() const override { return true; }

    QVariant registryValue(const QString &keyPath, const QString &name) const override
    {
        // The override is const but still has to count, which is allowed as long as the fake
        // itself is not declared const.
        ++const_cast<FakeAudioDriverPlatform *>(this)->calls;
        // An unknown key or name gives an invalid QVariant, and the lookup adds nothing to the
        // map.
        return registry.value(keyPath).value(name);
    }

    QStringList registryChildKeys(const QString &keyPath) const override
    {
        QStringList children;
        // The trailing backslash keeps siblings out: children of "A\B" must not include anything
        // from "A\BC".
        const QString prefix = keyPath + QLatin1Char('\\');
        for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
            if (!it.key().startsWith(prefix))
                continue;
            // Cuts a deeper key down to the level below keyPath: for "A", the entry "A\B\C" gives
            // "B", even if "A\B" has no entry of its own. Several entries below "B" still list it
            // once.
            const QString child = it.key().mid(prefix.size()).section(QLatin1Char('\\'), 0, 0);
            if (!children.contains(child))
                children.append(child);
        }
        return children;
    }

    // machine holds "64:<subKey>" and "32:<subKey>" entries.
    RegistryText readMachineText(const QString &subKey, const QString &name, RegistryView view,
                                 int bufferBytes) const override
    {
        ++const_cast<FakeAudioDriverPlatform *>(this)->calls;
        RegistryText t;
        const QString key =
            (view == RegistryView::Wow32 ? QStringLiteral("32:") : QStringLiteral("64:")) + subKey;
        if (!machine.contains(key)) {
            // A missing key is reported in openError and a missing name in readError, so the
            // caller can tell which step failed.
            t.openError = 2;
            return t;
        }
        const QVariantMap values = machine.value(key);
        if (!values.contains(name)) {
            t.readError = 2;
            return t;
        }
        const QVariant v = values.value(name);
        t.isText = v.userType() == QMetaType::QString;
        // Size in bytes as UTF-16 with the closing null: a text of 5 characters needs (5 + 1) * 2
        // = 12, so a buffer of 12 is enough and one of 11 fails. isText is already set by then.
        if ((v.toString().size() + 1) * 2 > bufferBytes) {
            t.readError = 234;
            return t;
        }
        t.value = v.toString();
        return t;
    }

    ShellRun shellExecute(const QString &file, const QString &parameters, bool) override
    {
        ++calls;
        shellCalls.append(file + QLatin1Char(' ') + parameters);
        return shellAnswer;
    }

    HiddenRun runHiddenAndWait(const QString &commandLine) override
    {
        ++calls;
        hiddenCalls.append(commandLine);
        return hiddenAnswer;
    }

    QProcess *startHidden(const QString &program, const QStringList &arguments, bool newConsole,
                          QObject *parent, bool *started) override
    {
        ++calls;
        auto *process = new QProcess(parent);
        // Recorded even when startSucceeds is false, so a test can inspect refused starts too.
        starts.append({program, arguments, newConsole, process});
        *started = startSucceeds;
        return process;
    }

    // The started program ends.
    static void finish(const Start &start, int exitCode, QProcess::ExitStatus status = QProcess::NormalExit)
    {
        // Only the signal is sent; the QProcess keeps its own state, so listeners must take the
        // exit code from the signal's arguments.
        if (start.process)
            emit start.process->finished(exitCode, status);
    }

    bool supported = true;
    QString appFolder;
    QString windowsDir;
    QMap<QString, QVariantMap> registry;
    QMap<QString, QVariantMap> machine;
    ShellRun shellAnswer{true, true, 0};
    HiddenRun hiddenAnswer{true, 0, true, 0, true, 0};
    bool startSucceeds = true;

    int calls = 0;
    QStringList shellCalls;
    QStringList hiddenCalls;
    QVector<Start> starts;
};

} // namespace orvane::test
