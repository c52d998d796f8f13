/*
 * Ties together the mouse's order of computers, the LAN clipboard and the pointer-edge watcher.
 * m_link holds what the mouse and the network reported; the device model, the edges the watcher
 * may use and the facade's cross info are derived from it. loadInfo() asks for the mouse data by
 * signal, and slot_msCrossInfoChanged() stores the answer and then applies the saved switches. A
 * push at an edge arrives in slot_setDeviceID(), which switches the mouse and then sends the
 * clipboard along. The watcher runs on a thread of its own and is driven through queued signals.
 */
#include "lan/sharing/mscrossscreenmanager.h"

#include "core/configengine.h"
#include "core/promptmanager.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/crossscreenlayout.h"
#include "lan/sharing/crossscreenpairing.h"
#include "lan/sharing/hlandevicemodel.h"
#include "lan/sharing/kcloudclipboard.h"
#include "lan/sharing/kcloudclipboardmgr.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDir>
#include <QThread>
#include <QTimer>

namespace
{
// Goes by the stored type, not by whether QVariant could convert: the text "12" and a bool are
// both refused.
bool isNumber(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A list of numbers, or false.
template <typename T> bool readNumbers(const QVariant &value, QVector<T> &out)
{
    out.clear();
    // An empty list is valid and returns true with nothing in out. On false, out is empty too,
    // never half filled.
    if (value.userType() != QMetaType::QVariantList)
        return false;
    for (const QVariant &v : value.toList()) {
        if (!isNumber(v)) {
            out.clear();
            return false;
        }
        // Read as 64 bits first, so an unsigned 32-bit value above 2147483647 arrives whole.
        out.append(static_cast<T>(v.toLongLong()));
    }
    return true;
}

QString joined(const QVector<qint32> &values)
{
    QStringList parts;
    for (const qint32 v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}
} // namespace

MsCrossScreenManager::MsCrossScreenManager(QQuickView *view, DeviceHandler *deviceHandler, BaseDevice *device,
                                           PromptManager *promptManager, ConfigEngine *configEngine,
                                           std::shared_ptr<PointerMotionSource> pointerMotion,
                                           KCloudClipboardMgr *facade, QObject *parent, Clock &clock)
    : QObject(parent), m_view(view), m_deviceHandler(deviceHandler), m_device(device),
      m_promptManager(promptManager), m_configEngine(configEngine), m_facade(facade), m_clock(clock)
{
    // session() goes through the facade, and the pairing, the connections and the watcher's clock
    // below all need it.
    Q_ASSERT(m_facade);
    m_layout = new CrossScreenLayout(this);
    m_pairing = new CrossScreenPairing(session(), this);
    // A computer's tile tells where its pairing stands.
    connect(m_pairing, &CrossScreenPairing::pairingChanged, this,
            &MsCrossScreenManager::rebuildLanDeviceModel);
    connect(m_layout, &CrossScreenLayout::geometryChanged, this,
            &MsCrossScreenManager::sig_resetDesktopDatas);
    connect(session(), &KCloudClipboard::sigSetIncomplete, this, &MsCrossScreenManager::onSetIncomplete);
    m_lanDeviceModel = new HLanDeviceModel(nullptr);
    m_watcherThread = new QThread(nullptr);
    m_watcherThread->setObjectName(QStringLiteral("edgewatcher"));
    // Created without a parent, because Qt does not move an object that has one to another thread.
    m_watcher = new MouseMoveWatcher(std::move(pointerMotion), m_facade->clock(), nullptr);

    connect(m_watcher, &MouseMoveWatcher::sig_dialogState, m_layout, &CrossScreenLayout::onDialogState);
    connect(m_watcher, &MouseMoveWatcher::sig_setDeviceID, this, &MsCrossScreenManager::slot_setDeviceID);
    connect(this, &MsCrossScreenManager::sig_hookMove, m_watcher, &MouseMoveWatcher::hookMove);
    connect(this, &MsCrossScreenManager::sig_unHookMove, m_watcher, &MouseMoveWatcher::unHookMove);
    connect(this, &MsCrossScreenManager::sig_setCurrentPosition, m_watcher,
            &MouseMoveWatcher::setCurrentPosition);
    connect(this, &MsCrossScreenManager::sig_resetDesktopDatas, m_watcher,
            &MouseMoveWatcher::resetDesktopDatas);

    // The connections made above still work after the move: an automatic connection compares
    // threads at each emit, so calls between this object and the watcher are queued from now on.
    m_watcher->moveToThread(m_watcherThread);
    m_watcherThread->start(QThread::InheritPriority);
}

MsCrossScreenManager::~MsCrossScreenManager()
{
    m_lanDeviceModel->deleteLater();
    // This queues the unhook for the watcher. The blocking delete below is queued behind it, so
    // the hook is taken down before the watcher goes.
    stopCrossScreen();
    // The watcher goes on its own thread, so its hook's connection closes where it was opened.
    MouseMoveWatcher *watcher = m_watcher;
    m_watcher = nullptr;
    // The wait ends only if the watcher's event loop is still running, so quit() has to come
    // afterwards. For the same reason this destructor must not run on the watcher's thread: it
    // would wait for itself.
    QMetaObject::invokeMethod(
        watcher, [watcher] { delete watcher; }, Qt::BlockingQueuedConnection);
    m_watcherThread->quit();
    m_watcherThread->wait();
    delete m_watcherThread;
}

KCloudClipboard *MsCrossScreenManager::session() const
{
    return m_facade->session();
}

// --- Settings --------------------------------------------------------------------------------------

bool MsCrossScreenManager::storedSwitch(const char *key, bool missing) const
{
    // The fallback stands for "never stored", so each caller decides what a fresh installation
    // starts with: cross-screen on, LAN mode and clipboard off.
    if (!m_configEngine)
        return missing;
    const QJsonValue value = m_configEngine->value(QString::fromLatin1(key), false);
    if (value.isUndefined())
        return missing;
    // storeSwitch() writes the texts "true" and "false". Going through QVariant reads the text
    // "false" as false, which QJsonValue's own toBool() would not do for a string.
    return value.toVariant().toBool();
}

void MsCrossScreenManager::storeSwitch(const char *key, bool on)
{
    if (m_configEngine)
        m_configEngine->setValue(QString::fromLatin1(key),
                                 on ? QStringLiteral("true") : QStringLiteral("false"));
}

// --- Loading -----------------------------------------------------------------------------------------

void MsCrossScreenManager::loadInfo()
{
    // One load at a time: a second request is dropped until an answer or the timeout ends the
    // first.
    if (m_load.pending) {
        qCDebug(lcLan).noquote() << "MsCrossScreenManager::loadInfo ignored, cross info is loading";
        return;
    }
    // Tells this load's timer from later ones. If load 1 is answered and load 2 starts before the
    // first timer fires, that timer carries serial 1, sees 2 and leaves the new load alone.
    const int serial = ++m_load.serial;
    // Set before the signal goes out, because a directly connected receiver may answer within the
    // emit, and the answer clears the flag.
    m_load.pending = true;
    m_link.rfBuffer.clear();
    m_link.deviceArray.clear();
    m_link.currentId = 0;
    emit sigGetMsCrossInfoChanged();
    // The timeout only lets a new load begin. The lists stay empty, and an answer that comes later
    // is still accepted, since the slot does not look at the flag.
    m_clock.singleShot(loadTimeoutMs, this, [this, serial] {
        if (!m_load.pending || serial != m_load.serial)
            return;
        qCInfo(lcLan).noquote() << "MsCrossScreenManager::loadInfo timeout";
        m_load.pending = false;
    });
}

void MsCrossScreenManager::slot_msCrossInfoChanged(QVariantMap map)
{
    m_load.pending = false;
    m_link.rfBuffer.clear();
    m_link.deviceArray.clear();

    const QVariant currentId = map.value(QStringLiteral("currentID"));
    const QVariant dgRf = map.value(QStringLiteral("dgRF"));
    // The checks stop at the first failure, so one list may be filled and the other not; the
    // branch below clears both.
    const bool good = readNumbers(map.value(QStringLiteral("rfBuffer")), m_link.rfBuffer) &&
                      readNumbers(map.value(QStringLiteral("deviceArray")), m_link.deviceArray) &&
                      isNumber(currentId) && isNumber(dgRf);
    if (!good) {
        // A reply the mouse cannot have meant: nothing of it is used or written anywhere.
        m_link.rfBuffer.clear();
        m_link.deviceArray.clear();
        m_link.currentId = 0;
        m_link.currentRf = 0;
        qCInfo(lcLan).noquote()
            << "MsCrossScreenManager::slot_msCrossInfoChanged unreadable cross info, ignored:" << map;
        rebuildLanDeviceModel();
        updateCurrentPosition();
        emit lanDeviceModelChanged();
        return;
    }
    for (const quint32 rf : qAsConst(m_link.rfBuffer))
        qCDebug(lcLan).noquote() << "rfBuffer: " << rf;
    for (const qint32 id : qAsConst(m_link.deviceArray))
        qCDebug(lcLan).noquote() << "deviceArray: " << id;
    m_link.currentId = static_cast<qint32>(currentId.toLongLong());
    m_link.currentRf = static_cast<quint32>(dgRf.toLongLong());
    qCDebug(lcLan).noquote() << "currentID: " << m_link.currentId;
    qCDebug(lcLan).noquote() << "currentRF: " << m_link.currentRf;

    rebuildLanDeviceModel();
    // LAN mode comes first because it reads the mouse afresh and restarts the session. The
    // clipboard switch comes last because it shares only when m_isLanMode is already right.
    setIsLanMode(storedSwitch("isLanMode", false));
    setIsCrossScreenEnabled(storedSwitch("isCrossScreenEnabled", true));
    setIsClipboardEnabled(storedSwitch("isClipboardEnabled", false));
    emit lanDeviceModelChanged();
}

void MsCrossScreenManager::refreshDeviceInfo()
{
    // Without a device, what the last answer put into m_link stays.
    if (!m_device)
        return;
    QVector<quint32> buffer;
    // Fewer than 8 entries counts as a failed read. After the fifth try the last buffer is used as
    // it is, short or empty.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        buffer = m_device->getDeviceRFBuffer(32);
        if (buffer.size() >= 8)
            break;
        qCDebug(lcLan).noquote() << "getDeviceRFBuffer fail " << attempt;
    }
    m_link.rfBuffer = buffer;
    m_link.deviceArray = m_device->getDeviceArray();
    qCDebug(lcLan).noquote() << QStringLiteral("获取排列 ") << joined(m_link.deviceArray);
    m_link.currentId = m_device->getCurrentDeviceId();
    qCDebug(lcLan).noquote() << QStringLiteral("当前连接的设备ID ") << m_link.currentId;
    quint32 rf = m_device->getDeviceRF();
    // An address of 0 counts as a failed read. One read and up to five repeats make six calls at
    // most, after which 0 is kept.
    for (int retry = 0; rf == 0 && retry < 5; ++retry) {
        qCDebug(lcLan).noquote() << "getDeviceRF fail " << retry;
        rf = m_device->getDeviceRF();
    }
    m_link.currentRf = rf;
    qCDebug(lcLan).noquote() << QStringLiteral("当前rf地址") << m_link.currentRf;
}

void MsCrossScreenManager::rebuildLanDeviceModel()
{
    m_lanDeviceModel->rebuild(m_link.deviceArray, m_link.rfBuffer, m_link.currentRf, m_link.lanPeers,
                              m_pairing->unpairedBySlot());
}

// --- Switches ----------------------------------------------------------------------------------------

void MsCrossScreenManager::setIsLanMode(bool on)
{
    // Only a real change is stored and announced. Everything below runs on each call, so setting
    // the same value again rebuilds the session and the hook from fresh mouse data.
    if (on != m_isLanMode) {
        m_isLanMode = on;
        emit isLanModeChanged();
        storeSwitch("isLanMode", on);
    }
    refreshDeviceInfo();
    // The hook and the session are both taken down before the mode is looked at, so each path
    // below starts from nothing running.
    emit sig_unHookMove();
    disconnectCloudClipboard();
    if (m_isLanMode) {
        connectCloudClipboard();
        handCrossInfoToFacade();
        if (m_isClipboardEnabled)
            session()->begin(0);
        // A lone computer has no neighbour to switch to, so the hook stays down.
        if (m_link.deviceArray.size() <= 1)
            return;
    } else {
        // Peers are known only from the LAN; offline the list would be stale, and
        // slot_setDeviceID() would go on sending the clipboard to them.
        m_link.lanPeers.clear();
        rebuildLanDeviceModel();
    }
    updateCurrentPosition();
    // The user's own choice, not always on: a stored "false" stays off.
    setIsCrossScreenEnabled(storedSwitch("isCrossScreenEnabled", true));
}

void MsCrossScreenManager::setIsCrossScreenEnabled(bool on)
{
    // With fewer than two computers the call is ignored altogether, so the user's stored choice
    // survives until there is a second one.
    if (m_link.deviceArray.size() <= 1) {
        qCDebug(lcLan).noquote() << "setIsCrossScreenEnabled false";
        return;
    }
    if (on != m_isCrossScreenEnabled) {
        m_isCrossScreenEnabled = on;
        storeSwitch("isCrossScreenEnabled", on);
        emit isCrossScreenEnabledChanged();
    }
    // Sent even when the value did not change: setIsLanMode() has just unhooked and relies on this
    // call to hook again.
    if (on)
        emit sig_hookMove();
    else
        emit sig_unHookMove();
}

void MsCrossScreenManager::setIsClipboardEnabled(bool on)
{
    if (on != m_isClipboardEnabled) {
        m_isClipboardEnabled = on;
        storeSwitch("isClipboardEnabled", on);
        emit isClipboardEnabledChanged();
    }
    // Offline the page hides the switch: nothing is announced or shared, whatever it holds.
    if (m_isClipboardEnabled && m_isLanMode)
        facade()->startClipboardSession();
    else
        facade()->stopClipboardSession();
}

void MsCrossScreenManager::handCrossInfoToFacade()
{
    QList<quint32> rfList;
    for (const quint32 rf : qAsConst(m_link.rfBuffer))
        rfList.append(rf);
    // The group is worked out from the whole buffer, so this comes before the trailing zeros are
    // cut.
    const quint32 group = KCloudClipboardRules::groupFromRfBuffer(rfList);
    // Unpaired slots at the end of the buffer are no computers.
    while (!rfList.isEmpty() && rfList.constLast() == 0)
        rfList.removeLast();
    facade()->setCrossInfo(group, m_link.currentRf, rfList, m_link.deviceArray);
}

void MsCrossScreenManager::connectCloudClipboard()
{
    // These two connections exist only in LAN mode. Because they are unique, connecting twice does
    // not make a slot run twice.
    KCloudClipboard *session = this->session();
    connect(session, &KCloudClipboard::sigUpdateDevice, this, &MsCrossScreenManager::onUpdateDevice,
            Qt::UniqueConnection);
    connect(session, &KCloudClipboard::sigUpdateRFBuffer, this, &MsCrossScreenManager::onPeerDeviceArray,
            Qt::UniqueConnection);
}

void MsCrossScreenManager::disconnectCloudClipboard()
{
    // Disconnected before stop(), so signals sent while stopping no longer change m_link. The
    // notice about incomplete sets is connected in the constructor and stays.
    KCloudClipboard *session = this->session();
    disconnect(session, &KCloudClipboard::sigUpdateDevice, this, &MsCrossScreenManager::onUpdateDevice);
    disconnect(session, &KCloudClipboard::sigUpdateRFBuffer, this, &MsCrossScreenManager::onPeerDeviceArray);
    session->stop();
}

// --- Order and position ------------------------------------------------------------------------------

void MsCrossScreenManager::updateCurrentPosition()
{
    // The two flags block the left and the right edge. In the order {2, 1, 3}, computer 2 has its
    // left edge blocked, 3 its right edge, and 1 neither, as it has a neighbour on both sides.
    if (m_link.deviceArray.isEmpty())
        emit sig_setCurrentPosition(false, false);
    else if (m_link.currentId == m_link.deviceArray.first())
        emit sig_setCurrentPosition(true, false);
    else
        emit sig_setCurrentPosition(false, m_link.currentId == m_link.deviceArray.last());
}

bool MsCrossScreenManager::swapDevices(int i, int j)
{
    const int count = m_link.deviceArray.size();
    // Positions come from QML; the mouse is asked only for a real exchange.
    if (i == j || i < 0 || j < 0 || i >= count || j >= count || i >= m_lanDeviceModel->rowCount() ||
        j >= m_lanDeviceModel->rowCount())
        return false;
    // The exchange is made on a copy and offered to the mouse first. If the mouse refuses, the
    // order, the model and the edges all stay as they were.
    QVector<qint32> order = m_link.deviceArray;
    std::swap(order[i], order[j]);
    if (!m_device || !m_device->setDeviceArray(order)) {
        qCInfo(lcLan).noquote() << QStringLiteral("设备序列写入鼠标失败");
        return false;
    }
    m_link.deviceArray = order;
    m_lanDeviceModel->swap(i, j);
    emit sig_resetDesktopDatas();
    // The exchange may have moved this computer to or from an end of the row.
    updateCurrentPosition();
    // A running clipboard session has to learn the new order, so the cross info is handed over
    // again before the session is started.
    if (m_isClipboardEnabled && m_isLanMode) {
        handCrossInfoToFacade();
        facade()->startClipboardSession();
    }
    return true;
}

void MsCrossScreenManager::slot_setDeviceID(MouseMoveWatcher::Direction direction, int, int)
{
    if (m_link.deviceArray.size() < 2) {
        qCDebug(lcLan).noquote() << "deviceArray size no more than 1";
        return;
    }
    // Neighbours go by place in the order, not by number: in {3, 1, 2} with 1 current, left is 3
    // and right is 2. An id missing from the order has no neighbours, so the request ends at the
    // check below.
    const int i = m_link.deviceArray.indexOf(m_link.currentId);
    int left = -1;
    int right = -1;
    if (i >= 0) {
        if (i > 0)
            left = m_link.deviceArray.at(i - 1);
        if (i < m_link.deviceArray.size() - 1)
            right = m_link.deviceArray.at(i + 1);
    }
    int target = -1;
    if (direction == MouseMoveWatcher::Left)
        target = left;
    else if (direction == MouseMoveWatcher::Right)
        target = right;
    if (target == -1) {
        qCInfo(lcLan).noquote() << "Setting failed";
        return;
    }
    if (!m_device || !m_device->setCurrentDeviceId(target)) {
        qCInfo(lcLan).noquote() << "MsCrossScreenManager::slot_setDeviceID the mouse refused to switch to"
                                << target;
        return;
    }
    // The clipboard follows only after the mouse has accepted the switch. A target not seen on the
    // LAN has an empty entry, and then only the mouse moves over.
    const QStringList peer = m_link.lanPeers.value(target);
    if (!peer.isEmpty())
        facade()->sendClipboardTo(peer.first());
}

void MsCrossScreenManager::onUpdateDevice(QMap<int, QStringList> buffer)
{
    qCDebug(lcLan).noquote() << QStringLiteral("广播数据 ") << buffer;
    // The new map replaces the old one whole, so a peer missing from it is no longer known here.
    m_link.lanPeers = buffer;
    qCDebug(lcLan).noquote() << QStringLiteral("局域网数据  ") << m_link.lanPeers;
    rebuildLanDeviceModel();
}

void MsCrossScreenManager::onPeerDeviceArray(QStringList buffer, QByteArray array)
{
    qCDebug(lcLan).noquote() << QStringLiteral("数据1 ") << buffer;
    qCDebug(lcLan).noquote() << QStringLiteral("数据2 ") << array.toHex();
    // The peer's order is taken over here without being written to the mouse. This computer may
    // now stand at an end, so the blocked edges are worked out again; the other argument is only
    // logged.
    m_link.deviceArray = HLanDeviceModel::orderFromBytes(array);
    rebuildLanDeviceModel();
    updateCurrentPosition();
}

void MsCrossScreenManager::onSetIncomplete(const QStringList &items, int missing, const QString &folder)
{
    if (!m_promptManager)
        return;
    constexpr int longestName = 40;
    QString name = items.value(0);
    // A name of 41 characters is cut to 39 and an ellipsis, 40 in all. The quotation marks are
    // added afterwards and do not count.
    if (name.size() > longestName)
        name = name.left(longestName - 1) + QChar(0x2026);
    name = QChar(0x201c) + name + QChar(0x201d);
    // Three items read as the first "and 2 more". Both values go into one arg() call, which fills
    // the places in a single pass, so a name that itself contains "%2" is not filled in.
    if (items.size() > 1)
        name = tr("%1 and %2 more", "a received file set: its first item and how many others")
                   .arg(name, QString::number(items.size() - 1));
    QString where = QDir::toNativeSeparators(folder);
    const QString home = QDir::homePath();
    // The slash is part of the comparison, so a folder beside home whose name merely begins the
    // same way is not shortened. The folder "Downloads/set" in home is shown as "~/Downloads/set".
    if (where.startsWith(home + QLatin1Char('/')))
        where = QLatin1Char('~') + where.mid(home.size());
    m_promptManager->showPrompt(QStringLiteral("error"),
                                tr("%1 did not arrive whole (files missing: %2), so nothing was put on the "
                                   "clipboard. What came is in %3")
                                    .arg(name, QString::number(missing), where),
                                noticeMs);
}

void MsCrossScreenManager::stopCrossScreen()
{
    // With the order empty, setIsCrossScreenEnabled() does nothing until cross info is read again.
    // The stored switches are not touched, so the next loadInfo() brings back the user's choices.
    m_link.rfBuffer.clear();
    m_link.deviceArray.clear();
    m_link.currentRf = 0;
    m_link.lanPeers.clear();
    emit sig_unHookMove();
    facade()->stopClipboardSession();
}
