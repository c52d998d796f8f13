/*
 * Shows and changes the travel settings of the keys on the travel page. Opening the page ends in
 * setKeyboardType(1), which asks for the global preset or has getKeyInfoList emit a read of the
 * keys. The reply lands in onTriggerInfoList, which stores the values on the key caps, and a click
 * then copies one cap's values to the page through showKey. Changes go through write to a preset
 * or to the selected keys. The caps are the shared record: filled by the read, compared before a
 * write to the selected keys and updated once the device has accepted it.
 */
#include "keyboard/kbtraveldistancemanager.h"

#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "platform/tolvodevice/basedevice.h"

using namespace TravelKeys;

KBTravelDistanceManager::KBTravelDistanceManager(KBServiceManager *service, BaseDevice *device,
                                                 PromptManager *prompt, ConfigConverters *converters,
                                                 Clock &clock, QObject *parent)
    : TravelPresets(service, device, prompt, converters, clock, parent)
{
}

KBTravelDistanceManager::~KBTravelDistanceManager() = default;

// --- Opening the page ---------------------------------------------------------------------------

void KBTravelDistanceManager::showKeyboard()
{
    m_caps.showOnPage(0, QStringLiteral("travel"));
}

// The page index is ignored. The old selection, texts and click handler go first, because entering
// mode 1 installs its own click handler. Without a device or the on-screen keyboard nothing is
// touched.
void KBTravelDistanceManager::loadInfo(int)
{
    if (!device() || !m_service)
        return;
    m_service->unselectAllKeys();
    clearKeyTexts(m_caps);
    m_caps.dropClicks();
    setKeyboardType(1);
    loadPhysicalTravel();
    loadDeviceInfo();
}

// Modes are 0 default, 1 travel and 2 calibration. Any other number returns after the key texts
// are cleared, leaving state, clicks, reports and demo mode as they were.
void KBTravelDistanceManager::setKeyboardType(int type)
{
    if (!m_service)
        return;
    clearKeyTexts(m_caps);
    QString state;
    switch (type) {
    case 0:
        state = QStringLiteral("default");
        break;
    case 1:
        state = QStringLiteral("travel");
        break;
    case 2:
        state = QStringLiteral("calibration");
        // The answer comes back later through onGetWasdShake, so the mode switch does not wait for
        // it.
        if (device())
            emit emitGetWasdShake();
        break;
    default:
        return;
    }
    m_caps.setAll("state", state);
    // Clicks and reports of the former mode are released in every mode; only mode 1 takes them
    // again further down.
    m_caps.dropClicks();
    disconnectReports();
    // With a device present, a false result ends the switch here, before demo mode and display
    // mode are changed.
    if (device() && !leaveCalibration())
        return;

    if (type == 0 || type == 2) {
        // The flag keeps the exit request from being repeated: going from mode 1 to 2 and then to
        // 0 emits it once, on entering 2.
        if (device() && m_demoActive) {
            emit emitExitDemoMode();
            m_demoActive = false;
        }
        m_service->unselectAllKeys();
        m_service->setDisplayMode(0);
        return;
    }
    m_service->unselectAllKeys();
    m_caps.takeClicks(this, [this](int cap) { showKey(cap); });
    m_service->setDisplayMode(1);
    // Set before any read is requested, since onTriggerInfoList looks at it. Demo mode is thus
    // requested only after a reply has been applied to the caps, and the flag is cleared there so
    // that later reads do not request it again.
    m_enterDemoAfterRead = true;
    // On this branch only the global preset is requested; no key values are asked for here.
    if (isZizivivaz()) {
        emit emitGetGlobalRTConfigID();
    } else {
        resetTravelDefaults();
        getKeyInfoList();
    }
    connectReports();
    m_demoActive = true;
}

// Puts the page into a neutral state until a key is clicked. The dead zone of 10 is 0.10 mm, as
// values are hundredths of a millimetre. The values held on the caps are not written here.
void KBTravelDistanceManager::resetTravelDefaults()
{
    resetShownValues(isZizivivaz());
    // Used up by writeToSelectedKeys: the next rapid-trigger write without a live last key clears
    // the flag instead of emitting noDeviceKeyClicked. It is set before the switch is turned off
    // below, so a write the page makes in answer to that change raises no prompt.
    m_suppressNoKeyPrompt = true;
    setPressKeyLevel(0);
    setConRTriggerSwitch(false);
    setLimitingTriggerSwitch(false);
    showDeadZone(10);
    setSymmetric(true);
}

// The defaults come first so that the page does not keep the former values while the reply is
// pending.
void KBTravelDistanceManager::readCustomSet()
{
    resetTravelDefaults();
    getKeyInfoList();
}

// --- Reading the per-key values -------------------------------------------------------------------

void KBTravelDistanceManager::getKeyInfoList()
{
    // Keys are named to the device by layoutKey, not by their row in the cap model. Caps that are
    // not live are left out.
    QVariantList keys;
    for (int i = 0; i < m_caps.count(); ++i) {
        if (m_caps.isLive(i))
            keys.append(m_caps.value(i, "layoutKey").toInt());
    }
    emit emitGetTriggerInfoList(keys);
}

void KBTravelDistanceManager::onTriggerInfoList(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        toast(QStringLiteral("Error"), tr("Failed to get travel information"));
        return;
    }
    const QVariantList list = retMap.value(QStringLiteral("DataList")).toList();
    const int caps = m_caps.count();
    // Entry i is applied to cap i, so the lengths must agree. With 3 entries for 4 caps nothing is
    // written, and a pending demo-mode request stays pending.
    if (list.size() != caps) {
        qCInfo(lcKeyboard).noquote()
            << QStringLiteral(
                   "KBTravelDistanceManager::onTriggerInfoList() %1 entries for %2 keys; nothing applied")
                   .arg(list.size())
                   .arg(caps);
        return;
    }
    for (int i = 0; i < caps; ++i) {
        if (!m_caps.isLive(i))
            continue;
        const QVariantMap entry = list.at(i).toMap();
        int press = entry.value(kPSensitivity).toInt();
        int release = entry.value(kRSensitivity).toInt();
        // Sensitivities are capped only when isZizivivaz() is false, while travel is capped for
        // every keyboard below. These are upper limits only; a missing entry reads as 0.
        if (!isZizivivaz()) {
            press = qMin(press, kMaxSensitivityLevel);
            release = qMin(release, kMaxSensitivityLevel);
        }
        writeKeyValues(m_caps, i,
                       {{kCRTSwitch, entry.value(kCRTSwitch).toString()},
                        {kTTravel, qMin(entry.value(kTTravel).toInt(), kMaxTriggerTravel)},
                        {kPSensitivity, press},
                        {kRSensitivity, release},
                        {kDeadZone, entry.value(kDeadZone).toInt()}});
    }
    if (m_enterDemoAfterRead) {
        emit emitInDemoMode();
        m_enterDemoAfterRead = false;
    }
}

// --- Showing one key ---------------------------------------------------------------------------

void KBTravelDistanceManager::showKey(int cap)
{
    if (!m_caps.isLive(cap))
        return;
    const int press = m_caps.value(cap, "PSensitivity").toInt();
    const int release = m_caps.value(cap, "RSensitivity").toInt();
    const int deadZone = m_caps.value(cap, "DeadZone").toInt();
    // Equal values show as symmetric: 20 and 20 do, 20 and 30 do not.
    setSymmetric(press == release);
    setBothSensitivities(press, release);
    // One value below the threshold is enough to turn the limiting switch on; a value equal to it
    // counts as unlimited.
    setLimitingTriggerSwitch(press < kLowestUnlimitedSensitivity || release < kLowestUnlimitedSensitivity);
    setTravel(shownTravel(m_caps.value(cap, "TTravel").toInt()));
    // The cap holds this value as a string, so anything but "1", including a missing value, shows
    // as off.
    setConRTriggerSwitch(m_caps.value(cap, "crtSwitch").toString() == QLatin1String("1"));
    showDeadZone(deadZone);
    setDeadLevel(levelOf(deadZone));
}

// --- Writing ------------------------------------------------------------------------------------

void KBTravelDistanceManager::write(Setting setting, const QVariantMap &values)
{
    // With presets in use the change goes to the preset and the key selection is not consulted
    // here.
    if (usesPresets())
        writeToPreset(setting, values);
    else
        writeToSelectedKeys(setting, values);
}

void KBTravelDistanceManager::setTriggerTravel(int value)
{
    write(Setting::Travel, {{kTTravel, value}});
}

void KBTravelDistanceManager::setSensitivity(int pressValue, int releaseValue)
{
    write(Setting::Sensitivity, {{kPSensitivity, pressValue}, {kRSensitivity, releaseValue}});
}

void KBTravelDistanceManager::setCRTSwitch(bool on)
{
    write(Setting::RapidTrigger, {{kCRTSwitch, on ? 1 : 0}});
}

void KBTravelDistanceManager::setDeadZone(int newDeadZone)
{
    write(Setting::DeadZone, {{kDeadZone, newDeadZone}});
}

// Writes one setting to the live selected keys with a single device call. Caps, stored profile and
// page values are updated only after that call succeeds, so they do not run ahead of the keyboard.
void KBTravelDistanceManager::writeToSelectedKeys(Setting setting, const QVariantMap &values)
{
    BaseDevice *d = device();
    if (!d || !m_service)
        return;
    const QList<int> selection = m_caps.selection();
    const bool rapidTrigger = setting == Setting::RapidTrigger;
    // For the other settings the entry is missing and reads as 0; the result is used only on the
    // rapid-trigger paths.
    const bool on = values.value(kCRTSwitch).toInt() != 0;
    // The last selected key must be live for a write to go on. Otherwise travel, sensitivity and
    // dead zone end silently, while rapid trigger still moves the page's switch and may prompt for
    // a key.
    if (selection.isEmpty() || !m_caps.isLive(selection.last())) {
        if (rapidTrigger) {
            setConRTriggerSwitch(on);
            if (m_suppressNoKeyPrompt)
                m_suppressNoKeyPrompt = false;
            else
                emit noDeviceKeyClicked();
        }
        return;
    }
    const int last = selection.last();
    // The last selected key stands for the whole selection in this comparison. If its travel is
    // 150 and 150 is asked for, the device is not called, whatever the other keys hold.
    bool unchanged = false;
    switch (setting) {
    case Setting::Travel:
        unchanged = m_caps.value(last, "TTravel").toInt() == values.value(kTTravel).toInt();
        break;
    case Setting::Sensitivity:
        unchanged = m_caps.value(last, "PSensitivity").toInt() == values.value(kPSensitivity).toInt() &&
                    m_caps.value(last, "RSensitivity").toInt() == values.value(kRSensitivity).toInt();
        break;
    case Setting::RapidTrigger:
        unchanged = (m_caps.value(last, "crtSwitch").toString() == QLatin1String("1")) == on;
        break;
    case Setting::DeadZone:
        unchanged = m_caps.value(last, "DeadZone").toInt() == values.value(kDeadZone).toInt();
        break;
    }
    if (unchanged)
        return;

    // The device receives a map from ID to layoutKey, while live keeps the cap rows that need
    // updating after the write.
    QHash<int, int> keys;
    QList<int> live;
    for (int cap : selection) {
        if (!m_caps.isLive(cap))
            continue;
        keys.insert(m_caps.value(cap, "ID").toInt(), m_caps.value(cap, "layoutKey").toInt());
        live.append(cap);
    }
    if (keys.isEmpty() && (setting == Setting::Sensitivity || rapidTrigger))
        return;

    bool written = false;
    QString failure;
    QString profileKey;
    switch (setting) {
    case Setting::Travel:
        written = d->setTriggerTravel(keys, values.value(kTTravel).toInt());
        failure = tr("Failed to set trigger stroke");
        profileKey = QStringLiteral("TriggerTravel");
        break;
    case Setting::Sensitivity:
        written =
            d->setSensitivity(keys, values.value(kPSensitivity).toInt(), values.value(kRSensitivity).toInt());
        failure = tr("Failed to set actuation sensitivity and reset sensitivity");
        profileKey = QStringLiteral("Sensitivity");
        break;
    case Setting::RapidTrigger:
        written = d->setContRapidTrigger(keys, on);
        failure = on ? tr("Failed to activate RT mode switch") : tr("Failed to deactivate RT mode switch");
        profileKey = QStringLiteral("ContRapidTrigger");
        break;
    case Setting::DeadZone:
        written = d->setDeadZone(keys, values.value(kDeadZone).toInt());
        failure = tr("Failed to set DeadZone");
        profileKey = QStringLiteral("DeadZone");
        break;
    }
    // Nothing has been stored yet, so a failure needs no rollback on the caps. For rapid trigger
    // the opposite of the requested state is what the last key still holds, because an equal state
    // has already returned as unchanged.
    if (!written) {
        toast(QStringLiteral("Error"), failure);
        // The page's switch follows the property: put it back where it was.
        if (rapidTrigger)
            setConRTriggerSwitch(!on);
        return;
    }
    // The cap gets rapid trigger as "1" or "0", the form showKey compares with, while the profile
    // record keeps the number. The record's "ID" is the cap's layoutKey, not the cap's own ID.
    for (int cap : qAsConst(live)) {
        QVariantMap shown = values;
        if (rapidTrigger)
            shown.insert(kCRTSwitch, on ? QStringLiteral("1") : QStringLiteral("0"));
        writeKeyValues(m_caps, cap, shown);
        QVariantMap record = values;
        record.insert(QStringLiteral("ID"), m_caps.value(cap, "layoutKey").toInt());
        saveProfile(profileKey, record);
    }
    // The page takes the values just written; they are not read back from the device.
    switch (setting) {
    case Setting::Travel:
        setTravel(values.value(kTTravel).toInt());
        break;
    case Setting::Sensitivity:
        setBothSensitivities(values.value(kPSensitivity).toInt(), values.value(kRSensitivity).toInt());
        break;
    case Setting::RapidTrigger:
        setConRTriggerSwitch(on);
        break;
    case Setting::DeadZone:
        showDeadZone(values.value(kDeadZone).toInt());
        break;
    }
}

// Entries follow the selection order and skip caps that are not live, so the list is empty when no
// live key is selected.
QVariantList KBTravelDistanceManager::getSelectedKeysInfo() const
{
    QVariantList out;
    for (int cap : m_caps.selection()) {
        if (!m_caps.isLive(cap))
            continue;
        out.append(QVariantMap{{QStringLiteral("ID"), m_caps.value(cap, "ID").toInt()},
                               {QStringLiteral("layoutKey"), m_caps.value(cap, "layoutKey").toInt()},
                               {kCRTSwitch, m_caps.value(cap, "crtSwitch").toString()},
                               {kTTravel, m_caps.value(cap, "TTravel").toInt()},
                               {kPSensitivity, m_caps.value(cap, "PSensitivity").toInt()},
                               {kRSensitivity, m_caps.value(cap, "RSensitivity").toInt()},
                               {kDeadZone, m_caps.value(cap, "DeadZone").toInt()}});
    }
    return out;
}

// --- Anti-shake ---------------------------------------------------------------------------------

bool KBTravelDistanceManager::setWasdShake(int newWasdShake)
{
    // Both signals go out only on a change, so repeating the current value sends no device
    // request. The result is true either way.
    if (newWasdShake != m_wasdShake) {
        m_wasdShake = newWasdShake;
        emit emitSetWASDShake(newWasdShake);
        emit wasdShakeChanged();
    }
    return true;
}

void KBTravelDistanceManager::onGetWasdShake(QVariantMap result)
{
    if (result.value(QStringLiteral("code")).toString() != QLatin1String("1"))
        return;
    const QVariantMap data = result.value(QStringLiteral("DataMap")).toMap();
    bool any = false;
    // The page has one switch for four keys: a single non-zero flag, such as wShake 1 with the
    // rest 0, gives 1. Because the result passes through setWasdShake, a value that differs from
    // the held one also emits a write request.
    for (const char *key : {"aShake", "wShake", "sShake", "dShake"})
        any = any || data.value(QString::fromLatin1(key)).toInt() != 0;
    setWasdShake(any ? 1 : 0);
}
