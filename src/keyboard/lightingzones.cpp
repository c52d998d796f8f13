/*
 * Moves lighting effects between the device and the single effect state the page displays, for the
 * side light and two status lights. Loading fills the records, then the row model, then selects
 * the row of the device's current effect. Saving builds a map from the displayed state and sends
 * it. The records and m_curModelId are shared with the derived key lighting, so side light
 * operations check that the selected row still matches its record. Failed reads and writes of
 * effects are reported through toasts.
 */
#include "keyboard/lightingzones.h"

#include "core/promptmanager.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/lightingvalues.h"
#include "keyboard/lightmodemodel.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>

using namespace LightingValues;

// Texts keep the lighting manager's translation context: the catalogues carry them there.

LightingZones::LightingZones(BaseDevice *device, PromptManager *prompt, QObject *parent)
    : LightingEffectState(parent), m_device(device), m_prompt(prompt),
      m_sideLightModeModel(new LightModeModel())
{
    // Device and prompt are held in QPointers, which turn null when the object is destroyed; a
    // null device simply leaves the signal unconnected.
    if (m_device) {
        disconnect(m_device, &BaseDevice::emitStatusLightSwitch, this, nullptr);
        // The library reports from its own thread; the property changes on ours.
        connect(m_device, &BaseDevice::emitStatusLightSwitch, this, &LightingZones::setSideLight,
                Qt::QueuedConnection);
    }
}

LightingZones::~LightingZones()
{
    if (m_device)
        disconnect(m_device, &BaseDevice::emitStatusLightSwitch, this, nullptr);
    // The model was created without a parent, so nothing else in the object tree deletes it.
    delete m_sideLightModeModel;
}

// Without a prompt manager the message is dropped, so callers need no check of their own.
void LightingZones::toast(const QString &state, const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(state, text, 3000);
}

// Needs m_records.loadConfigs() to have run, or every effect is filtered out. On a failed read the
// previous records and rows stay as they are.
void LightingZones::loadSideLightInfo()
{
    if (!m_device)
        return;
    const QVariantMap reply = m_device->getSideLightModelInfo();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("Error"),
              QCoreApplication::translate("KBLightingManager", "Failed to get dynamic sidelighting effects"));
        return;
    }
    m_records.setSideDynamic(dataList(reply));
    // The static list may still hold the key lighting's effects, which have no place in this zone.
    m_records.clearStatic();
    // The rows must be in place before the next call, which looks for the current effect among
    // them.
    m_sideLightModeModel->setList(m_records.sideRows());
    readCurSideLightModel();
    readOtherLightSwitch();
}

// Uses m_device without a test of its own; loadSideLightInfo has made that test.
void LightingZones::readCurSideLightModel()
{
    const QVariantMap reply = m_device->getCurSideLightModel();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("error"),
              QCoreApplication::translate("KBLightingManager", "Failed to get current Sidelighting effect"));
        return;
    }
    const int id = intOf(dataMap(reply), "ModelID");
    for (int row = 0; row < m_sideLightModeModel->rowCount(); ++row) {
        if (m_sideLightModeModel->getItem(row).id == id) {
            setIndex(row);
            // With flag true the effect just read is also sent back to the keyboard. If that is
            // refused, the row stays selected but m_curModelId and the displayed values do not
            // change.
            setSideCurrentLightMode(row, true);
            return;
        }
    }
    // The key lighting's row means nothing here; no side effect is chosen until the user picks one.
    qCInfo(lcKeyboard) << "Side light: current effect" << id << "is not offered";
    setIndex(-1);
}

void LightingZones::readOtherLightSwitch()
{
    const QVariantMap reply = m_device->getOtherLightSwitch();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("Error"),
              QCoreApplication::translate("KBLightingManager", "Failed to get SidelightSwitch state"));
        return;
    }
    // Only the property is updated here; nothing is written to the device.
    setSideLight(intOf(dataMap(reply), "SideLight"));
}

// An index outside the model gives id -1 and is ignored, as is a row whose record was replaced by
// another zone. With flag false the effect is displayed without being sent.
void LightingZones::setSideCurrentLightMode(int currentIndex, bool flag)
{
    const LightModeInfo row = m_sideLightModeModel->getItem(currentIndex);
    if (row.id == -1 || m_records.dynamicRecord(currentIndex, row.id) < 0)
        return;
    // The device is asked first, so a refusal leaves the displayed effect and m_curModelId
    // untouched.
    if (flag && (!m_device || !m_device->setCurSideLightModel(row.id))) {
        toast(QStringLiteral("error"),
              QCoreApplication::translate("KBLightingManager", "Failed to switch lighting effect"));
        return;
    }
    m_curModelId = row.id;
    setIndex(currentIndex);
    // This refers into the shared list, so nothing may reload the records while it is in use.
    const DynamicLightInfo &record = m_records.dynamicAt(currentIndex);
    const LightModeConfig config = m_records.sideConfig(row.id);
    setType(1);
    setHasSpeed(config.hasSpeed);
    setHasBrightness(config.hasBrightness);
    setHasChangeableColor(config.hasChangeableColor);
    setBrightness(record.brightness);
    setSpeed(record.speed);
    setColorType(record.colorType);
    setMonochromeColor(colourText(record.r, record.g, record.b));
    // An effect with a changeable colour offers its stored colour as the latest one; any other
    // shows the text "Rainbow" instead of a colour.
    if (hasChangeableColor()) {
        setType(3);
        setCountOfNonDeletableElements(0);
        setLatestColor(monochromeColor());
    } else {
        setType(1);
        setLatestColor(QStringLiteral("Rainbow"));
    }
}

bool LightingZones::saveSideLightMode()
{
    if (m_curModelId == -1)
        return false;
    // m_curModelId may come from the key lighting, so the selected row must still hold that id
    // before anything is sent.
    const int record = m_records.dynamicRecord(index(), m_curModelId);
    if (record < 0)
        return false;
    QVariantMap info{{QStringLiteral("ID"), m_curModelId},
                     {QStringLiteral("Brightness"), brightness()},
                     {QStringLiteral("Speed"), speed()},
                     {QStringLiteral("ColorType"), colorType()}};
    info.insert(colourFields(monochromeColor(), "R", "G", "B"));
    if (!m_device || !m_device->setSideLightModelInfo(info)) {
        toast(QStringLiteral("error"),
              QCoreApplication::translate("KBLightingManager", "Failed to update Sidelighting effect"));
        return false;
    }
    // The record changes only after the device has accepted the values, so selecting the row again
    // shows what was saved. The channels are taken from the sent map, which keeps the two
    // identical.
    DynamicLightInfo &stored = m_records.dynamicAt(record);
    stored.brightness = brightness();
    stored.speed = speed();
    stored.colorType = colorType();
    stored.r = intOf(info, "R");
    stored.g = intOf(info, "G");
    stored.b = intOf(info, "B");
    return true;
}

// Does not touch m_sideLight; that follows through setSideLight when the device reports its switch
// or the state is read again.
bool LightingZones::setSideLightSwitch(int value)
{
    return m_device && m_device->setSideLightSwitch(value);
}

void LightingZones::setSideLight(int value)
{
    if (m_sideLight == value)
        return;
    m_sideLight = value;
    emit sideLightChanged();
}

// Each caller passes its own translated failure text. On failure the effect state is left alone
// and false tells the caller not to change its zone flags.
bool LightingZones::showStatusLight(const QVariantMap &reply, bool hasSpeed, const QString &failure)
{
    if (!isSuccess(reply)) {
        toast(QStringLiteral("Error"), failure);
        return false;
    }
    const QVariantMap data = dataMap(reply);
    setType(0);
    setHasSpeed(hasSpeed);
    setHasBrightness(true);
    setHasChangeableColor(true);
    setBrightness(intOf(data, "Brightness"));
    setSpeed(intOf(data, "Speed"));
    setColorType(intOf(data, "ColorType"));
    setMonochromeColor(colourText(intOf(data, "R"), intOf(data, "G"), intOf(data, "B")));
    setLatestColor(monochromeColor());
    return true;
}

void LightingZones::initAtmosphereDynamicLightMode()
{
    if (!m_device)
        return;
    if (!showStatusLight(
            m_device->getAtmosphereLightModelInfo(), false,
            QCoreApplication::translate("KBLightingManager", "Failed to get Atmospherelighting effects")))
        return;
    // The flags are changed only after a successful read, and here one is raised before the other
    // is lowered. Coming from the charge light, a listener to atmosphereLightChanged still sees
    // chargeLight at 1.
    setAtmosphereLight(1);
    setChargeLight(0);
}

void LightingZones::initChargeDynamicLightMode()
{
    if (!m_device)
        return;
    // Unlike the atmosphere light, the charge light is shown with a speed setting, hence true.
    if (!showStatusLight(
            m_device->getChargeLightModelInfo(), true,
            QCoreApplication::translate("KBLightingManager", "Failed to get chargelighting effects")))
        return;
    setChargeLight(1);
    setAtmosphereLight(0);
}

bool LightingZones::saveStatusLight(bool charge)
{
    QVariantMap info{{QStringLiteral("Brightness"), brightness()},
                     {QStringLiteral("Speed"), speed()},
                     {QStringLiteral("ColorType"), colorType()}};
    // "ID" carries the effect chosen last in any zone; the keyboard decides what it means here.
    // With none chosen (or a side effect the page does not offer) it is left out, as a stored
    // profile writes the status light.
    if (m_curModelId >= 0)
        info.insert(QStringLiteral("ID"), m_curModelId);
    info.insert(colourFields(monochromeColor(), "R", "G", "B"));
    // A missing device makes ok false as well, so it gives the same message as a refused write.
    const bool ok = m_device && (charge ? m_device->setChargeLightModelInfo(info)
                                        : m_device->setAtmosphereLightModelInfo(info));
    if (!ok)
        toast(QStringLiteral("error"),
              charge ? QCoreApplication::translate("KBLightingManager",
                                                   "Failed to update charge lighting effect")
                     : QCoreApplication::translate("KBLightingManager",
                                                   "Failed to update atmosphere lighting effect"));
    return ok;
}

bool LightingZones::saveChargeLightMode()
{
    return saveStatusLight(true);
}

bool LightingZones::saveAtmosphereLightMode()
{
    return saveStatusLight(false);
}

// Does not lower the atmosphere flag; keeping just one of them at 1 is the work of the two init
// methods.
void LightingZones::setChargeLight(int value)
{
    if (m_chargeLight == value)
        return;
    m_chargeLight = value;
    emit chargeLightChanged();
}

void LightingZones::setAtmosphereLight(int value)
{
    if (m_atmosphereLight == value)
        return;
    m_atmosphereLight = value;
    emit atmosphereLightChanged();
}
