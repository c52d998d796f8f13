/*
 * Implements the setters for effect parameters and picture size. Each is independent: it concerns
 * one field and its signal, with no range check in the arguments given here and no link to the
 * strip's copy in the base class.
 */
#include "station/stlighteffectstate.h"

#include "core/setifchanged.h"

// Field type, setter, field and signal must match the declarations in the header.
ORVANE_PLAIN_SETTER(StLightEffectState, bool, setHasSpeed, m_hasSpeed, hasSpeedChanged)
ORVANE_PLAIN_SETTER(StLightEffectState, bool, setHasBrightness, m_hasBrightness, hasBrightnessChanged)
ORVANE_PLAIN_SETTER(StLightEffectState, int, setSpeed, m_speed, speedChanged)
ORVANE_PLAIN_SETTER(StLightEffectState, int, setBrightness, m_brightness, brightnessChanged)
ORVANE_PLAIN_SETTER(StLightEffectState, int, setLightOff, m_lightOff, lightOffChanged)
ORVANE_PLAIN_SETTER(StLightEffectState, int, setImgWidth, m_imgWidth, imgWidthChanged)
ORVANE_PLAIN_SETTER(StLightEffectState, int, setImgHeight, m_imgHeight, imgHeightChanged)

StLightEffectState::StLightEffectState(QObject *parent) : StLightColours(parent) {}
