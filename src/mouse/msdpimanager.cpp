/*
 * Runs the DPI page: it shows the mouse's levels and button functions and writes the user's edits.
 * loadInfo fetches the limits and asks for the levels; their answer fills the level model, sets
 * the current level and then loads the button layout, which in turn asks for the button functions.
 * Edits are made on a copy of the levels, sent to the device, and taken into the model and the
 * saved configuration only once the device has accepted them. Row 0 of the level model is a
 * placeholder, so that a row number is also the device's level number.
 */
#include "mouse/msdpimanager.h"

#include "config/configmanager.h"
#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "device/configconverters.h"
#include "mouse/mouselog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QJsonArray>
#include <QJsonObject>

namespace
{
const QString kDataMap = QStringLiteral("DataMap");
const QString kListX = QStringLiteral("DPIListX");
const QString kListY = QStringLiteral("DPIListY");
const QString kGear = QStringLiteral("CurDpiGear");
const QString kSize = QStringLiteral("Size");
constexpr int kPromptMs = 3000;
constexpr int kDpiFunctionType = 50;

bool succeeded(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("code")).toInt() == 1;
}

QHash<QString, QString> standardTable()
{
    return {{QStringLiteral("country"), QStringLiteral("standard")}};
}

// The levels shown when the device cannot tell its own; never written.
QVector<DpiInfo> defaultLevels()
{
    QVector<DpiInfo> rows{DpiInfo()};
    const int values[] = {400, 800, 1200, 1600, 3200, 6400, 26000};
    // The placeholder is already in the list, so rows.size() yields the numbers 1 to 7: 400 gets 1
    // and 26000 gets 7.
    for (int value : values)
        rows.append({rows.size(), value, value, false});
    return rows;
}

} // namespace

MSDpiManager::MSDpiManager(BaseDevice *device, PromptManager *promptManager, ConfigConverters *converters,
                           QString deviceName, QString connectType, QObject *parent)
    : QObject(parent), m_device(device), m_promptManager(promptManager), m_converters(converters),
      m_keyCodeTable(KeyBoardDataHandler::getKeyCodeMap(standardTable())),
      m_keyCodeList(KeyBoardDataHandler::getKeyCodeList(standardTable())), m_dpiModel(new DpiModel(this)),
      m_limits(new DpiLimits(this)), m_axes(new DpiAxes(this)), m_deviceName(std::move(deviceName)),
      m_connectType(std::move(connectType)), m_keyModel(new KeyModel(this))
{
    if (m_device)
        connect(m_device, &BaseDevice::emitCustomChange, this, &MSDpiManager::slot_CustomChange);
}

MSDpiManager::~MSDpiManager() = default;

// --- Properties ---------------------------------------------------------------------------------

void MSDpiManager::setGridViewIndex(int index)
{
    // The index is stored and signalled even when it has not changed, because callers often have
    // just replaced the model's rows, and the axis values must be read from the new ones.
    m_gridViewIndex = index;
    emit gridViewIndexChanged();
    updateCurrentValues(index);
}

ORVANE_PLAIN_SETTER(MSDpiManager, const QString &, setDeviceName, m_deviceName, deviceNameChanged)
ORVANE_PLAIN_SETTER(MSDpiManager, bool, setIsFirmUpgrade, m_isFirmUpgrade, isFirmUpgradeChanged)

// --- Reads --------------------------------------------------------------------------------------

void MSDpiManager::loadInfo()
{
    // The flag suppresses exactly one load and is cleared by it, so the next call reads again.
    if (m_isFirmUpgrade) {
        setIsFirmUpgrade(false);
        return;
    }
    if (m_device) {
        // Bluetooth connections are asked for the step and all others for the range; both replies
        // feed the same limits. If the query fails, the limits keep their earlier content.
        const QVariantMap reply =
            m_connectType == QLatin1String("ble") ? m_device->getDpiStep() : m_device->getDpiRange();
        if (succeeded(reply))
            m_limits->apply(reply.value(kDataMap).toMap());
    }
    // The levels come back later in slot_curDPIInfoListChanged. The limits are fetched before this
    // request, so they are in place when the levels arrive.
    emit sigGetDPIInfoChanged();
}

void MSDpiManager::slot_curDPIInfoListChanged(QVariantMap map)
{
    if (succeeded(map)) {
        const QVariantMap data = map.value(kDataMap).toMap();
        const QVariantList x = data.value(kListX).toList();
        const QVariantList y = data.value(kListY).toList();
        const int size = data.value(kSize).toInt();
        // A list shorter than it says cannot be shown; the levels already shown stay.
        if (x.size() < size || y.size() < size) {
            qCInfo(lcMouse) << "MSDpiManager::slot_curDPIInfoListChanged() lists shorter than Size" << size
                            << x.size() << y.size();
            return;
        }
        // Device lists count from 0, levels from 1. With Size 2 and X values 400 and 800, level 1
        // takes x.at(0) and level 2 takes x.at(1), and the model has three rows.
        QVector<DpiInfo> rows{DpiInfo()};
        for (int i = 1; i <= size; ++i) {
            const int dpiX = x.at(i - 1).toInt();
            const int dpiY = y.at(i - 1).toInt();
            // Levels whose axes differ open in separate mode, as one common value could not show
            // them.
            rows.append({i, dpiX, dpiY, dpiX != dpiY});
        }
        m_dpiModel->setList(rows);
        // The rows must be set first, since the axis values for this level are read from the
        // model.
        setGridViewIndex(data.value(kGear).toInt());
    } else {
        m_dpiModel->setList(defaultLevels());
        // Level 3 of the default rows is 1200.
        setGridViewIndex(3);
        prompt(QStringLiteral("error"), tr("Failed to get DPI information"));
    }
    // Reached after a good reply and after the fallback alike, so the buttons appear even when the
    // levels could not be read.
    loadKeyLayout();
}

void MSDpiManager::loadKeyLayout()
{
    const QString path = DeviceProfile::profilePath(m_deviceName);
    if (path.isEmpty())
        return;
    QJsonParseError error{};
    const QJsonDocument document = Engine::readJson(path, &error);
    if (document.isNull() || error.error != QJsonParseError::NoError || !document.isObject())
        return;

    QVariantList keys;
    QVector<MouseKeyInfo> rows;
    const QJsonArray layout = document.object().value(QStringLiteral("layout")).toArray();
    for (const QJsonValue &value : layout) {
        if (!value.isObject())
            continue;
        const QJsonObject entry = value.toObject();
        MouseKeyInfo row;
        // The row starts without a real number; the device's key goes into layoutID and into the
        // list of keys to query.
        row.id = 0;
        if (entry.contains(QStringLiteral("key"))) {
            row.layoutID = entry.value(QStringLiteral("key")).toInt();
            keys.append(row.layoutID);
        }
        if (entry.contains(QStringLiteral("keywords"))) {
            // A keyword the table does not know gives a default KeyCodeInfo, so the row is still
            // added, only without a known function.
            const KeyCodeInfo info = m_keyCodeTable.value(entry.value(QStringLiteral("keywords")).toString());
            row.type = 0;
            row.name = info.alias;
            row.img = info.name;
            row.code = info.code;
        }
        // Missing coordinates become -1, which keeps them apart from a real position 0.
        row.x = entry.value(QStringLiteral("x")).toInt(-1);
        row.y = entry.value(QStringLiteral("y")).toInt(-1);
        row.alignLeft = entry.value(QStringLiteral("alignLeft")).toBool(true);
        rows.append(row);
    }
    m_keyModel->setList(rows);
    // The rows have to be in the model before the request goes out, as the answer only modifies
    // existing ones. The second argument is the layer, here 0.
    emit sigGetDPIKeyInfoList(keys, 0);
}

void MSDpiManager::applyKeyFunctions(const QVariantMap &map, int onlyType)
{
    for (const QVariant &item : map.value(QStringLiteral("DataList")).toList()) {
        const QVariantMap entry = item.toMap();
        const int keyType = entry.value(QStringLiteral("KeyType")).toInt();
        // A negative onlyType lets every entry through; otherwise buttons with another function
        // type keep what they show.
        if (onlyType >= 0 && keyType != onlyType)
            continue;
        const int code =
            entry.value(QStringLiteral("KeyInfo")).toMap().value(QStringLiteral("KeyCode")).toInt();
        KeyCodeInfo found;
        for (const KeyCodeInfo &info : qAsConst(m_keyCodeList)) {
            // Code and type must both match, since the code alone does not identify a function.
            // Without a match found keeps its default values, and those are what the row receives.
            if (info.code == code && info.type == keyType) {
                found = info;
                break;
            }
        }
        m_keyModel->modifyAtIndex(found.type, found.name, found.image,
                                  entry.value(QStringLiteral("ID")).toInt());
    }
}

void MSDpiManager::slot_DPIKeyInfoListChanged(QVariantMap map)
{
    // Only code 0 counts as failure here, whereas the DPI level replies must carry code 1. A reply
    // without a DataList changes nothing.
    if (map.value(QStringLiteral("code")).toInt() == 0) {
        prompt(QStringLiteral("error"), tr("Failed to get key information"));
        return;
    }
    applyKeyFunctions(map, -1);
}

void MSDpiManager::slot_KeyInfoListChanged(QVariantMap map)
{
    if (map.value(QStringLiteral("code")).toInt() == 0) {
        prompt(QStringLiteral("error"), tr("Failed to get key information"));
        return;
    }
    // This reply covers all kinds of button functions, so it is narrowed to the DPI type;
    // slot_DPIKeyInfoListChanged above takes every type.
    applyKeyFunctions(map, kDpiFunctionType);
}

void MSDpiManager::slot_CustomChange(QVariantMap customData)
{
    // The report may concern something else entirely, so a missing key leaves the level alone;
    // reading it blindly would give level 0.
    const auto level = customData.constFind(QStringLiteral("DpiCurrentLevel"));
    if (level != customData.constEnd())
        setGridViewIndex(level->toInt());
}

void MSDpiManager::slot_DPICurLevelInfoChanged(QVariantMap map)
{
    if (succeeded(map))
        setGridViewIndex(map.value(kDataMap).toMap().value(kGear).toInt());
}

// --- Writes -------------------------------------------------------------------------------------

bool MSDpiManager::isLevel(int level) const
{
    // Excludes the placeholder: with three rows the valid levels are 1 and 2. Methods that index
    // into the level list depend on this check.
    return level >= 1 && level < m_dpiModel->rowCount();
}

void MSDpiManager::updateCurrentValues(int level)
{
    if (!isLevel(level))
        return;
    m_axes->show(m_dpiModel->list().at(level));
}

QVariantMap MSDpiManager::levelMap(const QVector<DpiInfo> &levels, int currentLevel) const
{
    QVariantList x;
    QVariantList y;
    // Starts behind the placeholder, which must not reach the device. Four rows therefore give two
    // lists of three values and a Size of 3.
    for (int i = 1; i < levels.size(); ++i) {
        x.append(levels.at(i).dpiX);
        y.append(levels.at(i).dpiY);
    }
    return {{kListX, x}, {kListY, y}, {kGear, currentLevel}, {kSize, levels.size() - 1}};
}

bool MSDpiManager::setCurrentDpiLevel(int index)
{
    if (!m_device)
        return false;
    if (!isLevel(index)) {
        qCDebug(lcMouse) << "MSDpiManager::setCurrentDpiLevel() no such level" << index;
        return false;
    }
    // The device goes first: if it refuses, the page keeps showing the level that is still in use.
    if (!m_device->setCurDpiLevel(index)) {
        prompt(QStringLiteral("error"), tr("Failed to set current DPI level"));
        return false;
    }
    setGridViewIndex(index);
    record(QStringLiteral("dpiGear"), {{QStringLiteral("dpiGear"), index}});
    return true;
}

bool MSDpiManager::deleteDpiInfo(int index)
{
    // Two rows are the placeholder and one level, so this is the last level left.
    if (m_dpiModel->rowCount() <= 2) {
        prompt(QStringLiteral("normal"), tr("Keep at least one DPI level"));
        return false;
    }
    if (!m_device || !isLevel(index)) {
        qCDebug(lcMouse) << "MSDpiManager::deleteDpiInfo() no such level" << index;
        return false;
    }
    const int current = m_gridViewIndex;
    // Keeps the same level current when one before it goes. With level 3 current, deleting 2 or 3
    // gives 2, and deleting 4 leaves 3. With level 1 current, deleting it leaves 1, which is then
    // the former second level.
    const int next = current > 1 && current >= index ? current - 1 : current;
    QVector<DpiInfo> levels = m_dpiModel->list();
    levels.remove(index);
    const QVariantMap map = levelMap(levels, next);
    if (!writeLevels(map)) {
        prompt(QStringLiteral("error"), tr("Failed to delete DPI level"));
        return false;
    }
    // The row must go before the index is set, or the axis values would be read from the old
    // numbering.
    m_dpiModel->deleteAtIndex(index);
    setGridViewIndex(next);
    record(QStringLiteral("dpi"), map);
    return true;
}

bool MSDpiManager::addDpiInfo()
{
    const int rows = m_dpiModel->rowCount();
    if (rows == 0 || !m_device) {
        prompt(QStringLiteral("error"), tr("Failed to add DPI level"));
        return false;
    }
    // Because of the placeholder, rows equals the number of levels there would be after adding.
    // With a maximum of 8, eight rows hold seven levels and one more fits; nine rows hold eight
    // and the request is turned down.
    if (m_limits->maximumNum() < rows) {
        prompt(QStringLiteral("normal"), tr("Adding reaches the maximum limit"));
        return false;
    }
    QVector<DpiInfo> levels = m_dpiModel->list();
    // The row count is also the next free level number. The current level does not change, so the
    // new one is not selected.
    levels.append({rows, 800, 800, false});
    const QVariantMap map = levelMap(levels, m_gridViewIndex);
    if (!writeLevels(map)) {
        prompt(QStringLiteral("error"), tr("Failed to add DPI level"));
        return false;
    }
    m_dpiModel->append(800, 800, false);
    record(QStringLiteral("dpi"), map);
    return true;
}

bool MSDpiManager::writeLevels(const QVariantMap &map)
{
    return m_device->setDPIListInfo(map);
}

bool MSDpiManager::writeDpiValue(int level, int x, int y)
{
    // A value the level has already is written too: a step at the end of the list is one the
    // user asked for.
    QVector<DpiInfo> levels = m_dpiModel->list();
    // The caller must have checked the level and the device, as neither is tested here. The edit
    // touches only a copy, so a refused write leaves the model as it was.
    levels[level].dpiX = x;
    levels[level].dpiY = y;
    QVariantMap map = levelMap(levels, m_gridViewIndex);
    // Only value edits send this flag along; adding, deleting and merging axes send the plain
    // level map.
    map.insert(QStringLiteral("supDPIXY"), m_limits->supDPIXY());
    if (!writeLevels(map)) {
        prompt(QStringLiteral("error"), tr("Failed to set DPI value"));
        return false;
    }
    m_dpiModel->setList(levels);
    // The edited level is the current one, so its shown axis values have to be refreshed as well.
    updateCurrentValues(m_gridViewIndex);
    record(QStringLiteral("dpi"), map);
    return true;
}

bool MSDpiManager::writeAxis(int type, int value)
{
    // Type 0 sets both axes, 1 only X and 2 only Y; the axis not edited is resent with its shown
    // value. With X 800 and Y 1600, type 1 and value 900 write 900 and 1600.
    switch (type) {
    case 0:
        return writeDpiValue(m_gridViewIndex, value, value);
    case 1:
        return writeDpiValue(m_gridViewIndex, value, m_axes->curYValue());
    default:
        return writeDpiValue(m_gridViewIndex, m_axes->curValue(), value);
    }
}

bool MSDpiManager::reduceDpiValue(int type)
{
    if (!m_device || !isLevel(m_gridViewIndex)) {
        qCDebug(lcMouse) << "MSDpiManager::reduceDpiValue() no current level" << m_gridViewIndex;
        return false;
    }
    if (type < 0 || type > 2) {
        qCDebug(lcMouse) << "ReduceDpiValue type error";
        return false;
    }
    // Type 0 steps from the X value and then writes the result to both axes.
    const int from = type == 2 ? m_axes->curYValue() : m_axes->curValue();
    return writeAxis(type, DpiLimits::stepDown(m_limits->optionalValueList(), from));
}

bool MSDpiManager::addDpiValue(int type)
{
    if (!m_device || !isLevel(m_gridViewIndex)) {
        qCDebug(lcMouse) << "MSDpiManager::addDpiValue() no current level" << m_gridViewIndex;
        return false;
    }
    if (type < 0 || type > 2) {
        qCDebug(lcMouse) << "AddDpiValue type error";
        return false;
    }
    // Same starting point as in reduceDpiValue: Y for type 2, otherwise X.
    const int from = type == 2 ? m_axes->curYValue() : m_axes->curValue();
    return writeAxis(type, DpiLimits::stepUp(m_limits->optionalValueList(), from));
}

bool MSDpiManager::inputDpiValue(int type, int value)
{
    if (!m_device || !isLevel(m_gridViewIndex)) {
        qCDebug(lcMouse) << "MSDpiManager::inputDpiValue() no current level" << m_gridViewIndex;
        return false;
    }
    // Without limits there is nothing to snap to: a typed value must not reach the device raw.
    if (m_limits->optionalValueList().isEmpty()) {
        qCDebug(lcMouse) << "MSDpiManager::inputDpiValue() no value list";
        return false;
    }
    if (type < 0 || type > 2) {
        qCDebug(lcMouse) << "inputValue type error";
        return false;
    }
    // The typed number is fitted to the limits first, so what is written and shown can differ from
    // what was typed.
    return writeAxis(type, m_limits->snap(value));
}

bool MSDpiManager::changeDpiXYOpen(int index)
{
    if (!m_device || !isLevel(index)) {
        qCDebug(lcMouse) << "MSDpiManager::changeDpiXYOpen() no such level" << index;
        return false;
    }
    QVector<DpiInfo> levels = m_dpiModel->list();
    // A reference into the copy: changes made through it appear in the map built from levels,
    // while the model's own rows stay untouched until setList.
    DpiInfo &level = levels[index];
    // Leaving separate mode with two different values merges them onto X: 800 and 1600 become 800
    // and 800. This changes what the mouse does, so it must be written; with equal values only the
    // flag has to change.
    if (level.dpiX != level.dpiY && level.openXY) {
        level.dpiY = level.dpiX;
        const QVariantMap map = levelMap(levels, m_gridViewIndex);
        if (!writeLevels(map)) {
            prompt(QStringLiteral("error"), tr("Failed to independently set DPI for X and Y axes"));
            return false;
        }
        // Cleared only after the write succeeded; on failure the level remains in separate mode
        // with both values.
        level.openXY = false;
        m_dpiModel->setList(levels);
        updateCurrentValues(m_gridViewIndex);
        record(QStringLiteral("dpi"), map);
        return true;
    }
    // Separate mode on stays local until an X or Y edit writes two values.
    level.openXY = !level.openXY;
    m_dpiModel->setList(levels);
    updateCurrentValues(m_gridViewIndex);
    return true;
}

void MSDpiManager::record(const QString &key, const QVariantMap &value) const
{
    // Callers come here after the device has accepted the value. Without a current converter the
    // setting still applies on the mouse but is not saved.
    if (ConfigManager *converter = currentConverter(m_converters))
        converter->saveConfigValue(key, value);
}

void MSDpiManager::prompt(const QString &state, const QString &text) const
{
    if (m_promptManager)
        m_promptManager->showPrompt(state, text, kPromptMs);
}
