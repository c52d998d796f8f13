#pragma once
// Pieces shared by the settings export and import lists.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class BaseDevice;

namespace transfer
{

// The device's support map: its "sup..." feature flags and its "reportList".
class SupportMap
{
public:
    SupportMap() = default;
    explicit SupportMap(QVariantMap map) : m_map(std::move(map)) {}

    // A flag counts when present and true.
    bool has(const QString &flag) const { return m_map.value(flag).toBool(); }
    // Tested in order, stopping at the first true one.
    bool anyOf(const QStringList &flags) const;
    QVariantList list(const QString &key) const { return m_map.value(key).toList(); }
    const QVariantMap &map() const { return m_map; }

private:
    QVariantMap m_map;
};

// The "DataMap" of getSupportParameterInfo; its "code" is not examined.
SupportMap readSupportMap(BaseDevice &device);

// A reply whose "code" reads "0" is a failure.
bool failed(const QVariantMap &reply);

// The device profile of the named device as an object; false when it cannot be used, with the parse
// error (if any) in error.
bool readProfile(const QString &deviceName, QJsonObject *profile, QString *error = nullptr);

void logLine(const QString &line);

} // namespace transfer
