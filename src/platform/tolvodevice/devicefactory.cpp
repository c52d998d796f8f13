/*
 * Creates a device through the virtual back end and journals the request, whether or not a device
 * came of it.
 */
#include "platform/tolvodevice/devicefactory.h"

#include "platform/tolvodevice/devicejournal.h"
#include "platform/tolvodevice/virtualbackend.h"
#include "platform/tolvodevice/virtualdevice.h"

BaseDevice *DeviceFactory::getDevice(const QString &name, const QString &connectType)
{
    QString id;
    BaseDevice *device = VirtualBackend::instance().createDevice(name, connectType, &id);
    // Recorded after creation because createDevice() receives id to fill in. Success is logged as
    // true; a null device gives an invalid QVariant, which becomes JSON null, not false.
    DeviceJournal::instance().record(id, QStringLiteral("getDevice"), {name, connectType},
                                     device ? QVariant(true) : QVariant());
    return device;
}
