/*
 * Keeps the user's preferences as texts in the view's ConfigEngine, offers them as typed getters
 * and setters, and opens web pages and the log folder. At construction applyStoredPreferences()
 * fills in missing values through the setters themselves. The setters built on storeText() write
 * and signal only on a change, and the two pop-up setters rely on this to call each other without
 * looping. Without an engine nothing is stored and the getters fall back to defaults.
 */
#include "configsetmanager.h"

#include "app/abouttexts.h"
#include "app/mquickview.h"
#include "app/releasenotes.h"
#include "app/softwareupdate.h"
#include "core/applog.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "platform/os/autostart.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace
{
constexpr int kPromptMs = 3000;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The host is required as well, so "https:" alone is refused, and so is text without a scheme,
// which QUrl reads as a relative path.
bool isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

ConfigSetManager::ConfigSetManager(MQuickView *view, LanguageManager *languageManager,
                                   std::shared_ptr<AutoStart> autoStart, PromptManager *prompts,
                                   const Platform &platform, QObject *parent)
    : QObject(parent), m_view(view), m_prompts(prompts), m_platform(platform),
      m_autoStart(std::move(autoStart)), m_about(new AboutTexts(this)),
      m_releaseNotes(new ReleaseNotes(view, languageManager, this)),
      m_softwareUpdate(new SoftwareUpdate(m_releaseNotes, platform.restart, this))
{
    applyStoredPreferences();
    m_releaseNotes->readMajorUpdateRecord();
    m_softwareUpdate->getRemoteSoftwareVersion();
}

ConfigSetManager::~ConfigSetManager() = default;

ConfigEngine *ConfigSetManager::configEngine() const
{
    // Null without a view, so callers check the result before they use it.
    return m_view ? m_view->configEngine() : nullptr;
}

void ConfigSetManager::applyStoredPreferences()
{
    // An empty text stands for "never stored" in the checks below; a missing engine reads the
    // same.
    const auto stored = [this](const QString &key) {
        ConfigEngine *engine = configEngine();
        return engine ? engine->value(key, true).toString() : QString();
    };

    const QString startUpAuto = stored(QStringLiteral("StartUpAuto"));
    // On a first start this stores "false", and the next call then finds the text matching and
    // does nothing. Any stored text other than "true" counts as off.
    if (startUpAuto.isEmpty())
        setStartUpAuto(false);
    // Changes nothing when the stored text already matches: the entry is not rewritten every start.
    setStartUpAuto(startUpAuto == QLatin1String("true"));
    // Only an entry left by another copy of the program (a build tree before the package) is re-pointed.
    if (startUpAuto == QLatin1String("true"))
        m_autoStart->refresh();
    if (stored(QStringLiteral("PopWindow")).isEmpty())
        setPopWindow(false);
    // The order of these two checks matters. On a fresh profile this one stores OrvanePopup as
    // "true" and, through setWindowsPopup(false), WindowsPopup as "false", so the next check finds
    // a value and leaves it. The second default applies only when WindowsPopup alone is missing,
    // and it then leaves OrvanePopup off.
    if (stored(QStringLiteral("OrvanePopup")).isEmpty())
        setOrvanePopup(true);
    if (stored(QStringLiteral("WindowsPopup")).isEmpty())
        setWindowsPopup(true);
    if (stored(QStringLiteral("MinimizeOnClose")).isEmpty())
        setMinimizeOnClose(true);
    if (stored(QStringLiteral("MinimizeOnStartUp")).isEmpty())
        setMinimizeOnStartUp(false);
    if (stored(QStringLiteral("TrayIconColor")).isEmpty())
        setTrayIconColor(0);
    // A stored choice only goes into the member. Passing it through writeHomepageAdDisplay() would
    // also record the running version at each start while advertisements are off.
    const QString adDisplay = stored(QStringLiteral("HomepageAdDisplay"));
    if (adDisplay.isEmpty())
        writeHomepageAdDisplay(true);
    else
        setHomepageAdDisplay(adDisplay == QLatin1String("true"));
}

// ---- Preferences ----

bool ConfigSetManager::storedFlag(const QString &key) const
{
    ConfigEngine *engine = configEngine();
    // Only the exact text "true" is on; a missing key, "True" or a missing engine all read as off.
    return engine && engine->value(key, true).toString() == QLatin1String("true");
}

// Returns true only when the text was written, which the setters take as their cue to signal; an
// equal text or a missing engine gives false.
bool ConfigSetManager::storeText(const QString &key, const QString &text)
{
    ConfigEngine *engine = configEngine();
    if (!engine || engine->value(key, true) == QJsonValue(text))
        return false;
    engine->setValue(key, text);
    return true;
}

bool ConfigSetManager::startUpAuto() const
{
    return storedFlag(QStringLiteral("StartUpAuto"));
}

bool ConfigSetManager::minimizeOnStartUp() const
{
    return storedFlag(QStringLiteral("MinimizeOnStartUp"));
}

bool ConfigSetManager::minimizeOnClose() const
{
    return storedFlag(QStringLiteral("MinimizeOnClose"));
}

bool ConfigSetManager::popWindow() const
{
    return storedFlag(QStringLiteral("PopWindow"));
}

bool ConfigSetManager::orvanePopup() const
{
    return storedFlag(QStringLiteral("OrvanePopup"));
}

bool ConfigSetManager::windowsPopup() const
{
    return storedFlag(QStringLiteral("WindowsPopup"));
}

int ConfigSetManager::trayIconColor() const
{
    ConfigEngine *engine = configEngine();
    const QString text = engine ? engine->value(QStringLiteral("TrayIconColor"), true).toString() : QString();
    if (text == QLatin1String("1"))
        return 1;
    if (text == QLatin1String("0"))
        return 0;
    // Any other text gives the last number setTrayIconColor() stored in this run: after
    // setTrayIconColor(2) the text is "2", and the 2 comes from here.
    return m_trayIconColorFallback;
}

void ConfigSetManager::setStartUpAuto(bool newStartUpAuto)
{
    const QString key = QStringLiteral("StartUpAuto");
    ConfigEngine *engine = configEngine();
    // Without an engine the autostart entry is left alone too, since the choice could not be
    // stored beside it.
    if (!engine || engine->value(key, true) == QJsonValue(boolText(newStartUpAuto)))
        return;
    // The entry first: the stored choice, and the switch, say what the desktop will do.
    if (!m_autoStart->apply(newStartUpAuto)) {
        if (m_prompts)
            m_prompts->showPrompt(QStringLiteral("error"),
                                  newStartUpAuto
                                      ? tr("Start automatically at boot could not be switched on: "
                                           "the autostart entry cannot be written.")
                                      : tr("Start automatically at boot could not be switched off: "
                                           "the autostart entry cannot be removed."),
                                  kPromptMs);
        // A switch the user moved goes back to what is stored.
        emit isStartUpAuto();
        return;
    }
    engine->setValue(key, boolText(newStartUpAuto));
    emit isStartUpAuto();
}

void ConfigSetManager::setMinimizeOnStartUp(bool newMinimizeOnStartUp)
{
    if (storeText(QStringLiteral("MinimizeOnStartUp"), boolText(newMinimizeOnStartUp)))
        emit minimizeOnStartUpChanged();
}

void ConfigSetManager::setMinimizeOnClose(bool newMinimizeOnClose)
{
    if (storeText(QStringLiteral("MinimizeOnClose"), boolText(newMinimizeOnClose)))
        emit minimizeOnCloseChanged();
}

void ConfigSetManager::setPopWindow(bool newPopWindow)
{
    if (storeText(QStringLiteral("PopWindow"), boolText(newPopWindow)))
        emit popWindowChanged();
}

void ConfigSetManager::setOrvanePopup(bool newOrvanePopup)
{
    // Keeps the two pop-ups opposite: setOrvanePopup(true) stores "true", setWindowsPopup(false)
    // stores "false" and calls back here, where the equal text ends the recursion. Both values are
    // stored before either signal goes out, and windowsPopupChanged comes first.
    if (!storeText(QStringLiteral("OrvanePopup"), boolText(newOrvanePopup)))
        return;
    setWindowsPopup(!newOrvanePopup);
    emit orvanePopupChanged();
}

void ConfigSetManager::setWindowsPopup(bool newWindowsPopup)
{
    if (!storeText(QStringLiteral("WindowsPopup"), boolText(newWindowsPopup)))
        return;
    setOrvanePopup(!newWindowsPopup);
    // Also reached through setOrvanePopup(false), so turning that pop-up off asks for desktop
    // notifications as well.
    if (newWindowsPopup)
        enableWindowsNotifications();
    emit windowsPopupChanged();
}

void ConfigSetManager::setTrayIconColor(int newTrayIconColor)
{
    if (!storeText(QStringLiteral("TrayIconColor"), QString::number(newTrayIconColor)))
        return;
    // Set before the signal, so a slot that reads trayIconColor() gets the new number.
    m_trayIconColorFallback = newTrayIconColor;
    emit trayIconColorChanged();
}

// Changes the value in memory only; writeHomepageAdDisplay() is the one that also stores it.
void ConfigSetManager::setHomepageAdDisplay(bool value)
{
    if (setIfChanged(m_homepageAdDisplay, value))
        emit homepageAdDisplayChanged();
}

void ConfigSetManager::writeHomepageAdDisplay(bool newHomeAdDisplay)
{
    ConfigEngine *engine = configEngine();
    if (engine)
        engine->setValue(QStringLiteral("HomepageAdDisplay"), boolText(newHomeAdDisplay));
    // Done without an engine too; the choice then lasts only for this run.
    setHomepageAdDisplay(newHomeAdDisplay);
    // Advertisements come back after the next update of the application.
    if (!newHomeAdDisplay && engine)
        engine->setValue(QStringLiteral("PreviousRecordedVersion"), QStringLiteral(AppVersion));
}

void ConfigSetManager::enableWindowsNotifications()
{
    // The hook is optional: when it is empty the request is only logged, and the stored choice
    // stands.
    if (m_platform.enableNotifications) {
        m_platform.enableNotifications();
        return;
    }
    qCDebug(lcApp)
        << "ConfigSetManager::enableWindowsNotifications() desktop notifications need no switch here";
}

void ConfigSetManager::openWebsite(const QString &url)
{
    // Links come from the services too: only web pages are handed to the desktop.
    const QUrl link(url, QUrl::TolerantMode);
    if (!isWebLink(link)) {
        qCInfo(lcApp).noquote() << "ConfigSetManager::openWebsite() not a web link, not opened:" << url;
        return;
    }
    QDesktopServices::openUrl(link);
}

void ConfigSetManager::openLog()
{
    const QString folder = ConfigEngine::appConfigPath() + QStringLiteral("/log");
    // The folder is checked first, so the desktop is not asked for a missing one. A missing folder
    // and a failed open both lead to the notice below.
    if (QFileInfo(folder).isDir() && QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return;
    const QString title = QStringLiteral("信息");
    const QString text = QStringLiteral("错误日志不存在.");
    if (m_platform.information) {
        m_platform.information(title, text);
    } else {
        // open(), not exec(): the window's loop goes on while the box shows.
        auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
        // The box has no parent and outlives this call, so it has to delete itself when it is
        // closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}
