#pragma once
// A stand-in converter that notes what the managers record in the stored profile, in a list the
// test owns, and reads nothing back.

#include "config/configmanager.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace orvane::test
{

using SavedSettings = QList<QPair<QString, QVariantMap>>;

class RecordingConfig : public ConfigManager
{
public:
    RecordingConfig(SavedSettings &saved, DeviceConfigEngine &profiles, const QString &name, int chip,
                    QObject *parent)
        : ConfigManager(profiles, name, chip, parent), m_saved(saved)
    {
    }
    void saveConfigValue(const QString &key, const QVariantMap &value) override
    {
        m_saved.append({key, value});
    }
    QVariantMap currentConfig(const QString &) override { return {}; }
    QVariantMap loadConfig(const QString &) override { return {}; }

private:
    SavedSettings &m_saved;
};

inline QStringList keysOf(const SavedSettings &saved)
{
    QStringList out;
    for (const auto &entry : saved)
        out << entry.first;
    return out;
}

} // namespace orvane::test
