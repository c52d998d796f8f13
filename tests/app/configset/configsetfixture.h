/*
 * Builds a ConfigSetManager with its real collaborators on a clean settings folder, and replaces
 * the desktop effects with counters and lists. Constructing the fixture wipes the folders, writes
 * the wanted file and opens the engine. start() then creates the manager, so a test can still act
 * between the two steps. Checks read the recorded effects here and the saved file through
 * storedObject().
 */
#pragma once
// A settings manager on a fresh settings store, with every desktop effect recorded.
#include "app/configsetmanager.h"
#include "app/mquickview.h"
#include "core/configengine.h"
#include "core/languagemanager.h"
#include "core/promptmanager.h"
#include "fakeautostart.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace orvane::test
{

struct ConfigSetFixture {
    MQuickView view{0, 0};
    ConfigEngine engine;
    std::unique_ptr<LanguageManager> language;
    // Shared because the manager receives it as a shared_ptr; the reference below only shortens
    // access in the tests.
    std::shared_ptr<FakeAutoStart> fakeAutoStartPointer = std::make_shared<FakeAutoStart>();
    FakeAutoStart &fakeAutoStart = *fakeAutoStartPointer;
    PromptManager prompts;
    int notificationsEnabled = 0;
    QStringList restarts;
    QStringList informations;
    // Declared last and therefore destroyed first, while the view, language and prompts it was
    // given pointers to still exist.
    std::unique_ptr<ConfigSetManager> manager;

    static QString userFile()
    {
        return ConfigEngine::appConfigPath() + QStringLiteral("/configs/config.json");
    }

    // Starts from a settings file holding exactly `stored` (nothing at all when null).
    explicit ConfigSetFixture(const QJsonObject &stored = {}, bool writeFile = true)
    {
        QDir(ConfigEngine::appConfigPath()).removeRecursively();
        QDir(ConfigEngine::appDataPath()).removeRecursively();
        // An empty `stored` still writes an empty object; only writeFile = false leaves the file
        // missing.
        if (writeFile) {
            QDir().mkpath(QFileInfo(userFile()).absolutePath());
            QFile f(userFile());
            if (f.open(QIODevice::WriteOnly))
                f.write(QJsonDocument(stored).toJson());
        }
        // Comes after the file is in place, as the engine takes it up from here on.
        engine.setAppPaths({{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")}});
        view.setConfigEngine(&engine);
        language = std::make_unique<LanguageManager>(nullptr, &engine);
    }

    // The callbacks capture this fixture, so they may be called only while it lives.
    ConfigSetManager::Platform platform()
    {
        ConfigSetManager::Platform p;
        p.enableNotifications = [this] { ++notificationsEnabled; };
        p.restart = [this](const QString &program) { restarts << program; };
        p.information = [this](const QString &title, const QString &text) {
            informations << title + '|' + text;
        };
        return p;
    }

    // Without an argument the recording fake is used. A second call replaces the manager and makes
    // earlier references invalid.
    ConfigSetManager &start(std::shared_ptr<AutoStart> autoStart = nullptr)
    {
        manager = std::make_unique<ConfigSetManager>(
            &view, language.get(), autoStart ? autoStart : fakeAutoStartPointer, &prompts, platform());
        return *manager;
    }

    // Reads the disk and not the engine's memory, so it shows what was really saved. An unreadable
    // file gives an empty object.
    QJsonObject storedObject() const
    {
        QFile f(userFile());
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
};

} // namespace orvane::test
