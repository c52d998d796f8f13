/*
 * Combines the device profile's effect descriptions with the lists the keyboard replies with, then
 * flattens the result into rows for an effects grid. The profile has to be loaded first: dynamic
 * effects are matched against it by id, and unmatched ones are dropped. Static effects are taken
 * over unfiltered. The row builders read whatever lists were set last, so they must be called
 * again after a list changes.
 */
#include "keyboard/lightingrecords.h"

#include "core/deviceprofile.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/lightingvalues.h"

#include <QJsonArray>
#include <QJsonObject>

using LightingValues::intOf;

namespace
{
// Keyed by "index", so a later entry with the same index replaces the earlier one, and an entry
// without an index lands under 0. A profile value that is not an array arrives here as an empty
// list and gives an empty map.
QMap<int, LightModeConfig> readConfigs(const QJsonArray &list)
{
    QMap<int, LightModeConfig> configs;
    for (const QJsonValue &value : list) {
        if (!value.isObject())
            continue;
        const QJsonObject entry = value.toObject();
        LightModeConfig config;
        config.index = entry.value(QLatin1String("index")).toInt();
        config.text = entry.value(QLatin1String("text")).toString();
        config.hasSpeed = entry.value(QLatin1String("hasSpeed")).toBool();
        config.hasBrightness = entry.value(QLatin1String("hasBrightness")).toBool();
        config.hasChangeableColor = entry.value(QLatin1String("hasChangeableColor")).toBool();
        configs.insert(config.index, config);
    }
    return configs;
}
} // namespace

bool LightingRecords::loadConfigs(const QString &deviceName, int *configType)
{
    // Cleared before the read, so a failed load leaves no names of the previous device behind. In
    // that case *configType is not written.
    m_keyConfigs.clear();
    m_sideConfigs.clear();
    QJsonObject profile;
    if (!DeviceProfile::readProfile(deviceName, &profile))
        return false;
    *configType = profile.value(QLatin1String("configType")).toInt();
    m_keyConfigs = readConfigs(profile.value(QLatin1String("lightMode")).toArray());
    m_sideConfigs = readConfigs(profile.value(QLatin1String("sidelightMode")).toArray());
    return true;
}

QVector<DynamicLightInfo> LightingRecords::namedEffects(const QVariantList &list,
                                                        const QMap<int, LightModeConfig> &configs)
{
    QVector<DynamicLightInfo> effects;
    for (const QVariant &value : list) {
        const QVariantMap map = value.toMap();
        const int id = intOf(map, "ID");
        // An effect is kept only if the profile has an entry for its id with a non-empty text; the
        // name shown comes from the profile, not from the reply.
        const auto config = configs.constFind(id);
        if (config == configs.constEnd() || config->text.isEmpty())
            continue;
        // The braces fill DynamicLightInfo by position, so this order must follow the struct's
        // fields; swapping two of its int fields would still compile.
        effects.append({id, config->text, intOf(map, "Brightness"), intOf(map, "Speed"),
                        intOf(map, "ColorType"), intOf(map, "R"), intOf(map, "G"), intOf(map, "B")});
    }
    return effects;
}

void LightingRecords::setStatic(const QVariantList &list)
{
    // A field missing from the reply reads as 0 through intOf, which also overrides the struct's
    // own defaults.
    m_static.clear();
    for (const QVariant &value : list) {
        const QVariantMap map = value.toMap();
        StaticLightInfo info;
        info.id = intOf(map, "ID");
        info.name = map.value(QStringLiteral("Name")).toString();
        info.gradientType = intOf(map, "Type");
        info.brightness = intOf(map, "Brightness");
        info.startR = intOf(map, "StartR");
        info.startG = intOf(map, "StartG");
        info.startB = intOf(map, "StartB");
        info.endR = intOf(map, "EndR");
        info.endG = intOf(map, "EndG");
        info.endB = intOf(map, "EndB");
        info.colorType = intOf(map, "ColorType");
        info.r = intOf(map, "R");
        info.g = intOf(map, "G");
        info.b = intOf(map, "B");
        m_static.append(info);
    }
}

// Rows and records are kept in step, but a re-read or another zone may have replaced the list
// under a row: the record is used only when it is there and is the row's effect.
int LightingRecords::dynamicRecord(int row, int id) const
{
    // The range is tested before at(), which needs a valid position; a row of -1 is therefore
    // refused like any other miss.
    if (row < 0 || row >= m_dynamic.size() || m_dynamic.at(row).id != id) {
        qCInfo(lcKeyboard) << "Lighting: no dynamic effect" << id << "at" << row << "; step skipped";
        return -1;
    }
    return row;
}

// The row counts within m_static, not within keyRows(). With 3 dynamic effects the first static
// one is grid row 4 but record 0 here.
int LightingRecords::staticRecord(int row, int id) const
{
    if (row < 0 || row >= m_static.size() || m_static.at(row).id != id) {
        qCInfo(lcKeyboard) << "Lighting: no static effect" << id << "at" << row << "; step skipped";
        return -1;
    }
    return row;
}

QVector<LightModeInfo> LightingRecords::keyRows() const
{
    // The blank row shifts the grid by one: dynamic record 0 is row 1, and static effects start at
    // row 1 + m_dynamic.size().
    QVector<LightModeInfo> rows{{-1, QString(), -1}};
    for (const DynamicLightInfo &effect : m_dynamic)
        rows.append({effect.id, effect.name, 1});
    for (const StaticLightInfo &effect : m_static)
        rows.append({effect.id, effect.name, 2});
    return rows;
}

// Without a blank row, a side row number is also its record number, which LightingZones relies on.
QVector<LightModeInfo> LightingRecords::sideRows() const
{
    QVector<LightModeInfo> rows;
    for (const DynamicLightInfo &effect : m_dynamic)
        rows.append({effect.id, effect.name, 1});
    return rows;
}
