/*
 * Keeps the main, left and right volumes of a headset consistent while sending them to the device.
 * A new main volume shifts both channels, and a new channel volume runs through writeChannel(),
 * which recomputes main as the larger of the two. Both paths write the device before the property,
 * and without a device the properties still change. load() takes the starting point from the
 * device's main volume.
 */
#include "headset/hpvolume.h"

#include "core/setifchanged.h"
#include "headset/headsetlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <algorithm>

namespace
{
int clampVolume(int value)
{
    return std::min(100, std::max(0, value));
}
} // namespace

HpVolume::HpVolume(BaseDevice *device, QObject *parent) : QObject(parent), m_device(device)
{
    // A report goes to the property setter, not to setMainVolumnValue(), so the channel arithmetic
    // is not run for it.
    if (device)
        connect(device, SIGNAL(systemVolumeChanged(int)), this, SLOT(setMainVolVal(int)));
}

ORVANE_PLAIN_SETTER(HpVolume, int, setLockState, m_lockState, lockVolStateChanged)
ORVANE_PLAIN_SETTER(HpVolume, int, setMainVolVal, m_mainVolVal, mainVolValChanged)
ORVANE_PLAIN_SETTER(HpVolume, int, setLeftVolVal, m_leftVolVal, leftVolValChanged)
ORVANE_PLAIN_SETTER(HpVolume, int, setRightVolVal, m_rightVolVal, rightVolValChanged)

void HpVolume::setMainVolumnValue(int value)
{
    // Taken before setMainVolVal() replaces the old value; the quieter channel moves by this step.
    const int delta = value - m_mainVolVal;
    if (m_device)
        m_device->setMainVolume(value);
    setMainVolVal(value);
    // The louder channel takes the new volume, the other keeps its distance to it.
    if (m_leftVolVal < m_rightVolVal) {
        if (m_device)
            m_device->setRightVolume(value);
        setRightVolVal(value);
        // From main 50, left 40 and right 50, a new main of 70 gives delta 20: right 70, left 60.
        const int left = clampVolume(m_leftVolVal + delta);
        if (m_device)
            m_device->setLeftVolume(left);
        setLeftVolVal(left);
    } else {
        if (m_device)
            m_device->setLeftVolume(value);
        setLeftVolVal(value);
        const int right = clampVolume(m_rightVolVal + delta);
        if (m_device)
            m_device->setRightVolume(right);
        setRightVolVal(right);
    }
}

void HpVolume::writeChannel(bool left, int value)
{
    const auto write = [this](bool toLeft, int volume) {
        if (m_device)
            toLeft ? m_device->setLeftVolume(volume) : m_device->setRightVolume(volume);
        if (toLeft)
            setLeftVolVal(volume);
        else
            setRightVolVal(volume);
    };
    const int old = left ? m_leftVolVal : m_rightVolVal;
    write(left, value);
    // Under the lock, left going from 30 to 45 moves right from 90 to 100, since 105 is clamped.
    if (m_balanceLocked)
        write(!left, clampVolume((left ? m_rightVolVal : m_leftVolVal) + (value - old)));
    // Main is written only when it differs, so a change to the quieter channel alone leaves it
    // untouched.
    const int main = std::max(m_leftVolVal, m_rightVolVal);
    if (main != m_mainVolVal) {
        if (m_device)
            m_device->setMainVolume(main);
        setMainVolVal(main);
    }
}

void HpVolume::setLeftVolumnValue(int value)
{
    writeChannel(true, value);
}

void HpVolume::setRightVolumnValue(int value)
{
    writeChannel(false, value);
}

void HpVolume::setLockVolStateValue(int value)
{
    if (m_device)
        m_device->setLockVolState(value);
    setLockState(value);
    // Only 1 turns the lock on; another value is still sent and shown, but the channels then move
    // independently.
    m_balanceLocked = value == 1;
}

void HpVolume::load(bool hasChannels)
{
    if (m_device) {
        m_device->getVolumeInfo();
        setMainVolVal(m_device->getMainVolume());
    }
    if (!hasChannels)
        return;
    // The channels are never read back: both start from the main volume as read, which the left
    // channel's rule may move on its way.
    const int main = m_mainVolVal;
    setLeftVolumnValue(main);
    setRightVolumnValue(main);
    // Read after both channel writes, so on a first load neither write drags the other channel
    // along.
    const int lock = m_device ? m_device->getLockVolState() : 0;
    qCDebug(lcHeadset) << "lock_state" << lock;
    setLockState(lock);
    m_balanceLocked = lock == 1;
    if (m_balanceLocked) {
        if (m_device)
            m_device->setRightVolume(m_leftVolVal);
        setRightVolVal(m_leftVolVal);
    }
}
