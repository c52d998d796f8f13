#pragma once
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class LanguageManager;
class MQuickView;
class UpdateManager;

// The program's release notes: the latest version's notes, the full log the About page opens, and
// the welcome page owed once after a major update.
class ReleaseNotes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        QString softwareVersion READ softwareVersion WRITE setSoftwareVersion NOTIFY softwareVersionChanged)
    Q_PROPERTY(
        QString latestUpdateLog READ latestUpdateLog WRITE setLatestUpdateLog NOTIFY latestUpdateLogChanged)
    Q_PROPERTY(bool welcomePageVisible READ welcomePageVisible WRITE setWelcomePageVisible NOTIFY
                   welcomePageVisibleChanged)
    Q_PROPERTY(QString welcomePageContent1 READ welcomePageContent1 NOTIFY welcomeTextsChanged)
    Q_PROPERTY(QString welcomePageContent2 READ welcomePageContent2 NOTIFY welcomeTextsChanged)
    Q_PROPERTY(QString welcomePageContent3 READ welcomePageContent3 NOTIFY welcomeTextsChanged)
    Q_PROPERTY(QString date READ date NOTIFY welcomeTextsChanged)

public:
    // view gives the text scale of the log, languageManager the language of the notes.
    ReleaseNotes(MQuickView *view, LanguageManager *languageManager, QObject *parent = nullptr);
    ~ReleaseNotes() override;

    QString softwareVersion() const { return m_softwareVersion; }
    void setSoftwareVersion(const QString &v);
    QString latestUpdateLog() const { return m_latestUpdateLog; }
    void setLatestUpdateLog(const QString &v);
    bool welcomePageVisible() const { return m_welcomePageVisible; }
    void setWelcomePageVisible(bool v);
    QString welcomePageContent1() const { return m_welcome.content[0]; }
    QString welcomePageContent2() const { return m_welcome.content[1]; }
    QString welcomePageContent3() const { return m_welcome.content[2]; }
    QString date() const { return m_welcome.date; }

    Q_INVOKABLE void getRemoteDriverUpdateLog(bool onlyLatest = true);
    Q_INVOKABLE void openDriverUpdateLogPopup();
    // The welcome page of the recorded major update was shown.
    Q_INVOKABLE void setDisplayed();
    void readMajorUpdateRecord();

signals:
    void softwareVersionChanged();
    void latestUpdateLogChanged();
    void welcomePageVisibleChanged();
    void welcomeTextsChanged();
    void driverUpdateLogCleared();
    void driverUpdateLogAppended(QString str);
    void driverUpdateLogPopupOpened();

private:
    enum DownloadKind { NoDownload = 0, LatestUpdateLog = 1, UpdateLog = 2 };

    void onDownloadFinished(bool state);
    void takeLatestUpdateLog();
    QString languageName() const;
    QString describe(const QJsonObject &entry, const QString &suffix) const;
    QString releaseNoteFragment(const QJsonObject &entry) const;
    bool writeMajorUpdateRecord(const QJsonObject &record);
    // A welcome page is owed for the running version's major update that was never shown.
    bool welcomePageOwed(const QJsonObject &entry) const;

    struct WelcomeTexts {
        QString content[3];
        QString date;
    };

    QPointer<MQuickView> m_view;
    QPointer<LanguageManager> m_languageManager;
    UpdateManager *m_updateManager = nullptr;
    QString m_downloadTarget;
    int m_downloadKind = NoDownload;
    QString m_softwareVersion;
    QString m_latestUpdateLog;
    bool m_welcomePageVisible = false;
    WelcomeTexts m_welcome;
};
