/*
 * Stores values for the lighting page and announces them, with two kinds of setter. Some emit on
 * each call, even when the value is unchanged; the others compare first and stay silent on a
 * repeat. The value is stored before the signal goes out, so a directly connected handler that
 * calls the getter sees the new one.
 */
#include "keyboard/lightingeffectstate.h"

void LightingColours::setColorType(int value)
{
    // There is no comparison here, so a handler of this signal that calls the setter again would
    // recurse without end.
    m_colorType = value;
    emit colorTypeChanged();
}

void LightingColours::setMonochromeColor(const QString &value)
{
    m_monochromeColor = value;
    emit monochromeColorChanged();
}

void LightingColours::setGradientType(int value)
{
    m_gradientType = value;
    emit gradientTypeChanged();
}

void LightingColours::setEndColorDefined(bool value)
{
    // Changes the flag alone; the end colour text stays as it was.
    m_endColorDefined = value;
    emit endColorDefinedChanged();
}

void LightingColours::setStartColor(const QString &value)
{
    m_startColor = value;
    emit startColorChanged();
}

void LightingColours::setEndColor(const QString &value)
{
    m_endColor = value;
    emit endColorChanged();
}

void LightingColours::setLatestColor(const QString &value)
{
    m_latestColor = value;
    emit latestColorChanged();
}

void LightingColours::setEndColorSet(bool value)
{
    // A repeated value ends here, which also stops a two-way binding from going round again.
    if (m_endColorSet == value)
        return;
    m_endColorSet = value;
    emit endColorSetChanged();
}

void LightingEffectState::setType(int value)
{
    m_type = value;
    emit typeChanged();
}

void LightingEffectState::setHasSpeed(bool value)
{
    m_hasSpeed = value;
    emit hasSpeedChanged();
}

void LightingEffectState::setHasBrightness(bool value)
{
    m_hasBrightness = value;
    emit hasBrightnessChanged();
}

void LightingEffectState::setHasChangeableColor(bool value)
{
    m_hasChangeableColor = value;
    emit hasChangeableColorChanged();
}

void LightingEffectState::setBrightness(int value)
{
    // The value is stored as given, with no range check.
    m_brightness = value;
    emit brightnessChanged();
}

void LightingEffectState::setSpeed(int value)
{
    m_speed = value;
    emit speedChanged();
}

void LightingEffectState::setLightModeName(const QString &value)
{
    if (m_lightModeName == value)
        return;
    m_lightModeName = value;
    emit lightModeNameChanged();
}

void LightingEffectState::setIndex(int value)
{
    // Choosing the same row again emits nothing, whereas setType() does emit for a repeated type.
    if (m_index == value)
        return;
    m_index = value;
    emit indexChanged();
}

void LightingEffectState::setCountOfNonDeletableElements(int value)
{
    if (m_countOfNonDeletableElements == value)
        return;
    m_countOfNonDeletableElements = value;
    emit countOfNonDeletableElementsChanged();
}

void LightingEffectState::setBacklightSwitch(bool value)
{
    if (m_backlightSwitch == value)
        return;
    m_backlightSwitch = value;
    emit backlightSwitchChanged();
}

void LightingEffectState::setConfigType(int value)
{
    if (m_configType == value)
        return;
    m_configType = value;
    emit configTypeChanged();
}
