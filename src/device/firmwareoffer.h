#pragma once
#include "device/devicepage.h"
#include "device/firmwareengine.h"
#include "device/firmwareupdatelogs.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class BaseDevice;
class ConfigEngine;
class DeviceHandler;
class LanguageManager;
class PromptManager;

// What a settings page offers of its device's firmware: the current and latest versions, the check
// with its tips, the update with its progress, and the update logs (updateLogs). Every family's settings
// manager is one, so that the pages keep their names; the family's part is its FirmwareRules and
// the few FirmwareHost answers only it knows (its server folders, connection, chip). GUI thread only.
class FirmwareOffer : public DevicePage, public FirmwareHost
{
    Q_OBJECT
    Q_PROPERTY(QString curFWVersion READ curFWVersion WRITE setCurFWVersion NOTIFY curFWVersionChanged)
    Q_PROPERTY(QString curTransFWVersion READ curTransFWVersion WRITE setCurTransFWVersion NOTIFY
                   curTransparentVersionChanged)
    Q_PROPERTY(QString curDongleVersion READ curDongleVersion WRITE setCurDongleVersion NOTIFY
                   curDongleVersionChanged)
    Q_PROPERTY(QString curDongleTransVersion READ curDongleTransVersion WRITE setCurDongleTransVersion NOTIFY
                   curDongleTransVersionChanged)
    Q_PROPERTY(QString curScreenVersion READ curScreenVersion WRITE setCurScreenVersion NOTIFY
                   curScreenVersionChanged)
    Q_PROPERTY(QString lastFWVersion READ lastFWVersion WRITE setLastFWVersion NOTIFY lastFWVersionChanged)
    Q_PROPERTY(QString lastDongleVersion READ lastDongleVersion WRITE setLastDongleVersion NOTIFY
                   lastDongleVersionChanged)
    Q_PROPERTY(FirmwareUpdateLogs *updateLogs READ updateLogs CONSTANT)
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)
public:
    // The modal boxes of the update flow; null members show real message boxes.
    struct Platform {
        std::function<void(const QString &title, const QString &text)> information;
    };

    FirmwareOffer(const FirmwareRules &rules, ConfigEngine *settings, BaseDevice *device,
                  DeviceHandler *scanner, LanguageManager *language, PromptManager *prompt,
                  const Platform &platform, QObject *parent);
    ~FirmwareOffer() override;

    QString curFWVersion() const { return m_versions.firmware; }
    void setCurFWVersion(const QString &value);
    QString curTransFWVersion() const { return m_versions.transparent; }
    void setCurTransFWVersion(const QString &value);
    QString curDongleVersion() const { return m_versions.dongle; }
    void setCurDongleVersion(const QString &value);
    QString curDongleTransVersion() const { return m_versions.dongleTrans; }
    void setCurDongleTransVersion(const QString &value);
    QString curScreenVersion() const { return m_versions.screen; }
    void setCurScreenVersion(const QString &value);
    QString lastFWVersion() const { return m_versions.lastFirmware; }
    void setLastFWVersion(const QString &value);
    QString lastDongleVersion() const { return m_versions.lastDongle; }
    void setLastDongleVersion(const QString &value);

    Q_INVOKABLE virtual void getRemoteFWVersion();
    Q_INVOKABLE void getRemoteDongleVersion();
    Q_INVOKABLE void downloadFWUpgradeFile();
    Q_INVOKABLE void downloadDongleUpgradeFile();
    Q_INVOKABLE void noUpdatingPop();

    FirmwareUpdateLogs *updateLogs() const { return m_updateLogs; }
    // Why the last check or update lost a download (over its budget, a failed write), translated,
    // for the pop-up that ends it; empty when none did. A new check or update clears it.
    QString refusal() const { return m_refusal; }

    // The engine, for tests.
    FirmwareEngine *firmwareEngine() const { return m_engine; }

    // FirmwareHost
    QString &versionSlot(Slot slot) override;
    void setLastVersion(bool receiver, const QString &version) override;
    QString updateDeviceName() const override { return deviceName(); }
    bool updateIsWired() const override { return isWired(); }
    QString updateConnectType() const override { return connectType(); }
    int updateChipType() const override { return chipType(); }
    QString openBracket() const override;
    QString closeBracket() const override;

signals:
    void curFWVersionChanged();
    void curTransparentVersionChanged();
    void curDongleVersionChanged();
    void curDongleTransVersionChanged();
    void curScreenVersionChanged();
    void lastFWVersionChanged();
    void lastDongleVersionChanged();
    void refusalChanged();

    void progressNum(int num);
    void updateError();
    // The last part of an update is installed (receiver: the receiver's firmware).
    void firmwareInstalled(bool receiver);
    void lastFwVersionTip();
    void lowFwVersionTip();
    void lowFwVersionDeviceTip();
    void noFwVersionTip();
    void needWiredTip();

protected:
    // After firmwareInstalled: the page reads what the device runs now.
    virtual void firmwareUpdated() {}
    // A modal information box; then runs once it is closed.
    void information(const QString &title, const QString &text, std::function<void()> then = {});
    // A short message over the page ("success" or "error").
    void prompt(const QString &state, const QString &text) const;

private:
    void onTip(FirmwareEngine::Tip tip);
    void setRefusal(const QString &text);

    QPointer<PromptManager> m_prompt;
    Platform m_platform;
    FirmwareEngine *m_engine;
    FirmwareUpdateLogs *m_updateLogs;
    QString m_refusal;

    // What the device runs (its parts and the receiver's) and the newest the server offers.
    struct Versions {
        QString firmware;
        QString transparent;
        QString dongle;
        QString dongleTrans;
        QString screen;
        QString lastFirmware;
        QString lastDongle;
    } m_versions;
};
