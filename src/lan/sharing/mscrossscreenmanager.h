#pragma once

// Complete, so that QML can read the model property.
#include "core/clock.h"
#include "lan/sharing/hlandevicemodel.h"
#include "lan/sharing/mousemovewatcher.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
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
// held against an outer screen edge.
class MsCrossScreenManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(HLanDeviceModel *lanDeviceModel READ lanDeviceModel NOTIFY lanDeviceModelChanged)
    Q_PROPERTY(bool isLanMode READ isLanMode WRITE setIsLanMode NOTIFY isLanModeChanged)
    Q_PROPERTY(bool isCrossScreenEnabled READ isCrossScreenEnabled WRITE setIsCrossScreenEnabled NOTIFY
                   isCrossScreenEnabledChanged)
    Q_PROPERTY(bool isClipboardEnabled READ isClipboardEnabled WRITE setIsClipboardEnabled NOTIFY
                   isClipboardEnabledChanged)
    Q_PROPERTY(int leftStripX READ leftStripX WRITE setLeftStripX NOTIFY leftStripXChanged)
    Q_PROPERTY(int leftStripY READ leftStripY WRITE setLeftStripY NOTIFY leftStripYChanged)
    Q_PROPERTY(
        int leftStripHeight READ leftStripHeight WRITE setLeftStripHeight NOTIFY leftStripHeightChanged)
    Q_PROPERTY(int rightStripX READ rightStripX WRITE setRightStripX NOTIFY rightStripXChanged)
    Q_PROPERTY(int rightStripY READ rightStripY WRITE setRightStripY NOTIFY rightStripYChanged)
    Q_PROPERTY(
        int rightStripHeight READ rightStripHeight WRITE setRightStripHeight NOTIFY rightStripHeightChanged)
    Q_PROPERTY(bool showLeftStrip READ showLeftStrip WRITE setShowLeftStrip NOTIFY showLeftStripChanged)
    Q_PROPERTY(bool showRightStrip READ showRightStrip WRITE setShowRightStrip NOTIFY showRightStripChanged)
    // Computers of the mouse that are not paired: [{fingerprint, name, address, code}], code empty
    // while it is worked out.
    Q_PROPERTY(QVariantList pairingRequests READ pairingRequests NOTIFY pairingChanged)
    // [{fingerprint, name}]
    Q_PROPERTY(QVariantList pairedComputers READ pairedComputers NOTIFY pairingChanged)
    Q_PROPERTY(QString localComputerName READ localComputerName CONSTANT)

public:
    static constexpr int loadTimeoutMs = 8000;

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
    int leftStripX() const { return m_desktopGeometry.left(); }
    int leftStripY() const { return m_desktopGeometry.top(); }
    int leftStripHeight() const { return m_desktopGeometry.bottom() - m_desktopGeometry.top() + 1; }
    int rightStripX() const
    {
        return m_desktopGeometry.left() + m_desktopGeometry.width() - 1 - m_stripWidth;
    }
    int rightStripY() const { return m_desktopGeometry.top(); }
    int rightStripHeight() const { return leftStripHeight(); }
    bool showLeftStrip() const { return m_showLeftStrip; }
    bool showRightStrip() const { return m_showRightStrip; }
    void setLeftStripX(int) { emit leftStripXChanged(); }
    void setLeftStripY(int) { emit leftStripYChanged(); }
    void setLeftStripHeight(int) { emit leftStripHeightChanged(); }
    void setRightStripX(int) { emit rightStripXChanged(); }
    void setRightStripY(int) { emit rightStripYChanged(); }
    void setRightStripHeight(int) { emit rightStripHeightChanged(); }
    void setShowLeftStrip(bool show);
    void setShowRightStrip(bool show);

    QVector<qint32> deviceArray() const { return m_deviceArray; }
    int currentId() const { return m_currentId; }

    Q_INVOKABLE void setIsLanMode(bool on);
    Q_INVOKABLE void setIsCrossScreenEnabled(bool on);
    Q_INVOKABLE void setIsClipboardEnabled(bool on);
    Q_INVOKABLE bool swapDevices(int i, int j);
    Q_INVOKABLE void loadInfo();
    Q_INVOKABLE void updateScreenGeometry();

    QVariantList pairingRequests() const;
    QVariantList pairedComputers() const;
    QString localComputerName() const;
    // The user saw the same code on both computers: pins the other's key. fingerprint as hex.
    Q_INVOKABLE bool confirmPairing(const QString &fingerprint);
    // Unpins a paired computer: nothing is shared with it any more.
    Q_INVOKABLE bool forgetComputer(const QString &fingerprint);

public slots:
    void onUpdateDevice(QMap<int, QStringList> buffer);
    void onPeerDeviceArray(QStringList buffer, QByteArray array);
    void slot_dialogStateChange(bool state, short x, short y, int width, int height);
    void slot_setDeviceID(MouseMoveWatcher::Direction direction, int x, int y);
    void slot_msCrossInfoChanged(QVariantMap map);

signals:
    void lanDeviceModelChanged();
    void isLanModeChanged();
    void isCrossScreenEnabledChanged();
    void isClipboardEnabledChanged();
    void leftStripXChanged();
    void leftStripYChanged();
    void leftStripHeightChanged();
    void rightStripXChanged();
    void rightStripYChanged();
    void rightStripHeightChanged();
    void showLeftStripChanged();
    void showRightStripChanged();
    void geometryChanged();
    void sig_showDialog(short x, short y, int width, int height);
    void sig_hideDialog();
    void sig_hookMove();
    void sig_unHookMove();
    void sig_setCurrentPosition(bool left, bool right);
    void sigGetMsCrossInfoChanged();
    void sig_resetDesktopDatas();
    void pairingChanged();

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
    bool m_showLeftStrip = false;
    bool m_showRightStrip = false;
    bool m_isCrossScreenEnabled = false;
    bool m_isClipboardEnabled = false;
    qint32 m_currentId = 0;
    quint32 m_currentRf = 0;
    QVector<quint32> m_rfBuffer;
    QVector<qint32> m_deviceArray;
    QRect m_desktopGeometry;
    int m_stripWidth = MouseMoveWatcher::stripWidth;
    QMap<int, QStringList> m_lanPeers;
    QThread *m_watcherThread = nullptr;
    MouseMoveWatcher *m_watcher = nullptr;
    bool m_dialogShown = false;
    bool m_crossInfoLoading = false;
    int m_loadSerial = 0;
    KCloudClipboardMgr *m_facade = nullptr;
    Clock &m_clock;
};
