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

void SessionManagers::release(const QStringList &order, bool deferred, QObject *session, QObject *tasks)
{
    for (const QString &name : order) {
        for (int i = 0; i < m_managers.size(); ++i) {
            if (m_managers.at(i).first != name)
                continue;
            QObject *manager = m_managers.at(i).second;
            m_managers.removeAt(i);
            if (!manager)
                break;
            // QML must never reach a manager on its way out, nor it the task engine.
            publish(name, nullptr);
            if (tasks) {
                QObject::disconnect(tasks, nullptr, manager, nullptr);
                QObject::disconnect(manager, nullptr, tasks, nullptr);
            }
            QObject::disconnect(session, nullptr, manager, nullptr);
            if (deferred)
                manager->deleteLater();
            else
                delete manager;
            break;
        }
    }
    for (const auto &manager : qAsConst(m_managers)) {
        if (manager.second)
            deferred ? manager.second->deleteLater() : delete manager.second.data();
    }
    m_managers.clear();
}
