#pragma once
#include "tasks/readdatahandler.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class BaseDevice;
class Clock;
class ConfigConverters;
class ConfigEngine;
class DeviceHandler;
class DeviceManager;
class LanguageManager;
class LoginState;
class GlobalInputHook;
class PointerSettings;
class PromptManager;
class QmlPublisher;
class QQuickView;

// What a session hands to the managers it creates for its device.
struct SessionServices {
    QQuickView *view = nullptr;
    DeviceHandler *handler = nullptr;
    BaseDevice *device = nullptr;
    PromptManager *prompt = nullptr;
    LanguageManager *language = nullptr;
    ReadDataHandler *tasks = nullptr;
    QString deviceName;
    QString connectType;
    // The session itself: the parent of the headset managers and the sender of the scale relay.
    DeviceManager *session = nullptr;
    // The system pointer values the mouse parameter page sets.
    std::shared_ptr<PointerSettings> pointer;
    // Where the macro managers record desktop keys from; may be null.
    std::shared_ptr<GlobalInputHook> inputHook;
    // Where managers show what they make besides themselves (the macro managers).
    QmlPublisher *publisher = nullptr;
    // The user settings store and who is signed in.
    ConfigEngine *settings = nullptr;
    const LoginState *login = nullptr;
    // The open device's configuration converter, which a manager records its settings in.
    ConfigConverters *converters = nullptr;
    // What the managers' timers run on; null: the system clock.
    Clock *clock = nullptr;
};

// The managers one table entry made for a session, the names they are published under and the
// connections that pair them with the task engine. The session publishes the managers first and
// then makes the connections, so that it can cut exactly these again.
class SessionManagerSet
{
public:
    // name: one of DeviceManager::contextNames(). Published in the order of the calls.
    void publish(const QString &contextName, QObject *manager);

    // A relay between two objects of the session (the scale, a firmware notice).
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    void pair(Sender *sender, Signal signal, Receiver *receiver, Slot slot)
    {
        m_pairings.push_back(
            [=] { return QList<QMetaObject::Connection>{QObject::connect(sender, signal, receiver, slot)}; });
    }

    // A read of the task engine: the manager's signal queues the kind, whose replies reach its slot.
    template <typename Manager, typename Signal, typename Slot>
    void bind(ReadDataHandler *tasks, const TaskKind &kind, Manager *manager, Signal signal, Slot slot)
    {
        m_pairings.push_back([=] { return tasks->bind(kind, manager, signal, manager, slot); });
    }

    // A command of the task engine, queued by the manager's signal; it has no reply.
    template <typename Manager, typename Signal>
    void requestOn(ReadDataHandler *tasks, const TaskKind &kind, Manager *manager, Signal signal)
    {
        m_pairings.push_back(
            [=] { return QList<QMetaObject::Connection>{tasks->requestOn(kind, manager, signal)}; });
    }

    // The kind's replies, as Reply, to a function run in the manager's thread.
    template <typename Reply, typename Manager, typename Function>
    void replyWith(ReadDataHandler *tasks, const TaskKind &kind, Manager *manager, Function function)
    {
        m_pairings.push_back(
            [=] { return QList<QMetaObject::Connection>{tasks->replyWith<Reply>(kind, manager, function)}; });
    }

    const QList<QPair<QString, QPointer<QObject>>> &published() const { return m_published; }
    // Makes the recorded connections; called once, after publication.
    QList<QMetaObject::Connection> connectPairings() const;

private:
    QList<QPair<QString, QPointer<QObject>>> m_published;
    std::vector<std::function<QList<QMetaObject::Connection>()>> m_pairings;
};

// The per-type managers of a session, registered by each device family. A type may have entries
// of several families; each entry is named after the manager it makes. For a model, each manager
// name takes the entry naming that model, else the entry for every model; the session runs them in
// registration order. The composition root builds one table, lets the families register and hands
// it to the session; a test builds its own.
class SessionManagerTable
{
public:
    using Factory = std::function<void(const SessionServices &services, SessionManagerSet &managers)>;

    // models empty: every model of the type that has no entry of its own under that manager name.
    // Refused, with a log line, when an entry of the same manager name already covers one of these
    // models (or every model) of the type.
    bool registerEntry(int deviceType, const QString &managerName, const QStringList &models,
                       Factory factory);
    // An entry without a name of its own: one per type and set of models.
    bool registerEntry(int deviceType, const QStringList &models, Factory factory)
    {
        return registerEntry(deviceType, QString(), models, std::move(factory));
    }
    bool registerEntry(int deviceType, Factory factory)
    {
        return registerEntry(deviceType, QString(), QStringList(), std::move(factory));
    }

    // The entries for the model, run in registration order as one factory; null when there is none.
    Factory find(int deviceType, const QString &deviceName) const;

private:
    struct Entry {
        int deviceType;
        QString managerName;
        QStringList models;
        Factory factory;
    };
    std::vector<Entry> m_entries;
};
