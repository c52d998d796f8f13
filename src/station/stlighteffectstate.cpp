#include "station/stlighteffectstate.h"

#include "core/setifchanged.h"

#define ST_PLAIN_SETTER(Type, setter, member, signal)                                                        \
    void StLightEffectState::setter(Type value)                                                              \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

ST_PLAIN_SETTER(bool, setHasSpeed, m_hasSpeed, hasSpeedChanged)
ST_PLAIN_SETTER(bool, setHasBrightness, m_hasBrightness, hasBrightnessChanged)
ST_PLAIN_SETTER(int, setSpeed, m_speed, speedChanged)
ST_PLAIN_SETTER(int, setBrightness, m_brightness, brightnessChanged)
ST_PLAIN_SETTER(int, setLightOff, m_lightOff, lightOffChanged)
ST_PLAIN_SETTER(int, setImgWidth, m_imgWidth, imgWidthChanged)
ST_PLAIN_SETTER(int, setImgHeight, m_imgHeight, imgHeightChanged)

#undef ST_PLAIN_SETTER

StLightEffectState::StLightEffectState(QObject *parent) : StLightColours(parent) {}
