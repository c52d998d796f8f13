/*
 * Implements the driver platform interface without touching the system: apart from the application
 * folder, queries come back empty or false, and requests to run something return at once with
 * nothing launched.
 */
#pragma once
#include "platform/os/audiodriverplatform.h"

// No headset driver or sound package exists for this system: nothing is read, nothing is run.
class AudioDriverPlatformNull : public AudioDriverPlatform
{
public:
    bool isSupported() const override { return false; }
    QString applicationFolder() const override;
    QString windowsFolder() const override { return {}; }
    bool isElevated() const override { return false; }
    QVariant registryValue(const QString &, const QString &) const override { return {}; }
    QStringList registryChildKeys(const QString &) const override { return {}; }
    RegistryText readMachineText(const QString &, const QString &, RegistryView, int) const override;
    // The arguments are ignored; the default-constructed ShellRun is the whole answer.
    ShellRun shellExecute(const QString &, const QString &, bool) override { return {}; }
    HiddenRun runHiddenAndWait(const QString &) override { return {}; }
    // Writes false through started without a test, so the pointer must be valid.
    QProcess *startHidden(const QString &, const QStringList &, bool, QObject *, bool *started) override;
};
