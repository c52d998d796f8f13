/*
 * Keeps a local copy of an equaliser's switch and ten band values beside the device. The
 * device-facing calls write to the device first, when there is one, and then update the copy;
 * setBand() signals a band just when its value differs. load() refreshes the switch alone, and
 * getEqValues() returns the device's list without storing it.
 */
#include "headset/hpequalizer.h"

#include "core/setifchanged.h"
#include "platform/tolvodevice/basedevice.h"

HpEqualizer::HpEqualizer(BaseDevice *device, QObject *parent) : QObject(parent), m_device(device) {}

ORVANE_PLAIN_SETTER(HpEqualizer, int, setEqState, m_eqState, eqStateChanged)

void HpEqualizer::setBand(int index, int value)
{
    // The range test has to come first, since it short-circuits before the array is indexed. An
    // unchanged value also returns here, so writing 5 over 5 emits nothing.
    if (index < 0 || index >= bandCount || !setIfChanged(m_eq[static_cast<size_t>(index)], value))
        return;
    // A switch, not a table of signal pointers: GCC's bounds sanitizer miscompiles a function-local
    // constexpr table of member pointers and the sanitizer build crashes on it.
    switch (index) {
    case 0:
        emit eqVal0Changed();
        break;
    case 1:
        emit eqVal1Changed();
        break;
    case 2:
        emit eqVal2Changed();
        break;
    case 3:
        emit eqVal3Changed();
        break;
    case 4:
        emit eqVal4Changed();
        break;
    case 5:
        emit eqVal5Changed();
        break;
    case 6:
        emit eqVal6Changed();
        break;
    case 7:
        emit eqVal7Changed();
        break;
    case 8:
        emit eqVal8Changed();
        break;
    // Index 9 is the one that gets here, as the check above lets through 0 to 9.
    default:
        emit eqVal9Changed();
        break;
    }
}

void HpEqualizer::setEQStateValue(int value)
{
    if (m_device)
        m_device->setEQState(value);
    setEqState(value);
}

void HpEqualizer::setEqValue(int index, int value)
{
    if (m_device)
        m_device->setEqValue(index, value);
    setBand(index, value);
}

QVariantList HpEqualizer::getEqValues()
{
    return m_device ? m_device->getEqValues() : QVariantList();
}

void HpEqualizer::load()
{
    if (m_device)
        setEqState(m_device->getEQState());
}
