#pragma once
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "device/deviceoverviews.h"
#include "device/devicepages.h"
#include "device/deviceservices.h"
#include "device/firmwarecheck.h"
#include "device/sessionmanagers.h"

#include <memory>

class BaseDevice;
class DeviceHandler;
class LanguageManager;
class GlobalInputHook;
class PointerSettings;
class PromptManager;
class QQuickView;
class ReadDataHandler;

// The device the user works with (device_manager_HL): opens a session for one row of the device
// list, creating, publishing and pairing the per-type managers of its type; owns the device page
// shell's state (pages), the Overview readers (overviews) and the firmware check (firmwareCheck). One
// instance lives for the whole run. GUI thread only.
class DeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
    // The names of the capability flags of deviceName and chipType (DeviceCapabilities).
    Q_PROPERTY(QStringList capabilities READ capabilities NOTIFY capabilitiesChanged)
    Q_PROPERTY(bool inited READ inited WRITE setInited NOTIFY initedChanged)
    Q_PROPERTY(DevicePages *pages READ pages CONSTANT)
    Q_PROPERTY(DeviceOverviews *overviews READ overviews CONSTANT)
    Q_PROPERTY(FirmwareCheck *firmwareCheck READ firmwareCheck CONSTANT)
public:
    // services: the window, the publisher and the shared objects its sessions hand on; pointer: the
    // system pointer values the overview shows.
    DeviceManager(const DeviceServices &services, DeviceHandler *handler, ReadDataHandler *tasks,
                  std::shared_ptr<PointerSettings> pointer, QObject *parent = nullptr);
    ~DeviceManager() override;

    // The desktop-key hook the macro managers of later sessions record from.
    void setInputHook(std::shared_ptr<GlobalInputHook> hook) { m_shared.inputHook = std::move(hook); }

    // The firmware check of the row the home page selected.
    FirmwareCheck *firmwareCheck() const { return m_firmwareCheck; }

    // The context-property names of the per-type managers, in the order they are released.
    static const QStringList &contextNames();

    // Opens a session for a DeviceModel row; false when the device is not found, its profile list
    // cannot be read or its type has no pages (initFailed has then been emitted).
    Q_INVOKABLE bool initDevice(QVariantMap row);
    // Cuts the current managers off the task engine and drops the current device's relays.
    Q_INVOKABLE void unbindingSignal();
    // Starts the one-time write of the stored profile to the device; true when one was started.
    Q_INVOKABLE bool writeDeviceData();

    // The device page shell's state.
    DevicePages *pages() const { return m_pages; }
    Q_INVOKABLE void clearSelectedKey();

    // The Overview pop-up's readers of the current device.
    DeviceOverviews *overviews() const { return m_overviews; }

    // Deletes the per-type managers once control returns to the event loop; their names read null.
    void releaseManagers();
    bool findDevice(const QString &path);
    // The receiver kind the family sessions read (see FirmwareCheck).
    static QString receiverKindFor(int wirelessChipType, int deviceType, const QString &deviceName);

    BaseDevice *currentDevice() const;

    QString deviceName() const { return m_facts.deviceName; }
    void setDeviceName(const QString &name);
    int deviceType() const { return m_facts.deviceType; }
    void setDeviceType(int type);
    int chipType() const { return m_facts.chipType; }
    void setChipType(int type);
    QString connectType() const { return m_facts.connectType; }
    QStringList capabilities() const { return m_facts.capabilities; }
    void setConnectType(const QString &type);
    bool inited() const { return m_inited; }
    void setInited(bool inited);

public slots:
    void onFailNumber(int failNumber);
    // A settings page installed the firmware of the device or its receiver (see FirmwareCheck).
    void onFirmwareInstalled(bool receiver);

signals:
    void initFailed();
    void emitFailNumber(int failNumber);
    void emitResDefaultSet();
    void logStateChanged(int permission, bool in);
    void scaleFactorChanged(float scaleFactor);
    void progressChanged(int progress);
    void errorOccur();

    void deviceNameChanged();
    void deviceTypeChanged();
    void chipTypeChanged();
    void connectTypeChanged();
    void capabilitiesChanged();
    void initedChanged();

private:
    // The check makes the device it reads current and hands versions to the mouse settings page.
    friend class FirmwareCheck;

    // False when the session must stop (the profile list could not be read).
    bool openStoredProfile(BaseDevice *device);
    // False when the session's type has no pages.
    bool createManagers(BaseDevice *device);
    void setCurrentDevice(BaseDevice *device);
    // The current device left: nothing of its session may reach it any more.
    void dropSessionOfGoneDevice();

    // The window, the publisher and the shared objects the sessions are handed.
    struct Shared {
        QPointer<QQuickView> view;
        QmlPublisher *publisher = nullptr;
        ConfigEngine *settings = nullptr;
        const LoginState *login = nullptr;
        ConfigConverters *converters = nullptr;
        const SessionManagerTable *sessions = nullptr;
        Clock *clock = nullptr;
        QPointer<DeviceHandler> handler;
        QPointer<ReadDataHandler> tasks;
        QPointer<PromptManager> prompt;
        QPointer<LanguageManager> language;
        std::shared_ptr<PointerSettings> pointer;
        std::shared_ptr<GlobalInputHook> inputHook;
    } m_shared;

    // A device held only while it exists, and the link that tells when it goes.
    struct Held {
        QPointer<BaseDevice> device;
        bool held = false;
        QMetaObject::Connection gone;
    };
    // The current device (the session's or the one the firmware check last read), and the session's.
    Held m_current;
    Held m_open;

    // The session's managers by context name.
    SessionManagers m_managers;
    // The session's pairings and device relays, cut when it ends.
    struct Relays {
        QList<QMetaObject::Connection> pairings;
        QMetaObject::Connection failNumber;
        QMetaObject::Connection resDefaultSet;
    } m_relays;

    // What the session knows of its device.
    struct Facts {
        QString deviceName;
        int deviceType = -1;
        int chipType = 15;
        QString connectType;
        // The flags of deviceName and chipType, kept with them: a page reads them in many bindings.
        QStringList capabilities;
    } m_facts;
    bool m_inited = false;
    bool m_syncWriteRunning = false;

    DevicePages *m_pages = nullptr;
    FirmwareCheck *m_firmwareCheck = nullptr;
    DeviceOverviews *m_overviews = nullptr;
};
