#include "configsetmanager.h"

#include "platform/os/atomicfile.h"

#include "app/mquickview.h"
#include "core/applog.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/languagemanager.h"
#include "core/serviceurls.h"
#include "core/updatemanager.h"
#include "core/version.h"
#include "platform/os/autostart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>

namespace
{
const QString chineseName = QStringLiteral("中文(简体)");
const QString japaneseName = QStringLiteral("日本語");

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString bulleted(QString text)
{
    return QStringLiteral("• ") + text.replace(QLatin1Char('\n'), QStringLiteral("\n• "));
}

bool isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

ConfigSetManager::ConfigSetManager(MQuickView *view, LanguageManager *languageManager,
                                   std::shared_ptr<AutoStart> autoStart, const Platform &platform,
                                   QObject *parent)
    : QObject(parent), m_view(view), m_languageManager(languageManager), m_platform(platform),
      m_autoStart(std::move(autoStart))
{
    m_updateManager = new UpdateManager();
    connect(m_updateManager, &UpdateManager::downloadFinished, this,
            &ConfigSetManager::onDownloadRemoteLatestUpdateLog);
    connect(m_updateManager, &UpdateManager::downloadFinished, this,
            &ConfigSetManager::onDownloadRemoteUpdateLog);
    connect(m_updateManager, &UpdateManager::downloadFinished, this, &ConfigSetManager::onDownloadVersion);
    m_maintenanceToolName = QStringLiteral("ORVANEMaintenanceTool");
    refreshUpdateTool();

    applyStoredPreferences();

    setUpdated(false);
    setWelcomePageVisible(false);
    readMajorUpdateRecord();
    getRemoteSoftwareVersion();

    setNetBarSeries(QStringLiteral(AppEdition) == QLatin1String("Zizivivaz"));
    fillAboutTexts();
}

ConfigSetManager::~ConfigSetManager()
{
    delete m_updateManager;
}

ConfigEngine *ConfigSetManager::configEngine() const
{
    return m_view ? m_view->configEngine() : nullptr;
}

void ConfigSetManager::applyStoredPreferences()
{
    const auto stored = [this](const QString &key) {
        ConfigEngine *engine = configEngine();
        return engine ? engine->value(key, true).toString() : QString();
    };

    const QString startUpAuto = stored(QStringLiteral("StartUpAuto"));
    if (startUpAuto.isEmpty())
        setStartUpAuto(false);
    // Changes nothing when the stored text already matches: the entry is not rewritten every start.
    setStartUpAuto(startUpAuto == QLatin1String("true"));
    // Only an entry left by another copy of the program (a build tree before the package) is re-pointed.
    if (startUpAuto == QLatin1String("true"))
        m_autoStart->refresh();
    if (stored(QStringLiteral("PopWindow")).isEmpty())
        setPopWindow(false);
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
    const QString adDisplay = stored(QStringLiteral("HomepageAdDisplay"));
    if (adDisplay.isEmpty())
        writeHomepageAdDisplay(true);
    else
        setHomepageAdDisplay(adDisplay == QLatin1String("true"));
}

void ConfigSetManager::fillAboutTexts()
{
    const bool general = QStringLiteral(AppEdition) == QLatin1String("General");
    // The pages translate these texts in the context "ConfigSetManager".
    if (!general) {
        setTranslateText(QT_TRANSLATE_NOOP("ConfigSetManager",
                                           "These translations were just completed by the Tolvo community."));
        setContractText(QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ConfigSetManager",
            "If you have any suggestions or questions about hardware products and driver software, you can "
            "contact us; we will continue to optimize and make tolvo’s user experience more "
            "user-friendly.")));
        setBilibiliUrl(QStringLiteral(AppTolvoBilibiliUrl));
        setRedUrl(QStringLiteral(AppTolvoRedUrl));
        setDyUrl(QStringLiteral(AppTolvoDyUrl));
        setWxPicText(QT_TRANSLATE_NOOP(
            "ConfigSetManager",
            "Scan the official WeChat account of tolvo to update tolvo brand news from time to time!"));
        setCopyRightText(QString::fromUtf8(AppTolvoCopyright));
        setCopyRightClickText(QT_TRANSLATE_NOOP("ConfigSetManager", "Open source license"));
        setCopyRightUrl(QStringLiteral(AppLicenceUrl));
        setWebsiteText(QT_TRANSLATE_NOOP("ConfigSetManager", "tolvo official website"));
        setWebsiteUrl(QStringLiteral(AppTolvoWebsiteUrl));
        setWeChatCode(QStringLiteral("qrc:/Image/TitleView/qRcode_tolvo_image.png"));
        setWeChatCodeDark(QString());
        setShowContactUs(false);
        setTrayIconColorShow(true);
        return;
    }

    setTranslateText(QT_TRANSLATE_NOOP("ConfigSetManager",
                                       "These translations were just completed by the Isvel community"));
    setContractText(QString::fromUtf8(QT_TRANSLATE_NOOP(
        "ConfigSetManager",
        "If you have any suggestions or questions about hardware products and driver software, you can "
        "contact "
        "us; we will continue to optimize and make isvel’s user experience more user-friendly.")));
    setBilibiliUrl(QStringLiteral(AppIsvelBilibiliUrl));
    setRedUrl(QStringLiteral(AppIsvelRedUrl));
    setDyUrl(QStringLiteral(AppIsvelDyUrl));
    setWxPicText(QT_TRANSLATE_NOOP(
        "ConfigSetManager",
        "Scan the official WeChat account of isvel to update isvel brand news from time to time!"));
    setCopyRightText(QString::fromUtf8(AppIsvelCopyright));
    setCopyRightClickText(QT_TRANSLATE_NOOP("ConfigSetManager", "Open source license"));
    setCopyRightUrl(QStringLiteral(AppLicenceUrl));
    setWebsiteText(QT_TRANSLATE_NOOP("ConfigSetManager", "isvel official website"));
    setWebsiteUrl(QStringLiteral(AppIsvelWebsiteUrl));
    setWeChatCode(QStringLiteral("qrc:/Image/TitleView/qRcode_image.png"));
    setWeChatCodeDark(QStringLiteral("qrc:/Image/TitleView/qRcode_image_dark.svg"));
    setShowContactUs(true);
    setTrayIconColorShow(false);

    if (QStringLiteral(AppRegion) == QLatin1String("1")) {
        setTranslateText(QT_TRANSLATE_NOOP("ConfigSetManager",
                                           "These translations were just completed by the Tolvo community."));
        setCopyRightText(QString::fromUtf8(AppTolvoCopyright));
        setWebsiteText(QT_TRANSLATE_NOOP("ConfigSetManager", "tolvo official website"));
        setWebsiteUrl(QStringLiteral(AppTolvoWebsiteUrl));
        setShowContactUs(false);
    }
}

void ConfigSetManager::setText(QString &member, const QString &value, void (ConfigSetManager::*changed)())
{
    if (member == value)
        return;
    member = value;
    emit(this->*changed)();
}

void ConfigSetManager::setFlag(bool &member, bool value, void (ConfigSetManager::*changed)())
{
    if (member == value)
        return;
    member = value;
    emit(this->*changed)();
}

// ---- Preferences ----

bool ConfigSetManager::storedFlag(const QString &key) const
{
    ConfigEngine *engine = configEngine();
    return engine && engine->value(key, true).toString() == QLatin1String("true");
}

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
    return m_trayIconColorFallback;
}

void ConfigSetManager::setStartUpAuto(bool newStartUpAuto)
{
    if (!storeText(QStringLiteral("StartUpAuto"), boolText(newStartUpAuto)))
        return;
    m_autoStart->apply(newStartUpAuto);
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
    if (newWindowsPopup)
        enableWindowsNotifications();
    emit windowsPopupChanged();
}

void ConfigSetManager::setTrayIconColor(int newTrayIconColor)
{
    if (!storeText(QStringLiteral("TrayIconColor"), QString::number(newTrayIconColor)))
        return;
    m_trayIconColorFallback = newTrayIconColor;
    emit trayIconColorChanged();
}

void ConfigSetManager::setHomepageAdDisplay(bool value)
{
    setFlag(m_homepageAdDisplay, value, &ConfigSetManager::homepageAdDisplayChanged);
}

void ConfigSetManager::writeHomepageAdDisplay(bool newHomeAdDisplay)
{
    ConfigEngine *engine = configEngine();
    if (engine)
        engine->setValue(QStringLiteral("HomepageAdDisplay"), boolText(newHomeAdDisplay));
    setHomepageAdDisplay(newHomeAdDisplay);
    // Advertisements come back after the next update of the application.
    if (!newHomeAdDisplay && engine)
        engine->setValue(QStringLiteral("PreviousRecordedVersion"), QStringLiteral(AppVersion));
}

void ConfigSetManager::enableWindowsNotifications()
{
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
    if (QFileInfo(folder).isDir() && QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return;
    const QString title = QStringLiteral("信息");
    const QString text = QStringLiteral("错误日志不存在.");
    if (m_platform.information)
        m_platform.information(title, text);
    else
        QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

// ---- Self-update ----

QString ConfigSetManager::softwareFolder()
{
    return ConfigEngine::appDataPath() + QStringLiteral("/software");
}

QString ConfigSetManager::maintenanceToolPath() const
{
#ifdef Q_OS_WIN
    return ConfigEngine::appDirPath() + QLatin1Char('/') + m_maintenanceToolName + QStringLiteral(".exe");
#else
    return ConfigEngine::appDirPath() + QLatin1Char('/') + m_maintenanceToolName;
#endif
}

QString ConfigSetManager::softwareBase() const
{
    return ServiceUrls::base(ServiceUrls::Service::Software);
}

QString ConfigSetManager::languageName() const
{
    return m_languageManager ? m_languageManager->optLanguageName() : QString();
}

bool ConfigSetManager::prepareDownloadTarget(const QString &file)
{
    m_downloadTarget = file;
    if (QFile::exists(file)) {
        if (!QFile::remove(file)) {
            qCDebug(lcApp).noquote() << "Failed to remove" + file;
            return false;
        }
    } else {
        QDir().mkpath(QFileInfo(file).absolutePath());
    }
    return true;
}

void ConfigSetManager::getRemoteSoftwareVersion()
{
    const QString base = softwareBase();
    if (base.isEmpty()) {
        qCInfo(lcApp).noquote() << "ConfigSetManager::getRemoteSoftwareVersion() service unavailable (" +
                                       QLatin1String(
                                           ServiceUrls::variableName(ServiceUrls::Service::Software)) +
                                       " not set)";
        return;
    }
    if (!prepareDownloadTarget(softwareFolder() + QStringLiteral("/version.json")))
        return;
    m_downloadKind = Version;
    m_updateManager->downloadFile(base + QStringLiteral("version.json"), m_downloadTarget);
}

void ConfigSetManager::onDownloadVersion(bool state)
{
    if (m_downloadKind != Version || !state)
        return;
    const QJsonObject file = Engine::readJson(m_downloadTarget).object();
    const QString version = file.value(QStringLiteral("Version")).toString();
    const QString isPush = file.value(QStringLiteral("IsPush")).toString();
    setUpdated(isPush == QLatin1String("1") && isNewerVersion(version));
}

bool ConfigSetManager::isNewerVersion(const QString &remote) const
{
    return isNewerVersion(remote, QStringLiteral(AppVersion));
}

bool ConfigSetManager::isNewerVersion(const QString &remote, const QString &current)
{
    return Version::isNewer(remote, current);
}

void ConfigSetManager::getRemoteDriverUpdateLog(bool onlyLatest)
{
    const QString base = softwareBase();
    if (base.isEmpty()) {
        qCInfo(lcApp).noquote() << "ConfigSetManager::getRemoteDriverUpdateLog() service unavailable (" +
                                       QLatin1String(
                                           ServiceUrls::variableName(ServiceUrls::Service::Software)) +
                                       " not set)";
        return;
    }
    if (!prepareDownloadTarget(softwareFolder() + QStringLiteral("/software_update_log.json")))
        return;
    m_downloadKind = onlyLatest ? LatestUpdateLog : UpdateLog;
    m_updateManager->downloadFile(base + QStringLiteral("software_update_log.json?key=") +
                                      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")),
                                  m_downloadTarget);
}

QString ConfigSetManager::describe(const QJsonObject &entry, const QString &suffix) const
{
    const QString language = languageName();
    if (language == chineseName)
        return entry.value(QStringLiteral("DescriptionZh") + suffix).toString();
    // An absent Japanese text falls back to English; an empty one does not.
    if (language == japaneseName && entry.contains(QStringLiteral("DescriptionJa") + suffix))
        return entry.value(QStringLiteral("DescriptionJa") + suffix).toString();
    return entry.value(QStringLiteral("DescriptionEn") + suffix).toString();
}

void ConfigSetManager::onDownloadRemoteLatestUpdateLog(bool state)
{
    if (m_downloadKind != LatestUpdateLog || !state)
        return;
    const QJsonArray packages =
        Engine::readJson(m_downloadTarget).object().value(QStringLiteral("Package")).toArray();
    QJsonObject entry;
    if (!packages.isEmpty()) {
        entry = packages.first().toObject();
        setSoftwareVersion(entry.value(QStringLiteral("Version")).toString());
        setLatestUpdateLog(bulleted(describe(entry, QString())));
    }
    // Notes fetched again for the same version keep the welcome page from showing twice.
    const QJsonObject previous =
        Engine::readJson(softwareFolder() + QStringLiteral("/major_updates_log.json"))
            .object()
            .value(QStringLiteral("Package"))
            .toArray()
            .at(0)
            .toObject();
    const bool shown = !packages.isEmpty() &&
                       previous.value(QStringLiteral("Version")) == entry.value(QStringLiteral("Version")) &&
                       previous.value(QStringLiteral("Displayed")).toBool();
    entry.insert(QStringLiteral("Displayed"), shown);
    if (!writeMajorUpdateRecord(QJsonObject{{QStringLiteral("Package"), QJsonArray{entry}}}))
        qCDebug(lcApp)
            << "[Error]ConfigSetManager::onDownloadRemoteLatestUpdateLog(): Failed to open target file.";
}

QString ConfigSetManager::releaseNoteFragment(const QJsonObject &entry) const
{
    // Server texts are escaped before they meet the markup.
    const auto text = [&entry](const QString &key) { return entry.value(key).toString().toHtmlEscaped(); };
    const QString language = languageName();
    const QString head = tr("（") + text(QStringLiteral("Date")) + tr("）") + QStringLiteral("\n\n");

    QString body;
    if (language == chineseName ||
        (language == japaneseName && entry.contains(QStringLiteral("DescriptionJa")))) {
        body = QStringLiteral("<span style='color: #9A9EA6 ;'>") +
               bulleted(describe(entry, QString()).toHtmlEscaped()) + QStringLiteral("\n\n </span>");
    } else {
        body = bulleted(text(QStringLiteral("DescriptionEn"))) + QStringLiteral("\n\n");
    }

    bool ok = false;
    double scale = m_view ? m_view->property("scale").toDouble(&ok) : 1.0;
    if (!ok)
        scale = 1.0;
    const QString size = QString::number(14.0 * scale, 'g', 6);
    QString fragment = QStringLiteral("<span style=\"font-size: ") + size + QStringLiteral("px;\">") +
                       text(QStringLiteral("Version")) + head + QStringLiteral("</span>") + body;
    return fragment.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

void ConfigSetManager::onDownloadRemoteUpdateLog(bool state)
{
    if (m_downloadKind != UpdateLog || !state)
        return;
    const QJsonArray packages =
        Engine::readJson(m_downloadTarget).object().value(QStringLiteral("Package")).toArray();
    for (const QJsonValue &entry : packages)
        emit driverUpdateLogAppended(releaseNoteFragment(entry.toObject()));
}

void ConfigSetManager::openDriverUpdateLogPopup()
{
    emit driverUpdateLogCleared();
    getRemoteDriverUpdateLog(false);
    emit driverUpdateLogPopupOpened();
}

bool ConfigSetManager::refreshUpdateTool()
{
    const QFileInfo tool(maintenanceToolPath());
    const bool available = tool.isFile() && tool.isExecutable();
    if (available != m_updateToolAvailable) {
        m_updateToolAvailable = available;
        emit updateToolAvailableChanged();
    }
    return available;
}

void ConfigSetManager::reportUpdateFailure(UpdateFailure failure)
{
    if (m_updateFailure != failure) {
        m_updateFailure = failure;
        emit updateFailureChanged();
    }
    emit failUpdate();
}

void ConfigSetManager::checkForUpdates()
{
    if (!refreshUpdateTool()) {
        qCInfo(lcApp).noquote() << "ConfigSetManager::checkForUpdates() no maintenance tool at"
                                << maintenanceToolPath();
        reportUpdateFailure(UpdateToolMissing);
        return;
    }
    QProcess process;
    process.start(maintenanceToolPath(), {QStringLiteral("--checkupdates")}, QIODevice::ReadWrite);
    if (!process.waitForFinished(30000)) {
        qCInfo(lcApp).noquote() << "ConfigSetManager::checkForUpdates() the maintenance tool did not answer:"
                                << process.errorString();
        reportUpdateFailure(process.error() == QProcess::FailedToStart ? UpdateToolMissing
                                                                       : UpdateToolSilent);
        return;
    }
    const QByteArray output = process.readAllStandardOutput();
    // A tool that could not reach its repository knows nothing about updates.
    if (output.contains("Network error") || output.contains("Cannot retrieve remote tree")) {
        qCInfo(lcApp).noquote() << "ConfigSetManager::checkForUpdates() the maintenance tool failed:"
                                << output.trimmed();
        reportUpdateFailure(UpdateServerUnreachable);
        return;
    }
    if (output.contains("no updates available")) {
        emit noVersion();
        return;
    }

    QString version;
    QXmlStreamReader reader(output);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        if (reader.isStartElement() && reader.name() == QLatin1String("update")) {
            version = reader.attributes().value(QStringLiteral("version")).toString();
            break;
        }
    }
    if (version.isEmpty()) {
        setUpdated(false);
        emit noVersion();
        return;
    }
    getRemoteDriverUpdateLog(true);
    setUpdated(true);
    emit lowVersion();
}

void ConfigSetManager::performUpdate()
{
    if (!refreshUpdateTool()) {
        qCInfo(lcApp).noquote() << "ConfigSetManager::performUpdate() no maintenance tool at"
                                << maintenanceToolPath();
        reportUpdateFailure(UpdateNotStarted);
        return;
    }
    auto *process = new QProcess(this);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process](int exitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                if (exitCode != 0 || status != QProcess::NormalExit) {
                    qCInfo(lcApp).noquote() << "ConfigSetManager::performUpdate() the maintenance tool ended"
                                            << "with code" << exitCode << "status" << status;
                    reportUpdateFailure(UpdateNotFinished);
                    return;
                }
                const QString program = QCoreApplication::applicationFilePath();
                if (m_platform.restart)
                    m_platform.restart(program);
                else
                    QProcess::startDetached(program, {});
                QCoreApplication::quit();
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCInfo(lcApp).noquote() << "ConfigSetManager::performUpdate() cannot start the maintenance tool:"
                                << process->errorString();
        process->deleteLater();
        reportUpdateFailure(UpdateNotStarted);
    });
    process->start(maintenanceToolPath(), {QStringLiteral("--updater")}, QIODevice::ReadWrite);
}

void ConfigSetManager::softwareUpdates()
{
    performUpdate();
}

void ConfigSetManager::readMajorUpdateRecord()
{
    const QJsonArray packages = Engine::readJson(softwareFolder() + QStringLiteral("/major_updates_log.json"))
                                    .object()
                                    .value(QStringLiteral("Package"))
                                    .toArray();
    if (QStringLiteral(AppVersion) == QLatin1String("1.1.0") && packages.isEmpty())
        getRemoteDriverUpdateLog(true);
    if (packages.isEmpty())
        return;
    const QJsonObject entry = packages.first().toObject();
    setSoftwareVersion(entry.value(QStringLiteral("Version")).toString().remove(QLatin1Char('V')));
    setDate(entry.value(QStringLiteral("Date")).toString().replace(QLatin1Char('-'), QLatin1Char('/')));
    setWelcomePageContent1(bulleted(describe(entry, QStringLiteral("_1"))));
    setWelcomePageContent2(bulleted(describe(entry, QStringLiteral("_2"))));
    setWelcomePageContent3(bulleted(describe(entry, QStringLiteral("_3"))));
    if (welcomePageOwed(entry))
        setWelcomePageVisible(true);
}

bool ConfigSetManager::welcomePageOwed(const QJsonObject &entry) const
{
    if (!entry.value(QStringLiteral("MajorUpdatesIncluded")).toBool() ||
        entry.value(QStringLiteral("Displayed")) != QJsonValue(false))
        return false;
    // The notes of a version not yet installed (fetched by an update check) welcome nobody yet.
    const QString version = entry.value(QStringLiteral("Version")).toString().remove(QLatin1Char('V'));
    const QString running = QStringLiteral(AppVersion);
    return !version.isEmpty() && !isNewerVersion(version, running) && !isNewerVersion(running, version);
}

void ConfigSetManager::setDisplayed()
{
    QJsonObject record =
        Engine::readJson(softwareFolder() + QStringLiteral("/major_updates_log.json")).object();
    QJsonArray packages = record.value(QStringLiteral("Package")).toArray();
    if (!packages.isEmpty()) {
        QJsonObject entry = packages.first().toObject();
        entry.insert(QStringLiteral("Displayed"), true);
        packages.replace(0, entry);
        record.insert(QStringLiteral("Package"), packages);
    }
    if (!writeMajorUpdateRecord(record))
        qCDebug(lcApp) << "[Error]ConfigSetManager::setDisplayed(): Failed to open target file.";
}

bool ConfigSetManager::writeMajorUpdateRecord(const QJsonObject &record)
{
    const QString path = softwareFolder() + QStringLiteral("/major_updates_log.json");
    QDir().mkpath(softwareFolder());
    AtomicFile::Error error;
    if (AtomicFile::write(path, QJsonDocument(record).toJson(QJsonDocument::Indented), &error))
        return true;
    qCCritical(lcApp).noquote() << "ConfigSetManager: cannot write" << path << "-" << error.text;
    return false;
}
