#include "device/sessionmanagers.h"

#include "core/qmlpublisher.h"

#include <QObject>
#include <QQmlEngine>

void SessionManagers::publish(const QString &name, QObject *object)
{
    if (!m_publisher)
        return;
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    m_publisher->publish(name, object);
}

void SessionManagers::add(const QString &name, QObject *manager)
{
    m_managers.append({name, manager});
    publish(name, manager);
}

QObject *SessionManagers::find(const QString &name) const
{
    for (const auto &manager : m_managers) {
        if (manager.first == name)
            return manager.second;
    }
    return nullptr;
}

namespace
{

// Cuts what source sends to the manager and to every object it owns. The task engine and the
// device emit from threads of their own, and Qt 5.15 leaks the slot of a queued connection whose
// receiver's destructor cuts it in the middle of such an emission; disconnect() beforehand is safe.
void cutFrom(QObject *source, QObject *manager)
{
    QObject::disconnect(source, nullptr, manager, nullptr);
    for (QObject *owned : manager->findChildren<QObject *>())
        QObject::disconnect(source, nullptr, owned, nullptr);
    QObject::disconnect(manager, nullptr, source, nullptr);
}

} // namespace

void SessionManagers::release(const QStringList &order, bool deferred, QObject *session,
                              const QObjectList &sources)
{
    const auto dispose = [&](QObject *manager) {
        for (QObject *source : sources) {
            if (source)
                cutFrom(source, manager);
        }
        deferred ? manager->deleteLater() : delete manager;
    };
    for (const QString &name : order) {
        for (int i = 0; i < m_managers.size(); ++i) {
            if (m_managers.at(i).first != name)
                continue;
            QObject *manager = m_managers.at(i).second;
            m_managers.removeAt(i);
            if (!manager)
                break;
            // QML must never reach a manager on its way out, nor it the task engine or the device.
            publish(name, nullptr);
            QObject::disconnect(session, nullptr, manager, nullptr);
            dispose(manager);
            break;
        }
    }
    for (const auto &manager : qAsConst(m_managers)) {
        if (manager.second)
            dispose(manager.second);
    }
    m_managers.clear();
}
