#pragma once

// The cross-screen manager over the mouse of tests/sharing/crossscreen/crossscreen.json and this
// computer's LAN clipboard, made as the application makes them: shared by the tests of the page and
// of the session its switches start.
#include "core/clock.h"
#include "core/configengine.h"
#include "fakepointermotionsource.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/kcloudclipboard.h"
#include "lan/sharing/kcloudclipboardmgr.h"
#include "lan/sharing/mscrossscreenmanager.h"
#include "virtualdevicetesting.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

class PromptManager;

// The RF addresses of the fixture's computers, this one first.
inline const QVariantList kRf{2596069104u, 242184321u, 305419896u, 0u, 0u, 0u, 0u, 0u};

struct CrossScreenFixture {
    using Stored = QMap<QString, QString>;

    // The fixture's scenario, its mouse "ms1" first.
    static QJsonObject scenario()
    {
        QFile file(QStringLiteral(ORVANE_CROSSSCREEN_FIXTURE));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

    // This computer's LAN clipboard: one for all rows, as the application makes it once.
    void startSession()
    {
        if (facade)
            return;
        session = std::make_unique<KCloudClipboard>(
            QSharedPointer<LanKeyring>::create(dir.filePath(QStringLiteral("lan"))), Clock::system());
        facade = std::make_unique<KCloudClipboardMgr>(session.get(), Clock::system());
    }

    // The devices of scenario, and a manager over its mouse with a fresh settings file holding stored;
    // null when the devices do not start.
    MsCrossScreenManager *open(const QJsonObject &scenario, const Stored &stored, PromptManager *prompts,
                               Clock &clock)
    {
        const QString path = dir.filePath(QStringLiteral("scenario.json"));
        if (!orvane::test::writeScenario(path, scenario) || !orvane::test::startVirtualDevices(path))
            return nullptr;
        device = orvane::test::openScenarioDevice(QStringLiteral("ms1"));
        if (!device)
            return nullptr;
        QDir(ConfigEngine::appConfigPath()).removeRecursively();
        config = std::make_unique<ConfigEngine>();
        config->setAppPaths({{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")},
                             {QStringLiteral("AppVersion"), QStringLiteral("1.0.0")}});
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            config->setValue(it.key(), it.value());
        source = std::make_shared<orvane::test::FakePointerMotionSource>();
        source->screens = {orvane::test::FakePointerMotionSource::monitor(0, 0, 1920, 1080, true)};
        startSession();
        manager = std::make_unique<MsCrossScreenManager>(nullptr, nullptr, device.data(), prompts,
                                                         config.get(), source, facade.get(), nullptr, clock);
        return manager.get();
    }

    // After each row: the session stays.
    void close()
    {
        manager.reset();
        device.clear();
        config.reset();
    }

    // After the last row.
    void stopSession()
    {
        facade.reset();
        session.reset();
    }

    QTemporaryDir dir;
    std::unique_ptr<ConfigEngine> config;
    QSharedPointer<BaseDevice> device;
    std::shared_ptr<orvane::test::FakePointerMotionSource> source;
    std::unique_ptr<KCloudClipboard> session;
    std::unique_ptr<KCloudClipboardMgr> facade;
    std::unique_ptr<MsCrossScreenManager> manager;
};
