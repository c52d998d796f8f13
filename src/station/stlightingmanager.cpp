/*
 * Turns a device profile into rows of lighting effects and keeps brightness, speed and colour in
 * step with what the device accepts. Reading is a chain: a request signal asks for the active
 * effect, onGetDgCurLightModel finds its row, and followEffect asks for that effect's parameters,
 * which arrive in one of two further slots. Edits go straight to the device, and holdEffect and
 * restoreEffect keep a snapshot so that a refused write can be undone on the page. Rows are looked
 * up in the loaded lists, so loadLightModeConfig and then updateLightModeModel must have run
 * before a reply can be matched.
 */
#include "station/stlightingmanager.h"

#include "core/devicecapabilities.h"

#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "keyboard/lightmodemodel.h"
#include "platform/tolvodevice/basedevice.h"
#include "station/stationlog.h"

#include <QColor>
#include <QJsonObject>
#include <QTimer>

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kLoadDelayMs = 100;
// The LED_NUM sent when the end colour of a gradient is written; the start colour goes out with 0.
constexpr int kGradientEndLed = 15;
constexpr int kDefaultImgWidth = 652;
constexpr int kDefaultImgHeight = 350;

// The effect names of the station, hub and headset profiles, which the page shows translated.
[[maybe_unused]] const char *const kEffectNames[] = {
    QT_TRANSLATE_NOOP("STLightingManager", "Off"),       QT_TRANSLATE_NOOP("STLightingManager", "Static"),
    QT_TRANSLATE_NOOP("STLightingManager", "Breathing"), QT_TRANSLATE_NOOP("STLightingManager", "Spectrum"),
    QT_TRANSLATE_NOOP("STLightingManager", "Wave"),      QT_TRANSLATE_NOOP("STLightingManager", "Flow"),
    QT_TRANSLATE_NOOP("STLightingManager", "Flash"),     QT_TRANSLATE_NOOP("STLightingManager", "Gradient")};

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A reply without "DataMap" gives an empty map, so numbers read from it come out as 0 and flags as
// false.
QVariantMap dataMap(const QVariantMap &map)
{
    return map.value(key("DataMap")).toMap();
}

// Only code 1 passes; a reply with no code reads as 0 and counts as failed.
bool succeeded(const QVariantMap &map)
{
    return map.value(key("code")).toInt() == 1;
}
} // namespace

ORVANE_PLAIN_SETTER(STLightingManager, const QString &, setDeviceName, m_deviceName, deviceNameChanged)
ORVANE_PLAIN_SETTER(STLightingManager, int, setCurrentIndex, m_currentIndex, currentIndexChanged)
ORVANE_PLAIN_SETTER(STLightingManager, bool, setBacklightSync, m_backlightSync, backlightSyncChanged)
ORVANE_PLAIN_SETTER(STLightingManager, bool, setHasNameplate, m_hasNameplate, hasNameplateChanged)

STLightingManager::STLightingManager(QQuickView *, BaseDevice *device, PromptManager *prompt,
                                     const QString &deviceName, QObject *parent)
    : StLightEffectState(parent), m_device(device), m_prompt(prompt),
      m_lightModeModel(new LightModeModel(this)), m_deviceName(deviceName)
{
    // The device counts effects from 1 and the rows start at 0, so n = 3 selects row 2. An n of 0
    // becomes -1, which entryAt turns away.
    if (device)
        connect(device, &BaseDevice::emitLightChange, this, [this](int n) { switchLightMode(n - 1); });
    // Until this fires the lists are empty and entryAt refuses each row. With this as context, the
    // timer does nothing if the manager is destroyed first.
    QTimer::singleShot(kLoadDelayMs, this, [this] {
        loadLightModeConfig();
        updateLightModeModel();
    });
}

// The page paints the light strip from its copies while another light is edited.
void STLightingManager::showError(const QString &text)
{
    // The log line is written even when there is no prompt manager to show the text; the QPointer
    // turns null once that object is deleted.
    qCInfo(lcStation).noquote() << "STLightingManager:" << text;
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("error"), text, kPromptMs);
}

void STLightingManager::loadLightModeConfig()
{
    m_stripModes.clear();
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCDebug(lcStation) << "STLightingManager::loadLightModeConfig(): Failed.";
        return;
    }
    // The light type decides which list currentList returns, so it has to be known before
    // updateLightModeModel fills the rows.
    setLightType(profile.contains(key("defaultLightType")) ? profile.value(key("defaultLightType")).toInt()
                                                           : 0);
    if (profile.contains(key("image"))) {
        const QJsonObject image = profile.value(key("image")).toObject();
        setImgHeight(image.value(key("height")).toInt());
        setImgWidth(image.value(key("width")).toInt());
    } else {
        // The default size applies only when the profile has no "image" at all; an image object
        // lacking a width or height gives 0 for it.
        setImgWidth(kDefaultImgWidth);
        setImgHeight(kDefaultImgHeight);
    }
    if (profile.contains(key("NameplateLightMode"))) {
        // The nameplate light is offered only if a device answers with a nonzero code and does not
        // report a screen. Without a device it stays false, while a reply lacking "isScreen"
        // counts as having no screen.
        bool nameplate = false;
        if (m_device) {
            const QVariantMap screen = m_device->getScreenInfo();
            nameplate =
                screen.value(key("code")).toInt() != 0 && !dataMap(screen).value(key("isScreen")).toBool();
        }
        setHasNameplate(nameplate);
        m_nameplateModes = DeviceProfile::lightModeList(profile, key("NameplateLightMode"));
    }
    m_stripModes = DeviceProfile::lightModeList(profile, key("lightMode"));
}

// Types 0 and 2 both use the profile's "lightMode" list; only type 1 has a list of its own. The
// result refers to a member, so it must not be held across loadLightModeConfig.
const QVector<LightModeEntry> &STLightingManager::currentList() const
{
    return lightType() == 1 ? m_nameplateModes : m_stripModes;
}

void STLightingManager::updateLightModeModel()
{
    m_lightModeModel->clear();
    // Silently: the page keeps showing the old row until the next reply names the current one.
    m_currentIndex = -1;
    // Other light types leave the model empty. While the index is -1, entryAt also stops
    // updateCurrentLightMode and writeBacklightSync, so nothing is written for an effect not yet
    // known.
    if (lightType() < 0 || lightType() > 2)
        return;
    // Rows are appended in list order, so a model row is also the index into currentList.
    // onGetDgCurLightModel depends on this when it finds a row in the model and passes it to
    // entryAt.
    for (const LightModeEntry &entry : currentList())
        m_lightModeModel->append(entry.index, entry.text, entry.type);
}

// On false the caller's entry is left untouched and must not be used.
bool STLightingManager::entryAt(int row, LightModeEntry *entry, const char *caller) const
{
    const QVector<LightModeEntry> &list = currentList();
    if (row < 0 || row >= list.size()) {
        qCDebug(lcStation).noquote() << QStringLiteral("STLightingManager::%1 no effect at row %2")
                                            .arg(QLatin1String(caller))
                                            .arg(row);
        return false;
    }
    *entry = list.at(row);
    return true;
}

// A gradientType of 3 is handled as a two-ended gradient on these two models only; elsewhere such
// an entry takes the ordinary parameter calls.
bool STLightingManager::isGradient(const LightModeEntry &entry) const
{
    return (m_deviceName == QLatin1String("H1 PLUS") || m_deviceName == QLatin1String("H3 PLUS")) &&
           entry.gradientType == 3;
}

void STLightingManager::loadInfo()
{
    emit emitGetDgCurLightModel(lightType());
}

// The type is set first because the rows are chosen by it, and the request goes out last so that
// its reply is matched against the new rows. this-> is needed as the parameter hides the getter.
void STLightingManager::switchLightType(int lightType)
{
    setLightType(lightType);
    updateLightModeModel();
    emit emitGetDgCurLightModel(this->lightType());
}

// The gradient test comes first, so a gradient is read through its own request whatever its id. Of
// the remaining effects, id 0 means off and needs no further read.
void STLightingManager::followEffect(const LightModeEntry &entry, int modelId)
{
    if (isGradient(entry)) {
        setLightOff(0);
        emit emitGetSingleDgLightModelInfo(modelId);
    } else if (modelId != 0) {
        setLightOff(0);
        emit emitGetDgLightModelInfo(modelId, lightType());
    } else {
        setLightOff(1);
        setBrightness(0);
        setSpeed(0);
        setLatestColor(QStringLiteral("#000000"));
        // Off has no parameter reply to wait for, so the zeros and black are held here as the
        // values to return to.
        holdEffect();
    }
}

// For a type 2 light this reply already carries speed and colour, so the chain ends here. Types 0
// and 1 get only mode, switch state and effect id from it and go on through followEffect. A failed
// reply leaves the page's values as they were.
void STLightingManager::onGetDgCurLightModel(const QVariantMap &map)
{
    if (!succeeded(map)) {
        showError(tr("Failed to get current lighting effect Model"));
        return;
    }
    if (lightType() < 0 || lightType() > 2)
        return;
    const QVariantMap data = dataMap(map);
    const int modelId = data.value(key("ModelID")).toInt();
    // An id that matches no row falls back to row 0. The loop does not stop at a match, so of two
    // rows with the same id the later one wins.
    int row = 0;
    for (int i = 0; i < m_lightModeModel->rowCount(); ++i) {
        if (m_lightModeModel->getItem(i).id == modelId)
            row = i;
    }
    if (lightType() == 2) {
        setCurrentIndex(row);
        // For this light the ids 0, 1 and 4 all count as off: 4 sets lightOff to 1, while 2 sets
        // it to 0.
        setLightOff(modelId == 0 || modelId == 1 || modelId == 4 ? 1 : 0);
        setHasSpeed(true);
        setHasChangeableColor(true);
        setHasBrightness(false);
        setGradientType(0);
        setBrightness(0);
        setSpeed(data.value(key("Speed")).toInt());
        setLatestColor(colourText(data.value(key("R")).toInt(), data.value(key("G")).toInt(),
                                  data.value(key("B")).toInt()));
        holdEffect();
        return;
    }
    // Passing false matters here: these values came from the device, and true would write them
    // back and, for the switch, show a success prompt.
    setLightMode(data.value(key("Mode")).toInt(), false);
    setLightSwitch(data.value(key("ONOFF")).toInt() != 0, false);
    setCurrentIndex(row);
    LightModeEntry entry;
    if (!entryAt(row, &entry, "onGetDgCurLightModel"))
        return;
    // The flags are set before followEffect, because the slot taking the next reply reads
    // hasChangeableColor to decide whether the reply's colour counts.
    setHasSpeed(entry.hasSpeed);
    setHasBrightness(entry.hasBrightness);
    setHasChangeableColor(entry.hasChangeableColor);
    setGradientType(entry.gradientType);
    followEffect(entry, modelId);
}

// Second step of the read for ordinary effects. An effect whose colour can't be changed is shown
// as black, whatever R, G and B the reply holds.
void STLightingManager::onGetDgLightModelInfo(const QVariantMap &map)
{
    if (!succeeded(map)) {
        showError(tr("Failed to get current lighting effect"));
        return;
    }
    const QVariantMap data = dataMap(map);
    setBrightness(data.value(key("Brightness")).toInt());
    setSpeed(data.value(key("Speed")).toInt());
    setLatestColor(hasChangeableColor()
                       ? colourText(data.value(key("R")).toInt(), data.value(key("G")).toInt(),
                                    data.value(key("B")).toInt())
                       : QStringLiteral("#000000"));
    holdEffect();
}

// Second step for a gradient: R1, G1, B1 give the start colour and R2, G2, B2 the end colour. The
// speed is not touched, nor is latestColor when the colours can be changed, which is why
// restoreEffect takes a gradient's colour from its ends.
void STLightingManager::onGetDgSingleLightModelInfo(const QVariantMap &map)
{
    if (!succeeded(map)) {
        showError(tr("Failed to get current Singlelighting effect"));
        return;
    }
    const QVariantMap data = dataMap(map);
    setBrightness(data.value(key("Brightness")).toInt());
    if (hasChangeableColor()) {
        setStartColor(colourText(data.value(key("R1")).toInt(), data.value(key("G1")).toInt(),
                                 data.value(key("B1")).toInt()));
        setEndColor(colourText(data.value(key("R2")).toInt(), data.value(key("G2")).toInt(),
                               data.value(key("B2")).toInt()));
    } else {
        setLatestColor(QStringLiteral("#000000"));
    }
    holdEffect();
}

// Takes a snapshot of the current properties, so it must run after the setters and only once the
// device has answered or accepted those values. Called earlier, it would make a refused edit the
// value to go back to.
void STLightingManager::holdEffect()
{
    m_held = {brightness(), speed(), latestColor()};
}

// The change signals carry the old values back to the bound controls.
void STLightingManager::restoreEffect(bool gradient)
{
    setBrightness(m_held.brightness);
    setSpeed(m_held.speed);
    // A gradient's colour is that of the end being edited, which the page sets only after a write.
    const QString end = endColorSet() ? endColor() : startColor();
    // If the end being edited has no colour yet, the held colour is used for a gradient too.
    setLatestColor(gradient && !end.isEmpty() ? end : m_held.colour);
}

// The colour text is split into numbers, so "#ff8000" is sent as 255, 128, 0. Text that QColor
// can't parse gives 0, 0, 0.
QVariantMap STLightingManager::effectParameters(int id) const
{
    const QColor colour(latestColor());
    return {{key("ID"), id},          {key("Brightness"), brightness()}, {key("Speed"), speed()},
            {key("R"), colour.red()}, {key("G"), colour.green()},        {key("B"), colour.blue()}};
}

// Reached from the page and from the device's own light change signal. The index is a row of the
// current list, and the page's properties change only after the device has accepted the effect.
void STLightingManager::switchLightMode(int index)
{
    if (!m_device || lightType() < 0 || lightType() > 2)
        return;
    LightModeEntry entry;
    if (!entryAt(index, &entry, "switchLightMode"))
        return;
    // The device is sent the profile's index, not the row: an entry in row 1 with index 5 is sent
    // as 5.
    const int id = entry.index;
    // One call carries effect, speed and colour together, so the values now shown go along to the
    // new effect and are held at once, with no read to follow.
    if (lightType() == 2) {
        const QColor colour(latestColor());
        if (!m_device->setDgCurLightModel({{key("ModelID"), id},
                                           {key("Speed"), speed()},
                                           {key("R"), colour.red()},
                                           {key("G"), colour.green()},
                                           {key("B"), colour.blue()}})) {
            showError(tr("Failed to switch lighting effect"));
            return;
        }
        holdEffect();
        setLightOff(entry.text == QLatin1String("Off") ? 1 : 0);
        setHasSpeed(entry.hasSpeed);
        setHasBrightness(entry.hasBrightness);
        setHasChangeableColor(entry.hasChangeableColor);
        setCurrentIndex(index);
        return;
    }
    // Both lights are always asked, so a synchronised pair never stays half switched.
    bool ok;
    if (lightType() == 0) {
        ok = m_device->setDgStripModel(id);
        // The call stands to the left of && so that it is made even if the first light refused;
        // with ok on the left, a false would skip it.
        if (m_backlightSync)
            ok = m_device->setDgNameplateModel(id) && ok;
    } else {
        ok = m_device->setDgNameplateModel(id);
        if (m_backlightSync)
            ok = m_device->setDgStripModel(id) && ok;
    }
    if (!ok) {
        showError(tr("Failed to switch lighting effect"));
        return;
    }
    setCurrentIndex(index);
    setHasSpeed(entry.hasSpeed);
    setHasBrightness(entry.hasBrightness);
    setHasChangeableColor(entry.hasChangeableColor);
    setGradientType(entry.gradientType);
    // The device may keep other parameters for the new effect, so they are asked for instead of
    // being carried over from the old one.
    followEffect(entry, id);
}

// Sends the brightness, speed and colour now shown for the current effect; the page sets those
// properties first and then calls this.
void STLightingManager::updateCurrentLightMode()
{
    if (!m_device)
        return;
    LightModeEntry entry;
    if (!entryAt(m_currentIndex, &entry, "updateCurrentLightMode"))
        return;
    const int id = entry.index;
    const QColor colour(latestColor());
    if (isGradient(entry)) {
        // One call writes one end of the gradient, in the colour held by latestColor. The speed is
        // not sent, and the branch returns before the synchronised partner is considered.
        if (!m_device->setDgSingleLightModelInfo({{key("ID"), id},
                                                  {key("LED_NUM"), endColorSet() ? kGradientEndLed : 0},
                                                  {key("R"), colour.red()},
                                                  {key("G"), colour.green()},
                                                  {key("B"), colour.blue()},
                                                  {key("Brightness"), brightness()}})) {
            restoreEffect(true);
            showError(tr("Failed to update current Singlelighting effect"));
            return;
        }
        holdEffect();
        return;
    }
    if (lightType() < 0 || lightType() > 2)
        return;
    // The values shown are the edited light's: when only its synchronised partner refuses them,
    // the edited light holds them and they stay.
    bool edited = true;
    // Starts as true so that without synchronisation the missing partner does not count as a
    // refusal.
    bool partner = true;
    const QVariantMap info = effectParameters(id);
    if (lightType() == 0) {
        edited = m_device->setDgStripModelInfo(info);
        if (m_backlightSync)
            partner = m_device->setDgNameplateModelInfo(info);
    } else if (lightType() == 1) {
        edited = m_device->setDgNameplateModelInfo(info);
        if (m_backlightSync)
            partner = m_device->setDgStripModelInfo(info);
    } else {
        edited = m_device->setDgCurLightModel({{key("ModelID"), id},
                                               {key("Speed"), speed()},
                                               {key("R"), colour.red()},
                                               {key("G"), colour.green()},
                                               {key("B"), colour.blue()}});
    }
    // Only the edited light decides between holding and restoring. If the strip accepts and the
    // nameplate refuses, the new values stay and the error is still shown.
    if (edited)
        holdEffect();
    else
        restoreEffect(false);
    if (!edited || !partner)
        showError(tr("Failed to update current lighting effect"));
}

// Toggles the flag and, when it has just been turned on, may copy the current effect to the other
// light. Turning it off writes nothing to the device.
void STLightingManager::writeBacklightSync()
{
    setBacklightSync(!m_backlightSync);
    if (!m_backlightSync || !m_device)
        return;
    static const QStringList copying{QStringLiteral("XUTL2PRO"), QStringLiteral("XUTL4PRO"),
                                     QStringLiteral("XUTL2"), QStringLiteral("XUTL4")};
    // On other models only the flag changes here; the partner light follows with the next switch
    // or parameter write.
    if (!copying.contains(m_deviceName) || (lightType() != 0 && lightType() != 1))
        return;
    LightModeEntry entry;
    if (!entryAt(m_currentIndex, &entry, "writeBacklightSync"))
        return;
    const QVariantMap info = effectParameters(entry.index);
    bool ok;
    // The target is the light not being edited: type 1 writes to the strip, type 0 to the
    // nameplate. Both calls are made even if the first is refused, and a refusal leaves the flag
    // on.
    if (lightType() == 1) {
        ok = m_device->setDgStripModel(entry.index);
        ok = m_device->setDgStripModelInfo(info) && ok;
    } else {
        ok = m_device->setDgNameplateModel(entry.index);
        ok = m_device->setDgNameplateModelInfo(info) && ok;
    }
    if (!ok)
        showError(tr("Failed to synchronized lighting effect"));
}

// Assigning the property from QML uses the default flag of true, so it writes to the device, even
// when the value equals the current one. A missing device is treated as a refusal.
void STLightingManager::setLightMode(int value, bool flag)
{
    if (flag && (!m_device || !m_device->setDgLightMode({{key("Mode"), value}}))) {
        showError(tr("Failed to set newLightMode"));
        return;
    }
    if (setIfChanged(m_lightMode, value))
        emit lightModeChanged();
}

void STLightingManager::setLightSwitch(bool value, bool flag)
{
    if (flag) {
        if (!m_device || !m_device->setDgLightSwitch({{key("ONOFF"), value ? 1 : 0}})) {
            showError(tr("Failed to set newLightSwitch"));
            return;
        }
        // Only a requested change is confirmed to the user; states taken over from a reply pass
        // flag false and stay silent.
        if (m_prompt)
            m_prompt->showPrompt(QStringLiteral("normal"),
                                 value ? tr("Light strip turned on successfully")
                                       : tr("Light strip turned off successfully"),
                                 kPromptMs);
    }
    if (setIfChanged(m_lightSwitch, value))
        emit lightSwitchChanged();
}

QStringList STLightingManager::capabilities() const
{
    // Worked out anew from the current name on each call, which is why the property shares the
    // device name's change signal.
    return DeviceCapabilities::ofModel(m_deviceName).names();
}
