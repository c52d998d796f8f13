/*
 * Extends the colour state with effect values and picture size, so a single object offers a page
 * both sets of properties. Each value has a getter, a setter and a change signal. Unlike three of
 * the inherited colour values, none of these is kept separately for the strip, so they describe
 * just the light being edited.
 */
#pragma once
#include "station/stlightcolours.h"

// The parameters of the effect on the light being edited (what it offers, its speed and brightness,
// whether the light is off) and the size of the picture that shows it. STLightingManager fills them.
class StLightEffectState : public StLightColours
{
    Q_OBJECT
    Q_PROPERTY(bool hasSpeed READ hasSpeed WRITE setHasSpeed NOTIFY hasSpeedChanged)
    Q_PROPERTY(bool hasBrightness READ hasBrightness WRITE setHasBrightness NOTIFY hasBrightnessChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(int lightOff READ lightOff WRITE setLightOff NOTIFY lightOffChanged)
    Q_PROPERTY(int imgWidth READ imgWidth WRITE setImgWidth NOTIFY imgWidthChanged)
    Q_PROPERTY(int imgHeight READ imgHeight WRITE setImgHeight NOTIFY imgHeightChanged)
public:
    explicit StLightEffectState(QObject *parent = nullptr);

    // Tells whether the effect offers a speed; the speed value is stored independently of it. The
    // same applies to brightness.
    bool hasSpeed() const { return m_hasSpeed; }
    void setHasSpeed(bool value);
    bool hasBrightness() const { return m_hasBrightness; }
    void setHasBrightness(bool value);
    int speed() const { return m_speed; }
    void setSpeed(int value);
    int brightness() const { return m_brightness; }
    void setBrightness(int value);
    // An int rather than a bool, with the sense reversed from an on state: the initial 0 means not
    // off.
    int lightOff() const { return m_lightOff; }
    void setLightOff(int value);
    int imgWidth() const { return m_imgWidth; }
    void setImgWidth(int value);
    int imgHeight() const { return m_imgHeight; }
    void setImgHeight(int value);

signals:
    // Each signal is the NOTIFY of one property; bindings in QML refresh only when it is emitted.
    void hasSpeedChanged();
    void hasBrightnessChanged();
    void speedChanged();
    void brightnessChanged();
    void lightOffChanged();
    void imgWidthChanged();
    void imgHeightChanged();

private:
    // Both controls count as offered until the manager says otherwise, with speed and brightness
    // at 0.
    bool m_hasSpeed = true;
    bool m_hasBrightness = true;
    int m_speed = 0;
    int m_brightness = 0;
    int m_lightOff = 0;
    // The picture size is 0 by 0 until it is filled in.
    int m_imgWidth = 0;
    int m_imgHeight = 0;
};
