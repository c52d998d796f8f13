#pragma once
// The profile panel manager over the simulated library: the enumeration and the task engine
// running, a main view whose root context QML would read, a login state, and every toast noted.

#include "account/configuremanager.h"
#include "account/profilereads.h"
#include "app/contextpublisher.h"
#include "app/mquickview.h"
#include "core/deviceconfigengine.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "fakeforegroundwindowsource.h"
#include "kindreplies.h"
#include "manualclock.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace orvane::test
{

// Slots as {"ID", "Name"} entries, named P<id> unless given.
inline QJsonArray slotList(const QList<int> &ids)
{
    QJsonArray list;
    for (int id : ids)
        list.append(QJsonObject{{"ID", id}, {"Name", QStringLiteral("P%1").arg(id)}});
    return list;
}

// A keyboard or mouse with profile slots: current and default slot as given.
inline QJsonObject slotDevice(const QString &id, const QString &name, int type, int maxConfigNum,
                              const QList<int> &ids, int current, int defaultId, const QJsonObject &fail = {},
                              int chipType = 8)
{
    QJsonObject device{
        {"id", id},
        {"list", QJsonObject{{"path", "sim/" + id},
                             {"name", name},
                             {"connectType", "wired"},
                             {"type", type},
                             {"pid", id == "kb1" ? "a001" : "a002"}}},
        {"info", QJsonObject{{"DeviceName", name}, {"DeviceType", type}, {"ChipType", chipType}}},
        {"state", QJsonObject{{"DeviceParameter", QJsonObject{{"MaxConfigNum", maxConfigNum}}},
                              {"ConfigInfo", slotList(ids)},
                              {"CurConfig", QJsonObject{{"ConfigID", current}}},
                              {"DefaultConfig", QJsonObject{{"ID", defaultId}}}}}};
    if (!fail.isEmpty())
        device.insert("fail", fail);
    return device;
}

// "Y45" with five slots of which 0 to 2 are used, 0 current and default.
inline QJsonObject y45(const QJsonObject &fail = {})
{
    return slotDevice("kb1", "Y45", 0, 5, {0, 1, 2}, 0, 0, fail);
}

// "JX230" holding a single slot.
inline QJsonObject jx230()
{
    return slotDevice("ms1", "JX230", 1, 1, {0}, 0, 0);
}

inline QVariantMap homeRow(const QString &id, const QString &name, int type)
{
    return {
        {"deviceType", type}, {"devicePath", "sim/" + id}, {"deviceName", name}, {"connectType", "wired"}};
}

class ProfileFixture
{
public:
    ProfileFixture() : handler(1), view(0, 0) {}
    ~ProfileFixture()
    {
        manager.reset();
        tasks.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the library on these devices, the enumeration and the manager.
    bool start(const QJsonArray &devices)
    {
        const QString file = dir.filePath(QStringLiteral("scenario.json"));
        if (!writeScenario(file, QJsonObject{{"devices", devices}}) || !startVirtualDevices(file))
            return false;
        QSignalSpy changed(&handler, &DeviceHandler::emitDeviceListChanged);
        handler.start();
        if (!QTest::qWaitFor([&changed] { return !changed.isEmpty(); }, 10000) ||
            !QTest::qWaitFor([this] { return allOpen(); }, 10000))
            return false;
        tasks = std::make_unique<ReadDataHandler>(runner);
        tasks->start();
        manager = std::make_unique<ConfigureManager>(&publisher, &login, &converters, &handler, tasks.get(),
                                                     &prompts, source, clock);
        toasts = std::make_unique<QSignalSpy>(&prompts, &PromptManager::displayPromptPopup);
        VirtualDevices::clearJournal();
        return true;
    }

    bool allOpen()
    {
        for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
            if (!info || !info->getDeviceDataInfo().isOpen)
                return false;
        }
        return !handler.getDeviceInfoList().isEmpty();
    }

    // Chooses the device as the home page does and waits for both slot reads.
    bool choose(const QString &id, const QString &name, int type)
    {
        orvane::test::KindReplies current(tasks.get(), ProfileReads::curConfig);
        manager->initDevice(homeRow(id, name, type));
        if (!QTest::qWaitFor([&current] { return !current.isEmpty(); }))
            return false;
        QCoreApplication::processEvents();
        VirtualDevices::clearJournal();
        toasts->clear();
        return true;
    }

    // The published list as "id:name" rows.
    QStringList rows() const
    {
        QStringList out;
        auto *model = view.rootContext()->contextProperty("deviceConfigModel").value<QAbstractItemModel *>();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            out << QStringLiteral("%1:%2")
                       .arg(model->data(index, ConfigureModel::IdRole).toInt())
                       .arg(model->data(index, ConfigureModel::NameRole).toString());
        }
        return out;
    }

    // Toasts as "state:text".
    QStringList toastTexts() const
    {
        QStringList out;
        for (const QList<QVariant> &args : *toasts)
            out << args.at(0).toString() + ":" + args.at(1).toString();
        return out;
    }

    // Calls of the given ops as "op args" in order, args as compact JSON.
    static QStringList calls(const QString &device, const QStringList &ops)
    {
        QStringList out;
        for (const QJsonObject &line : journalLines(device, ops))
            out << line.value("op").toString() + " " +
                       QString::fromUtf8(
                           QJsonDocument(line.value("args").toArray()).toJson(QJsonDocument::Compact));
        return out;
    }

    QTemporaryDir dir;
    ManualClock clock;
    DeviceHandler handler;
    DeviceConfigEngine profiles;
    ConfigConverters converters{profiles};
    TaskInitializer runner;
    std::unique_ptr<ReadDataHandler> tasks;
    MQuickView view;
    ContextPublisher publisher{view.rootContext()};
    LoginState login;
    PromptManager prompts;
    std::shared_ptr<FakeForegroundWindowSource> source = std::make_shared<FakeForegroundWindowSource>();
    std::unique_ptr<ConfigureManager> manager;
    std::unique_ptr<QSignalSpy> toasts;
};

} // namespace orvane::test
