#pragma once

#include "keyboard/lightmodemodel.h"

#include <QMap>
#include <QString>
#include <QVariantList>
#include <QVector>

struct DynamicLightInfo {
    int id = -1;
    QString name;
    int brightness = 0;
    int speed = 0;
    int colorType = 0;
    int r = 0;
    int g = 0;
    int b = 0;
};

struct StaticLightInfo {
    int id = -1;
    QString name;
    int gradientType = 1;
    int brightness = 0;
    int startR = 0, startG = 0, startB = 0;
    int endR = 0, endG = 0, endB = 0;
    int colorType = 0;
    int r = 0, g = 0, b = 0;
};

struct LightModeConfig {
    int index = -1;
    QString text;
    bool hasSpeed = false;
    bool hasBrightness = false;
    bool hasChangeableColor = false;
};

// The effects of the zone the lighting page shows, as the keyboard last told them, and what the
// device profile says each effect offers. The key lighting and the side light share the lists:
// opening one zone replaces the other's.
class LightingRecords
{
public:
    // Reads the profile's effect names; false when the profile cannot be read.
    bool loadConfigs(const QString &deviceName, int *configType);

    const LightModeConfig keyConfig(int id) const { return m_keyConfigs.value(id); }
    const LightModeConfig sideConfig(int id) const { return m_sideConfigs.value(id); }

    // Keeps the effects the profile names, in the keyboard's order.
    void setKeyDynamic(const QVariantList &list) { m_dynamic = namedEffects(list, m_keyConfigs); }
    void setSideDynamic(const QVariantList &list) { m_dynamic = namedEffects(list, m_sideConfigs); }
    void setStatic(const QVariantList &list);
    void clearStatic() { m_static.clear(); }

    int dynamicCount() const { return m_dynamic.size(); }
    DynamicLightInfo &dynamicAt(int record) { return m_dynamic[record]; }
    StaticLightInfo &staticAt(int record) { return m_static[record]; }
    void appendStatic(const StaticLightInfo &info) { m_static.append(info); }
    void removeStatic(int record) { m_static.removeAt(record); }

    // The record of a row when it is still there and is the row's effect, else -1.
    int dynamicRecord(int row, int id) const;
    int staticRecord(int row, int id) const;

    // Rows of the key lighting's list (a blank first row, dynamic, then static) and the side light's.
    QVector<LightModeInfo> keyRows() const;
    QVector<LightModeInfo> sideRows() const;

private:
    static QVector<DynamicLightInfo> namedEffects(const QVariantList &list,
                                                  const QMap<int, LightModeConfig> &configs);

    QMap<int, LightModeConfig> m_keyConfigs;
    QMap<int, LightModeConfig> m_sideConfigs;
    QVector<DynamicLightInfo> m_dynamic;
    QVector<StaticLightInfo> m_static;
};
