#pragma once
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class AutoStart;
class ConfigEngine;
class LanguageManager;
class MQuickView;
class QProcess;
class UpdateManager;

// The application's own preferences (config_set_HL), the About texts, and the self-update with
// its release notes.
class ConfigSetManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool startUpAuto READ startUpAuto WRITE setStartUpAuto NOTIFY isStartUpAuto)
    Q_PROPERTY(bool minimizeOnStartUp READ minimizeOnStartUp WRITE setMinimizeOnStartUp NOTIFY
                   minimizeOnStartUpChanged)
    Q_PROPERTY(
        bool minimizeOnClose READ minimizeOnClose WRITE setMinimizeOnClose NOTIFY minimizeOnCloseChanged)
    Q_PROPERTY(bool popWindow READ popWindow WRITE setPopWindow NOTIFY popWindowChanged)
    Q_PROPERTY(bool orvanePopup READ orvanePopup WRITE setOrvanePopup NOTIFY orvanePopupChanged)
    Q_PROPERTY(bool windowsPopup READ windowsPopup WRITE setWindowsPopup NOTIFY windowsPopupChanged)
    Q_PROPERTY(int trayIconColor READ trayIconColor WRITE setTrayIconColor NOTIFY trayIconColorChanged)
    Q_PROPERTY(bool homepageAdDisplay READ homepageAdDisplay WRITE setHomepageAdDisplay NOTIFY
                   homepageAdDisplayChanged)

    Q_PROPERTY(QString contractText READ contractText WRITE setContractText NOTIFY contractTextChanged)
    Q_PROPERTY(QString redUrl READ redUrl WRITE setRedUrl NOTIFY redUrlChanged)
    Q_PROPERTY(QString dyUrl READ dyUrl WRITE setDyUrl NOTIFY dyUrlChanged)
    Q_PROPERTY(QString wxPicText READ wxPicText WRITE setWxPicText NOTIFY wxPicTextChanged)
    Q_PROPERTY(QString copyRightText READ copyRightText WRITE setCopyRightText NOTIFY copyRightTextChanged)
    Q_PROPERTY(QString websiteText READ websiteText WRITE setWebsiteText NOTIFY websiteTextChanged)
    Q_PROPERTY(QString websiteUrl READ websiteUrl WRITE setWebsiteUrl NOTIFY websiteUrlChanged)
    Q_PROPERTY(QString bilibiliUrl READ bilibiliUrl WRITE setBilibiliUrl NOTIFY bilibiliUrlChanged)
    Q_PROPERTY(QString copyRightClickText READ copyRightClickText WRITE setCopyRightClickText NOTIFY
                   copyRightClickTextChanged)
    Q_PROPERTY(QString copyRightUrl READ copyRightUrl WRITE setCopyRightUrl NOTIFY copyRightUrlChanged)
    Q_PROPERTY(QString weChatCode READ weChatCode WRITE setWeChatCode NOTIFY weChatCodeChanged)
    Q_PROPERTY(QString translateText READ translateText WRITE setTranslateText NOTIFY translateTextChanged)
    Q_PROPERTY(
        QString weChatCodeDark READ weChatCodeDark WRITE setWeChatCodeDark NOTIFY weChatCodeDarkChanged)
    Q_PROPERTY(bool showContactUs READ showContactUs WRITE setShowContactUs NOTIFY showContactUsChanged)
    Q_PROPERTY(bool netBarSeries READ netBarSeries WRITE setNetBarSeries NOTIFY netBarSeriesChanged)
    Q_PROPERTY(bool trayIconColorShow READ trayIconColorShow WRITE setTrayIconColorShow NOTIFY
                   trayIconColorShowChanged)

    Q_PROPERTY(bool updated READ updated WRITE setUpdated NOTIFY updatedChanged)
    Q_PROPERTY(
        QString softwareVersion READ softwareVersion WRITE setSoftwareVersion NOTIFY softwareVersionChanged)
    Q_PROPERTY(
        QString latestUpdateLog READ latestUpdateLog WRITE setLatestUpdateLog NOTIFY latestUpdateLogChanged)
    Q_PROPERTY(bool welcomePageVisible READ welcomePageVisible WRITE setWelcomePageVisible NOTIFY
                   welcomePageVisibleChanged)
    Q_PROPERTY(QString welcomePageContent1 READ welcomePageContent1 WRITE setWelcomePageContent1 NOTIFY
                   welcomePageContent1Changed)
    Q_PROPERTY(QString welcomePageContent2 READ welcomePageContent2 WRITE setWelcomePageContent2 NOTIFY
                   welcomePageContent2Changed)
    Q_PROPERTY(QString welcomePageContent3 READ welcomePageContent3 WRITE setWelcomePageContent3 NOTIFY
                   welcomePageContent3Changed)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(bool updateToolAvailable READ updateToolAvailable NOTIFY updateToolAvailableChanged)
    Q_PROPERTY(int updateFailure READ updateFailure NOTIFY updateFailureChanged)

public:
    // What the desktop does for this class; tests replace each part. Empty members take the
    // platform's own behaviour.
    struct Platform {
        std::function<void()> enableNotifications;           // null: nothing to switch on here
        std::function<void(const QString &program)> restart; // null: a detached process
        std::function<void(const QString &title, const QString &text)> information; // null: a message box
    };

    // Why the last update check or update failed; the pages word it.
    enum UpdateFailure {
        NoUpdateFailure = 0,
        UpdateToolMissing = 1,       // the check found no maintenance tool to run
        UpdateToolSilent = 2,        // the tool did not answer in time
        UpdateServerUnreachable = 3, // the tool could not reach its repository
        UpdateNotStarted = 4,        // "Update now" found no tool to start
        UpdateNotFinished = 5,       // the tool ended the update with an error
    };
    Q_ENUM(UpdateFailure)

    // autoStart applies the start-at-log-on switch.
    ConfigSetManager(MQuickView *view, LanguageManager *languageManager, std::shared_ptr<AutoStart> autoStart,
                     const Platform &platform = Platform(), QObject *parent = nullptr);
    ~ConfigSetManager() override;

    bool startUpAuto() const;
    bool minimizeOnStartUp() const;
    bool minimizeOnClose() const;
    bool popWindow() const;
    bool orvanePopup() const;
    bool windowsPopup() const;
    int trayIconColor() const;
    bool homepageAdDisplay() const { return m_homepageAdDisplay; }
    void setHomepageAdDisplay(bool value);

    Q_INVOKABLE void setStartUpAuto(bool newStartUpAuto);
    Q_INVOKABLE void setMinimizeOnStartUp(bool newMinimizeOnStartUp);
    void setMinimizeOnClose(bool newMinimizeOnClose);
    Q_INVOKABLE void setTrayIconColor(int newTrayIconColor);
    Q_INVOKABLE void setPopWindow(bool newPopWindow);
    Q_INVOKABLE void setOrvanePopup(bool newOrvanePopup);
    Q_INVOKABLE void setWindowsPopup(bool newWindowsPopup);
    Q_INVOKABLE void writeHomepageAdDisplay(bool newHomeAdDisplay);
    Q_INVOKABLE void enableWindowsNotifications();
    Q_INVOKABLE void openWebsite(const QString &url);
    Q_INVOKABLE void openLog();

    QString contractText() const { return m_contractText; }
    void setContractText(const QString &v)
    {
        setText(m_contractText, v, &ConfigSetManager::contractTextChanged);
    }
    QString redUrl() const { return m_redUrl; }
    void setRedUrl(const QString &v) { setText(m_redUrl, v, &ConfigSetManager::redUrlChanged); }
    QString dyUrl() const { return m_dyUrl; }
    void setDyUrl(const QString &v) { setText(m_dyUrl, v, &ConfigSetManager::dyUrlChanged); }
    QString wxPicText() const { return m_wxPicText; }
    void setWxPicText(const QString &v) { setText(m_wxPicText, v, &ConfigSetManager::wxPicTextChanged); }
    QString copyRightText() const { return m_copyRightText; }
    void setCopyRightText(const QString &v)
    {
        setText(m_copyRightText, v, &ConfigSetManager::copyRightTextChanged);
    }
    QString websiteText() const { return m_websiteText; }
    void setWebsiteText(const QString &v)
    {
        setText(m_websiteText, v, &ConfigSetManager::websiteTextChanged);
    }
    QString websiteUrl() const { return m_websiteUrl; }
    void setWebsiteUrl(const QString &v) { setText(m_websiteUrl, v, &ConfigSetManager::websiteUrlChanged); }
    QString bilibiliUrl() const { return m_bilibiliUrl; }
    void setBilibiliUrl(const QString &v)
    {
        setText(m_bilibiliUrl, v, &ConfigSetManager::bilibiliUrlChanged);
    }
    QString copyRightClickText() const { return m_copyRightClickText; }
    void setCopyRightClickText(const QString &v)
    {
        setText(m_copyRightClickText, v, &ConfigSetManager::copyRightClickTextChanged);
    }
    QString copyRightUrl() const { return m_copyRightUrl; }
    void setCopyRightUrl(const QString &v)
    {
        setText(m_copyRightUrl, v, &ConfigSetManager::copyRightUrlChanged);
    }
    QString weChatCode() const { return m_weChatCode; }
    void setWeChatCode(const QString &v) { setText(m_weChatCode, v, &ConfigSetManager::weChatCodeChanged); }
    QString translateText() const { return m_translateText; }
    void setTranslateText(const QString &v)
    {
        setText(m_translateText, v, &ConfigSetManager::translateTextChanged);
    }
    QString weChatCodeDark() const { return m_weChatCodeDark; }
    void setWeChatCodeDark(const QString &v)
    {
        setText(m_weChatCodeDark, v, &ConfigSetManager::weChatCodeDarkChanged);
    }
    bool showContactUs() const { return m_showContactUs; }
    void setShowContactUs(bool v) { setFlag(m_showContactUs, v, &ConfigSetManager::showContactUsChanged); }
    bool netBarSeries() const { return m_netBarSeries; }
    void setNetBarSeries(bool v) { setFlag(m_netBarSeries, v, &ConfigSetManager::netBarSeriesChanged); }
    bool trayIconColorShow() const { return m_trayIconColorShow; }
    void setTrayIconColorShow(bool v)
    {
        setFlag(m_trayIconColorShow, v, &ConfigSetManager::trayIconColorShowChanged);
    }

    bool updated() const { return m_updated; }
    void setUpdated(bool v) { setFlag(m_updated, v, &ConfigSetManager::updatedChanged); }
    QString softwareVersion() const { return m_softwareVersion; }
    void setSoftwareVersion(const QString &v)
    {
        setText(m_softwareVersion, v, &ConfigSetManager::softwareVersionChanged);
    }
    QString latestUpdateLog() const { return m_latestUpdateLog; }
    void setLatestUpdateLog(const QString &v)
    {
        setText(m_latestUpdateLog, v, &ConfigSetManager::latestUpdateLogChanged);
    }
    bool welcomePageVisible() const { return m_welcomePageVisible; }
    void setWelcomePageVisible(bool v)
    {
        setFlag(m_welcomePageVisible, v, &ConfigSetManager::welcomePageVisibleChanged);
    }
    QString welcomePageContent1() const { return m_welcomePageContent1; }
    void setWelcomePageContent1(const QString &v)
    {
        setText(m_welcomePageContent1, v, &ConfigSetManager::welcomePageContent1Changed);
    }
    QString welcomePageContent2() const { return m_welcomePageContent2; }
    void setWelcomePageContent2(const QString &v)
    {
        setText(m_welcomePageContent2, v, &ConfigSetManager::welcomePageContent2Changed);
    }
    QString welcomePageContent3() const { return m_welcomePageContent3; }
    void setWelcomePageContent3(const QString &v)
    {
        setText(m_welcomePageContent3, v, &ConfigSetManager::welcomePageContent3Changed);
    }
    QString date() const { return m_date; }
    void setDate(const QString &v) { setText(m_date, v, &ConfigSetManager::dateChanged); }

    // Self-update.
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void performUpdate();
    Q_INVOKABLE void softwareUpdates();
    Q_INVOKABLE void getRemoteDriverUpdateLog(bool onlyLatest = true);
    Q_INVOKABLE void openDriverUpdateLogPopup();
    Q_INVOKABLE void setDisplayed();

    void getRemoteSoftwareVersion();
    void readMajorUpdateRecord();
    bool isNewerVersion(const QString &remote) const;
    // Numbers joined by "."; a missing or non-numeric part counts 0; false when either is empty.
    static bool isNewerVersion(const QString &remote, const QString &current);

    // The maintenance tool that checks for and installs updates, beside the executable.
    QString maintenanceToolPath() const;
    // Whether that tool is there to run (installations made by a package manager have none).
    bool updateToolAvailable() const { return m_updateToolAvailable; }
    int updateFailure() const { return m_updateFailure; }
    static QString softwareFolder();

signals:
    void isStartUpAuto();
    void minimizeOnStartUpChanged();
    void minimizeOnCloseChanged();
    void popWindowChanged();
    void orvanePopupChanged();
    void windowsPopupChanged();
    void trayIconColorChanged();
    void homepageAdDisplayChanged();

    void contractTextChanged();
    void redUrlChanged();
    void dyUrlChanged();
    void wxPicTextChanged();
    void copyRightTextChanged();
    void websiteTextChanged();
    void websiteUrlChanged();
    void bilibiliUrlChanged();
    void copyRightClickTextChanged();
    void copyRightUrlChanged();
    void weChatCodeChanged();
    void translateTextChanged();
    void weChatCodeDarkChanged();
    void showContactUsChanged();
    void netBarSeriesChanged();
    void trayIconColorShowChanged();

    void updatedChanged();
    void softwareVersionChanged();
    void latestUpdateLogChanged();
    void welcomePageVisibleChanged();
    void welcomePageContent1Changed();
    void welcomePageContent2Changed();
    void welcomePageContent3Changed();
    void dateChanged();
    void updateToolAvailableChanged();
    void updateFailureChanged();

    void hide();
    void noVersion();
    void lowVersion();
    void failUpdate();
    void driverUpdateLogCleared();
    void driverUpdateLogAppended(QString str);
    void driverUpdateLogPopupOpened();

public slots:
    void onDownloadRemoteLatestUpdateLog(bool state);
    void onDownloadRemoteUpdateLog(bool state);
    void onDownloadVersion(bool state);

private:
    enum DownloadKind { NoDownload = 0, LatestUpdateLog = 1, UpdateLog = 2, Version = 3 };

    ConfigEngine *configEngine() const;
    bool storedFlag(const QString &key) const;
    // Writes key = text unless it already holds it; answers whether it wrote.
    bool storeText(const QString &key, const QString &text);
    void setText(QString &member, const QString &value, void (ConfigSetManager::*changed)());
    void setFlag(bool &member, bool value, void (ConfigSetManager::*changed)());
    void applyStoredPreferences();
    void fillAboutTexts();

    bool prepareDownloadTarget(const QString &file);
    QString softwareBase() const;
    QString languageName() const;
    QString describe(const QJsonObject &entry, const QString &suffix) const;
    QString releaseNoteFragment(const QJsonObject &entry) const;
    bool writeMajorUpdateRecord(const QJsonObject &record);
    bool refreshUpdateTool();
    void reportUpdateFailure(UpdateFailure failure);
    // A welcome page is owed for the running version's major update that was never shown.
    bool welcomePageOwed(const QJsonObject &entry) const;

    QPointer<MQuickView> m_view;
    QPointer<LanguageManager> m_languageManager;
    Platform m_platform;
    std::shared_ptr<AutoStart> m_autoStart;

    QString m_contractText;
    QString m_redUrl;
    QString m_dyUrl;
    QString m_wxPicText;
    QString m_copyRightText;
    QString m_websiteText;
    QString m_websiteUrl;
    QString m_bilibiliUrl;
    QString m_copyRightClickText;
    QString m_copyRightUrl;
    QString m_weChatCode;
    QString m_translateText;
    QString m_weChatCodeDark;
    bool m_showContactUs = false;
    bool m_netBarSeries = false;
    bool m_trayIconColorShow = false;
    int m_trayIconColorFallback = 0;
    bool m_homepageAdDisplay = true;

    UpdateManager *m_updateManager = nullptr;
    QString m_maintenanceToolName;
    bool m_updated = false;
    QString m_softwareVersion;
    QString m_downloadTarget;
    int m_downloadKind = NoDownload;
    QString m_latestUpdateLog;
    bool m_welcomePageVisible = false;
    QString m_welcomePageContent1;
    QString m_welcomePageContent2;
    QString m_welcomePageContent3;
    QString m_date;
    bool m_updateToolAvailable = false;
    int m_updateFailure = NoUpdateFailure;
};
