/*
 * Runs the keyboard lighting page: it reads the effects from the device, shows the chosen one on
 * the caps and writes edits back. Reading is a chain in which each reply handler stores its part
 * and emits the next request: dynamic list, fixed list, current effect, number of fixed effects,
 * backlight switch. The list model and m_records must stay in step, since a row number is turned
 * into a record position by subtracting the rows before it. A write goes to the device first; the
 * profile, the records and the preview follow only once it is accepted.
 */
#include "keyboard/kblightingmanager.h"

#include "config/configmanager.h"
#include "core/setifchanged.h"
#include "device/configconverters.h"
#include "device/interactivemanager.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/keylightpreview.h"
#include "keyboard/lightingvalues.h"
#include "platform/tolvodevice/basedevice.h"

#include <QColor>

using namespace LightingValues;

namespace
{
// Zone names as setModuleName() compares them; they are the untranslated names.
const QString kUnderShaft = QStringLiteral("UnderShaft");
const QString kSideLights = QStringLiteral("SideLights");
const QString kRgbIndicator = QStringLiteral("RgbIndicator");
// Serves two purposes: the latestColor text that stands for multicolour, and the name of a static
// effect that writeStaticEffect() looks for.
const QString kRainbow = QStringLiteral("Rainbow");

// The page shows zone and effect names translated in this context; these are the names the
// device profiles and the keyboards' built-in effects use.
[[maybe_unused]] const char *const kShownNames[] = {
    QT_TRANSLATE_NOOP("KBLightingManager", "UnderShaft"),
    QT_TRANSLATE_NOOP("KBLightingManager", "SideLights"),
    QT_TRANSLATE_NOOP("KBLightingManager", "RgbIndicator"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Aurora"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Breathing"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Flash"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Flow"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Gradient"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Neon"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Off"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Rain"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Reactive"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Ripple"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Snake"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Spectrum"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Starlight"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Static"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Wave"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Rainbow"),
    QT_TRANSLATE_NOOP("KBLightingManager", "BlueSky"),
    QT_TRANSLATE_NOOP("KBLightingManager", "LetterV"),
    QT_TRANSLATE_NOOP("KBLightingManager", "MOBA"),
    QT_TRANSLATE_NOOP("KBLightingManager", "FPS"),
    QT_TRANSLATE_NOOP("KBLightingManager", "CAR"),
};

} // namespace

KBLightingManager::KBLightingManager(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                                     ConfigConverters *converters, const QString &deviceName, QObject *parent)
    : LightingZones(device, prompt, parent), m_service(service), m_converters(converters),
      m_lightModeModel(new LightModeModel()), m_preview(new KeyLightPreview(service, deviceName)),
      m_deviceName(deviceName)
{
    int configType = 0;
    // The config type later decides how static effects are painted, so it is set before the page
    // asks for any. When loading fails it keeps its initial value and the page still opens.
    if (m_records.loadConfigs(m_deviceName, &configType))
        setConfigType(configType);
    else
        qCInfo(lcKeyboard) << "KBLightingManager::loadLightModeConfig(): Failed.";
}

KBLightingManager::~KBLightingManager()
{
    // Both were created without a parent object, so they are released here.
    delete m_lightModeModel;
    delete m_preview;
}

void KBLightingManager::saveProfile(const QString &key, const QVariantMap &value) const
{
    // Without a current configuration the value is simply not recorded; the device has already
    // taken it by then.
    if (ConfigManager *config = currentConverter(m_converters))
        config->saveConfigValue(key, value);
}

// --- Opening the page ---------------------------------------------------------------------------

void KBLightingManager::showKeyboard()
{
    // The preview works on the service's caps, so without a service there is nothing to show.
    if (m_service)
        m_preview->showOnPage();
}

void KBLightingManager::loadInfo(int)
{
    // The flag holds back exactly one load: this call clears it and returns, and the next one
    // reads the device as usual.
    if (m_isFirmUpgrade) {
        setIsFirmUpgrade(false);
        return;
    }
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    m_deviceType = info.value(QStringLiteral("DeviceType")).toInt();
    const QString name = info.value(QStringLiteral("DeviceName")).toString();
    // An empty answer keeps the name given at construction, so the zone list and the preview still
    // have a device to look up.
    if (!name.isEmpty()) {
        m_deviceName = name;
        m_preview->setDeviceName(name);
    }
    // Needs both the type and the final name, so it comes after they are settled.
    setSubmoduleNameList(InteractiveManager::getLightZoneList(m_deviceType, m_deviceName));
    if (m_service) {
        m_service->unselectAllKeys();
        // A click on a cap only selects it here.
        KeyCaps(m_service).dropClicks();
    }
    // Clears the message of an earlier attempt before the chain starts again; a handler that fails
    // sets a new one and stops the chain.
    setReadFailure({});
    emit emitGetDynamicLightList();
}

// --- The read chain -------------------------------------------------------------------------------

void KBLightingManager::onDynamicLightList(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        setReadFailure(tr("Failed to get dynamic lighting effects"));
        toast(QStringLiteral("Error"), m_readFailure);
        return;
    }
    // Stored before the next request, because the rows are built from this list together with the
    // static one.
    m_records.setKeyDynamic(dataList(retMap));
    emit emitGetFixedLightList();
}

void KBLightingManager::onFixedLightList(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        setReadFailure(tr("Failed to get static lighting effects"));
        toast(QStringLiteral("Error"), m_readFailure);
        return;
    }
    m_records.setStatic(dataList(retMap));
    // The first point where both lists are present, so the model is filled here and not in the
    // previous handler.
    m_lightModeModel->setList(m_records.keyRows());
    emit emitGetCurLightModel();
}

void KBLightingManager::onCurLightModel(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        // Stops the chain with a toast alone; readFailure is kept for the two effect lists.
        toast(QStringLiteral("error"), tr("Failed to get current lighting effect"));
        return;
    }
    // Only the row is selected here. The effect is applied in the next step, after the count of
    // fixed rows is known. An id that matches no row leaves the index as it was.
    const int id = intOf(dataMap(retMap), "ModelID");
    for (int row = 0; row < m_lightModeModel->rowCount(); ++row) {
        if (m_lightModeModel->getItem(row).id == id) {
            setIndex(row);
            break;
        }
    }
    emit emitGetFixedCustomLightNum();
}

void KBLightingManager::onGetFixedCustomLightNum(int num)
{
    // The fixed rows are the leading row, the dynamic effects and num built-in static ones: 6
    // dynamic effects and num = 3 give 10, so rows 0 to 9 cannot be deleted.
    setCountOfNonDeletableElements(num + m_records.dynamicCount() + 1);
    // The keyboard already runs this effect, so false shows it without sending it back or saving
    // it.
    setCurrentLightMode(index(), false);
    emit emitGetBacklightSwitch();
}

void KBLightingManager::onGetBacklightSwitch(QVariantMap retMap)
{
    if (!isSuccess(retMap))
        toast(QStringLiteral("error"), tr("Failed to get backlight switch"));
    // The last link of the chain; no further request follows.
    setBacklightSwitch(intOf(dataMap(retMap), "State") == 1);
}

// --- Zones ----------------------------------------------------------------------------------------

void KBLightingManager::setModuleName(const QString &newModuleName)
{
    // Choosing the current zone again must not restart its reads.
    if (newModuleName == m_moduleName)
        return;
    m_moduleName = newModuleName;
    if (m_moduleName == kUnderShaft) {
        // Returning to the key lighting runs the whole read chain again, which also restores
        // m_curModelId after the side lights cleared it.
        emit emitGetDynamicLightList();
    } else if (m_moduleName == kSideLights) {
        if (m_service)
            m_service->unselectAllKeys();
        // The key lighting's choice is no side effect: nothing is sent to the side light until
        // one of its own rows is chosen.
        m_curModelId = -1;
        loadSideLightInfo();
    } else if (m_moduleName == kRgbIndicator) {
        if (m_service)
            m_service->unselectAllKeys();
        initAtmosphereDynamicLightMode();
    }
    // Emitted after the zone's loading was started, and for a name that matches none of the three
    // zones too.
    emit moduleNameChanged();
}

// --- Choosing and writing an effect ---------------------------------------------------------------

void KBLightingManager::setCurrentLightMode(int currentIndex, bool flag)
{
    const LightModeInfo row = m_lightModeModel->getItem(currentIndex);
    if (row.id == -1)
        return;
    // A row whose record is gone (a re-read in between) is not applied at all.
    const int dynamicCount = m_records.dynamicCount();
    // Row 0 belongs to no record, hence the - 1. With 6 dynamic effects, row 3 is dynamic record 2
    // and row 7 is static record 0. The check comes before the device call, so the keyboard is not
    // switched to an effect that the page cannot show.
    if (row.type == 1 ? m_records.dynamicRecord(currentIndex - 1, row.id) < 0
                      : m_records.staticRecord(currentIndex - dynamicCount - 1, row.id) < 0)
        return;
    if (flag) {
        if (!m_device || !m_device->setCurLightModel(row.id)) {
            toast(QStringLiteral("error"), tr("Failed to switch lighting effect"));
            return;
        }
        saveProfile(QStringLiteral("curLightModel"), {{QStringLiteral("ModelID"), row.id}});
    }
    // Set only after the device agreed, so a refused switch leaves the earlier choice as the
    // target of later saves.
    m_curModelId = row.id;
    setIndex(currentIndex);
    if (row.type == 1)
        applyDynamicEffect(row, currentIndex);
    else
        applyStaticEffect(currentIndex);
}

// The caller must have checked that the record exists, as the position is used directly.
void KBLightingManager::applyDynamicEffect(const LightModeInfo &row, int currentIndex)
{
    const DynamicLightInfo &record = m_records.dynamicAt(currentIndex - 1);
    const LightModeConfig config = m_records.keyConfig(row.id);
    setType(1);
    setLightModeName(row.name);
    setHasSpeed(config.hasSpeed);
    setHasBrightness(config.hasBrightness);
    setHasChangeableColor(config.hasChangeableColor);
    setBrightness(record.brightness);
    setSpeed(record.speed);
    setColorType(record.colorType);
    setMonochromeColor(colourText(record.r, record.g, record.b));
    // Type 0 means multicolour. An effect that cannot change colour is forced to 0 even when its
    // record says otherwise, and a later save then sends 0.
    if (hasChangeableColor() && colorType() != 0) {
        setLatestColor(monochromeColor());
        m_preview->paintAll(colourOf(monochromeColor()));
    } else {
        setColorType(0);
        setLatestColor(kRainbow);
        m_preview->paintRainbow();
    }
}

bool KBLightingManager::saveLightMode()
{
    // Type 2 is a static or custom effect, type 1 a dynamic one; with another type nothing is
    // saved and the result is false.
    if (type() == 2)
        return writeStaticEffect();
    if (type() != 1 || m_curModelId == -1)
        return false;
    // The record is looked up again by id because the lists may have been read anew since the row
    // was chosen.
    const int record = m_records.dynamicRecord(index() - 1, m_curModelId);
    if (record < 0)
        return false;
    QVariantMap info{{QStringLiteral("ID"), m_curModelId},
                     {QStringLiteral("Brightness"), brightness()},
                     {QStringLiteral("Speed"), speed()},
                     {QStringLiteral("ColorType"), colorType()}};
    // Merges the three channels into the same map, so the device and the profile receive one
    // complete description.
    info.insert(colourFields(monochromeColor(), "R", "G", "B"));
    if (!m_device || !m_device->setTrendLightModelInfo(info)) {
        toast(QStringLiteral("error"), tr("Failed to update dynamic lighting effect"));
        return false;
    }
    saveProfile(QStringLiteral("trendLightModelInfo"), info);
    // Keeps the local record equal to what the device now has, so choosing the row again shows the
    // saved values without another read.
    DynamicLightInfo &stored = m_records.dynamicAt(record);
    stored.brightness = brightness();
    stored.speed = speed();
    stored.colorType = colorType();
    stored.r = intOf(info, "R");
    stored.g = intOf(info, "G");
    stored.b = intOf(info, "B");
    if (colorType() != 0)
        m_preview->paintAll(colourOf(monochromeColor()));
    else
        m_preview->paintRainbow();
    return true;
}

void KBLightingManager::writeBacklightSwitch()
{
    // Sends the opposite of the state shown. The property changes only on success, so after a
    // failure the switch still shows the old state and a further call tries the same value again.
    const int state = backlightSwitch() ? 0 : 1;
    if (!m_device || !m_device->setBackLightSwitch(state)) {
        toast(QStringLiteral("Error"), tr("Failed to set backlight switch"));
        return;
    }
    setBacklightSwitch(state == 1);
}

// --- Static and custom effects --------------------------------------------------------------------

void KBLightingManager::applyStaticEffect(int currentIndex)
{
    // The dynamic effects and the leading row come first, so with 6 of them row 9 is static record
    // 2.
    const StaticLightInfo &record = m_records.staticAt(currentIndex - m_records.dynamicCount() - 1);
    // A dynamic effect chosen before may have left the preview marked as animating.
    m_preview->stopAnimating();
    setLightModeName(record.name);
    setType(2);
    setGradientType(record.gradientType);
    // Set here because a static record, unlike a dynamic effect, has no configuration consulted
    // for it.
    setHasBrightness(true);
    setBrightness(record.brightness);
    setColorType(record.colorType);
    setStartColor(colourText(record.startR, record.startG, record.startB));
    setEndColor(colourText(record.endR, record.endG, record.endB));
    setEndColorSet(false);
    // Type 1 has a single colour or none: colour type 0 gives Rainbow, another gives the record's
    // own colour. Every other type starts from its start colour.
    if (record.gradientType != 1)
        setLatestColor(startColor());
    else if (record.colorType != 0)
        setLatestColor(colourText(record.r, record.g, record.b));
    else
        setLatestColor(kRainbow);
    // When the record alone is not enough to paint the caps, the colours are asked of the keyboard
    // key by key.
    if (!m_preview->paintStatic(record, colourOf(startColor()), colourOf(endColor()), configType()))
        readKeyLightColors(record.id);
}

// The keys are sent in the keyboard's layout terms and the reply is handed to the preview, which
// puts it on the caps. After a failed reply the caps keep the colours they had.
void KBLightingManager::readKeyLightColors(int id)
{
    if (!m_device)
        return;
    const QVariantMap reply = m_device->getKeyLightColors(id, m_preview->layoutKeys());
    if (!isSuccess(reply)) {
        toast(QStringLiteral("error"), tr("Failed to retrieve lighting for each key"));
        return;
    }
    m_preview->paintReported(dataList(reply));
}

bool KBLightingManager::writeStaticEffect()
{
    // -1 means no effect of this zone has been chosen, so there is no id to write to.
    if (m_curModelId == -1)
        return false;
    const int record = m_records.staticRecord(index() - m_records.dynamicCount() - 1, m_curModelId);
    if (record < 0)
        return false;
    StaticLightInfo &stored = m_records.staticAt(record);
    QVariantMap effect{{QStringLiteral("ID"), m_curModelId},
                       {QStringLiteral("Name"), stored.name},
                       {QStringLiteral("Type"), gradientType()},
                       {QStringLiteral("Brightness"), brightness()},
                       {QStringLiteral("ColorType"), colorType()}};
    // The three colours share one map, so each needs its own key names or a later one would
    // overwrite an earlier one.
    effect.insert(colourFields(startColor(), "StartR", "StartG", "StartB"));
    effect.insert(colourFields(endColor(), "EndR", "EndG", "EndB"));
    effect.insert(colourFields(monochromeColor(), "R", "G", "B"));
    if (!m_device || !m_device->setCustomLightModel(effect)) {
        toast(QStringLiteral("error"), tr("Failed to update static lighting effect"));
        return false;
    }
    saveProfile(QStringLiteral("customLight"), effect);
    // The record takes over what was just accepted. The colours come from the sent map, so the
    // record and the device cannot differ by a second conversion.
    stored.gradientType = gradientType();
    stored.brightness = brightness();
    stored.colorType = colorType();
    stored.r = intOf(effect, "R");
    stored.g = intOf(effect, "G");
    stored.b = intOf(effect, "B");
    stored.startR = intOf(effect, "StartR");
    stored.startG = intOf(effect, "StartG");
    stored.startB = intOf(effect, "StartB");
    stored.endR = intOf(effect, "EndR");
    stored.endG = intOf(effect, "EndG");
    stored.endB = intOf(effect, "EndB");
    // Types 2 and 3 are gradients between the start and end colours; the preview picks the
    // direction from the type.
    if (gradientType() == 2 || gradientType() == 3) {
        m_preview->paintGradient(gradientType(), colourOf(startColor()), colourOf(endColor()));
    } else if (gradientType() == 1) {
        // Only the Rainbow effect under config type 3 is repainted. Other effects of type 1 keep
        // the colours now on the caps, which may have been set key by key.
        if (stored.name == kRainbow && configType() == 3) {
            if (colorType() != 0)
                m_preview->paintAll(QColor(stored.r, stored.g, stored.b));
            else
                m_preview->paintRainbow();
        }
    } else {
        m_preview->paintAll(QColor(0, 0, 255));
    }
    return true;
}

// Returns true when the text holds something other than white space, and false, after a toast,
// when it is blank.
bool KBLightingManager::isInvalidString(const QString &string)
{
    if (!string.trimmed().isEmpty())
        return true;
    toast(QStringLiteral("error"), tr("Setting a blank name is not supported"));
    return false;
}

// Finds the lowest id below count that no row uses, whether dynamic or static: with count 4 and
// ids 0, 1 and 3 taken it returns 2. It returns -1 when all are taken or count is 0.
int KBLightingManager::findFreeCustomId(int count) const
{
    for (int id = 0; id < count; ++id) {
        bool used = false;
        for (int row = 0; row < m_lightModeModel->rowCount() && !used; ++row)
            used = m_lightModeModel->getItem(row).id == id;
        if (!used)
            return id;
    }
    return -1;
}

bool KBLightingManager::addCustomLightMode(const QString &name, int type)
{
    if (!m_device)
        return false;
    // A blank name names nothing the user could find again.
    if (name.trimmed().isEmpty())
        return false;
    // The keyboard itself tells how many effects it can hold, so the limit is asked for before an
    // id is chosen.
    const QVariantMap parameters = m_device->getDeviceParameter();
    if (!isSuccess(parameters)) {
        qCInfo(lcKeyboard) << "Adding a lighting effect: no device parameters:"
                           << parameters.value(QStringLiteral("msg")).toString();
        return false;
    }
    const int id = findFreeCustomId(intOf(dataMap(parameters), "MaxLightNum"));
    if (id < 0) {
        toast(QStringLiteral("warn"), tr("Number of custom lighting effects reached the limit"));
        qDebug() << "KBLightingManager::addCustomLightMode(): no free id";
        return false;
    }
    const QColor start = colourOf(latestColor());
    // A new effect starts at brightness 80 and runs from the latest colour to white.
    const QVariantMap effect{{QStringLiteral("ID"), id},
                             {QStringLiteral("Name"), name},
                             {QStringLiteral("Type"), type},
                             {QStringLiteral("Brightness"), 80},
                             {QStringLiteral("StartR"), start.red()},
                             {QStringLiteral("StartG"), start.green()},
                             {QStringLiteral("StartB"), start.blue()},
                             {QStringLiteral("EndR"), 255},
                             {QStringLiteral("EndG"), 255},
                             {QStringLiteral("EndB"), 255}};
    // The model and the records are touched only after the device has taken the effect, so a
    // refusal leaves no row without an effect behind it.
    if (!m_device->addCustomLightModel(effect)) {
        toast(QStringLiteral("error"), tr("Failed to add custom lighting effect"));
        return false;
    }
    saveProfile(QStringLiteral("customLight"), effect);
    // The new row and the new record must both go at the end, otherwise the row arithmetic would
    // pair later rows with the wrong records. The 2 is the row's static type.
    m_lightModeModel->append(id, name, 2);
    StaticLightInfo info;
    info.id = id;
    info.name = name;
    info.gradientType = type;
    info.brightness = 80;
    info.startR = start.red();
    info.startG = start.green();
    info.startB = start.blue();
    info.endR = info.endG = info.endB = 255;
    // The keyboard tells nothing of the one colour until the next read: multicolour, black.
    info.colorType = 0;
    m_records.appendStatic(info);
    return true;
}

// Removes one custom effect from the device, the profile, the model and the records, in that
// order. A row outside the deletable range is ignored silently.
void KBLightingManager::deleteCustomLightMode(int index)
{
    const int dynamicCount = m_records.dynamicCount();
    // Built-in effects (and everything above them) are fixed, whoever asks.
    if (index < countOfNonDeletableElements() || index < dynamicCount + 1 ||
        index >= m_lightModeModel->rowCount())
        return;
    const int id = m_lightModeModel->getItem(index).id;
    // Resolved before the device is asked, while the row and the record still line up.
    const int record = m_records.staticRecord(index - dynamicCount - 1, id);
    if (record < 0)
        return;
    if (!m_device || !m_device->deleteCustomLightModel(id)) {
        toast(QStringLiteral("error"), tr("Failed to delete custom lighting effect"));
        return;
    }
    // The profile gets a deletion mark under the same key that stores custom effects, so the id
    // has to be part of it.
    saveProfile(QStringLiteral("customLight"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("delete"), true}});
    m_lightModeModel->deleteAtIndex(index);
    m_records.removeStatic(record);
    // Rows after the deleted one move up, so the index follows: with row 9 chosen, deleting row 8
    // leaves the same effect at row 8.
    if (this->index() > index)
        setIndex(this->index() - 1);
}

// Gives the selected caps the latest colour within the chosen effect. The selection is used twice,
// as layout keys for the device and as cap positions for the preview, so it is taken once and
// kept.
void KBLightingManager::setLightingMatrix()
{
    if (m_curModelId == -1) {
        qCInfo(lcKeyboard) << "setLightingMatrix(): invalid id";
        return;
    }
    const QList<int> selection = m_preview->selectionEscFirst();
    // An empty selection is answered with a hint and nothing is sent.
    if (selection.isEmpty()) {
        toast(QStringLiteral("normal"), tr("Please select any key on the keyboard"));
        return;
    }
    QVariantMap colours{{QStringLiteral("ID"), m_curModelId},
                        {QStringLiteral("KeyInfo"), m_preview->layoutKeysOf(selection)}};
    colours.insert(colourFields(latestColor(), "R", "G", "B"));
    if (!m_device || !m_device->setKeyLightColors(colours)) {
        toast(QStringLiteral("error"), tr("Failed to set lighting for the selected keys"));
        return;
    }
    saveProfile(QStringLiteral("customLight"), colours);
    // Only the caps that were sent are repainted; the others keep their colours.
    m_preview->paintCaps(selection, colourOf(latestColor()));
}

// --- Plain setters --------------------------------------------------------------------------------

void KBLightingManager::setReadFailure(const QString &value)
{
    // Signals only on a real change, so clearing an already empty message at page load stays
    // silent.
    if (setIfChanged(m_readFailure, value))
        emit readFailureChanged();
}

void KBLightingManager::setSubmoduleNameList(const QStringList &value)
{
    // An equal list returns early, so views bound to the zones are not rebuilt each time the page
    // opens.
    if (m_submoduleNameList == value)
        return;
    m_submoduleNameList = value;
    emit submoduleNameListChanged();
}

void KBLightingManager::setIsFirmUpgrade(bool value)
{
    // loadInfo() also calls this to clear the flag, so listeners hear of both the start and the
    // end of the held-back load.
    if (m_isFirmUpgrade == value)
        return;
    m_isFirmUpgrade = value;
    emit isFirmUpgradeChanged();
}
