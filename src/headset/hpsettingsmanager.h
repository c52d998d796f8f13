#pragma once
#include "device/firmwareoffer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

// The settings page of a ZW5 or ZW1 headset: the headset's and its receiver's firmware versions
// and their updates, the update logs, and the product colour chosen for the device picture.
class HpSettingsManager : public FirmwareOffer
{
    Q_OBJECT

public:
    // settings: the user settings store (the product colour); may be null.
    HpSettingsManager(ConfigEngine *settings, DeviceHandler *handler, BaseDevice *device,
                      LanguageManager *language, PromptManager *prompt, QObject *parent = nullptr);
    ~HpSettingsManager() override;

    Q_INVOKABLE void loadInfo(int pageIndex);
    // The receiver's folder on the firmware server.
    QString receiverName() const { return m_receiverName; }

    // FirmwareHost
    QString firmwareFolder(bool receiver) const override { return receiver ? m_receiverName : deviceName(); }

signals:
    void emitGetHpSetInfoList();

public slots:
    void onHpSetInfo(QVariantMap retMap);

protected:
    void firmwareUpdated() override;

private:
    void readDeviceInfo();

    QPointer<BaseDevice> m_device;

    QString m_receiverName;
};
