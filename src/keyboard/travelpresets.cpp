/*
 * Follows which rapid-trigger set is active and keeps the page, the key caps and the stored
 * profile in step with the keyboard. A change of set is requested by signal; the answers come back
 * to the onSet and onGet slots, while a change made on the keyboard arrives through
 * onEmitRTChange. Both ways meet in applyGlobalId and showDisplayedValues, and
 * m_currentGlobalRTInfo keeps the active set for later edits. writeToPreset edits that copy, sends
 * it to the device and updates the page once the device has accepted it. The customised set is
 * left to readCustomSet.
 */
#include "keyboard/travelpresets.h"

#include "config/configmanager.h"
#include "core/clock.h"
#include "device/configconverters.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>

using namespace TravelKeys;

// Texts keep the travel manager's translation context: the catalogues carry them there.

TravelPresets::TravelPresets(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                             ConfigConverters *converters, Clock &clock, QObject *parent)
    : TravelCalibration(service, device, prompt, parent), m_converters(converters), m_clock(clock)
{
    if (m_service)
        m_productSeries = m_service->productSeries();
    // The parameter may be null, and then no change made on the keyboard itself is followed.
    if (device)
        connect(device, &BaseDevice::emitRTChange, this, &TravelPresets::onEmitRTChange,
                Qt::UniqueConnection);
}

bool TravelPresets::isZizivivaz() const
{
    return m_productSeries == QLatin1String("Zizivivaz");
}

bool TravelPresets::usesPresets() const
{
    // The customised set holds values per key, so it does not count as a preset even on these
    // keyboards.
    return isZizivivaz() && m_globalRTConfigID != kCustomizeSetId;
}

void TravelPresets::saveProfile(const QString &key, const QVariantMap &value) const
{
    // Without a current converter the value is not stored, and the caller gets no sign of it.
    if (ConfigManager *config = currentConverter(m_converters))
        config->saveConfigValue(key, value);
}

void TravelPresets::writeGlobalRTConfigID(int id)
{
    // Only asks for the change. m_globalRTConfigID stays as it is here and moves when an id
    // reaches applyGlobalId.
    emit emitSetGlobalRTConfigID(id);
}

void TravelPresets::onSetGlobalRTConfigID()
{
    // Taken before the wait, so a change of set during the 200 ms does not alter which branch
    // runs.
    const int id = m_globalRTConfigID;
    // The keyboard needs a moment before it answers for the new set; the window keeps running.
    m_clock.singleShot(kGuiWaitMs, this, [this, id] {
        if (id == kCustomizeSetId) {
            readCustomSet();
        } else if (id >= 0 && id < kCustomizeSetId) {
            emit emitGetGlobalRTConfigID();
        } else {
            qCCritical(lcKeyboard) << "[ERROR]writeGlobalRTConfigID(): Invalid id.";
        }
    });
}

void TravelPresets::onSetGlobalRTConfigIDFailed()
{
    toast(QStringLiteral("error"),
          QCoreApplication::translate("KBTravelDistanceManager", "Failed to write global RT config ID."));
    // The page shows the set the keyboard really has.
    emit emitGetGlobalRTConfigID();
}

void TravelPresets::applyGlobalId(int id)
{
    // Reading the same set again stops here, which keeps the user's key selection. The keys are
    // unselected when the set really changes.
    if (id == m_globalRTConfigID)
        return;
    m_globalRTConfigID = id;
    emit globalRTConfigIDChanged();
    if (m_service)
        m_service->unselectAllKeys();
}

void TravelPresets::onGetGlobalRTConfigID(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        toast(QStringLiteral("error"),
              QCoreApplication::translate("KBTravelDistanceManager", "Failed to load global RT config ID."));
        return;
    }
    const QVariantMap data = retMap.value(QStringLiteral("DataMap")).toMap();
    const int id = data.value(QStringLiteral("ID")).toInt();
    applyGlobalId(id);
    // The loop below stops at 3 because m_globalRT has three places and setGlobalRT does not check
    // its index.
    const QVariantList sets = data.value(QStringLiteral("InfoList")).toList();
    bool activeRead = false;
    // A short list names fewer sets: those missing keep what the page showed.
    for (int i = 0; i < 3 && i < sets.size(); ++i) {
        const QVariantMap set = sets.at(i).toMap();
        setGlobalRT(i, set.value(kRSensitivity).toInt());
        if (i == id) {
            // Kept whole, since writeToPreset compares with it and sends it back with the edited
            // fields laid over it.
            m_currentGlobalRTInfo = set;
            showDisplayedValues(set);
            activeRead = true;
        }
    }
    // Its keys may differ from one another, so the shared write to all caps below must not run for
    // it.
    if (id == kCustomizeSetId) {
        readCustomSet();
        return;
    }
    if (id < 0 || id > kCustomizeSetId) {
        qCCritical(lcKeyboard) << "[ERROR]KBTravelDistanceManager::onGetGlobalRTConfigID(): Invalid id."
                               << id;
        return;
    }
    // The active set was not in the list, so the page still holds other values and the caps must
    // not be painted with them.
    if (!activeRead) {
        qCInfo(lcKeyboard).noquote()
            << QStringLiteral("KBTravelDistanceManager::onGetGlobalRTConfigID() set %1 missing from %2 sets")
                   .arg(id)
                   .arg(sets.size());
    } else {
        // Read back from the page's values, not from the reply, so the caps show the same rounded
        // travel: 47 from the keyboard becomes 45, and the text "0.45".
        writeAllKeys(m_caps, {{kCRTSwitch, conRTriggerSwitch() ? QStringLiteral("1") : QStringLiteral("0")},
                              {kTTravel, travel()},
                              {kPSensitivity, actuationSensitivity()},
                              {kRSensitivity, resetSensitivity()},
                              {kDeadZone, deadZone()}});
    }
    // Demo mode waits until the values are in place. The early returns above leave the flag set
    // for a later read.
    if (m_enterDemoAfterRead) {
        emit emitInDemoMode();
        m_enterDemoAfterRead = false;
    }
}

void TravelPresets::onEmitRTChange(QVariantMap map)
{
    const int id = map.value(QStringLiteral("ID")).toInt();
    applyGlobalId(id);
    if (id == kCustomizeSetId) {
        m_clock.singleShot(kGuiWaitMs, this, [this] { readCustomSet(); });
        return;
    }
    // Here the map itself is the set, while the reply in onGetGlobalRTConfigID wraps its sets in
    // DataMap and InfoList.
    m_currentGlobalRTInfo = map;
    showDisplayedValues(map);
    writeAllKeys(m_caps, {{kCRTSwitch, QString::number(map.value(kCRTSwitch).toInt())},
                          {kTTravel, travel()},
                          {kPSensitivity, map.value(kPSensitivity).toInt()},
                          {kRSensitivity, map.value(kRSensitivity).toInt()},
                          {kDeadZone, map.value(kDeadZone).toInt()}});
}

bool TravelPresets::writeGlobalRTConfigInfo(int id, const QVariantMap &info)
{
    // The caller must have checked device(), which is used below without a test; writeToPreset
    // does so first.
    const QVariantMap config{{QStringLiteral("ID"), id}, {QStringLiteral("KeyInfo"), info}};
    if (!device()->setGlobalRTConfigInfo(config)) {
        toast(QStringLiteral("error"), QCoreApplication::translate("KBTravelDistanceManager",
                                                                   "Failed to write global RT config info."));
        return false;
    }
    // Stored after the device has accepted it, so a refused write does not reach the profile.
    saveProfile(QStringLiteral("globalRTConfigInfo"), config);
    return true;
}

void TravelPresets::writeToPreset(Setting setting, const QVariantMap &values)
{
    if (!device())
        return;
    const int id = m_globalRTConfigID;
    if (id < 0 || id > kCustomizeSetId) {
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
        // Compared as on or off, not as numbers: a stored 2 and a new 1 both mean on and cause no
        // write.
        unchanged = (current.value(kCRTSwitch).toInt() != 0) == (values.value(kCRTSwitch).toInt() != 0);
        break;
    case Setting::DeadZone:
        unchanged = current.value(kDeadZone).toInt() == values.value(kDeadZone).toInt();
        break;
    }
    if (unchanged)
        return;
    // The device gets a whole set, so the new values are laid over a copy. Sending the changed
    // fields alone would drop the others.
    QVariantMap copy = current;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        copy.insert(it.key(), it.value());
    if (!writeGlobalRTConfigInfo(id, copy))
        return;
    // Changed only after the write went through; after a refusal the page, the caps and this copy
    // all keep the old values.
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
        // Switching repaints all fields of the set on the caps, not just the switch, which is
        // turned into text for them.
        shown = copy;
        shown.insert(kCRTSwitch, QString::number(copy.value(kCRTSwitch).toInt()));
        break;
    case Setting::DeadZone:
        showDeadZone(values.value(kDeadZone).toInt());
        shown = values;
        break;
    }
    writeAllKeys(m_caps, shown);
}

void TravelPresets::setGlobalRTConfigID(int id)
{
    applyGlobalId(id);
}

void TravelPresets::setGlobalRT(int index, int value)
{
    if (m_globalRT[index] == value)
        return;
    m_globalRT[index] = value;
    // Each set is a property of its own with its own signal, so the one that changed has to be
    // picked here.
    if (index == 0)
        emit globalRT0Changed();
    else if (index == 1)
        emit globalRT1Changed();
    else
        emit globalRT2Changed();
}
