#pragma once
#include "device/firmwareoffer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class LoginState;

// The settings page of a desk station (also of hubs and of headsets other than ZW5 and ZW1): its
// firmware versions and update with the screen firmware as a third part, the screen brightness,
// the radio band of the "Zizivivaz" edition, the factory reset and the product colour.
class STSettingManager : public FirmwareOffer
{
    Q_OBJECT
    Q_PROPERTY(bool isRestore READ isRestore WRITE setIsRestore NOTIFY isNeedRestoreChanged)
    Q_PROPERTY(bool isHaveScreen READ isHaveScreen WRITE setIsHaveScreen NOTIFY isDeviceHaveScreenChanged)
    Q_PROPERTY(
        QString curDongleChipID READ curDongleChipID WRITE setCurDongleChipID NOTIFY curDongleChipIDChanged)
    Q_PROPERTY(int screenLight READ screenLight WRITE setScreenLight NOTIFY screenLightChanged)
    Q_PROPERTY(
        bool hasFrequencyBand READ hasFrequencyBand WRITE setHasFrequencyBand NOTIFY hasFrequencyBandChanged)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)
    // The model's capability flags, for the page's model differences.
    Q_PROPERTY(QStringList capabilities READ capabilities NOTIFY deviceNameChanged)

public:
    // settings: the user settings store; login: who is signed in. Either may be null.
    STSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                     BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                     QObject *parent = nullptr);
    // edition: the build's edition text, which decides the frequency band rules.
    STSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                     BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                     const QString &edition, QObject *parent = nullptr);
    ~STSettingManager() override;

    bool isRestore() const { return m_isRestore; }
    void setIsRestore(bool value);
    bool isHaveScreen() const { return m_isHaveScreen; }
    void setIsHaveScreen(bool value);
    QString curDongleChipID() const { return m_curDongleChipID; }
    void setCurDongleChipID(const QString &value);
    int screenLight() const { return m_screenLight; }
    void setScreenLight(int value);
    bool hasFrequencyBand() const { return m_hasFrequencyBand; }
    void setHasFrequencyBand(bool value);
    int channel() const { return m_channel; }
    void setChannel(int value);
    QStringList capabilities() const;

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void writeChannel(int channel);
    Q_INVOKABLE bool writeScreenLight(int value);
    Q_INVOKABLE bool resetToDeviceDefaults();

    // The receiver's folder name on the firmware server for a chip type and device name.
    static QString receiverFolder(int chipType, const QString &deviceName);

    // The receiver's folder on the firmware server.
    QString receiverName() const { return m_receiverName; }

    // FirmwareHost
    QString firmwareFolder(bool receiver) const override { return receiver ? m_receiverName : deviceName(); }
    bool updateHasScreen() const override { return m_isHaveScreen; }
    bool updateIsRestore() const override { return m_isRestore; }

signals:
    void emitGetStSetInfoList();
    void isNeedRestoreChanged();
    void isDeviceHaveScreenChanged();
    void curDongleChipIDChanged();
    void screenLightChanged();
    void hasFrequencyBandChanged();
    void channelChanged();

public slots:
    void onStSetInfo(QVariantMap retMap);

protected:
    void firmwareUpdated() override;

private:
    bool bandAllowed() const;
    void readDeviceInfo();

    const LoginState *m_login;
    QPointer<BaseDevice> m_device;
    QString m_edition;
    QString m_receiverName;

    bool m_isRestore = false;
    bool m_isHaveScreen = false;
    QString m_curDongleChipID;
    int m_screenLight = 0;
    bool m_hasFrequencyBand = false;
    int m_channel = 0;
};
