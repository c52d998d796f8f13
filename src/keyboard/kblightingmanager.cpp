#include "keyboard/kblightingmanager.h"

#include "config/configmanager.h"
#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "device/interactivemanager.h"
#include "keyboard/dynamiclightingeffect.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>

namespace
{
const QString kUnderShaft = QStringLiteral("UnderShaft");
const QString kSideLights = QStringLiteral("SideLights");
const QString kRgbIndicator = QStringLiteral("RgbIndicator");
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

bool isSuccess(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("code")).toInt() != 0;
}

QVariantMap dataMap(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("DataMap")).toMap();
}

QVariantList dataList(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("DataList")).toList();
}

int intOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toInt();
}

QString colourText(int r, int g, int b)
{
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// A text that names no colour ("Rainbow") gives black.
QColor colourOf(const QString &text)
{
    const QColor colour(text);
    return colour.isValid() ? colour : QColor(0, 0, 0);
}

QMap<int, LightModeConfig> readConfigs(const QJsonArray &list)
{
    QMap<int, LightModeConfig> configs;
    for (const QJsonValue &value : list) {
        if (!value.isObject())
            continue;
        const QJsonObject entry = value.toObject();
        LightModeConfig config;
        config.index = entry.value(QLatin1String("index")).toInt();
        config.text = entry.value(QLatin1String("text")).toString();
        config.hasSpeed = entry.value(QLatin1String("hasSpeed")).toBool();
        config.hasBrightness = entry.value(QLatin1String("hasBrightness")).toBool();
        config.hasChangeableColor = entry.value(QLatin1String("hasChangeableColor")).toBool();
        configs.insert(config.index, config);
    }
    return configs;
}

// Effects the profile names, in the keyboard's order; the others are not offered.
QVector<DynamicLightInfo> namedEffects(const QVariantList &list, const QMap<int, LightModeConfig> &configs)
{
    QVector<DynamicLightInfo> effects;
    for (const QVariant &value : list) {
        const QVariantMap map = value.toMap();
        const int id = intOf(map, "ID");
        const auto config = configs.constFind(id);
        if (config == configs.constEnd() || config->text.isEmpty())
            continue;
        effects.append({id, config->text, intOf(map, "Brightness"), intOf(map, "Speed"),
                        intOf(map, "ColorType"), intOf(map, "R"), intOf(map, "G"), intOf(map, "B")});
    }
    return effects;
}
} // namespace

KBLightingManager::KBLightingManager(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                                     ConfigConverters *converters, const QString &deviceName, QObject *parent)
    : QObject(parent), m_service(service), m_device(device), m_prompt(prompt), m_converters(converters),
      m_deviceName(deviceName)
{
    m_lightModeModel = new LightModeModel();
    m_sideLightModeModel = new LightModeModel();
    m_backlightSwitch = true;
    m_configType = 0;
    loadLightModeConfig();
    setEndColorDefined(true);
    m_lightingEffect = new DynamicLightingEffect();
    m_lightingEffect->loadKeyMatrix(m_deviceName);

    m_curModelId = -1;
    setIndex(0);
    setType(1);
    setHasSpeed(true);
    setHasBrightness(true);
    setHasChangeableColor(true);
    setSpeed(0);
    setColorType(0);
    setMonochromeColor(QString());
    setGradientType(1);
    setStartColor(QString());
    setEndColor(QString());
    setLatestColor(QString());
    setEndColorSet(false);
    setSideLight(1);
    setIsFirmUpgrade(false);

    if (m_device) {
        disconnect(m_device, &BaseDevice::emitStatusLightSwitch, this, nullptr);
        // The library reports from its own thread; the property changes on ours.
        connect(m_device, &BaseDevice::emitStatusLightSwitch, this, &KBLightingManager::setSideLight,
                Qt::QueuedConnection);
    }
}

KBLightingManager::~KBLightingManager()
{
    if (m_device)
        disconnect(m_device, &BaseDevice::emitStatusLightSwitch, this, nullptr);
    delete m_lightModeModel;
    delete m_sideLightModeModel;
    delete m_lightingEffect;
}

void KBLightingManager::loadLightModeConfig()
{
    m_lightModeConfigs.clear();
    m_sideLightModeConfigs.clear();
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCInfo(lcKeyboard) << "KBLightingManager::loadLightModeConfig(): Failed.";
        return;
    }
    m_configType = profile.value(QLatin1String("configType")).toInt();
    m_lightModeConfigs = readConfigs(profile.value(QLatin1String("lightMode")).toArray());
    m_sideLightModeConfigs = readConfigs(profile.value(QLatin1String("sidelightMode")).toArray());
}

void KBLightingManager::toast(const QString &state, const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(state, text, 3000);
}

void KBLightingManager::saveProfile(const QString &key, const QVariantMap &value) const
{
    if (ConfigManager *config = currentConverter(m_converters))
        config->saveConfigValue(key, value);
}

QList<QPointer<QQuickItem>> KBLightingManager::keyItems() const
{
    return m_service ? m_service->keyItems() : QList<QPointer<QQuickItem>>();
}

QVariantMap KBLightingManager::colourFields(const QString &colour, const char *r, const char *g,
                                            const char *b) const
{
    const QColor c = colourOf(colour);
    return {{QLatin1String(r), c.red()}, {QLatin1String(g), c.green()}, {QLatin1String(b), c.blue()}};
}

void KBLightingManager::paintAllKeys(const QColor &colour)
{
    for (const QPointer<QQuickItem> &item : keyItems()) {
        if (item)
            item->setProperty("keyLightingColor", colour);
    }
}

// Rows and records are kept in step, but a re-read or another zone may have replaced the list
// under a row: the record is used only when it is there and is the row's effect.
int KBLightingManager::dynamicRecord(int row, int id) const
{
    if (row < 0 || row >= m_dynamicLightList.size() || m_dynamicLightList.at(row).id != id) {
        qCInfo(lcKeyboard) << "Lighting: no dynamic effect" << id << "at" << row << "; step skipped";
        return -1;
    }
    return row;
}

int KBLightingManager::staticRecord(int row, int id) const
{
    if (row < 0 || row >= m_staticLightList.size() || m_staticLightList.at(row).id != id) {
        qCInfo(lcKeyboard) << "Lighting: no static effect" << id << "at" << row << "; step skipped";
        return -1;
    }
    return row;
}

// --- Opening the page ---------------------------------------------------------------------------

void KBLightingManager::setKeyboardTopItem(int pageIndex, QQuickItem *parent)
{
    if (!m_service)
        return;
    m_service->setDisplayMode(1);
    if (QQuickItem *pane = m_service->topPane()) {
        pane->setParentItem(parent);
        pane->setProperty("pageIndex", pageIndex);
    }
    m_keyLayoutList.clear();
    for (const QPointer<QQuickItem> &item : keyItems()) {
        if (!item)
            continue;
        item->setProperty("state", QStringLiteral("lighting"));
        item->setProperty("centerText", item->property("rightBottomText"));
        m_keyLayoutList.append(item->property("layoutKey").toInt());
    }
}

void KBLightingManager::loadInfo(int)
{
    if (m_isFirmUpgrade) {
        setIsFirmUpgrade(false);
        return;
    }
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    m_deviceType = info.value(QStringLiteral("DeviceType")).toInt();
    const QString name = info.value(QStringLiteral("DeviceName")).toString();
    if (!name.isEmpty())
        m_deviceName = name;
    setSubmoduleNameList(InteractiveManager::getLightZoneList(m_deviceType, m_deviceName));
    if (m_service) {
        m_service->unselectAllKeys();
        disconnect(m_service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
        connect(m_service, &KBServiceManager::deviceKeyClicked, this, &KBLightingManager::onDeviceKeyClicked);
    }
    emit emitGetDynamicLightList();
}

void KBLightingManager::onDeviceKeyClicked(QQuickItem *) {}

// --- The read chain -------------------------------------------------------------------------------

void KBLightingManager::onDynamicLightList(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        toast(QStringLiteral("Error"), tr("Failed to get dynamic lighting effects"));
        return;
    }
    m_dynamicLightList = namedEffects(dataList(retMap), m_lightModeConfigs);
    emit emitGetFixedLightList();
}

void KBLightingManager::onFixedLightList(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        toast(QStringLiteral("Error"), tr("Failed to get static lighting effects"));
        return;
    }
    m_staticLightList.clear();
    for (const QVariant &value : dataList(retMap)) {
        const QVariantMap map = value.toMap();
        StaticLightInfo info;
        info.id = intOf(map, "ID");
        info.name = map.value(QStringLiteral("Name")).toString();
        info.gradientType = intOf(map, "Type");
        info.brightness = intOf(map, "Brightness");
        info.startR = intOf(map, "StartR");
        info.startG = intOf(map, "StartG");
        info.startB = intOf(map, "StartB");
        info.endR = intOf(map, "EndR");
        info.endG = intOf(map, "EndG");
        info.endB = intOf(map, "EndB");
        info.colorType = intOf(map, "ColorType");
        info.r = intOf(map, "R");
        info.g = intOf(map, "G");
        info.b = intOf(map, "B");
        m_staticLightList.append(info);
    }
    rebuildLightModeModel();
    emit emitGetCurLightModel();
}

void KBLightingManager::onCurLightModel(QVariantMap retMap)
{
    if (!isSuccess(retMap)) {
        toast(QStringLiteral("error"), tr("Failed to get current lighting effect"));
        return;
    }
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
    setCountOfNonDeletableElements(num + m_dynamicLightList.size() + 1);
    setCurrentLightMode(m_index, false);
    emit emitGetBacklightSwitch();
}

void KBLightingManager::onGetBacklightSwitch(QVariantMap retMap)
{
    if (!isSuccess(retMap))
        toast(QStringLiteral("error"), tr("Failed to get backlight switch"));
    setBacklightSwitch(intOf(dataMap(retMap), "State") == 1);
}

void KBLightingManager::rebuildLightModeModel()
{
    QVector<LightModeInfo> rows{{-1, QString(), -1}};
    for (const DynamicLightInfo &effect : qAsConst(m_dynamicLightList))
        rows.append({effect.id, effect.name, 1});
    for (const StaticLightInfo &effect : qAsConst(m_staticLightList))
        rows.append({effect.id, effect.name, 2});
    m_lightModeModel->setList(rows);
}

// --- Zones ----------------------------------------------------------------------------------------

void KBLightingManager::setModuleName(const QString &newModuleName)
{
    if (newModuleName == m_moduleName)
        return;
    m_moduleName = newModuleName;
    if (m_moduleName == kUnderShaft) {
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
    emit moduleNameChanged();
}

// --- Choosing and writing an effect ---------------------------------------------------------------

void KBLightingManager::setCurrentLightMode(int currentIndex, bool flag)
{
    const LightModeInfo row = m_lightModeModel->getItem(currentIndex);
    if (row.id == -1)
        return;
    // A row whose record is gone (a re-read in between) is not applied at all.
    const int dynamicCount = m_dynamicLightList.size();
    if (row.type == 1 ? dynamicRecord(currentIndex - 1, row.id) < 0
                      : staticRecord(currentIndex - dynamicCount - 1, row.id) < 0)
        return;
    if (flag) {
        if (!m_device || !m_device->setCurLightModel(row.id)) {
            toast(QStringLiteral("error"), tr("Failed to switch lighting effect"));
            return;
        }
        saveProfile(QStringLiteral("curLightModel"), {{QStringLiteral("ModelID"), row.id}});
    }
    m_curModelId = row.id;
    setIndex(currentIndex);
    if (row.type == 1)
        applyDynamicEffect(row, currentIndex);
    else
        applyStaticEffect(currentIndex);
}

void KBLightingManager::applyDynamicEffect(const LightModeInfo &row, int currentIndex)
{
    const DynamicLightInfo &record = m_dynamicLightList.at(currentIndex - 1);
    const LightModeConfig config = m_lightModeConfigs.value(row.id);
    setType(1);
    setLightModeName(row.name);
    setHasSpeed(config.hasSpeed);
    setHasBrightness(config.hasBrightness);
    setHasChangeableColor(config.hasChangeableColor);
    setBrightness(record.brightness);
    setSpeed(record.speed);
    setColorType(record.colorType);
    setMonochromeColor(colourText(record.r, record.g, record.b));
    if (m_hasChangeableColor && m_colorType != 0) {
        setLatestColor(m_monochromeColor);
        paintAllKeys(colourOf(m_monochromeColor));
    } else {
        setColorType(0);
        setLatestColor(kRainbow);
        DynamicLightingEffect::paintRainbow(m_deviceName, keyItems());
    }
}

bool KBLightingManager::saveLightMode()
{
    if (m_type == 2)
        return writeStaticEffect();
    if (m_type != 1 || m_curModelId == -1)
        return false;
    const int record = dynamicRecord(m_index - 1, m_curModelId);
    if (record < 0)
        return false;
    QVariantMap info{{QStringLiteral("ID"), m_curModelId},
                     {QStringLiteral("Brightness"), m_brightness},
                     {QStringLiteral("Speed"), m_speed},
                     {QStringLiteral("ColorType"), m_colorType}};
    info.insert(colourFields(m_monochromeColor, "R", "G", "B"));
    if (!m_device || !m_device->setTrendLightModelInfo(info)) {
        toast(QStringLiteral("error"), tr("Failed to update dynamic lighting effect"));
        return false;
    }
    saveProfile(QStringLiteral("trendLightModelInfo"), info);
    DynamicLightInfo &stored = m_dynamicLightList[record];
    stored.brightness = m_brightness;
    stored.speed = m_speed;
    stored.colorType = m_colorType;
    stored.r = intOf(info, "R");
    stored.g = intOf(info, "G");
    stored.b = intOf(info, "B");
    if (m_colorType != 0)
        paintAllKeys(colourOf(m_monochromeColor));
    else
        DynamicLightingEffect::paintRainbow(m_deviceName, keyItems());
    return true;
}

void KBLightingManager::writeBacklightSwitch()
{
    const int state = m_backlightSwitch ? 0 : 1;
    if (!m_device || !m_device->setBackLightSwitch(state)) {
        toast(QStringLiteral("Error"), tr("Failed to set backlight switch"));
        return;
    }
    setBacklightSwitch(state == 1);
}

// --- Static and custom effects --------------------------------------------------------------------

void KBLightingManager::applyStaticEffect(int currentIndex)
{
    const StaticLightInfo &record = m_staticLightList.at(currentIndex - m_dynamicLightList.size() - 1);
    m_lightingEffect->setAnimating(false);
    setLightModeName(record.name);
    setType(2);
    setGradientType(record.gradientType);
    setHasBrightness(true);
    setBrightness(record.brightness);
    setColorType(record.colorType);
    setStartColor(colourText(record.startR, record.startG, record.startB));
    setEndColor(colourText(record.endR, record.endG, record.endB));
    setEndColorSet(false);
    if (record.gradientType != 1)
        setLatestColor(m_startColor);
    else if (record.colorType != 0)
        setLatestColor(colourText(record.r, record.g, record.b));
    else
        setLatestColor(kRainbow);
    paintStaticPreview(record);
}

void KBLightingManager::paintStaticPreview(const StaticLightInfo &record)
{
    const auto keys = keyItems();
    if (record.gradientType == 2) {
        DynamicLightingEffect::paintVerticalGradient(m_deviceName, keys, colourOf(m_startColor),
                                                     colourOf(m_endColor));
    } else if (record.gradientType == 3) {
        DynamicLightingEffect::paintHorizontalGradient(m_deviceName, keys, colourOf(m_startColor),
                                                       colourOf(m_endColor));
    } else if (record.gradientType != 1) {
        paintAllKeys(QColor(0, 0, 255));
    } else if (record.name == QLatin1String("LetterV")) {
        DynamicLightingEffect::paintLetterV(m_deviceName, keys);
    } else if (record.name == QLatin1String("BlueSky")) {
        DynamicLightingEffect::paintBlueSky(m_deviceName, keys);
    } else if (record.name == kRainbow) {
        if (m_configType == 3 && record.colorType != 0)
            paintAllKeys(QColor(record.r, record.g, record.b));
        else if (m_configType != 3 && m_deviceName == QLatin1String("T32"))
            paintAllKeys(QColor(255, 255, 255));
        else
            DynamicLightingEffect::paintRainbow(m_deviceName, keys);
    } else if (record.name == QLatin1String("MOBA")) {
        DynamicLightingEffect::paintMoba(keys);
    } else if (record.name == QLatin1String("FPS")) {
        DynamicLightingEffect::paintFps(keys);
    } else if (record.name == QLatin1String("CAR")) {
        DynamicLightingEffect::paintCar(keys);
    } else {
        readKeyLightColors(record.id);
    }
}

void KBLightingManager::readKeyLightColors(int id)
{
    if (!m_device)
        return;
    const QVariantMap reply = m_device->getKeyLightColors(id, m_keyLayoutList);
    if (!isSuccess(reply)) {
        toast(QStringLiteral("error"), tr("Failed to retrieve lighting for each key"));
        return;
    }
    const QVariantList colours = dataList(reply);
    const auto keys = keyItems();
    for (int i = 0; i < colours.size() && i < keys.size(); ++i) {
        const QVariantMap c = colours.at(i).toMap();
        if (keys.at(i))
            keys.at(i)->setProperty("keyLightingColor", QColor(intOf(c, "R"), intOf(c, "G"), intOf(c, "B")));
    }
}

bool KBLightingManager::writeStaticEffect()
{
    if (m_curModelId == -1)
        return false;
    const int record = staticRecord(m_index - m_dynamicLightList.size() - 1, m_curModelId);
    if (record < 0)
        return false;
    StaticLightInfo &stored = m_staticLightList[record];
    QVariantMap effect{{QStringLiteral("ID"), m_curModelId},
                       {QStringLiteral("Name"), stored.name},
                       {QStringLiteral("Type"), m_gradientType},
                       {QStringLiteral("Brightness"), m_brightness},
                       {QStringLiteral("ColorType"), m_colorType}};
    effect.insert(colourFields(m_startColor, "StartR", "StartG", "StartB"));
    effect.insert(colourFields(m_endColor, "EndR", "EndG", "EndB"));
    effect.insert(colourFields(m_monochromeColor, "R", "G", "B"));
    if (!m_device || !m_device->setCustomLightModel(effect)) {
        toast(QStringLiteral("error"), tr("Failed to update static lighting effect"));
        return false;
    }
    saveProfile(QStringLiteral("customLight"), effect);
    stored.gradientType = m_gradientType;
    stored.brightness = m_brightness;
    stored.colorType = m_colorType;
    stored.r = intOf(effect, "R");
    stored.g = intOf(effect, "G");
    stored.b = intOf(effect, "B");
    stored.startR = intOf(effect, "StartR");
    stored.startG = intOf(effect, "StartG");
    stored.startB = intOf(effect, "StartB");
    stored.endR = intOf(effect, "EndR");
    stored.endG = intOf(effect, "EndG");
    stored.endB = intOf(effect, "EndB");
    const auto keys = keyItems();
    if (m_gradientType == 2) {
        DynamicLightingEffect::paintVerticalGradient(m_deviceName, keys, colourOf(m_startColor),
                                                     colourOf(m_endColor));
    } else if (m_gradientType == 3) {
        DynamicLightingEffect::paintHorizontalGradient(m_deviceName, keys, colourOf(m_startColor),
                                                       colourOf(m_endColor));
    } else if (m_gradientType == 1) {
        if (stored.name == kRainbow && m_configType == 3) {
            if (m_colorType != 0)
                paintAllKeys(QColor(stored.r, stored.g, stored.b));
            else
                DynamicLightingEffect::paintRainbow(m_deviceName, keys);
        }
    } else {
        paintAllKeys(QColor(0, 0, 255));
    }
    return true;
}

bool KBLightingManager::isInvalidString(const QString &string)
{
    if (!string.trimmed().isEmpty())
        return true;
    toast(QStringLiteral("error"), tr("Setting a blank name is not supported"));
    return false;
}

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
    const QColor start = colourOf(m_latestColor);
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
    if (!m_device->addCustomLightModel(effect)) {
        toast(QStringLiteral("error"), tr("Failed to add custom lighting effect"));
        return false;
    }
    saveProfile(QStringLiteral("customLight"), effect);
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
    m_staticLightList.append(info);
    return true;
}

void KBLightingManager::deleteCustomLightMode(int index)
{
    const int dynamicCount = m_dynamicLightList.size();
    // Built-in effects (and everything above them) are fixed, whoever asks.
    if (index < m_countOfNonDeletableElements || index < dynamicCount + 1 ||
        index >= m_lightModeModel->rowCount())
        return;
    const int id = m_lightModeModel->getItem(index).id;
    const int record = staticRecord(index - dynamicCount - 1, id);
    if (record < 0)
        return;
    if (!m_device || !m_device->deleteCustomLightModel(id)) {
        toast(QStringLiteral("error"), tr("Failed to delete custom lighting effect"));
        return;
    }
    saveProfile(QStringLiteral("customLight"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("delete"), true}});
    m_lightModeModel->deleteAtIndex(index);
    m_staticLightList.removeAt(record);
    if (m_index > index)
        setIndex(m_index - 1);
}

void KBLightingManager::setLightingMatrix()
{
    if (m_curModelId == -1) {
        qCInfo(lcKeyboard) << "setLightingMatrix(): invalid id";
        return;
    }
    QList<QPointer<QQuickItem>> selection =
        m_service ? m_service->selectedKeyItems() : QList<QPointer<QQuickItem>>();
    for (int i = selection.size() - 1; i >= 0; --i) {
        if (selection.at(i) && selection.at(i)->property("name").toString() == QLatin1String("Esc")) {
            if (i != 0)
                selection.move(i, 0);
            break;
        }
    }
    if (selection.isEmpty()) {
        toast(QStringLiteral("normal"), tr("Please select any key on the keyboard"));
        return;
    }
    QVariantList layoutKeys;
    for (const QPointer<QQuickItem> &item : qAsConst(selection)) {
        if (item)
            layoutKeys.append(item->property("layoutKey").toInt());
    }
    QVariantMap colours{{QStringLiteral("ID"), m_curModelId}, {QStringLiteral("KeyInfo"), layoutKeys}};
    colours.insert(colourFields(m_latestColor, "R", "G", "B"));
    if (!m_device || !m_device->setKeyLightColors(colours)) {
        toast(QStringLiteral("error"), tr("Failed to set lighting for the selected keys"));
        return;
    }
    saveProfile(QStringLiteral("customLight"), colours);
    const QColor colour = colourOf(m_latestColor);
    for (const QPointer<QQuickItem> &item : qAsConst(selection)) {
        if (item)
            item->setProperty("keyLightingColor", colour);
    }
}

// --- Side light and status light ------------------------------------------------------------------

void KBLightingManager::loadSideLightInfo()
{
    if (!m_device)
        return;
    const QVariantMap reply = m_device->getSideLightModelInfo();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("Error"), tr("Failed to get dynamic sidelighting effects"));
        return;
    }
    m_dynamicLightList = namedEffects(dataList(reply), m_sideLightModeConfigs);
    m_staticLightList.clear();
    rebuildSideLightModeModel();
    readCurSideLightModel();
    readOtherLightSwitch();
}

void KBLightingManager::rebuildSideLightModeModel()
{
    QVector<LightModeInfo> rows;
    for (const DynamicLightInfo &effect : qAsConst(m_dynamicLightList))
        rows.append({effect.id, effect.name, 1});
    m_sideLightModeModel->setList(rows);
}

void KBLightingManager::readCurSideLightModel()
{
    const QVariantMap reply = m_device->getCurSideLightModel();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("error"), tr("Failed to get current Sidelighting effect"));
        return;
    }
    const int id = intOf(dataMap(reply), "ModelID");
    for (int row = 0; row < m_sideLightModeModel->rowCount(); ++row) {
        if (m_sideLightModeModel->getItem(row).id == id) {
            setIndex(row);
            setSideCurrentLightMode(row, true);
            return;
        }
    }
    // The key lighting's row means nothing here; no side effect is chosen until the user picks one.
    qCInfo(lcKeyboard) << "Side light: current effect" << id << "is not offered";
    setIndex(-1);
}

void KBLightingManager::readOtherLightSwitch()
{
    const QVariantMap reply = m_device->getOtherLightSwitch();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("Error"), tr("Failed to get SidelightSwitch state"));
        return;
    }
    setSideLight(intOf(dataMap(reply), "SideLight"));
}

void KBLightingManager::setSideCurrentLightMode(int currentIndex, bool flag)
{
    const LightModeInfo row = m_sideLightModeModel->getItem(currentIndex);
    if (row.id == -1 || dynamicRecord(currentIndex, row.id) < 0)
        return;
    if (flag && (!m_device || !m_device->setCurSideLightModel(row.id))) {
        toast(QStringLiteral("error"), tr("Failed to switch lighting effect"));
        return;
    }
    m_curModelId = row.id;
    setIndex(currentIndex);
    const DynamicLightInfo &record = m_dynamicLightList.at(currentIndex);
    const LightModeConfig config = m_sideLightModeConfigs.value(row.id);
    setType(1);
    setHasSpeed(config.hasSpeed);
    setHasBrightness(config.hasBrightness);
    setHasChangeableColor(config.hasChangeableColor);
    setBrightness(record.brightness);
    setSpeed(record.speed);
    setColorType(record.colorType);
    setMonochromeColor(colourText(record.r, record.g, record.b));
    if (m_hasChangeableColor) {
        setType(3);
        setCountOfNonDeletableElements(0);
        setLatestColor(m_monochromeColor);
    } else {
        setType(1);
        setLatestColor(kRainbow);
    }
}

bool KBLightingManager::saveSideLightMode()
{
    if (m_curModelId == -1)
        return false;
    const int record = dynamicRecord(m_index, m_curModelId);
    if (record < 0)
        return false;
    QVariantMap info{{QStringLiteral("ID"), m_curModelId},
                     {QStringLiteral("Brightness"), m_brightness},
                     {QStringLiteral("Speed"), m_speed},
                     {QStringLiteral("ColorType"), m_colorType}};
    info.insert(colourFields(m_monochromeColor, "R", "G", "B"));
    if (!m_device || !m_device->setSideLightModelInfo(info)) {
        toast(QStringLiteral("error"), tr("Failed to update Sidelighting effect"));
        return false;
    }
    DynamicLightInfo &stored = m_dynamicLightList[record];
    stored.brightness = m_brightness;
    stored.speed = m_speed;
    stored.colorType = m_colorType;
    stored.r = intOf(info, "R");
    stored.g = intOf(info, "G");
    stored.b = intOf(info, "B");
    return true;
}

bool KBLightingManager::setSideLightSwitch(int value)
{
    return m_device && m_device->setSideLightSwitch(value);
}

void KBLightingManager::setSideLight(int value)
{
    if (m_sideLight == value)
        return;
    m_sideLight = value;
    emit sideLightChanged();
}

void KBLightingManager::initAtmosphereDynamicLightMode()
{
    if (!m_device)
        return;
    const QVariantMap reply = m_device->getAtmosphereLightModelInfo();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("Error"), tr("Failed to get Atmospherelighting effects"));
        return;
    }
    const QVariantMap data = dataMap(reply);
    setType(0);
    setHasSpeed(false);
    setHasBrightness(true);
    setHasChangeableColor(true);
    setBrightness(intOf(data, "Brightness"));
    setSpeed(intOf(data, "Speed"));
    setColorType(intOf(data, "ColorType"));
    setMonochromeColor(colourText(intOf(data, "R"), intOf(data, "G"), intOf(data, "B")));
    setLatestColor(m_monochromeColor);
    setAtmosphereLight(1);
    setChargeLight(0);
}

void KBLightingManager::initChargeDynamicLightMode()
{
    if (!m_device)
        return;
    const QVariantMap reply = m_device->getChargeLightModelInfo();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("Error"), tr("Failed to get chargelighting effects"));
        return;
    }
    const QVariantMap data = dataMap(reply);
    setType(0);
    setHasSpeed(true);
    setHasBrightness(true);
    setHasChangeableColor(true);
    setBrightness(intOf(data, "Brightness"));
    setSpeed(intOf(data, "Speed"));
    setColorType(intOf(data, "ColorType"));
    setMonochromeColor(colourText(intOf(data, "R"), intOf(data, "G"), intOf(data, "B")));
    setLatestColor(m_monochromeColor);
    setChargeLight(1);
    setAtmosphereLight(0);
}

bool KBLightingManager::saveStatusLight(bool charge)
{
    // "ID" carries the effect chosen last in any zone; the keyboard decides what it means here.
    QVariantMap info{{QStringLiteral("ID"), m_curModelId},
                     {QStringLiteral("Brightness"), m_brightness},
                     {QStringLiteral("Speed"), m_speed},
                     {QStringLiteral("ColorType"), m_colorType}};
    info.insert(colourFields(m_monochromeColor, "R", "G", "B"));
    const bool ok = m_device && (charge ? m_device->setChargeLightModelInfo(info)
                                        : m_device->setAtmosphereLightModelInfo(info));
    if (!ok)
        toast(QStringLiteral("error"), charge ? tr("Failed to update charge lighting effect")
                                              : tr("Failed to update atmosphere lighting effect"));
    return ok;
}

bool KBLightingManager::saveChargeLightMode()
{
    return saveStatusLight(true);
}

bool KBLightingManager::saveAtmosphereLightMode()
{
    return saveStatusLight(false);
}

// --- Plain setters --------------------------------------------------------------------------------

void KBLightingManager::setType(int value)
{
    m_type = value;
    emit typeChanged();
}

void KBLightingManager::setSubmoduleNameList(const QStringList &value)
{
    if (m_submoduleNameList == value)
        return;
    m_submoduleNameList = value;
    emit submoduleNameListChanged();
}

void KBLightingManager::setHasSpeed(bool value)
{
    m_hasSpeed = value;
    emit hasSpeedChanged();
}

void KBLightingManager::setHasBrightness(bool value)
{
    m_hasBrightness = value;
    emit hasBrightnessChanged();
}

void KBLightingManager::setHasChangeableColor(bool value)
{
    m_hasChangeableColor = value;
    emit hasChangeableColorChanged();
}

void KBLightingManager::setBrightness(int value)
{
    m_brightness = value;
    emit brightnessChanged();
}

void KBLightingManager::setSpeed(int value)
{
    m_speed = value;
    emit speedChanged();
}

void KBLightingManager::setColorType(int value)
{
    m_colorType = value;
    emit colorTypeChanged();
}

void KBLightingManager::setMonochromeColor(const QString &value)
{
    m_monochromeColor = value;
    emit monochromeColorChanged();
}

void KBLightingManager::setGradientType(int value)
{
    m_gradientType = value;
    emit gradientTypeChanged();
}

void KBLightingManager::setEndColorDefined(bool value)
{
    m_endColorDefined = value;
    emit endColorDefinedChanged();
}

void KBLightingManager::setStartColor(const QString &value)
{
    m_startColor = value;
    emit startColorChanged();
}

void KBLightingManager::setEndColor(const QString &value)
{
    m_endColor = value;
    emit endColorChanged();
}

void KBLightingManager::setLatestColor(const QString &value)
{
    m_latestColor = value;
    emit latestColorChanged();
}

void KBLightingManager::setIndex(int value)
{
    if (m_index == value)
        return;
    m_index = value;
    emit indexChanged();
}

void KBLightingManager::setCountOfNonDeletableElements(int value)
{
    if (m_countOfNonDeletableElements == value)
        return;
    m_countOfNonDeletableElements = value;
    emit countOfNonDeletableElementsChanged();
}

void KBLightingManager::setEndColorSet(bool value)
{
    if (m_endColorSet == value)
        return;
    m_endColorSet = value;
    emit endColorSetChanged();
}

void KBLightingManager::setChargeLight(int value)
{
    if (m_chargeLight == value)
        return;
    m_chargeLight = value;
    emit chargeLightChanged();
}

void KBLightingManager::setAtmosphereLight(int value)
{
    if (m_atmosphereLight == value)
        return;
    m_atmosphereLight = value;
    emit atmosphereLightChanged();
}

void KBLightingManager::setIsFirmUpgrade(bool value)
{
    if (m_isFirmUpgrade == value)
        return;
    m_isFirmUpgrade = value;
    emit isFirmUpgradeChanged();
}

void KBLightingManager::setBacklightSwitch(bool value)
{
    if (m_backlightSwitch == value)
        return;
    m_backlightSwitch = value;
    emit backlightSwitchChanged();
}

void KBLightingManager::setConfigType(int value)
{
    if (m_configType == value)
        return;
    m_configType = value;
    emit configTypeChanged();
}

void KBLightingManager::setLightModeName(const QString &value)
{
    if (m_lightModeName == value)
        return;
    m_lightModeName = value;
    emit lightModeNameChanged();
}
