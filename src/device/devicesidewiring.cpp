/*
 * Ties the device list, the session and the task engine together by Qt signals alone; the
 * session's pages and firmware check are fetched once, so they must exist when
 * connectListAndSession runs.
 */
#include "device/devicesidewiring.h"

#include "device/devicelistmanager.h"
#include "device/devicemanager.h"
#include "device/devicepages.h"
#include "device/devicepairmanager.h"
#include "device/firmwarecheck.h"
#include "tasks/readdatahandler.h"

void DeviceSideWiring::connectListAndSession(DeviceListManager &list, DeviceManager &session)
{
    QObject::connect(&session, &DeviceManager::emitResDefaultSet, &list,
                     &DeviceListManager::deviceDisconnection);
    QObject::connect(&session, &DeviceManager::emitFailNumber, &list,
                     &DeviceListManager::deviceDisconnection);
    QObject::connect(&list, &DeviceListManager::rebuilt, session.pages(), &DevicePages::setVisible);
    QObject::connect(&list, &DeviceListManager::profileDeleteNoticed, session.firmwareCheck(),
                     &FirmwareCheck::clearFirmwareState);
}

void DeviceSideWiring::pauseTasksWhilePairing(DevicePairManager &pairs, ReadDataHandler &tasks)
{
    ReadDataHandler *engine = &tasks;
    // The engine is also the context object, so the connection ends with it; status true pauses
    // and false resumes.
    QObject::connect(&pairs, &DevicePairManager::sigPairStatus, engine,
                     [engine](bool status) { engine->setPause(status); });
}
