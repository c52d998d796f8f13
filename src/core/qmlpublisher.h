#pragma once

class QObject;
class QString;

// Where a subsystem shows an object to the main QML scene under a name its pages read. Only the
// app layer implements it (over the scene's root context); the layers below are handed one.
class QmlPublisher
{
public:
    virtual ~QmlPublisher() = default;

    // From now on the name reads object; null makes it read null (the pages guard on that).
    virtual void publish(const QString &name, QObject *object) = 0;
    // Makes the name read null while it still reads object. An owner deleted after its successor
    // has published (a session's managers go later than the next session's come) leaves the
    // successor's object in place.
    virtual void withdraw(const QString &name, QObject *object) = 0;
};
