#pragma once

// Complete, so that QML can read the model and part properties.
#include "core/clock.h"
#include "lan/sharing/crossscreenlayout.h"
#include "lan/sharing/crossscreenpairing.h"
#include "lan/sharing/hlandevicemodel.h"
#include "lan/sharing/mousemovewatcher.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <memory>

class BaseDevice;
class ConfigEngine;
class DeviceHandler;
class KCloudClipboard;
class KCloudClipboardMgr;
class PointerMotionSource;
class PromptManager;
class QQuickView;
class QThread;

// The cross-screen side of a wireless mouse: the PCs it is paired with, left to right, the mode
// and switches of the page, and the switch of the mouse to the neighbouring PC when the pointer is
// held against an outer screen edge. The screens' edges and the computers' pairing are parts of
// their own.
class MsCrossScreenManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(HLanDeviceModel *lanDeviceModel READ lanDeviceModel NOTIFY lanDeviceModelChanged)
    Q_PROPERTY(bool isLanMode READ isLanMode WRITE setIsLanMode NOTIFY isLanModeChanged)
    Q_PROPERTY(bool isCrossScreenEnabled READ isCrossScreenEnabled WRITE setIsCrossScreenEnabled NOTIFY
                   isCrossScreenEnabledChanged)
    Q_PROPERTY(bool isClipboardEnabled READ isClipboardEnabled WRITE setIsClipboardEnabled NOTIFY
                   isClipboardEnabledChanged)
    Q_PROPERTY(CrossScreenLayout *layout READ layout CONSTANT)
    Q_PROPERTY(CrossScreenPairing *pairing READ pairing CONSTANT)

public:
    static constexpr int loadTimeoutMs = 8000;
    static constexpr int noticeMs = 8000;

    // facade: this computer's LAN clipboard, made once by its owner and outliving this manager.
    // clock: what the load time-out runs on.
    MsCrossScreenManager(QQuickView *view, DeviceHandler *deviceHandler, BaseDevice *device,
                         PromptManager *promptManager, ConfigEngine *configEngine,
                         std::shared_ptr<PointerMotionSource> pointerMotion, KCloudClipboardMgr *facade,
                         QObject *parent = nullptr, Clock &clock = Clock::system());
    ~MsCrossScreenManager() override;

    HLanDeviceModel *lanDeviceModel() const { return m_lanDeviceModel; }
    bool isLanMode() const { return m_isLanMode; }
    bool isCrossScreenEnabled() const { return m_isCrossScreenEnabled; }
    bool isClipboardEnabled() const { return m_isClipboardEnabled; }
    CrossScreenLayout *layout() const { return m_layout; }
    CrossScreenPairing *pairing() const { return m_pairing; }

    QVector<qint32> deviceArray() const { return m_link.deviceArray; }
    int currentId() const { return m_link.currentId; }

    Q_INVOKABLE void setIsLanMode(bool on);
    Q_INVOKABLE void setIsCrossScreenEnabled(bool on);
    Q_INVOKABLE void setIsClipboardEnabled(bool on);
    Q_INVOKABLE bool swapDevices(int i, int j);
    Q_INVOKABLE void loadInfo();

public slots:
    void onUpdateDevice(QMap<int, QStringList> buffer);
    void onPeerDeviceArray(QStringList buffer, QByteArray array);
    void slot_setDeviceID(MouseMoveWatcher::Direction direction, int x, int y);
    void slot_msCrossInfoChanged(QVariantMap map);
    // A file set from the peer lost files: told to the user, since it was not put on the clipboard.
    void onSetIncomplete(const QStringList &items, int missing, const QString &folder);

signals:
    void lanDeviceModelChanged();
    void isLanModeChanged();
    void isCrossScreenEnabledChanged();
    void isClipboardEnabledChanged();
    void sig_hookMove();
    void sig_unHookMove();
    void sig_setCurrentPosition(bool left, bool right);
    void sigGetMsCrossInfoChanged();
    void sig_resetDesktopDatas();

private:
    void refreshDeviceInfo();
    void rebuildLanDeviceModel();
    void updateCurrentPosition();
    void connectCloudClipboard();
    void disconnectCloudClipboard();
    void handCrossInfoToFacade();
    void stopCrossScreen();
    bool storedSwitch(const char *key, bool missing) const;
    void storeSwitch(const char *key, bool on);
    KCloudClipboardMgr *facade() const { return m_facade; }
    KCloudClipboard *session() const;

    QQuickView *m_view = nullptr; // kept for the session; the settings store comes separately
    DeviceHandler *m_deviceHandler = nullptr;
    QPointer<BaseDevice> m_device;
    PromptManager *m_promptManager = nullptr;
    QPointer<ConfigEngine> m_configEngine;
    HLanDeviceModel *m_lanDeviceModel = nullptr;
    bool m_isLanMode = true;
    bool m_isCrossScreenEnabled = false;
    bool m_isClipboardEnabled = false;
    // What the mouse and the LAN say of the PCs: the mouse's slots, their order, the one in use.
    struct Link {
        qint32 currentId = 0;
        quint32 currentRf = 0;
        QVector<quint32> rfBuffer;
        QVector<qint32> deviceArray;
        QMap<int, QStringList> lanPeers;
    } m_link;
    QThread *m_watcherThread = nullptr;
    MouseMoveWatcher *m_watcher = nullptr;
    // A cross-info read in flight; serial tells its time-out from a later read's.
    struct Load {
        bool pending = false;
        int serial = 0;
    } m_load;
    CrossScreenLayout *m_layout = nullptr;
    CrossScreenPairing *m_pairing = nullptr;
    KCloudClipboardMgr *m_facade = nullptr;
    Clock &m_clock;
};
