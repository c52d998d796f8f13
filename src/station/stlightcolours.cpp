/*
 * Implements the colour setters and the colour text. Most setters touch one field, but latest
 * colour, changeable colour and gradient type also pass their value to the strip's copy while the
 * light type is 0. The light type must therefore be set before these values.
 */
#include "station/stlightcolours.h"

#include "core/setifchanged.h"

// Setters with one field and one signal each. Changing the light type copies no colours in either
// direction.
ORVANE_PLAIN_SETTER(StLightColours, int, setLightType, m_lightType, lightTypeChanged)
ORVANE_PLAIN_SETTER(StLightColours, const QString &, setLightStripLatestColor, m_lightStripLatestColor,
                    lightStripLatestColorChanged)
ORVANE_PLAIN_SETTER(StLightColours, bool, setLightStripHasChangeableColor, m_lightStripHasChangeableColor,
                    lightStripHasChangeableColorChanged)
ORVANE_PLAIN_SETTER(StLightColours, int, setLightStripGradientType, m_lightStripGradientType,
                    lightStripGradientTypeChanged)
ORVANE_PLAIN_SETTER(StLightColours, bool, setEndColorSet, m_endColorSet, endColorSetChanged)
ORVANE_PLAIN_SETTER(StLightColours, const QString &, setStartColor, m_startColor, startColorChanged)
ORVANE_PLAIN_SETTER(StLightColours, const QString &, setEndColor, m_endColor, endColorChanged)

StLightColours::StLightColours(QObject *parent) : QObject(parent) {}

// The strip's copy is updated outside the change check. If the nameplate light left "#00FF00" here
// and the strip then gets the same value, latestColorChanged stays silent but the strip's copy
// still catches up.
void StLightColours::setLatestColor(const QString &value)
{
    if (setIfChanged(m_latestColor, value))
        emit latestColorChanged();
    if (m_lightType == 0)
        setLightStripLatestColor(value);
}

// On a new object, passing true changes nothing here but turns the strip's copy from false to
// true.
void StLightColours::setHasChangeableColor(bool value)
{
    if (setIfChanged(m_hasChangeableColor, value))
        emit hasChangeableColorChanged();
    if (m_lightType == 0)
        setLightStripHasChangeableColor(value);
}

// With light type 1 or 2 the strip keeps its previous gradient type.
void StLightColours::setGradientType(int value)
{
    if (setIfChanged(m_gradientType, value))
        emit gradientTypeChanged();
    if (m_lightType == 0)
        setLightStripGradientType(value);
}

// Each part becomes at least two hex digits, padded with 0: 255, 128, 5 gives "#FF8005". Parts
// must lie in 0 to 255, since the width is only a minimum and 256 would add a third digit.
QString StLightColours::colourText(int r, int g, int b)
{
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}
