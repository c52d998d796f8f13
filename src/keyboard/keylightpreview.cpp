/*
 * Turns a lighting choice into cap colours: DynamicLightingEffect works out colours by cap index
 * and KeyCaps writes them to keyLightingColor. layoutKeys() stays empty until showOnPage() has put
 * the caps in lighting state and collected their keys. The paint methods keep no record of what
 * they painted, so a cap shows the last colour written to it.
 */
#include "keyboard/keylightpreview.h"

#include "keyboard/dynamiclightingeffect.h"
#include "keyboard/lightingvalues.h"

using LightingValues::intOf;

KeyLightPreview::KeyLightPreview(KBServiceManager *service, const QString &deviceName)
    : m_caps(service), m_deviceName(deviceName), m_effect(new DynamicLightingEffect())
{
    m_effect->loadKeyMatrix(m_deviceName);
}

KeyLightPreview::~KeyLightPreview()
{
    delete m_effect;
}

void KeyLightPreview::showOnPage()
{
    if (!m_caps.isValid())
        return;
    m_caps.showOnPage(1, QStringLiteral("lighting"));
    m_layoutKeys.clear();
    for (int i = 0; i < m_caps.count(); ++i) {
        if (m_caps.isLive(i))
            m_layoutKeys.append(m_caps.value(i, "layoutKey").toInt());
    }
}

void KeyLightPreview::stopAnimating()
{
    m_effect->setAnimating(false);
}

void KeyLightPreview::paintAll(const QColor &colour) const
{
    m_caps.setAll("keyLightingColor", colour);
}

void KeyLightPreview::paintRainbow() const
{
    m_caps.paint(DynamicLightingEffect::paintRainbow(m_deviceName, m_caps.count()));
}

void KeyLightPreview::paintGradient(int gradientType, const QColor &start, const QColor &end) const
{
    // A type other than 2 or 3 paints nothing and leaves the caps as they are.
    if (gradientType == 2)
        m_caps.paint(DynamicLightingEffect::paintVerticalGradient(m_deviceName, m_caps.count(), start, end));
    else if (gradientType == 3)
        m_caps.paint(
            DynamicLightingEffect::paintHorizontalGradient(m_deviceName, m_caps.count(), start, end));
}

// The gradient type is judged before the name: 2 and 3 paint from start to end, 1 picks a picture
// by name, and another value, such as 0, gives solid blue.
bool KeyLightPreview::paintStatic(const StaticLightInfo &record, const QColor &start, const QColor &end,
                                  int configType) const
{
    if (record.gradientType == 2 || record.gradientType == 3) {
        paintGradient(record.gradientType, start, end);
    } else if (record.gradientType != 1) {
        paintAll(QColor(0, 0, 255));
    } else if (record.name == QLatin1String("LetterV")) {
        m_caps.paint(DynamicLightingEffect::paintLetterV(m_deviceName, m_caps.count()));
    } else if (record.name == QLatin1String("BlueSky")) {
        m_caps.paint(DynamicLightingEffect::paintBlueSky(m_deviceName, m_caps.count()));
    } else if (record.name == QLatin1String("Rainbow")) {
        // With configType 3 a non-zero colorType selects the record's own colour. T32 gets white
        // under other config types, yet configType 3 with colorType 0 paints the rainbow on T32
        // too.
        if (configType == 3 && record.colorType != 0)
            paintAll(QColor(record.r, record.g, record.b));
        else if (configType != 3 && m_deviceName == QLatin1String("T32"))
            paintAll(QColor(255, 255, 255));
        else
            paintRainbow();
    } else if (record.name == QLatin1String("MOBA")) {
        m_caps.paint(DynamicLightingEffect::paintMoba(m_caps.names()));
    } else if (record.name == QLatin1String("FPS")) {
        m_caps.paint(DynamicLightingEffect::paintFps(m_caps.names()));
    } else if (record.name == QLatin1String("CAR")) {
        m_caps.paint(DynamicLightingEffect::paintCar(m_caps.names()));
    } else {
        // Nothing was painted, so the caps still show their earlier colours.
        return false;
    }
    return true;
}

void KeyLightPreview::paintReported(const QVariantList &colours) const
{
    KeyColours painted;
    // The shorter side ends the loop: 80 colours for 87 caps leave caps 80 to 86 untouched.
    for (int i = 0; i < colours.size() && i < m_caps.count(); ++i) {
        const QVariantMap c = colours.at(i).toMap();
        painted.insert(i, QColor(intOf(c, "R"), intOf(c, "G"), intOf(c, "B")));
    }
    m_caps.paint(painted);
}

QList<int> KeyLightPreview::selectionEscFirst() const
{
    QList<int> selection = m_caps.selection();
    // Moving keeps the rest in order: with Esc at cap 0, a selection of 12, 5, 0 becomes 0, 12, 5.
    for (int i = selection.size() - 1; i >= 0; --i) {
        if (m_caps.value(selection.at(i), "name").toString() == QLatin1String("Esc")) {
            if (i != 0)
                selection.move(i, 0);
            break;
        }
    }
    return selection;
}

QVariantList KeyLightPreview::layoutKeysOf(const QList<int> &caps) const
{
    QVariantList keys;
    for (int cap : caps) {
        // Places outside the keyboard are left out, so the result can be shorter than caps and
        // need not match it by position.
        if (m_caps.isLive(cap))
            keys.append(m_caps.value(cap, "layoutKey").toInt());
    }
    return keys;
}

void KeyLightPreview::paintCaps(const QList<int> &caps, const QColor &colour) const
{
    for (int cap : caps)
        m_caps.setValue(cap, "keyLightingColor", colour);
}
