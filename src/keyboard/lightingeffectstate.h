/*
 * Holds the lighting page's state as QObject properties in two layers: LightingColours has the
 * colours, and LightingEffectState adds the effect, its options and the switches, so one object
 * serves the page for both. Values enter through setters and leave through change signals and
 * getters. No setter touches another property, so code that changes related values, such as a
 * colour and its flag, has to set each one. Fields start with usable defaults, which a binding
 * reads until the first write.
 */
#pragma once

#include <QObject>
#include <QString>

// The colours of the effect the lighting page shows: one colour, or a gradient from start to end.
class LightingColours : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int colorType READ colorType WRITE setColorType NOTIFY colorTypeChanged)
    Q_PROPERTY(
        QString monochromeColor READ monochromeColor WRITE setMonochromeColor NOTIFY monochromeColorChanged)
    Q_PROPERTY(int gradientType READ gradientType WRITE setGradientType NOTIFY gradientTypeChanged)
    Q_PROPERTY(
        bool endColorDefined READ endColorDefined WRITE setEndColorDefined NOTIFY endColorDefinedChanged)
    Q_PROPERTY(QString startColor READ startColor WRITE setStartColor NOTIFY startColorChanged)
    Q_PROPERTY(QString endColor READ endColor WRITE setEndColor NOTIFY endColorChanged)
    Q_PROPERTY(QString latestColor READ latestColor WRITE setLatestColor NOTIFY latestColorChanged)
    Q_PROPERTY(bool endColorSet READ endColorSet WRITE setEndColorSet NOTIFY endColorSetChanged)

public:
    explicit LightingColours(QObject *parent = nullptr) : QObject(parent) {}

    int colorType() const { return m_colorType; }
    // Q_INVOKABLE lets QML call the setter as a method, besides assigning to the property; both
    // ways run the same code and emit the same signal.
    Q_INVOKABLE void setColorType(int value);
    QString monochromeColor() const { return m_monochromeColor; }
    Q_INVOKABLE void setMonochromeColor(const QString &value);
    int gradientType() const { return m_gradientType; }
    Q_INVOKABLE void setGradientType(int value);
    bool endColorDefined() const { return m_endColorDefined; }
    Q_INVOKABLE void setEndColorDefined(bool value);
    QString startColor() const { return m_startColor; }
    // Colours are kept as text and not parsed or checked here, so a malformed string is stored and
    // announced like a good one.
    Q_INVOKABLE void setStartColor(const QString &value);
    QString endColor() const { return m_endColor; }
    Q_INVOKABLE void setEndColor(const QString &value);
    QString latestColor() const { return m_latestColor; }
    Q_INVOKABLE void setLatestColor(const QString &value);
    bool endColorSet() const { return m_endColorSet; }
    Q_INVOKABLE void setEndColorSet(bool value);

signals:
    // The signals carry no value; a handler reads the getter to learn what changed.
    void colorTypeChanged();
    void monochromeColorChanged();
    void gradientTypeChanged();
    void endColorDefinedChanged();
    void startColorChanged();
    void endColorChanged();
    void latestColorChanged();
    void endColorSetChanged();

private:
    int m_colorType = 0;
    // The colour texts start empty, so a reader must cope with an empty string before the first
    // write.
    QString m_monochromeColor;
    // Starts at 1, a value for which KeyLightPreview::paintGradient() paints nothing; 2 and 3 are
    // the ones it paints.
    int m_gradientType = 1;
    // Starts true although m_endColor is empty: the flag is set on its own and not worked out from
    // the text.
    bool m_endColorDefined = true;
    QString m_startColor;
    QString m_endColor;
    // Independent of the start, end and single colours; setting those does not update it.
    QString m_latestColor;
    // setEndColor() does not raise this flag, so it has to be set separately. Its setter skips
    // repeats, so writing false first emits nothing.
    bool m_endColorSet = false;
};

// The effect the lighting page shows: its row, what it offers, its brightness and speed, and the
// key lighting's switches. The lighting manager fills it from the device; the page binds to it.
class LightingEffectState : public LightingColours
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool hasSpeed READ hasSpeed WRITE setHasSpeed NOTIFY hasSpeedChanged)
    Q_PROPERTY(bool hasBrightness READ hasBrightness WRITE setHasBrightness NOTIFY hasBrightnessChanged)
    Q_PROPERTY(bool hasChangeableColor READ hasChangeableColor WRITE setHasChangeableColor NOTIFY
                   hasChangeableColorChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(QString lightModeName READ lightModeName WRITE setLightModeName NOTIFY lightModeNameChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(int countOfNonDeletableElements READ countOfNonDeletableElements WRITE
                   setCountOfNonDeletableElements NOTIFY countOfNonDeletableElementsChanged)
    Q_PROPERTY(
        bool backlightSwitch READ backlightSwitch WRITE setBacklightSwitch NOTIFY backlightSwitchChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)

public:
    // The parent is passed through to QObject, so a given parent deletes this object with itself.
    explicit LightingEffectState(QObject *parent = nullptr) : LightingColours(parent) {}

    int type() const { return m_type; }
    // Emits even when the type stays the same, so handlers run again when the same effect is
    // filled in once more.
    Q_INVOKABLE void setType(int value);
    bool hasSpeed() const { return m_hasSpeed; }
    Q_INVOKABLE void setHasSpeed(bool value);
    bool hasBrightness() const { return m_hasBrightness; }
    Q_INVOKABLE void setHasBrightness(bool value);
    bool hasChangeableColor() const { return m_hasChangeableColor; }
    Q_INVOKABLE void setHasChangeableColor(bool value);
    int brightness() const { return m_brightness; }
    Q_INVOKABLE void setBrightness(int value);
    int speed() const { return m_speed; }
    Q_INVOKABLE void setSpeed(int value);
    QString lightModeName() const { return m_lightModeName; }
    Q_INVOKABLE void setLightModeName(const QString &value);
    int index() const { return m_index; }
    // Not checked against a row count or against countOfNonDeletableElements.
    Q_INVOKABLE void setIndex(int value);
    int countOfNonDeletableElements() const { return m_countOfNonDeletableElements; }
    Q_INVOKABLE void setCountOfNonDeletableElements(int value);
    bool backlightSwitch() const { return m_backlightSwitch; }
    Q_INVOKABLE void setBacklightSwitch(bool value);
    int configType() const { return m_configType; }
    Q_INVOKABLE void setConfigType(int value);

signals:
    void typeChanged();
    void hasSpeedChanged();
    void hasBrightnessChanged();
    void hasChangeableColorChanged();
    void brightnessChanged();
    void speedChanged();
    void lightModeNameChanged();
    void indexChanged();
    void countOfNonDeletableElementsChanged();
    void backlightSwitchChanged();
    void configTypeChanged();

private:
    int m_type = 1;
    // The three options start true, so a page bound before the first fill sees speed, brightness
    // and colour as offered.
    bool m_hasSpeed = true;
    bool m_hasBrightness = true;
    bool m_hasChangeableColor = true;
    // Brightness and speed start at 0 and are announced on every write, so even a first write of 0
    // reaches the handlers.
    int m_brightness = 0;
    int m_speed = 0;
    QString m_lightModeName;
    // A first setIndex(0) matches this start value and emits nothing, so code waiting for
    // indexChanged is not woken by it. The element count and the config type behave the same way.
    int m_index = 0;
    int m_countOfNonDeletableElements = 0;
    // Starts on: a first write of true is silent, while a first write of false is announced.
    bool m_backlightSwitch = true;
    int m_configType = 0;
};
