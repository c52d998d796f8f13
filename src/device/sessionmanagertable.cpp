/*
 * Collects the factories device families register and picks those that apply to one model.
 * Registration refuses entries that would compete for the same model under one manager name, and
 * find() relies on that when it lets a specific entry beat a general one. The factory it returns
 * fills a SessionManagerSet, whose recorded pairings become live connections only when
 * connectPairings() runs.
 */
#include "device/sessionmanagertable.h"

#include "device/devicelog.h"

#include <QDebug>
#include <QHash>

#include <algorithm>

void SessionManagerSet::publish(const QString &contextName, QObject *manager)
{
    m_published.append({contextName, manager});
}

QList<QMetaObject::Connection> SessionManagerSet::connectPairings() const
{
    QList<QMetaObject::Connection> connections;
    // Each recorded function connects when called, so a second call would connect everything
    // again. Failed connections are dropped from the result.
    for (const auto &makeConnection : m_pairings) {
        for (const QMetaObject::Connection &connection : makeConnection()) {
            if (connection)
                connections.append(connection);
        }
    }
    return connections;
}

namespace
{
// Both entries would answer for one model: both for every model, or a model named by both.
bool overlap(const QStringList &a, const QStringList &b)
{
    // A general and a specific entry may coexist: {} with {"A"} does not overlap, {} with {} does,
    // and so does {"A", "B"} with {"B"}.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && b.isEmpty();
    for (const QString &model : a) {
        if (b.contains(model))
            return true;
    }
    return false;
}
} // namespace

bool SessionManagerTable::registerEntry(int deviceType, const QString &managerName, const QStringList &models,
                                        Factory factory)
{
    for (const Entry &entry : m_entries) {
        if (entry.deviceType == deviceType && entry.managerName == managerName &&
            overlap(entry.models, models)) {
            // Replacing it would silently drop another family's managers.
            qCCritical(lcDevice).noquote()
                << QStringLiteral("SessionManagerTable::registerEntry() device type %1 already has an entry "
                                  "for the manager \"%2\" (models: %3); the new one is refused")
                       .arg(deviceType)
                       .arg(managerName, models.isEmpty() ? QStringLiteral("all") : models.join(", "));
            return false;
        }
    }
    m_entries.push_back({deviceType, managerName, models, std::move(factory)});
    return true;
}

SessionManagerTable::Factory SessionManagerTable::find(int deviceType, const QString &deviceName) const
{
    // Per manager name, the entry naming the model wins over the one for every model.
    QHash<QString, size_t> chosen;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        if (entry.deviceType != deviceType)
            continue;
        // A specific entry replaces a general one already chosen, whichever was registered first.
        if (entry.models.contains(deviceName))
            chosen.insert(entry.managerName, i);
        else if (entry.models.isEmpty() && !chosen.contains(entry.managerName))
            chosen.insert(entry.managerName, i);
    }
    if (chosen.isEmpty())
        return {};
    std::vector<size_t> order;
    for (size_t i : qAsConst(chosen))
        order.push_back(i);
    // QHash iterates in no fixed order; sorting the indices restores registration order. With 0 =
    // "x" for all, 1 = "y" for all and 2 = "x" for "A", model "A" runs 1 then 2, others 0 then 1.
    std::sort(order.begin(), order.end());
    std::vector<Factory> factories;
    for (size_t i : order)
        factories.push_back(m_entries.at(i).factory);
    // The factories are captured by copy, so the result does not refer back to the table.
    return [factories](const SessionServices &services, SessionManagerSet &managers) {
        for (const Factory &factory : factories)
            factory(services, managers);
    };
}
