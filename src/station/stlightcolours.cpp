#include "station/stlightcolours.h"

#include "core/setifchanged.h"

#define ST_PLAIN_SETTER(Type, setter, member, signal)                                                        \
    void StLightColours::setter(Type value)                                                                  \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

ST_PLAIN_SETTER(int, setLightType, m_lightType, lightTypeChanged)
ST_PLAIN_SETTER(const QString &, setLightStripLatestColor, m_lightStripLatestColor,
                lightStripLatestColorChanged)
ST_PLAIN_SETTER(bool, setLightStripHasChangeableColor, m_lightStripHasChangeableColor,
                lightStripHasChangeableColorChanged)
ST_PLAIN_SETTER(int, setLightStripGradientType, m_lightStripGradientType, lightStripGradientTypeChanged)
ST_PLAIN_SETTER(bool, setEndColorSet, m_endColorSet, endColorSetChanged)
ST_PLAIN_SETTER(const QString &, setStartColor, m_startColor, startColorChanged)
ST_PLAIN_SETTER(const QString &, setEndColor, m_endColor, endColorChanged)

#undef ST_PLAIN_SETTER

StLightColours::StLightColours(QObject *parent) : QObject(parent) {}

void StLightColours::setLatestColor(const QString &value)
{
    if (setIfChanged(m_latestColor, value))
        emit latestColorChanged();
    if (m_lightType == 0)
        setLightStripLatestColor(value);
}

void StLightColours::setHasChangeableColor(bool value)
{
    if (setIfChanged(m_hasChangeableColor, value))
        emit hasChangeableColorChanged();
    if (m_lightType == 0)
        setLightStripHasChangeableColor(value);
}

void StLightColours::setGradientType(int value)
{
    if (setIfChanged(m_gradientType, value))
        emit gradientTypeChanged();
    if (m_lightType == 0)
        setLightStripGradientType(value);
}

QString StLightColours::colourText(int r, int g, int b)
{
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}
