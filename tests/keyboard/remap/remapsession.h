#pragma once
// A keyboard session as the device page opens it, for the remap tests: the keyboard managers of a
// session table of its own on a scenario device of the simulated library, paired with a running
// task engine, publishing into the view's context.

#include "app/contextpublisher.h"
#include "config/configmanager.h"
#include "config/kbprofile.h"
#include "core/clock.h"
#include "core/deviceconfigengine.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "device/sessionmanagertable.h"
#include "keyboard/kbremapmanager.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardsession.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// What a keyboard write records, through the keyboard profile's own conversions, and what a test
// does after each record is kept (for tests that act between two writes).
struct KeyboardRecords {
    QJsonObject profile;
    std::function<void(const QVariantMap &)> afterSave;
};

// Keeps what a keyboard write records in the records it is given.
class RecordingKeyboardConfig : public ConfigManager
{
public:
    RecordingKeyboardConfig(KeyboardRecords &records, DeviceConfigEngine &profiles, const QString &name,
                            int chip, QObject *parent)
        : ConfigManager(profiles, name, chip, parent), m_records(records)
    {
    }
    void saveConfigValue(const QString &key, const QVariantMap &value) override
    {
        kbprofile::recordSetting(m_records.profile, key, value);
        if (m_records.afterSave)
            m_records.afterSave(value);
    }
    QVariantMap currentConfig(const QString &) override { return {}; }
    QVariantMap loadConfig(const QString &) override { return {}; }

private:
    KeyboardRecords &m_records;
};

class RemapSession
{
public:
    RemapSession()
    {
        registerKeyboardSession(sessions);
        converters.registerConfigManager(
            0, [this](DeviceConfigEngine &profiles, const QString &name, int chip, QObject *parent) {
                return new RecordingKeyboardConfig(records, profiles, name, chip, parent);
            });
        view = std::make_unique<QQuickView>();
        view->setProperty("scale", 1.0);
        prompt = std::make_unique<PromptManager>();
        toasts = std::make_unique<QSignalSpy>(prompt.get(), &PromptManager::displayPromptPopup);
        tasks = std::make_unique<ReadDataHandler>(runner);
        tasks->start();
    }

    ~RemapSession()
    {
        for (const QMetaObject::Connection &c : qAsConst(pairings))
            QObject::disconnect(c);
        for (const QPointer<QObject> &manager : qAsConst(managers))
            delete manager.data();
        tasks.reset();
        device.clear();
        palettePanel.reset();
        paletteContext.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        toasts.reset();
        prompt.reset();
        view.reset();
    }

    // The built-in keyboard "kb1", as the sources hold it.
    static QJsonObject builtInKeyboard()
    {
        QFile f(orvane::test::builtInScenarioPath());
        f.open(QIODevice::ReadOnly);
        for (const QJsonValue &d : QJsonDocument::fromJson(f.readAll()).object().value("devices").toArray()) {
            if (d.toObject().value("id").toString() == "kb1")
                return d.toObject();
        }
        return {};
    }

    // The built-in keyboard renamed, so that its profile and its remap tables are the other model's.
    static QJsonObject renamed(QJsonObject kb, const QString &name)
    {
        QJsonObject list = kb.value("list").toObject();
        list.insert("name", name);
        kb.insert("list", list);
        QJsonObject info = kb.value("info").toObject();
        info.insert("DeviceName", name);
        kb.insert("info", info);
        return kb;
    }

    static QJsonObject withState(QJsonObject kb, const QString &entry, const QJsonValue &value)
    {
        QJsonObject state = kb.value("state").toObject();
        state.insert(entry, value);
        kb.insert("state", state);
        return kb;
    }

    static QJsonObject failing(QJsonObject kb, const QString &op, const QJsonValue &how = false)
    {
        QJsonObject fail = kb.value("fail").toObject();
        fail.insert(op, how);
        kb.insert("fail", fail);
        return kb;
    }

    bool open(const QJsonObject &kb)
    {
        const QString path = dir.filePath("scenario.json");
        if (!orvane::test::writeScenario(path, QJsonObject{{"devices", QJsonArray{kb}}}) ||
            !orvane::test::startVirtualDevices(path))
            return false;
        return openDevice("kb1", kb.value("info").toObject().value("DeviceName").toString());
    }

    // A keyboard of a scenario file; fresh false keeps what the devices saved before.
    bool openScenario(const QString &path, const QString &id, const QString &name, bool fresh = true)
    {
        if (fresh ? !orvane::test::startVirtualDevices(path) : !VirtualDevices::loadScenario(path))
            return false;
        return openDevice(id, name);
    }

    bool openDevice(const QString &id, const QString &name)
    {
        device = orvane::test::openScenarioDevice(id);
        if (!device)
            return false;
        tasks->setDevice(device.data());
        converters.createConfigManager(0, name, 0, tasks.get());
        // The view a test gave the session (its own engine's, for the QML tests) is where they show.
        publisher = std::make_unique<ContextPublisher>(view->rootContext());
        SessionServices services;
        services.view = view.get();
        services.publisher = publisher.get();
        services.device = device.data();
        services.prompt = prompt.get();
        services.tasks = tasks.get();
        services.deviceName = name;
        services.converters = &converters;
        services.clock = clock;
        const SessionManagerTable::Factory factory = sessions.find(0, name);
        if (!factory)
            return false;
        SessionManagerSet made;
        factory(services, made);
        for (const auto &entry : made.published()) {
            managers.append(entry.second);
            if (entry.first == "kb_service_manager")
                service = qobject_cast<KBServiceManager *>(entry.second);
            else if (entry.first == "kb_remap_manager")
                remap = qobject_cast<KBRemapManager *>(entry.second);
            else if (entry.first == "kb_travelDistance_manager")
                travel = entry.second;
            else if (entry.first == "kb_lighting_manager")
                lighting = entry.second;
        }
        pairings = made.connectPairings();
        return service && remap;
    }

    // Loads the page and waits for the read chain to reach its profile list, after the macro list:
    // a read asked for before that would be dropped by the chain's later requests.
    bool load(bool calledFromClass = false)
    {
        const int before = orvane::test::journalCount("getConfigInfo");
        remap->setKeyboardTopItem(2);
        remap->loadInfo(2, calledFromClass);
        return QTest::qWaitFor([before] { return orvane::test::journalCount("getConfigInfo") > before; },
                               5000);
    }

    // The cap of the key, -1 when the keyboard has none.
    int key(const QString &keywords) const
    {
        for (int cap = 0; cap < service->caps()->rowCount(); ++cap) {
            if (service->caps()->value(cap, "keywords").toString() == keywords)
                return cap;
        }
        return -1;
    }

    // A value the cap shows or keeps.
    QVariant capValue(int cap, const QString &name) const { return service->caps()->value(cap, name); }
    void setCapValue(int cap, const QString &name, const QVariant &value) const
    {
        service->caps()->setValue(cap, name, value);
    }

    // The palette as the page shows it: its panel, made on first use in the session's view.
    QQuickItem *paletteContent()
    {
        if (!palettePanel) {
            // The page sees the manager under its published name.
            paletteContext = std::make_unique<QQmlContext>(view->rootContext());
            paletteContext->setContextProperty("kb_remap_manager", remap.data());
            QQmlComponent component(view->engine(), QUrl("qrc:/KeyBoard/Remap/CharactersPanel.qml"));
            palettePanel.reset(qobject_cast<QQuickItem *>(component.create(paletteContext.get())));
            if (!palettePanel) {
                qWarning() << component.errorString();
                return nullptr;
            }
        }
        return palettePanel->findChild<QQuickItem *>("paletteContent");
    }

    // The palette's controls in palette order.
    QList<QQuickItem *> characterControls()
    {
        QList<QQuickItem *> out;
        if (QQuickItem *content = paletteContent()) {
            for (QQuickItem *child : content->childItems()) {
                if (child->objectName() == QLatin1String("kbCharControl"))
                    out.append(child);
            }
        }
        std::sort(out.begin(), out.end(), [](const QQuickItem *a, const QQuickItem *b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        return out;
    }

    QQuickItem *character(const QString &keywords)
    {
        for (QQuickItem *control : characterControls()) {
            if (control->property("keywords").toString() == keywords)
                return control;
        }
        return nullptr;
    }

    // A click on a palette control, as the mouse gives it.
    static void clickCharacter(QQuickItem *control) { QMetaObject::invokeMethod(control, "clicked"); }

    QStringList toastTexts() const
    {
        QStringList out;
        for (const QList<QVariant> &call : *toasts)
            out << call.at(0).toString() + ": " + call.at(1).toString();
        return out;
    }

    QTemporaryDir dir;
    // What the session's timers run on; null: the system clock.
    Clock *clock = nullptr;
    KeyboardRecords records;
    SessionManagerTable sessions;
    DeviceConfigEngine profiles;
    ConfigConverters converters{profiles};
    TaskInitializer runner;
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<ContextPublisher> publisher;
    std::unique_ptr<PromptManager> prompt;
    std::unique_ptr<QSignalSpy> toasts;
    std::unique_ptr<ReadDataHandler> tasks;
    QSharedPointer<BaseDevice> device;
    QList<QMetaObject::Connection> pairings;
    QList<QPointer<QObject>> managers;
    QPointer<KBServiceManager> service;
    QPointer<KBRemapManager> remap;
    QPointer<QObject> travel;
    QPointer<QObject> lighting;
    std::unique_ptr<QQmlContext> paletteContext;
    std::unique_ptr<QQuickItem> palettePanel;
};
