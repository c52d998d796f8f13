#include "device/sessionmanagertable.h"

#include <QMutex>
#include <QMutexLocker>

void SessionManagerSet::publish(const QString &contextName, QObject *manager)
{
    m_published.append({contextName, manager});
}

QList<QMetaObject::Connection> SessionManagerSet::connectPairings() const
{
    QList<QMetaObject::Connection> connections;
    for (const auto &makeConnection : m_pairings) {
        const QMetaObject::Connection connection = makeConnection();
        if (connection)
            connections.append(connection);
    }
    return connections;
}

namespace
{
struct Entry {
    int deviceType;
    QStringList names;
    SessionManagerTable::Factory factory;
};

QMutex g_lock;

std::vector<Entry> &entries()
{
    static std::vector<Entry> table;
    return table;
}
} // namespace

void SessionManagerTable::registerEntry(int deviceType, const QStringList &names, Factory factory)
{
    QMutexLocker lock(&g_lock);
    for (Entry &entry : entries()) {
        if (entry.deviceType == deviceType && entry.names == names) {
            entry.factory = std::move(factory);
            return;
        }
    }
    entries().push_back({deviceType, names, std::move(factory)});
}

SessionManagerTable::Factory SessionManagerTable::find(int deviceType, const QString &deviceName)
{
    QMutexLocker lock(&g_lock);
    Factory anyName;
    for (const Entry &entry : entries()) {
        if (entry.deviceType != deviceType)
            continue;
        if (entry.names.contains(deviceName))
            return entry.factory;
        if (entry.names.isEmpty())
            anyName = entry.factory;
    }
    return anyName;
}

void SessionManagerTable::clear()
{
    QMutexLocker lock(&g_lock);
    entries().clear();
}
