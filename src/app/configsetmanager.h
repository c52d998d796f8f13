/*
 * Lets QML bind to the preferences as properties: each writable one pairs a getter and a setter
 * with a notify signal, and bindings update only when that signal is emitted. The three
 * sub-objects are constant properties instead, with no signal behind them. The view and the prompt
 * manager are held weakly and may vanish first, while the log-on switch is kept alive by shared
 * ownership. Desktop actions are held as replaceable functions, so a caller can construct the
 * class with substitutes.
 */
#pragma once
#include "app/abouttexts.h"
#include "app/releasenotes.h"
#include "app/softwareupdate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

// Used here only through pointers, so naming the types is enough; the sub-object headers are
// included because Qt 6's moc needs complete types for pointer properties.
class AutoStart;
class ConfigEngine;
class LanguageManager;
class MQuickView;
class PromptManager;

// The application's own preferences (config_set_HL); the About texts, the self-update and its
// release notes hang off it as sub-objects.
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
    Q_PROPERTY(AboutTexts *about READ about CONSTANT)
    Q_PROPERTY(SoftwareUpdate *softwareUpdate READ softwareUpdate CONSTANT)
    Q_PROPERTY(ReleaseNotes *releaseNotes READ releaseNotes CONSTANT)

public:
    // What the desktop does for this class; tests replace each part. Empty members take the
    // platform's own behaviour.
    struct Platform {
        // Calling an empty std::function throws std::bad_function_call, so test each member before
        // calling it.
        std::function<void()> enableNotifications;           // null: nothing to switch on here
        std::function<void(const QString &program)> restart; // null: a detached process
        std::function<void(const QString &title, const QString &text)> information; // null: a message box
    };

    // autoStart applies the start-at-log-on switch; prompts tells the user when it cannot (may be null).
    ConfigSetManager(MQuickView *view, LanguageManager *languageManager, std::shared_ptr<AutoStart> autoStart,
                     PromptManager *prompts = nullptr, const Platform &platform = Platform(),
                     QObject *parent = nullptr);
    ~ConfigSetManager() override;

    // QML reads a constant property without watching it, so these three pointers must be set
    // before a page first binds to them and must not change later.
    AboutTexts *about() const { return m_about; }
    SoftwareUpdate *softwareUpdate() const { return m_softwareUpdate; }
    ReleaseNotes *releaseNotes() const { return m_releaseNotes; }

    bool startUpAuto() const;
    bool minimizeOnStartUp() const;
    bool minimizeOnClose() const;
    bool popWindow() const;
    bool orvanePopup() const;
    bool windowsPopup() const;
    int trayIconColor() const;
    // Answers from the member itself, so a value stored elsewhere shows here only once it has been
    // copied into that member.
    bool homepageAdDisplay() const { return m_homepageAdDisplay; }
    void setHomepageAdDisplay(bool value);

    Q_INVOKABLE void setStartUpAuto(bool newStartUpAuto);
    Q_INVOKABLE void setMinimizeOnStartUp(bool newMinimizeOnStartUp);
    // Not invokable, unlike its neighbours: QML reaches it only by assigning the minimizeOnClose
    // property.
    void setMinimizeOnClose(bool newMinimizeOnClose);
    Q_INVOKABLE void setTrayIconColor(int newTrayIconColor);
    Q_INVOKABLE void setPopWindow(bool newPopWindow);
    Q_INVOKABLE void setOrvanePopup(bool newOrvanePopup);
    Q_INVOKABLE void setWindowsPopup(bool newWindowsPopup);
    Q_INVOKABLE void writeHomepageAdDisplay(bool newHomeAdDisplay);
    Q_INVOKABLE void enableWindowsNotifications();
    Q_INVOKABLE void openWebsite(const QString &url);
    Q_INVOKABLE void openLog();

signals:
    // A signal despite its name: it carries no value, and bindings to startUpAuto re-read the
    // getter when it fires.
    void isStartUpAuto();
    void minimizeOnStartUpChanged();
    void minimizeOnCloseChanged();
    void popWindowChanged();
    void orvanePopupChanged();
    void windowsPopupChanged();
    void trayIconColorChanged();
    void homepageAdDisplayChanged();
    void hide();

private:
    ConfigEngine *configEngine() const;
    bool storedFlag(const QString &key) const;
    // Writes key = text unless it already holds it; answers whether it wrote.
    bool storeText(const QString &key, const QString &text);
    void applyStoredPreferences();

    // Becomes null when the view is destroyed, so check it before each use; the same holds for the
    // prompts below.
    QPointer<MQuickView> m_view;
    QPointer<PromptManager> m_prompts;
    Platform m_platform;
    std::shared_ptr<AutoStart> m_autoStart;
    int m_trayIconColorFallback = 0;
    bool m_homepageAdDisplay = true;

    AboutTexts *m_about = nullptr;
    ReleaseNotes *m_releaseNotes = nullptr;
    SoftwareUpdate *m_softwareUpdate = nullptr;
};
