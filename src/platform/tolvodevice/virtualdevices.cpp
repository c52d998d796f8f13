/*
 * Gives tests one static entry point to the simulated library, passing each request to the
 * VirtualBackend or DeviceJournal singleton that owns the data. Only emitSignal does work of its
 * own, checking and converting its arguments first. The single VirtualDevices object exists to
 * carry the notification signals.
 */
#include "platform/tolvodevice/virtualdevices.h"

#include "platform/tolvodevice/devicejournal.h"
#include "platform/tolvodevice/virtualbackend.h"
#include "platform/tolvodevice/virtualdevice.h"

#include <QCoreApplication>
#include <QThread>

VirtualDevices *VirtualDevices::instance()
{
    static VirtualDevices *notifier = [] {
        auto *n = new VirtualDevices;
        // The first caller may be on any thread, and a QObject belongs to the thread that made it,
        // so the notifier is moved to the application's. Without an application object it stays
        // where it was made.
        if (QCoreApplication::instance())
            n->moveToThread(QCoreApplication::instance()->thread());
        return n;
    }();
    return notifier;
}

bool VirtualDevices::loadScenario(const QString &file)
{
    return VirtualBackend::instance().loadScenario(file);
}

QString VirtualDevices::scenarioFile()
{
    return VirtualBackend::instance().scenarioFile();
}

bool VirtualDevices::plug(const QString &id)
{
    return VirtualBackend::instance().setPresent(id, true);
}

bool VirtualDevices::unplug(const QString &id)
{
    return VirtualBackend::instance().setPresent(id, false);
}

QStringList VirtualDevices::presentDevices()
{
    return VirtualBackend::instance().presentIds();
}

bool VirtualDevices::emitSignal(const QString &id, const QString &signal, const QVariantList &args)
{
    QVariantList converted = args;
    const int index = virtualSignalIndex(signal, args.size());
    // The index is negative when no signal fits the name and argument count. The conversion works
    // in place, so the volume stored below already has the signal's declared type.
    if (index < 0 || !convertSignalArgs(index, converted))
        return false;
    // A volume changed on the headset itself is its new main volume, before anyone hears of it.
    if (signal == QLatin1String("systemVolumeChanged"))
        VirtualBackend::instance().setStateEntry(id, QStringLiteral("MainVolume"), converted.value(0));
    // By now the volume is stored, even if this answers false because no object of the device is
    // open.
    return VirtualBackend::instance().emitSignal(id, index, converted);
}

QVariant VirtualDevices::state(const QString &id, const QString &entry)
{
    return VirtualBackend::instance().stateEntry(id, entry);
}

bool VirtualDevices::setState(const QString &id, const QString &entry, const QVariant &value)
{
    return VirtualBackend::instance().setStateEntry(id, entry, value);
}

void VirtualDevices::flush()
{
    VirtualBackend::instance().flush();
}

QString VirtualDevices::stateFolder()
{
    return VirtualBackend::instance().stateFolder();
}

QVector<QJsonObject> VirtualDevices::journal()
{
    return DeviceJournal::instance().lines();
}

void VirtualDevices::clearJournal()
{
    DeviceJournal::instance().clear();
}

void VirtualDevices::keepJournal(bool kept)
{
    DeviceJournal::instance().setKept(kept);
}

int VirtualDevices::liveObjects()
{
    return VirtualDevice::liveCount();
}
