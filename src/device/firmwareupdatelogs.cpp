/*
 * Passes update logs between a settings page and FirmwareEngine: the two open calls become
 * openLog() for Device or Receiver, and the engine's three log signals come back as the firmware
 * or dongle signal of the same kind.
 */
#include "device/firmwareupdatelogs.h"

#include "device/firmwareengine.h"

FirmwareUpdateLogs::FirmwareUpdateLogs(FirmwareEngine *engine, QObject *parent)
    : QObject(parent), m_engine(engine)
{
    using E = FirmwareEngine;
    // A log that is not Device goes out as the receiver's, here and in the two connections below.
    connect(m_engine, &E::logCleared, this, [this](E::Log log) {
        log == E::Log::Device ? emit firmwareUpdateLogCleared() : emit dongleUpdateLogCleared();
    });
    connect(m_engine, &E::logPopupOpened, this, [this](E::Log log) {
        log == E::Log::Device ? emit firmwareUpdateLogPopupOpened() : emit dongleUpdateLogPopupOpened();
    });
    connect(m_engine, &E::logAppended, this, [this](E::Log log, const QString &text) {
        log == E::Log::Device ? emit firmwareUpdateLogAppended(text) : emit dongleUpdateLogAppended(text);
    });
}

void FirmwareUpdateLogs::openFirmwareUpdateLogPopup()
{
    m_engine->openLog(FirmwareEngine::Log::Device);
}

void FirmwareUpdateLogs::openDongleUpdateLogPopup()
{
    m_engine->openLog(FirmwareEngine::Log::Receiver);
}
