/*
 * Holds colour values as Qt properties, so that pages can bind to them and write them. Getters
 * return the stored fields, and setters store a value and announce it with a signal. Three values
 * exist twice, once for the light being edited and once for the strip; the light type decides
 * whether a write reaches both. StLightEffectState builds on this class, adding speed, brightness
 * and picture size.
 */
#pragma once
#include <QObject>
#include <QString>

// The colours of the light a lighting page edits (lightType: 0 the light strip, 1 the nameplate light,
// 2 a headset's single light), with the strip's own copy that the strip keeps while another light is
// edited. STLightingManager fills and writes them.
class StLightColours : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int lightType READ lightType WRITE setLightType NOTIFY lightTypeChanged)
    Q_PROPERTY(QString latestColor READ latestColor WRITE setLatestColor NOTIFY latestColorChanged)
    Q_PROPERTY(QString lightStripLatestColor READ lightStripLatestColor WRITE setLightStripLatestColor NOTIFY
                   lightStripLatestColorChanged)
    Q_PROPERTY(bool hasChangeableColor READ hasChangeableColor WRITE setHasChangeableColor NOTIFY
                   hasChangeableColorChanged)
    Q_PROPERTY(bool lightStripHasChangeableColor READ lightStripHasChangeableColor WRITE
                   setLightStripHasChangeableColor NOTIFY lightStripHasChangeableColorChanged)
    Q_PROPERTY(int gradientType READ gradientType WRITE setGradientType NOTIFY gradientTypeChanged)
    Q_PROPERTY(int lightStripGradientType READ lightStripGradientType WRITE setLightStripGradientType NOTIFY
                   lightStripGradientTypeChanged)
    Q_PROPERTY(bool endColorSet READ endColorSet WRITE setEndColorSet NOTIFY endColorSetChanged)
    Q_PROPERTY(QString startColor READ startColor WRITE setStartColor NOTIFY startColorChanged)
    Q_PROPERTY(QString endColor READ endColor WRITE setEndColor NOTIFY endColorChanged)
public:
    explicit StLightColours(QObject *parent = nullptr);

    int lightType() const { return m_lightType; }
    // Call this before writing the colours of another light; otherwise a write made while the type
    // is still 0 also overwrites the strip's copy.
    void setLightType(int value);
    QString latestColor() const { return m_latestColor; }
    // Also writes the strip's copy while lightType is 0.
    void setLatestColor(const QString &value);
    QString lightStripLatestColor() const { return m_lightStripLatestColor; }
    // Writes the strip's copy alone, whatever the light type, and leaves latestColor as it is.
    void setLightStripLatestColor(const QString &value);
    bool hasChangeableColor() const { return m_hasChangeableColor; }
    // Follows the light type in the same way as setLatestColor.
    void setHasChangeableColor(bool value);
    bool lightStripHasChangeableColor() const { return m_lightStripHasChangeableColor; }
    void setLightStripHasChangeableColor(bool value);
    int gradientType() const { return m_gradientType; }
    // The third setter that also feeds the strip.
    void setGradientType(int value);
    int lightStripGradientType() const { return m_lightStripGradientType; }
    void setLightStripGradientType(int value);
    bool endColorSet() const { return m_endColorSet; }
    // Q_INVOKABLE lets QML call this as a method, besides assigning the property. The same holds
    // for the start and end colour setters.
    Q_INVOKABLE void setEndColorSet(bool value);
    QString startColor() const { return m_startColor; }
    Q_INVOKABLE void setStartColor(const QString &value);
    QString endColor() const { return m_endColor; }
    Q_INVOKABLE void setEndColor(const QString &value);

    // "#RRGGBB", upper case.
    static QString colourText(int r, int g, int b);

signals:
    // The signals carry no value; a receiver reads the property again. While the strip is edited,
    // one write can raise two of them, first the general signal and then the strip's.
    void lightTypeChanged();
    void latestColorChanged();
    void lightStripLatestColorChanged();
    void hasChangeableColorChanged();
    void lightStripHasChangeableColorChanged();
    void gradientTypeChanged();
    void lightStripGradientTypeChanged();
    void endColorSetChanged();
    void startColorChanged();
    void endColorChanged();

private:
    // Starts at the strip, so writes made before a type is chosen also reach the strip's copy.
    int m_lightType = 0;
    QString m_latestColor;
    // Keeps its value while lightType is 1 or 2, unless its own setter is called.
    QString m_lightStripLatestColor;
    // Starts true while the strip's copy starts false, so the two differ until the first write for
    // the strip.
    bool m_hasChangeableColor = true;
    bool m_lightStripHasChangeableColor = false;
    int m_gradientType = 0;
    int m_lightStripGradientType = 0;
    // A separate flag: setting m_endColor does not change it, and neither does clearing that text.
    bool m_endColorSet = false;
    // Both gradient ends are empty strings until set, so readers must cope with text that is no
    // colour.
    QString m_startColor;
    QString m_endColor;
};
