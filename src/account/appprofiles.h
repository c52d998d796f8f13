#pragma once
#include "account/appmodel.h"

#include <QIcon>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class AppGameManager;
class Clock;
class DeviceHandler;
class ForegroundWindowSource;
class ProfileDeviceState;
class QmlPublisher;

// The per-application profiles (configure_Manager.apps): the bindings file
// (game_app_configs.json) the program list shows, and the switch of the bound device profiles when
// another program comes to the front. Texts stay in the ConfigureManager catalogue context.
class AppProfiles : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppModel *appModel READ appModel NOTIFY appModelChanged)
    Q_PROPERTY(SubConfigModel *subConfigModel READ subConfigModel WRITE setSubConfigModel NOTIFY
                   subConfigModelChanged)
    Q_PROPERTY(int appID READ appID WRITE setAppID NOTIFY appIDChanged)
public:
    // publisher: where the foreground watcher is shown as "appmanager"; foregroundWindow: what the
    // watcher asks, null turns tracking off; device: the device whose profiles new bindings name.
    AppProfiles(QmlPublisher *publisher, DeviceHandler *deviceHandler,
                std::shared_ptr<ForegroundWindowSource> foregroundWindow, Clock &clock,
                const ProfileDeviceState &device, QObject *parent = nullptr);
    ~AppProfiles() override;

    AppModel *appModel() const { return m_appModel; }
    SubConfigModel *subConfigModel() const { return m_subConfigModel.data(); }
    void setSubConfigModel(SubConfigModel *model);
    int appID() const { return m_appID; }
    void setAppID(int value);
    AppGameManager *appGameManager() const { return m_appGameManager; }

    // Where the user picks a program ("" when cancelled) and where a refusal is shown; tests
    // stand in for the dialogs.
    void setProgramChooser(std::function<QString()> chooser) { m_chooseProgram = std::move(chooser); }
    void setWarningShower(std::function<void(const QString &, const QString &)> show)
    {
        m_showWarning = std::move(show);
    }

    Q_INVOKABLE void addGameConfiguration(QString appName, QString appPath, QString appIcon,
                                          QString windowTitle, bool configed);
    Q_INVOKABLE void addGameAppFromFile();
    Q_INVOKABLE void deleteGameAppConfigInfo(int id);
    Q_INVOKABLE void deleteBindingConfig(int id);
    Q_INVOKABLE void updateGameAppConfigure(int index, int deviceConfigId, QString configName);
    Q_INVOKABLE bool fuzzyComparePaths(QString str1, QString str2) const;

    void readGameAppConfigs();
    void saveGameAppConfigs();
    // The bindings of the current device's slot id: dropped (also by the keyboard pages after a
    // reset), or renamed.
    Q_INVOKABLE void deleteGameConfigById(int id);
    void updateGameConfigName(int id, const QString &name);
    bool gameAppConfigsLoaded() const { return m_gameAppConfigsLoaded; }
    QString getFileProductName(const QString &filePath) const;
    static QString iconToBase64(const QIcon &icon);
    // "<AppConfigLocation>/configs/game_app_configs.json"
    static QString gameAppConfigsPath();

    // Profile switching by application.
    void applyAppBinding(int index);

public slots:
    void onAppPathReported(QString name, QString title);
    void onAppTitleReported(QString title);

signals:
    void appModelChanged();
    void subConfigModelChanged();
    void appIDChanged();
    void repeatAddGame();

private:
    void noteSubConfigModelGone();
    // The bindings file, rewritten through fn for each binding of the current device to id.
    bool rewriteBindings(int id, const std::function<bool(QJsonObject &)> &fn);
    bool writeBindingsFile(const QJsonObject &root, bool quiet);

    QmlPublisher *m_publisher;
    QPointer<DeviceHandler> m_deviceHandler;
    const ProfileDeviceState &m_device;
    AppModel *m_appModel;
    AppGameManager *m_appGameManager = nullptr;
    QPointer<SubConfigModel> m_subConfigModel;
    bool m_subConfigModelSet = false;
    int m_appID = -1;
    bool m_gameAppConfigsLoaded = true;
    QSet<QString> m_boundDeviceNames;
    std::function<QString()> m_chooseProgram;
    std::function<void(const QString &, const QString &)> m_showWarning;
};
