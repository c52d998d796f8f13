#pragma once
#include "account/appprofiles.h"
#include "account/cloudprofiles.h"
#include "account/profiledevicestate.h"
#include "account/profileselection.h"
#include "device/profilepanel.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class BaseDevice;
class Clock;
class ConfigConverters;
class DeviceHandler;
class ForegroundWindowSource;
class LoginState;
class PromptManager;
class QmlPublisher;
class ReadDataHandler;

// The "My profile" panel's manager (configure_Manager): mirrors the on-device profile slots of the
// chosen keyboard or mouse into its selection, lets the user select, add, rename, delete and set
// the default slot, and follows switches made on the device. The device shown, the cloud profiles
// and the per-application profiles are its parts, each published as a property. GUI thread only.
class ConfigureManager : public ProfilePanel
{
    Q_OBJECT
    Q_PROPERTY(ProfileDeviceState *device READ device CONSTANT)
    Q_PROPERTY(ProfileSelection *selection READ selection CONSTANT)
    Q_PROPERTY(CloudProfiles *cloud READ cloud CONSTANT)
    Q_PROPERTY(AppProfiles *apps READ apps CONSTANT)
public:
    // publisher: where "appmanager" and "deviceConfigModel" are shown; login: who is signed in;
    // converters: the open device's converter, which this panel replaces on a profile change;
    // foregroundWindow: what the foreground watcher asks, null turns tracking off; clock: what the
    // pauses before following a slot switched on the device and before the pages reload run on.
    ConfigureManager(QmlPublisher *publisher, const LoginState *login, ConfigConverters *converters,
                     DeviceHandler *deviceHandler, ReadDataHandler *readDataHandler,
                     PromptManager *promptManager, std::shared_ptr<ForegroundWindowSource> foregroundWindow,
                     Clock &clock, QObject *parent = nullptr);
    ~ConfigureManager() override;

    // A slot switched on the device is followed this long after its report; the pages reload this
    // long after a switch.
    static constexpr int kFollowDelayMs = 500;
    static constexpr int kTipDelayMs = 200;
    // A slot just made is listed once the device has settled this long; a refused delete is tried
    // again this long after, up to kDeleteAttempts times in all.
    static constexpr int kAddSettleMs = 500;
    static constexpr int kDeleteRetryMs = 200;
    static constexpr int kDeleteAttempts = 4;

    ProfileDeviceState *device() const { return m_shown; }
    ProfileSelection *selection() const { return m_selection; }
    CloudProfiles *cloud() const { return m_cloud; }
    AppProfiles *apps() const { return m_apps; }
    QString curConfigName() const override;

    // The build's edition decides the login slot offset; tests stand in another.
    void setEdition(const QString &edition) { m_edition = edition; }

    // On-device profiles.
    Q_INVOKABLE void initDevice(QVariantMap map);
    Q_INVOKABLE bool setDeviceDefaultConfig(int index);
    Q_INVOKABLE bool setCurSelectedConfig(int index, bool isDeviceChange = false);
    // True once the device made the slot; the list follows kAddSettleMs later.
    Q_INVOKABLE bool addDeviceConfigInfo(QVariantMap configInfo);
    Q_INVOKABLE bool setDeviceConfigName(QString name);
    // False when refused before the device was asked; a refused delete is retried on the clock.
    Q_INVOKABLE bool deleteDeviceConfigInfo(int index);
    Q_INVOKABLE int getDeviceCurConfig();
    Q_INVOKABLE int getDeviceDefaultConfigID();
    Q_INVOKABLE QVariantMap getDeviceSupportParaInfo();
    Q_INVOKABLE bool getMaxConfigure();
    Q_INVOKABLE int getAvailableKeyboardID();
    Q_INVOKABLE void changeTip();
    Q_INVOKABLE void setCurrentDeviceInfo(QVariantMap map);

public slots:
    void onDeviceConfigInfo(QVariantMap retMap);
    void onDeviceCurConfigInfo(QVariantMap retMap);
    void onEmitCustomChange(QVariantMap customData);
    void slotResDefaultSet() override;
    void onLogStateChanged(int permission, bool in) override;

signals:
    void emitGetDeviceConfigInfo();
    void emitGetDeviceCurConfigInfo();
    void emitSetDeviceCurConfigInfo(int value);
    void changeConfigureTip();
    void closeConfigureUI();

private:
    void showPrompt(const QString &state, const QString &text);
    bool editionOffsetApplies();
    void listAddedSlot();
    void deleteSlot(int id, int attempt);
    void slotDeleted(int id);
    void rebuildList(const QVariantList &list);

    const LoginState *m_login;
    ConfigConverters *m_converters;
    QPointer<DeviceHandler> m_deviceHandler;
    QPointer<ReadDataHandler> m_readDataHandler;
    QPointer<PromptManager> m_promptManager;
    Clock &m_clock;
    QPointer<BaseDevice> m_device;
    QString m_devicePath;
    int m_lastReportedConfigId = -1;
    QString m_edition;
    // A slot is being added or deleted: the device is not asked anything else meanwhile.
    bool m_busy = false;

    ProfileDeviceState *m_shown;
    ProfileSelection *m_selection;
    CloudProfiles *m_cloud;
    AppProfiles *m_apps;
};
