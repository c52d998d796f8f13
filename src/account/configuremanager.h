#pragma once
#include "account/appmodel.h"
#include "account/cloudprofilemodel.h"
#include "account/configuremodel.h"
#include "core/httpserversynchandler.h"
#include "device/profilepanel.h"

#include <QIcon>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class AppGameManager;
class BaseDevice;
class ConfigConverters;
class DeviceHandler;
class ForegroundWindowSource;
class LoginState;
class PromptManager;
class QmlPublisher;
class ReadDataHandler;

// The "My profile" panel's manager (configure_Manager): mirrors the on-device profile slots of the
// chosen keyboard or mouse into deviceConfigModel, lets the user select, add, rename, delete and
// set the default slot, follows switches made on the device, keeps the per-application bindings
// (game_app_configs.json) and switches the bound profiles when another program comes to the front.
// GUI thread only.
class ConfigureManager : public ProfilePanel
{
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString curConfigName READ curConfigName WRITE setCurConfigName NOTIFY curConfigNameChanged)
    Q_PROPERTY(
        int defaultConfigID READ defaultConfigID WRITE setDefaultConfigID NOTIFY defaultConfigIDChanged)
    Q_PROPERTY(int defaultIndex READ defaultIndex WRITE setDefaultIndex NOTIFY defaultIndexChanged)
    Q_PROPERTY(
        bool showKeyboardList READ showKeyboardList WRITE setShowKeyboardList NOTIFY showKeyboardListChanged)
    Q_PROPERTY(bool showMouseList READ showMouseList WRITE setShowMouseList NOTIFY showMouseListChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(AppModel *appModel READ appModel NOTIFY appModelChanged)
    Q_PROPERTY(
        int currentDeviceID READ currentDeviceID WRITE setCurrentDeviceID NOTIFY currentDeviceIDChanged)
    Q_PROPERTY(SubConfigModel *subConfigModel READ subConfigModel WRITE setSubConfigModel NOTIFY
                   subConfigModelChanged)
    Q_PROPERTY(int appID READ appID WRITE setAppID NOTIFY appIDChanged)
    Q_PROPERTY(int maxConfigNum READ maxConfigNum WRITE setMaxConfigNum NOTIFY maxConfigNumChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
    Q_PROPERTY(CloudProfileModel *cloudProfileModel READ cloudProfileModel CONSTANT)
    Q_PROPERTY(bool isReadyToRead READ isReadyToRead WRITE setIsReadyToRead NOTIFY isReadyToReadChanged)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY errorChanged)
public:
    // publisher: where "appmanager" and "deviceConfigModel" are shown; login: who is signed in;
    // converters: the open device's converter, which this panel replaces on a profile change;
    // foregroundWindow: what the foreground watcher asks, null turns tracking off.
    ConfigureManager(QmlPublisher *publisher, const LoginState *login, ConfigConverters *converters,
                     DeviceHandler *deviceHandler, ReadDataHandler *readDataHandler,
                     PromptManager *promptManager, std::shared_ptr<ForegroundWindowSource> foregroundWindow,
                     QObject *parent = nullptr);
    ~ConfigureManager() override;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int value);
    QString curConfigName() const override { return m_curConfigName; }
    void setCurConfigName(const QString &value);
    int defaultConfigID() const { return m_defaultConfigID; }
    void setDefaultConfigID(int id);
    int defaultIndex() const { return m_defaultIndex; }
    void setDefaultIndex(int value);
    bool showKeyboardList() const { return m_showKeyboardList; }
    void setShowKeyboardList(bool value);
    bool showMouseList() const { return m_showMouseList; }
    void setShowMouseList(bool value);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int value);
    AppModel *appModel() const { return m_appModel; }
    int currentDeviceID() const { return m_currentDeviceID; }
    void setCurrentDeviceID(int value);
    SubConfigModel *subConfigModel() const { return m_subConfigModel.data(); }
    void setSubConfigModel(SubConfigModel *model);
    int appID() const { return m_appID; }
    void setAppID(int value);
    int maxConfigNum() const { return m_maxConfigNum; }
    void setMaxConfigNum(int value);
    int configType() const { return m_configType; }
    void setConfigType(int value);
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString &value);
    QString connectType() const { return m_connectType; }
    void setConnectType(const QString &value);

    CloudProfileModel *cloudProfileModel() const { return m_cloudProfileModel; }
    bool isReadyToRead() const { return m_isReadyToRead; }
    void setIsReadyToRead(bool value);
    QString error() const { return m_error; }
    void setError(const QString &value);
    int cloudDeleteRetries() const { return m_cloudDeleteRetries; }

    ConfigureModel *configModel() const { return m_configModel.data(); }
    AppGameManager *appGameManager() const { return m_appGameManager; }

    // The build's edition decides the login slot offset; tests stand in another.
    void setEdition(const QString &edition) { m_edition = edition; }
    // Where the user picks a program ("" when cancelled) and where a refusal is shown; tests
    // stand in for the dialogs.
    void setProgramChooser(std::function<QString()> chooser) { m_chooseProgram = std::move(chooser); }
    void setWarningShower(std::function<void(const QString &, const QString &)> show)
    {
        m_showWarning = std::move(show);
    }

    // On-device profiles.
    Q_INVOKABLE void initDevice(QVariantMap map);
    Q_INVOKABLE bool setDeviceDefaultConfig(int index);
    Q_INVOKABLE bool setCurSelectedConfig(int index, bool isDeviceChange = false);
    Q_INVOKABLE bool addDeviceConfigInfo(QVariantMap configInfo);
    Q_INVOKABLE bool setDeviceConfigName(QString name);
    Q_INVOKABLE bool deleteDeviceConfigInfo(int index);
    Q_INVOKABLE int getDeviceCurConfig();
    Q_INVOKABLE int getDeviceDefaultConfigID();
    Q_INVOKABLE QVariantMap getDeviceSupportParaInfo();
    Q_INVOKABLE bool getMaxConfigure();
    Q_INVOKABLE int getAvailableKeyboardID();
    Q_INVOKABLE int findConfigIndexById(int id);
    Q_INVOKABLE void changeTip();
    Q_INVOKABLE void setCurrentDeviceInfo(QVariantMap map);

    // Cloud profiles of the device shown.
    Q_INVOKABLE void getCloudProfileList();
    Q_INVOKABLE void readDeviceProfile(QString profileName);
    Q_INVOKABLE void downloadConfig(int index);
    Q_INVOKABLE void renameConfig(int index, QString name);
    Q_INVOKABLE void deleteConfig(int index);

    // Per-application bindings.
    Q_INVOKABLE void addGameConfiguration(QString appName, QString appPath, QString appIcon,
                                          QString windowTitle, bool configed);
    Q_INVOKABLE void addGameAppFromFile();
    Q_INVOKABLE void deleteGameAppConfigInfo(int id);
    Q_INVOKABLE void deleteBindingConfig(int id);
    Q_INVOKABLE void updateGameAppConfigure(int index, int deviceConfigId, QString configName);
    Q_INVOKABLE void deleteGameConfigById(int id);
    Q_INVOKABLE bool fuzzyComparePaths(QString str1, QString str2) const;

    void readGameAppConfigs();
    void saveGameAppConfigs();
    void updateGameConfigName(int id, const QString &name);
    bool gameAppConfigsLoaded() const { return m_gameAppConfigsLoaded; }
    QString getFileProductName(const QString &filePath) const;
    static QString iconToBase64(const QIcon &icon);
    // "<AppConfigLocation>/configs/game_app_configs.json"
    static QString gameAppConfigsPath();

    // Profile switching by application.
    void applyAppBinding(int index);

public slots:
    void onDeviceConfigInfo(QVariantMap retMap);
    void onDeviceCurConfigInfo(QVariantMap retMap);
    void onEmitCustomChange(QVariantMap customData);
    void slotResDefaultSet() override;
    void onLogStateChanged(int permission, bool in) override;
    void onAppPathReported(QString name, QString title);
    void onAppTitleReported(QString title);

signals:
    void selectedIndexChanged();
    void curConfigNameChanged();
    void defaultConfigIDChanged();
    void defaultIndexChanged();
    void showKeyboardListChanged();
    void showMouseListChanged();
    void deviceNameChanged();
    void deviceTypeChanged();
    void appModelChanged();
    void currentDeviceIDChanged();
    void subConfigModelChanged();
    void appIDChanged();
    void maxConfigNumChanged();
    void configTypeChanged();
    void productSeriesChanged();
    void connectTypeChanged();

    void emitGetDeviceConfigInfo();
    void emitGetDeviceCurConfigInfo();
    void emitSetDeviceCurConfigInfo(int value);
    void changeConfigureTip();
    void repeatAddGame();
    void closeConfigureUI();

    void isReadyToReadChanged();
    void errorChanged();
    void progressChanged(int progress);
    void errorOccur();

private:
    struct CloudReply {
        bool sent = false; // a request went out
        bool ok = false;   // delivered without a transport error
        QByteArray body;
    };
    void onCloudConfigSaved();
    void onWriteProgress(int percent, int writeType);
    // The cloud requests, one at a time; a refused one reads as not sent.
    CloudReply driverPost(const QString &path, const QByteArray &body);
    CloudReply driverGet(const QString &path);
    CloudReply cloudTransfer(const QString &base, const char *variable,
                             const std::function<HttpServerSyncHandler::Result()> &send);
    QString windowToken() const;
    static QString cloudTempFolder(const QString &deviceName);

    void showPrompt(const QString &state, const QString &text);
    void clearSlots();
    void rebuildList(const QVariantList &list);
    bool editionOffsetApplies();
    void waitWithoutBlocking(int ms);
    QString nameOfId(int id);
    int lowestOtherSlot(int id) const;
    void noteSubConfigModelGone();
    // The bindings file, rewritten through fn for each binding of the current device to id.
    bool rewriteBindings(int id, const std::function<bool(QJsonObject &)> &fn);
    bool writeBindingsFile(const QJsonObject &root, bool quiet);

    QmlPublisher *m_publisher;
    const LoginState *m_login;
    ConfigConverters *m_converters;
    QPointer<DeviceHandler> m_deviceHandler;
    QPointer<ReadDataHandler> m_readDataHandler;
    QPointer<PromptManager> m_promptManager;
    QPointer<BaseDevice> m_device;
    QPointer<ConfigureModel> m_configModel;
    CloudProfileModel *m_cloudProfileModel = nullptr;
    bool m_isReadyToRead = false;
    QString m_error;
    int m_cloudDeleteRetries = 0;
    bool m_cloudBusy = false;
    QString m_uploadName;
    AppModel *m_appModel = nullptr;
    AppGameManager *m_appGameManager = nullptr;

    QString m_devicePath;
    QSet<int> m_configIds;
    int m_curConfigId = -1;
    int m_lastReportedConfigId = -1;
    QString m_edition;
    bool m_busy = false;

    int m_selectedIndex = -1;
    QString m_curConfigName;
    int m_defaultConfigID = -1;
    int m_defaultIndex = -1;
    bool m_showKeyboardList = false;
    bool m_showMouseList = false;
    QString m_deviceName;
    int m_deviceType = -1;
    int m_currentDeviceID = -1;
    QPointer<SubConfigModel> m_subConfigModel;
    bool m_subConfigModelSet = false;
    int m_appID = -1;
    int m_maxConfigNum = 0;
    int m_configType = 0;
    QString m_productSeries;
    QString m_connectType;

    bool m_gameAppConfigsLoaded = true;
    QSet<QString> m_boundDeviceNames;
    std::function<QString()> m_chooseProgram;
    std::function<void(const QString &, const QString &)> m_showWarning;
};
