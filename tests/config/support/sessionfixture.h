#pragma once
#include "app/mquickview.h"
#include "core/deviceconfigengine.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicemanager.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testservices.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

// The enumeration on the loaded scenario, a running task engine, the stored profiles with their
// converters (a test registers the kinds it needs) and the device session under test.
struct SessionFixture {
    SessionFixture() : handler(1), view(0, 0) {}

    bool start()
    {
        QSignalSpy changed(&handler, &DeviceHandler::emitDeviceListChanged);
        handler.start();
        if (!changed.wait())
            return false;
        if (!QTest::qWaitFor([this] {
                const auto infos = handler.getDeviceInfoList();
                return !infos.isEmpty() &&
                       std::all_of(infos.cbegin(), infos.cend(), [](const QPointer<DeviceInfo> &i) {
                           return i && i->getDeviceDataInfo().isOpen;
                       });
            }))
            return false;
        tasks.start();
        DeviceServices services;
        services.view = &view;
        services.converters = &converters;
        session = std::make_unique<DeviceManager>(services, &handler, &tasks,
                                                  orvane::test::systemServices().pointerSettings);
        VirtualDevices::clearJournal();
        return true;
    }

    // Waits until the task engine has nothing queued or running.
    bool waitIdle()
    {
        const bool idle = QTest::qWaitFor([this] { return tasks.pendingRequests() == 0; }, 20000);
        QCoreApplication::processEvents();
        return idle;
    }

    DeviceHandler handler;
    DeviceConfigEngine profiles;
    ConfigConverters converters{profiles};
    TaskInitializer runner;
    ReadDataHandler tasks{runner};
    MQuickView view;
    std::unique_ptr<DeviceManager> session;
};
