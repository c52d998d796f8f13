#include "keyboard/kbtraveldistancemanager.h"

#include "config/configmanager.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QTimer>

#include <cmath>

namespace
{
const QString kZizivivaz = QStringLiteral("Zizivivaz");
const QString kTTravel = QStringLiteral("TTravel");
const QString kPSensitivity = QStringLiteral("PSensitivity");
const QString kRSensitivity = QStringLiteral("RSensitivity");
const QString kCRTSwitch = QStringLiteral("CRTSwitch");
const QString kDeadZone = QStringLiteral("DeadZone");
const QString kKeyId = QStringLiteral("KeyID");
constexpr int kLowestUnlimitedSensitivity = 7;

QString millimetres(int value)
{
    return QString::number(value / 100.0, 'f', 2);
}

// Travels above 0.30 mm move in steps of 0.05 mm on the page.
int shownTravel(int travel)
{
    return travel > 30 && travel % 5 != 0 ? travel - travel % 5 : travel;
}

bool isSuccess(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("code")).toInt() != 0;
}
} // namespace

KBTravelDistanceManager::KBTravelDistanceManager(KBServiceManager *service, BaseDevice *device,
                                                 PromptManager *prompt, ConfigConverters *converters,
                                                 QObject *parent)
    : QObject(parent), m_service(service), m_device(device), m_prompt(prompt), m_converters(converters)
{
    if (m_service)
        m_productSeries = m_service->productSeries();
    if (m_device)
        connect(m_device, &BaseDevice::emitRTChange, this, &KBTravelDistanceManager::onEmitRTChange,
                Qt::UniqueConnection);
    emit actuationSensitivityChanged();
    emit resetSensitivityChanged();
    emit travelChanged();
    emit minimumSensitivityChanged();
    emit maximumSensitivityChanged();
    emit pressKeyLevelChanged();
    emit conRTriggerSwitchChanged();
    emit limitingTriggerSwitchChanged();
    emit deadZoneChanged();
    emit physicalTravelChanged();
    emit isCalibrationChanged();
    emit symmetricChanged();
    emit globalRTConfigIDChanged();
}

KBTravelDistanceManager::~KBTravelDistanceManager() = default;

BaseDevice *KBTravelDistanceManager::device() const
{
    return m_device && !m_device->isReleased() ? m_device.data() : nullptr;
}

bool KBTravelDistanceManager::isZizivivaz() const
{
    return m_productSeries == kZizivivaz;
}

bool KBTravelDistanceManager::usesPresets() const
{
    return isZizivivaz() && m_globalRTConfigID != customizeSetId;
}

QList<QQuickItem *> KBTravelDistanceManager::liveKeyItems() const
{
    QList<QQuickItem *> items;
    if (!m_service)
        return items;
    for (QQuickItem *item : m_service->keyItems()) {
        if (item)
            items.append(item);
    }
    return items;
}

int KBTravelDistanceManager::levelOf(int value) const
{
    return int(std::lround(value / m_physicalTravel * 255));
}

void KBTravelDistanceManager::toast(const QString &state, const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(state, text, 3000);
}

void KBTravelDistanceManager::saveProfile(const QString &key, const QVariantMap &value) const
{
    if (ConfigManager *config = currentConverter(m_converters))
        config->saveConfigValue(key, value);
}

// --- Opening the page ---------------------------------------------------------------------------

void KBTravelDistanceManager::setKeyboardTopItem(int pageIndex, QQuickItem *parent)
{
    if (!m_service)
        return;
    m_service->setDisplayMode(0);
    if (QQuickItem *pane = m_service->topPane()) {
        pane->setParentItem(parent);
        pane->setProperty("pageIndex", pageIndex);
    }
    for (QQuickItem *item : liveKeyItems()) {
        item->setProperty("state", QStringLiteral("travel"));
        item->setProperty("centerText", item->property("rightBottomText"));
    }
}

void KBTravelDistanceManager::loadInfo(int)
{
    if (!device() || !m_service)
        return;
    m_service->unselectAllKeys();
    clearKeyTexts();
    disconnect(m_service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
    setKeyboardType(1);
    loadPhysicalTravel();
    loadDeviceInfo();
}

void KBTravelDistanceManager::loadPhysicalTravel()
{
    const QVariantMap reply = device()->getDeviceParameter();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("error"), tr("Failed to get device parameters"));
        return;
    }
    const double travel =
        reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("PhysicalTravel")).toDouble();
    // Every level on the page divides by it.
    if (!(travel > 0)) {
        qCInfo(lcKeyboard).noquote()
            << QStringLiteral("KBTravelDistanceManager::loadPhysicalTravel() unusable physical travel %1 "
                              "ignored; %2 kept")
                   .arg(travel)
                   .arg(m_physicalTravel);
        return;
    }
    if (travel != m_physicalTravel) {
        m_physicalTravel = travel;
        emit physicalTravelChanged();
    }
}

void KBTravelDistanceManager::loadDeviceInfo()
{
    const QVariantMap info = device()->getDeviceInfo();
    setWired(info.value(QStringLiteral("ConnectType")).toString() == QLatin1String("wired"));
    m_deviceName = info.value(QStringLiteral("DeviceName")).toString();
}

void KBTravelDistanceManager::clearKeyTexts()
{
    for (QQuickItem *item : liveKeyItems()) {
        item->setProperty("pSensitivitytext", QString());
        item->setProperty("rSensitivitytext", QString());
        item->setProperty("traveltext", QString());
    }
}

void KBTravelDistanceManager::connectReports()
{
    if (BaseDevice *d = device())
        connect(d, &BaseDevice::emitCalibrationData, this, &KBTravelDistanceManager::onEmitCalibrationData,
                Qt::UniqueConnection);
}

void KBTravelDistanceManager::disconnectReports()
{
    if (m_device)
        disconnect(m_device, &BaseDevice::emitCalibrationData, this,
                   &KBTravelDistanceManager::onEmitCalibrationData);
}

bool KBTravelDistanceManager::leaveCalibration()
{
    if (!m_isCalibration)
        return true;
    if (device()->exitCalibration() != 0) {
        toast(QStringLiteral("error"), tr("Failed to exit calibration"));
        return false;
    }
    setIsCalibration(false);
    m_calibrationKind = 0;
    return true;
}

void KBTravelDistanceManager::setKeyboardType(int type)
{
    if (!m_service)
        return;
    clearKeyTexts();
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
        if (device())
            emit emitGetWasdShake();
        break;
    default:
        return;
    }
    for (QQuickItem *item : liveKeyItems())
        item->setProperty("state", state);
    disconnect(m_service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
    disconnectReports();
    if (device() && !leaveCalibration())
        return;

    if (type == 0 || type == 2) {
        if (device() && m_demoActive) {
            emit emitExitDemoMode();
            m_demoActive = false;
        }
        m_service->unselectAllKeys();
        m_service->setDisplayMode(0);
        return;
    }
    m_service->unselectAllKeys();
    connect(m_service, &KBServiceManager::deviceKeyClicked, this,
            &KBTravelDistanceManager::onDeviceKeyClicked, Qt::UniqueConnection);
    m_service->setDisplayMode(1);
    m_enterDemoAfterRead = true;
    if (isZizivivaz()) {
        emit emitGetGlobalRTConfigID();
    } else {
        resetTravelDefaults();
        getKeyInfoList();
    }
    connectReports();
    m_demoActive = true;
}

void KBTravelDistanceManager::resetTravelDefaults()
{
    setTravel(30);
    m_suppressNoKeyPrompt = true;
    const int sensitivity = isZizivivaz() ? 10 : kLowestUnlimitedSensitivity;
    setMinimumSensitivity(isZizivivaz() ? 1.0 : 0.5);
    setBothSensitivities(sensitivity, sensitivity);
    setMaximumSensitivity(maxTriggerTravel);
    setPressKeyLevel(0);
    setConRTriggerSwitch(false);
    setLimitingTriggerSwitch(false);
    if (m_deadZone != 10) {
        m_deadZone = 10;
        emit deadZoneChanged();
    }
    setSymmetric(true);
}

// --- Reading the per-key values -------------------------------------------------------------------

void KBTravelDistanceManager::getKeyInfoList()
{
    QVariantList keys;
    for (QQuickItem *item : liveKeyItems())
        keys.append(item->property("layoutKey").toInt());
    emit emitGetTriggerInfoList(keys);
}

void KBTravelDistanceManager::writeKeyValues(QQuickItem *item, const QVariantMap &values) const
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int value = it.value().toInt();
        if (it.key() == kCRTSwitch) {
            item->setProperty("crtSwitch", it.value().toString());
        } else if (it.key() == kTTravel) {
            item->setProperty("TTravel", value);
            item->setProperty("traveltext", millimetres(value));
        } else if (it.key() == kPSensitivity) {
            item->setProperty("PSensitivity", value);
            item->setProperty("pSensitivitytext", millimetres(value));
        } else if (it.key() == kRSensitivity) {
            item->setProperty("RSensitivity", value);
            item->setProperty("rSensitivitytext", millimetres(value));
        } else if (it.key() == kDeadZone) {
            item->setProperty("DeadZone", value);
        }
    }
}

void KBTravelDistanceManager::onTriggerInfoList(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        toast(QStringLiteral("Error"), tr("Failed to get travel information"));
        return;
    }
    const QVariantList list = retMap.value(QStringLiteral("DataList")).toList();
    const QList<QPointer<QQuickItem>> items =
        m_service ? m_service->keyItems() : QList<QPointer<QQuickItem>>();
    if (list.size() != items.size()) {
        qCInfo(lcKeyboard).noquote()
            << QStringLiteral(
                   "KBTravelDistanceManager::onTriggerInfoList() %1 entries for %2 keys; nothing applied")
                   .arg(list.size())
                   .arg(items.size());
        return;
    }
    for (int i = 0; i < items.size(); ++i) {
        QQuickItem *item = items.at(i);
        if (!item)
            continue;
        const QVariantMap entry = list.at(i).toMap();
        int press = entry.value(kPSensitivity).toInt();
        int release = entry.value(kRSensitivity).toInt();
        if (!isZizivivaz()) {
            press = qMin(press, maxSensitivityLevel);
            release = qMin(release, maxSensitivityLevel);
        }
        writeKeyValues(item, {{kCRTSwitch, entry.value(kCRTSwitch).toString()},
                              {kTTravel, qMin(entry.value(kTTravel).toInt(), maxTriggerTravel)},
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

void KBTravelDistanceManager::setBothSensitivities(int press, int release)
{
    m_storedActuation = press;
    m_actuationSensitivity = press;
    emit actuationSensitivityChanged();
    m_storedReset = release;
    m_resetSensitivity = release;
    emit resetSensitivityChanged();
}

void KBTravelDistanceManager::onDeviceKeyClicked(QQuickItem *item)
{
    if (!item)
        return;
    const int press = item->property("PSensitivity").toInt();
    const int release = item->property("RSensitivity").toInt();
    const int deadZone = item->property("DeadZone").toInt();
    setSymmetric(press == release);
    setBothSensitivities(press, release);
    setLimitingTriggerSwitch(press < kLowestUnlimitedSensitivity || release < kLowestUnlimitedSensitivity);
    setTravel(shownTravel(item->property("TTravel").toInt()));
    setConRTriggerSwitch(item->property("crtSwitch").toString() == QLatin1String("1"));
    if (deadZone != m_deadZone) {
        m_deadZone = deadZone;
        emit deadZoneChanged();
    }
    setDeadLevel(levelOf(deadZone));
}

// --- Writing ------------------------------------------------------------------------------------

void KBTravelDistanceManager::setTriggerTravel(int value)
{
    if (usesPresets())
        writeToPreset(Setting::Travel, {{kTTravel, value}});
    else
        writeToSelectedKeys(Setting::Travel, {{kTTravel, value}});
}

void KBTravelDistanceManager::setSensitivity(int pressValue, int releaseValue)
{
    const QVariantMap values{{kPSensitivity, pressValue}, {kRSensitivity, releaseValue}};
    if (usesPresets())
        writeToPreset(Setting::Sensitivity, values);
    else
        writeToSelectedKeys(Setting::Sensitivity, values);
}

void KBTravelDistanceManager::setCRTSwitch(bool on)
{
    if (usesPresets())
        writeToPreset(Setting::RapidTrigger, {{kCRTSwitch, on ? 1 : 0}});
    else
        writeToSelectedKeys(Setting::RapidTrigger, {{kCRTSwitch, on ? 1 : 0}});
}

void KBTravelDistanceManager::setDeadZone(int newDeadZone)
{
    if (usesPresets())
        writeToPreset(Setting::DeadZone, {{kDeadZone, newDeadZone}});
    else
        writeToSelectedKeys(Setting::DeadZone, {{kDeadZone, newDeadZone}});
}

void KBTravelDistanceManager::writeToSelectedKeys(Setting setting, const QVariantMap &values)
{
    BaseDevice *d = device();
    if (!d || !m_service)
        return;
    const QList<QPointer<QQuickItem>> selection = m_service->selectedKeyItems();
    const bool rapidTrigger = setting == Setting::RapidTrigger;
    const bool on = values.value(kCRTSwitch).toInt() != 0;
    if (selection.isEmpty() || !selection.last()) {
        if (rapidTrigger) {
            setConRTriggerSwitch(on);
            if (m_suppressNoKeyPrompt)
                m_suppressNoKeyPrompt = false;
            else
                emit noDeviceKeyClicked();
        }
        return;
    }
    QQuickItem *last = selection.last();
    bool unchanged = false;
    switch (setting) {
    case Setting::Travel:
        unchanged = last->property("TTravel").toInt() == values.value(kTTravel).toInt();
        break;
    case Setting::Sensitivity:
        unchanged = last->property("PSensitivity").toInt() == values.value(kPSensitivity).toInt() &&
                    last->property("RSensitivity").toInt() == values.value(kRSensitivity).toInt();
        break;
    case Setting::RapidTrigger:
        unchanged = (last->property("crtSwitch").toString() == QLatin1String("1")) == on;
        break;
    case Setting::DeadZone:
        unchanged = last->property("DeadZone").toInt() == values.value(kDeadZone).toInt();
        break;
    }
    if (unchanged)
        return;

    QHash<int, int> keys;
    QList<QQuickItem *> live;
    for (QQuickItem *item : selection) {
        if (!item)
            continue;
        keys.insert(item->property("ID").toInt(), item->property("layoutKey").toInt());
        live.append(item);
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
    if (!written) {
        toast(QStringLiteral("Error"), failure);
        // The page's switch follows the property: put it back where it was.
        if (rapidTrigger)
            setConRTriggerSwitch(!on);
        return;
    }
    for (QQuickItem *item : qAsConst(live)) {
        QVariantMap shown = values;
        if (rapidTrigger)
            shown.insert(kCRTSwitch, on ? QStringLiteral("1") : QStringLiteral("0"));
        writeKeyValues(item, shown);
        QVariantMap record = values;
        record.insert(QStringLiteral("ID"), item->property("layoutKey").toInt());
        saveProfile(profileKey, record);
    }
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
        if (m_deadZone != values.value(kDeadZone).toInt()) {
            m_deadZone = values.value(kDeadZone).toInt();
            emit deadZoneChanged();
        }
        break;
    }
}

void KBTravelDistanceManager::setSensitivityForSlider(int pressValue, int releaseValue)
{
    m_storedActuation = pressValue;
    m_storedReset = releaseValue;
}

QVariantList KBTravelDistanceManager::getSelectedKeysInfo() const
{
    QVariantList out;
    if (!m_service)
        return out;
    for (QQuickItem *item : m_service->selectedKeyItems()) {
        if (!item)
            continue;
        out.append(QVariantMap{{QStringLiteral("ID"), item->property("ID").toInt()},
                               {QStringLiteral("layoutKey"), item->property("layoutKey").toInt()},
                               {kCRTSwitch, item->property("crtSwitch").toString()},
                               {kTTravel, item->property("TTravel").toInt()},
                               {kPSensitivity, item->property("PSensitivity").toInt()},
                               {kRSensitivity, item->property("RSensitivity").toInt()},
                               {kDeadZone, item->property("DeadZone").toInt()}});
    }
    return out;
}

// --- Live key depth and leaving -----------------------------------------------------------------

int KBTravelDistanceManager::travelOfKey(int keyId) const
{
    for (QQuickItem *item : liveKeyItems()) {
        if (item->property("layoutKey").toInt() == keyId)
            return item->property("TTravel").toInt();
    }
    return -1;
}

void KBTravelDistanceManager::onEmitCalibrationData(QVariantList dataList)
{
    if (m_demoActive && !dataList.isEmpty()) {
        const QVariantMap report = dataList.first().toMap();
        const int travel = travelOfKey(report.value(kKeyId).toInt());
        // A key this keyboard does not have moves nothing.
        if (travel < 0)
            return;
        setTtTravel(travel);
        setPressKeyLevel(
            qBound(0, report.value(QStringLiteral("NormalisedDelta")).toInt(), maxSensitivityLevel));
        return;
    }
    if (m_calibrationKind != 2)
        return;
    for (const QVariant &entry : qAsConst(dataList))
        handleCalibrationReport(entry.toMap());
}

void KBTravelDistanceManager::exitCalibOrDemoMode(bool quitCalibMode, bool quitDemoMode)
{
    if (!device())
        return;
    if (quitCalibMode && !leaveCalibration())
        return;
    if (m_demoActive && quitDemoMode) {
        setPressKeyLevel(0);
        emit emitExitDemoMode();
        m_demoActive = false;
    }
}

// --- Presets, anti-shake and the sensitivity limit ------------------------------------------------

void KBTravelDistanceManager::writeGlobalRTConfigID(int id)
{
    emit emitSetGlobalRTConfigID(id);
}

void KBTravelDistanceManager::onSetGlobalRTConfigID()
{
    const int id = m_globalRTConfigID;
    // The keyboard needs a moment before it answers for the new set; the window keeps running.
    QTimer::singleShot(guiWaitMs, this, [this, id] {
        if (id == customizeSetId) {
            resetTravelDefaults();
            getKeyInfoList();
        } else if (id >= 0 && id < customizeSetId) {
            emit emitGetGlobalRTConfigID();
        } else {
            qCCritical(lcKeyboard) << "[ERROR]writeGlobalRTConfigID(): Invalid id.";
        }
    });
}

void KBTravelDistanceManager::onSetGlobalRTConfigIDFailed()
{
    toast(QStringLiteral("error"), tr("Failed to write global RT config ID."));
    // The page shows the set the keyboard really has.
    emit emitGetGlobalRTConfigID();
}

void KBTravelDistanceManager::applyGlobalId(int id)
{
    if (id == m_globalRTConfigID)
        return;
    m_globalRTConfigID = id;
    emit globalRTConfigIDChanged();
    if (m_service)
        m_service->unselectAllKeys();
}

void KBTravelDistanceManager::showDisplayedValues(const QVariantMap &values)
{
    const int press = values.value(kPSensitivity).toInt();
    const int release = values.value(kRSensitivity).toInt();
    setBothSensitivities(press, release);
    setLimitingTriggerSwitch(press < kLowestUnlimitedSensitivity || release < kLowestUnlimitedSensitivity);
    setTravel(shownTravel(values.value(kTTravel).toInt()));
    setConRTriggerSwitch(values.value(kCRTSwitch).toInt() != 0);
    const int deadZone = values.value(kDeadZone).toInt();
    if (deadZone != m_deadZone) {
        m_deadZone = deadZone;
        emit deadZoneChanged();
    }
}

void KBTravelDistanceManager::onGetGlobalRTConfigID(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        toast(QStringLiteral("error"), tr("Failed to load global RT config ID."));
        return;
    }
    const QVariantMap data = retMap.value(QStringLiteral("DataMap")).toMap();
    const int id = data.value(QStringLiteral("ID")).toInt();
    applyGlobalId(id);
    const QVariantList sets = data.value(QStringLiteral("InfoList")).toList();
    bool activeRead = false;
    // A short list names fewer sets: those missing keep what the page showed.
    for (int i = 0; i < 3 && i < sets.size(); ++i) {
        const QVariantMap set = sets.at(i).toMap();
        setGlobalRT(i, set.value(kRSensitivity).toInt());
        if (i == id) {
            m_currentGlobalRTInfo = set;
            showDisplayedValues(set);
            activeRead = true;
        }
    }
    if (id == customizeSetId) {
        resetTravelDefaults();
        getKeyInfoList();
        return;
    }
    if (id < 0 || id > customizeSetId) {
        qCCritical(lcKeyboard) << "[ERROR]KBTravelDistanceManager::onGetGlobalRTConfigID(): Invalid id."
                               << id;
        return;
    }
    if (!activeRead) {
        qCInfo(lcKeyboard).noquote()
            << QStringLiteral("KBTravelDistanceManager::onGetGlobalRTConfigID() set %1 missing from %2 sets")
                   .arg(id)
                   .arg(sets.size());
    } else {
        const QVariantMap shown{{kCRTSwitch, m_conRTriggerSwitch ? QStringLiteral("1") : QStringLiteral("0")},
                                {kTTravel, m_travel},
                                {kPSensitivity, m_actuationSensitivity},
                                {kRSensitivity, m_resetSensitivity},
                                {kDeadZone, m_deadZone}};
        for (QQuickItem *item : liveKeyItems())
            writeKeyValues(item, shown);
    }
    if (m_enterDemoAfterRead) {
        emit emitInDemoMode();
        m_enterDemoAfterRead = false;
    }
}

void KBTravelDistanceManager::onEmitRTChange(QVariantMap map)
{
    const int id = map.value(QStringLiteral("ID")).toInt();
    applyGlobalId(id);
    if (id == customizeSetId) {
        QTimer::singleShot(guiWaitMs, this, [this] {
            resetTravelDefaults();
            getKeyInfoList();
        });
        return;
    }
    m_currentGlobalRTInfo = map;
    showDisplayedValues(map);
    const QVariantMap shown{{kCRTSwitch, QString::number(map.value(kCRTSwitch).toInt())},
                            {kTTravel, m_travel},
                            {kPSensitivity, map.value(kPSensitivity).toInt()},
                            {kRSensitivity, map.value(kRSensitivity).toInt()},
                            {kDeadZone, map.value(kDeadZone).toInt()}};
    for (QQuickItem *item : liveKeyItems())
        writeKeyValues(item, shown);
}

bool KBTravelDistanceManager::writeGlobalRTConfigInfo(int id, const QVariantMap &info)
{
    const QVariantMap config{{QStringLiteral("ID"), id}, {QStringLiteral("KeyInfo"), info}};
    if (!device()->setGlobalRTConfigInfo(config)) {
        toast(QStringLiteral("error"), tr("Failed to write global RT config info."));
        return false;
    }
    saveProfile(QStringLiteral("globalRTConfigInfo"), config);
    return true;
}

void KBTravelDistanceManager::writeToPreset(Setting setting, const QVariantMap &values)
{
    if (!device())
        return;
    const int id = m_globalRTConfigID;
    if (id < 0 || id > customizeSetId) {
        qCCritical(lcKeyboard) << "[ERROR]KBTravelDistanceManager: Invalid id." << id;
        return;
    }
    const QVariantMap &current = m_currentGlobalRTInfo;
    bool unchanged = false;
    switch (setting) {
    case Setting::Travel:
        unchanged = current.value(kTTravel).toInt() == values.value(kTTravel).toInt();
        break;
    case Setting::Sensitivity:
        unchanged = current.value(kPSensitivity).toInt() == values.value(kPSensitivity).toInt() &&
                    current.value(kRSensitivity).toInt() == values.value(kRSensitivity).toInt();
        break;
    case Setting::RapidTrigger:
        unchanged = (current.value(kCRTSwitch).toInt() != 0) == (values.value(kCRTSwitch).toInt() != 0);
        break;
    case Setting::DeadZone:
        unchanged = current.value(kDeadZone).toInt() == values.value(kDeadZone).toInt();
        break;
    }
    if (unchanged)
        return;
    QVariantMap copy = current;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        copy.insert(it.key(), it.value());
    if (!writeGlobalRTConfigInfo(id, copy))
        return;
    m_currentGlobalRTInfo = copy;

    QVariantMap shown;
    switch (setting) {
    case Setting::Travel:
        setTravel(values.value(kTTravel).toInt());
        shown.insert(kTTravel, values.value(kTTravel));
        break;
    case Setting::Sensitivity:
        setBothSensitivities(values.value(kPSensitivity).toInt(), values.value(kRSensitivity).toInt());
        setGlobalRT(id, values.value(kPSensitivity).toInt());
        shown = values;
        break;
    case Setting::RapidTrigger:
        setConRTriggerSwitch(values.value(kCRTSwitch).toInt() != 0);
        qCDebug(lcKeyboard) << "crtSwitch: " << values.value(kCRTSwitch).toInt();
        shown = copy;
        shown.insert(kCRTSwitch, QString::number(copy.value(kCRTSwitch).toInt()));
        break;
    case Setting::DeadZone:
        if (m_deadZone != values.value(kDeadZone).toInt()) {
            m_deadZone = values.value(kDeadZone).toInt();
            emit deadZoneChanged();
        }
        shown = values;
        break;
    }
    for (QQuickItem *item : liveKeyItems())
        writeKeyValues(item, shown);
}

bool KBTravelDistanceManager::setWasdShake(int newWasdShake)
{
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
    for (const char *key : {"aShake", "wShake", "sShake", "dShake"})
        any = any || data.value(QString::fromLatin1(key)).toInt() != 0;
    setWasdShake(any ? 1 : 0);
}

void KBTravelDistanceManager::setLimitingSwitch(bool on)
{
    if (!on) {
        m_storedActuation = qMax(m_storedActuation, kLowestUnlimitedSensitivity);
        m_storedReset = qMax(m_storedReset, kLowestUnlimitedSensitivity);
    }
    m_actuationSensitivity = m_storedActuation;
    emit actuationSensitivityChanged();
    m_resetSensitivity = m_storedReset;
    emit resetSensitivityChanged();
}

// --- Calibration --------------------------------------------------------------------------------

bool KBTravelDistanceManager::startCalib()
{
    BaseDevice *d = device();
    if (!d)
        return false;
    if (!d->startCalibration(0, 1, 0)) {
        toast(QStringLiteral("error"), tr("Failed to start calibration"));
        return false;
    }
    m_calibrationKind = 2;
    connectReports();
    clearKeyTexts();
    m_calibratedKeys.clear();
    if (!d->startCalibrationSampling()) {
        toast(QStringLiteral("error"), tr("Failed to start calibration"));
        // Undoes the first step; its answer changes nothing here.
        d->exitCalibration();
        return false;
    }
    setIsCalibration(true);
    return true;
}

void KBTravelDistanceManager::handleCalibrationReport(const QVariantMap &report)
{
    const int keyId = report.value(kKeyId).toInt();
    const int status = report.value(QStringLiteral("MaxDeltaStatus")).toInt();
    const int delta = report.value(QStringLiteral("NormalisedDelta")).toInt();
    const bool lowThreshold = m_deviceName == QLatin1String("U32") || m_deviceName == QLatin1String("Z40");
    static const QStringList wasd{QStringLiteral("W"), QStringLiteral("A"), QStringLiteral("S"),
                                  QStringLiteral("D")};
    for (QQuickItem *item : liveKeyItems()) {
        if (item->property("layoutKey").toInt() != keyId)
            continue;
        if (status != 2) {
            item->setProperty("traveltext", QString::number(delta));
            continue;
        }
        if (delta != 255)
            continue;
        const int sample = report.value(QStringLiteral("SampleMaxDelta")).toInt();
        if (lowThreshold && wasd.contains(item->property("name").toString())) {
            if (sample > 2500)
                item->setProperty("state", QStringLiteral("calibration1"));
        } else {
            item->setProperty("state", sample > 6000 ? QStringLiteral("calibration1")
                                                     : QStringLiteral("calibration2"));
        }
        item->setProperty("traveltext", QString::number(255));
        m_calibratedKeys.insert(keyId);
    }
}

bool KBTravelDistanceManager::saveCalib()
{
    BaseDevice *d = device();
    if (!d)
        return false;
    disconnectReports();
    if (m_calibrationKind == 2) {
        if (!d->saveCalibration(m_calibratedKeys)) {
            toast(QStringLiteral("error"), tr("Failed to save calibration"));
            return false;
        }
        setIsCalibration(false);
        m_calibrationKind = 0;
        for (QQuickItem *item : liveKeyItems())
            item->setProperty("state", QStringLiteral("default"));
        return true;
    }
    setIsCalibration(false);
    return true;
}

// --- Properties ---------------------------------------------------------------------------------

void KBTravelDistanceManager::setActuationSensitivity(int value)
{
    m_actuationSensitivity = value;
    m_storedActuation = value;
    emit actuationSensitivityChanged();
}

void KBTravelDistanceManager::setResetSensitivity(int value)
{
    m_resetSensitivity = value;
    m_storedReset = value;
    emit resetSensitivityChanged();
}

#define KB_TRAVEL_PLAIN_SETTER(setter, type, member, signal)                                                 \
    void KBTravelDistanceManager::setter(type value)                                                         \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        emit signal();                                                                                       \
    }

KB_TRAVEL_PLAIN_SETTER(setTravel, int, m_travel, travelChanged)
KB_TRAVEL_PLAIN_SETTER(setMaximumSensitivity, int, m_maximumSensitivity, maximumSensitivityChanged)
KB_TRAVEL_PLAIN_SETTER(setPressKeyLevel, int, m_pressKeyLevel, pressKeyLevelChanged)
KB_TRAVEL_PLAIN_SETTER(setConRTriggerSwitch, bool, m_conRTriggerSwitch, conRTriggerSwitchChanged)
KB_TRAVEL_PLAIN_SETTER(setTtTravel, int, m_ttTravel, ttTravelChanged)
KB_TRAVEL_PLAIN_SETTER(setDeadLevel, int, m_deadLevel, deadLevelChanged)
KB_TRAVEL_PLAIN_SETTER(setIsCalibration, bool, m_isCalibration, isCalibrationChanged)
KB_TRAVEL_PLAIN_SETTER(setWired, bool, m_wired, wiredChanged)
KB_TRAVEL_PLAIN_SETTER(setAdapCalibration, bool, m_adapCalibration, adapCalibrationChanged)
KB_TRAVEL_PLAIN_SETTER(setSymmetric, bool, m_symmetric, symmetricChanged)

#undef KB_TRAVEL_PLAIN_SETTER

void KBTravelDistanceManager::setMinimumSensitivity(double value)
{
    if (qFuzzyCompare(m_minimumSensitivity, value))
        return;
    m_minimumSensitivity = value;
    emit minimumSensitivityChanged();
}

void KBTravelDistanceManager::setLimitingTriggerSwitch(bool on)
{
    m_limitingTriggerSwitch = on;
    emit limitingTriggerSwitchChanged();
}

void KBTravelDistanceManager::setPhysicalTravel(int value)
{
    // Levels divide by it: a travel of nothing would turn every label into "nan".
    if (value <= 0 || value == int(m_physicalTravel))
        return;
    m_physicalTravel = value;
    emit physicalTravelChanged();
}

void KBTravelDistanceManager::setGlobalRTConfigID(int id)
{
    applyGlobalId(id);
}

void KBTravelDistanceManager::setGlobalRT(int index, int value)
{
    if (m_globalRT[index] == value)
        return;
    m_globalRT[index] = value;
    if (index == 0)
        emit globalRT0Changed();
    else if (index == 1)
        emit globalRT1Changed();
    else
        emit globalRT2Changed();
}
