#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

class QObject;
class QmlPublisher;

// The per-type managers a device session made, by context name, and what the scene sees of them.
// GUI thread only.
class SessionManagers
{
public:
    // publisher: where the names are shown; null shows nothing.
    explicit SessionManagers(QmlPublisher *publisher) : m_publisher(publisher) {}

    // Shows an object under a context name; null makes the name read null.
    void publish(const QString &name, QObject *object);
    // Keeps a session's manager and shows it under its name.
    void add(const QString &name, QObject *manager);
    // The kept manager of a name; null when there is none.
    QObject *find(const QString &name) const;
    // Deletes the kept managers, those of names in order first (now, or once control returns to
    // the event loop); their names read null, and neither the session nor the sources (the task
    // engine, the device) reach them or what they own any more.
    void release(const QStringList &order, bool deferred, QObject *session, const QObjectList &sources);

private:
    QmlPublisher *m_publisher;
    QList<QPair<QString, QPointer<QObject>>> m_managers;
};
