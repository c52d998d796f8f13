#pragma once
// A keyboard session for the settings tests: one virtual keyboard in a scenario of its own, the
// keyboard session entry in a table of its own with a task engine, a view with its scale, a settings
// store, and a stand-in converter that records what the managers store.

#include "config/configmanager.h"
#include "core/configengine.h"
#include "core/deviceconfigengine.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/sessionmanagertable.h"
#include "keyboard/keyboardsession.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "recordingconfig.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace orvane::test
{

// The window's scale, as the main window gives it to the pages.
class ScaledView : public QQuickView
{
public:
    ScaledView() { setProperty("scale", 1.0); }
};

// The keyboard "kb1" named name: info, state, faults and update plan as given.
inline QJsonObject keyboardDevice(const QString &name, const QString &connect, const QJsonObject &info = {},
                                  const QJsonObject &state = {}, const QJsonObject &fail = {},
                                  const QJsonObject &update = {})
{
    QJsonObject fullInfo{{"DeviceName", name}, {"DeviceType", 0}, {"ConnectType", connect}};
    for (auto it = info.begin(); it != info.end(); ++it)
        fullInfo.insert(it.key(), it.value());
    return QJsonObject{
        {"id", "kb1"},
        {"list", QJsonObject{{"path", "sim/kb1"}, {"name", name}, {"connectType", connect}, {"type", 0}}},
        {"info", fullInfo},
        {"state", state},
        {"fail", fail},
        {"update", update}};
}

// The argument lists of every call of op on the keyboard, oldest first.
inline QList<QJsonArray> callArgs(const QString &op)
{
    QList<QJsonArray> out;
    for (const QJsonObject &line : journalLines("kb1", {op}))
        out.append(line.value("args").toArray());
    return out;
}

// One keyboard session; the managers it published are found by their context names.
class KeyboardSession
{
public:
    KeyboardSession()
    {
        settings.setAppPaths({});
        registerKeyboardSession(m_sessions);
        converters.registerConfigManager(
            0, [this](DeviceConfigEngine &profiles, const QString &name, int chip, QObject *parent) {
                return new RecordingConfig(saved, profiles, name, chip, parent);
            });
        m_tasks.start();
        m_toasts = std::make_unique<QSignalSpy>(&prompt, &PromptManager::displayPromptPopup);
    }
    ~KeyboardSession()
    {
        for (const QMetaObject::Connection &c : qAsConst(m_pairings))
            QObject::disconnect(c);
        for (auto it = m_made.published().crbegin(); it != m_made.published().crend(); ++it)
            delete it->second.data();
        converters.createConfigManager(-1, QString(), 0, nullptr);
        m_tasks.setDevice(nullptr);
        device.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // handler: the enumeration thread the update pauses, when the test watches it.
    bool open(const QTemporaryDir &dir, const QJsonObject &keyboard, DeviceHandler *handler = nullptr)
    {
        const QString path = dir.filePath("keyboard.json");
        if (!writeScenario(path, QJsonObject{{"devices", QJsonArray{keyboard}}}) ||
            !startVirtualDevices(path))
            return false;
        return openStarted(keyboard.value("info").toObject().value("DeviceName").toString(), handler);
    }

    // The keyboard "kb1" of the scenario the library runs now.
    bool openStarted(const QString &name, DeviceHandler *handler = nullptr)
    {
        device = openScenarioDevice("kb1");
        if (!device)
            return false;
        m_tasks.setDevice(device.data());
        converters.createConfigManager(0, name, 0, &m_tasks);
        SessionServices services;
        services.view = &view;
        services.handler = handler;
        services.device = device.data();
        services.prompt = &prompt;
        services.tasks = &m_tasks;
        services.deviceName = name;
        services.settings = &settings;
        services.converters = &converters;
        const SessionManagerTable::Factory factory = m_sessions.find(0, name);
        if (!factory)
            return false;
        factory(services, m_made);
        m_pairings = m_made.connectPairings();
        VirtualDevices::clearJournal();
        return true;
    }

    template <typename T> T *manager(const QString &name) const
    {
        for (const auto &entry : m_made.published()) {
            if (entry.first == name)
                return qobject_cast<T *>(entry.second.data());
        }
        return nullptr;
    }

    QStringList publishedNames() const
    {
        QStringList out;
        for (const auto &entry : m_made.published())
            out << entry.first;
        return out;
    }

    QStringList toasts() const
    {
        QStringList out;
        for (const QList<QVariant> &call : *m_toasts)
            out << call.at(0).toString() + ": " + call.at(1).toString();
        return out;
    }

    ReadDataHandler *tasks() { return &m_tasks; }
    QStringList savedKeys() const { return keysOf(saved); }

    ScaledView view;
    ConfigEngine settings;
    PromptManager prompt;
    SavedSettings saved;
    DeviceConfigEngine profiles;
    ConfigConverters converters{profiles};
    QSharedPointer<BaseDevice> device;

private:
    SessionManagerTable m_sessions;
    TaskInitializer m_runner;
    ReadDataHandler m_tasks{m_runner};
    SessionManagerSet m_made;
    QList<QMetaObject::Connection> m_pairings;
    std::unique_ptr<QSignalSpy> m_toasts;
};

} // namespace orvane::test
