#include "headset/hpequalizer.h"

#include "core/setifchanged.h"
#include "platform/tolvodevice/basedevice.h"

HpEqualizer::HpEqualizer(BaseDevice *device, QObject *parent) : QObject(parent), m_device(device) {}

ORVANE_PLAIN_SETTER(HpEqualizer, int, setEqState, m_eqState, eqStateChanged)

void HpEqualizer::setBand(int index, int value)
{
    using Signal = void (HpEqualizer::*)();
    static constexpr Signal changed[bandCount] = {
        &HpEqualizer::eqVal0Changed, &HpEqualizer::eqVal1Changed, &HpEqualizer::eqVal2Changed,
        &HpEqualizer::eqVal3Changed, &HpEqualizer::eqVal4Changed, &HpEqualizer::eqVal5Changed,
        &HpEqualizer::eqVal6Changed, &HpEqualizer::eqVal7Changed, &HpEqualizer::eqVal8Changed,
        &HpEqualizer::eqVal9Changed,
    };
    if (index < 0 || index >= bandCount)
        return;
    if (setIfChanged(m_eq[static_cast<size_t>(index)], value))
        emit(this->*changed[index])();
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
