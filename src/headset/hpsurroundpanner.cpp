/*
 * Moves the gains of a surround panner between the device, the settings store and the properties.
 * setGain() is the one place that changes a cached gain, and it does not write the device, so
 * reading the gains back sends none of them. The gain calls that do reach the device send the
 * value first and then use setGain(). The common gain is a separate value, which a single-channel
 * change leaves alone.
 */
#include "headset/hpsurroundpanner.h"

#include "core/configengine.h"
#include "core/setifchanged.h"
#include "platform/tolvodevice/basedevice.h"

HpSurroundPanner::HpSurroundPanner(ConfigEngine *settings, BaseDevice *device, QObject *parent)
    : QObject(parent), m_device(device), m_settings(settings)
{
}

ConfigEngine *HpSurroundPanner::config() const
{
    return m_settings.data();
}

void HpSurroundPanner::setGain(int channel, int value)
{
    // Channels run from 0 (l) to 7 (rb), and the cases below must keep the index order used by the
    // accessors in the header.
    if (channel < 0 || channel >= channelCount || !setIfChanged(m_gains[static_cast<size_t>(channel)], value))
        return;
    switch (channel) {
    case 0:
        emit lChanged();
        break;
    case 1:
        emit rChanged();
        break;
    case 2:
        emit cChanged();
        break;
    case 3:
        emit wChanged();
        break;
    case 4:
        emit lsChanged();
        break;
    case 5:
        emit rsChanged();
        break;
    case 6:
        emit lbChanged();
        break;
    case 7:
        emit rbChanged();
        break;
    default:
        break;
    }
}

void HpSurroundPanner::setSyncSurroundPanner(int value)
{
    if (setIfChanged(m_syncSurroundPanner, value))
        emit syncSurroundPannerChanged();
}

// Unlike setSyncSurroundPanner(), this setter also writes the device, though just when the value
// differs from the cached one.
void HpSurroundPanner::setSync(bool value)
{
    if (value == m_sync)
        return;
    m_sync = value;
    if (m_device)
        m_device->setSurroundSync(value);
    emit syncChanged();
}

void HpSurroundPanner::writeSyncSurroundPanner(int value)
{
    // With a device, a value of 5 makes eight device calls, one per channel, but is saved once
    // under a single settings key.
    for (int channel = 0; channel < channelCount; ++channel) {
        if (m_device)
            m_device->setSurroundValue(value, channel);
        setGain(channel, value);
    }
    if (ConfigEngine *engine = config())
        engine->setValue(QStringLiteral("SurroundPanner"), value);
    setSyncSurroundPanner(value);
}

void HpSurroundPanner::setSurroundValue(int value, int index)
{
    // The value comes before the channel here, the reverse of setGain().
    if (m_device)
        m_device->setSurroundValue(value, index);
    setGain(index, value);
}

void HpSurroundPanner::readSyncSurroundPanner()
{
    ConfigEngine *engine = config();
    // The default true converts to 1, while a missing store gives 0.
    setSyncSurroundPanner(engine ? engine->value(QStringLiteral("SurroundPanner"), true).toVariant().toInt()
                                 : 0);
}

void HpSurroundPanner::readPannerState()
{
    // The common gain comes from the settings store, so it is refreshed even without a device.
    readSyncSurroundPanner();
    if (!m_device)
        return;
    setSync(m_device->getSurroundSync() != 0);
    for (int channel = 0; channel < channelCount; ++channel)
        setGain(channel, m_device->getSurroundValue(channel));
}
