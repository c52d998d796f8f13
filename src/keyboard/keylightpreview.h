#pragma once

#include "keyboard/keycaps.h"
#include "keyboard/lightingrecords.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>

class DynamicLightingEffect;

// Still previews of the key lighting on the on-screen keyboard's caps: the effect chosen, a static
// effect's gradient or picture, the colours the keyboard reports per key, a colour given to the
// selected keys. It sends nothing to the device.
class KeyLightPreview
{
public:
    KeyLightPreview(KBServiceManager *service, const QString &deviceName);
    ~KeyLightPreview();
    KeyLightPreview(const KeyLightPreview &) = delete;
    KeyLightPreview &operator=(const KeyLightPreview &) = delete;

    void setDeviceName(const QString &deviceName) { m_deviceName = deviceName; }
    // Shows the caps in lighting state inside the page's holder and notes their layout keys.
    void showOnPage();
    QVariantList layoutKeys() const { return m_layoutKeys; }
    void stopAnimating();

    void paintAll(const QColor &colour) const;
    void paintRainbow() const;
    // 2: top to bottom, 3: left to right.
    void paintGradient(int gradientType, const QColor &start, const QColor &end) const;
    // A static effect's picture; false when only the keyboard knows its colours.
    bool paintStatic(const StaticLightInfo &record, const QColor &start, const QColor &end,
                     int configType) const;
    // The colours the keyboard reported, in the caps' order.
    void paintReported(const QVariantList &colours) const;

    // The selected caps, Esc first when it is among them (the keyboard wants it so).
    QList<int> selectionEscFirst() const;
    QVariantList layoutKeysOf(const QList<int> &caps) const;
    void paintCaps(const QList<int> &caps, const QColor &colour) const;

private:
    KeyCaps m_caps;
    QString m_deviceName;
    DynamicLightingEffect *m_effect = nullptr;
    QVariantList m_layoutKeys;
};
