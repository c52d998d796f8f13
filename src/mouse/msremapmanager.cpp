#include "mouse/msremapmanager.h"

#include "config/configmanager.h"
#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "core/qmlpublisher.h"
#include "core/setifchanged.h"
#include "device/configconverters.h"
#include "device/interactivemanager.h"
#include "macro/macroinfomodel.h"
#include "macro/macromanager.h"
#include "macro/remapreads.h"
#include "mouse/mouselog.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/readdatahandler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kMouseLayer = 0;
const char *const kContext = "MSRemapManager";
const QString kControlUrl = QStringLiteral("qrc:/Controls/MsCharControl.qml");

// Palette tabs 0..2: section of kb_common.json, grid unit in pixels, style handed to the controls.
struct PaletteTab {
    const char *section;
    int unit;
    const char *style;
};
constexpr PaletteTab kPaletteTabs[] = {
    {"mouseBasic", 42, "basic"},
    {"mouseMultimedia", 40, "multimedia"},
    {"basic", 32, "keyboard"},
};
constexpr int kAiTab = 3;

QHash<QString, QString> standardTable()
{
    return {{QStringLiteral("country"), QStringLiteral("standard")}};
}

QString translated(const QString &text)
{
    return QCoreApplication::translate(kContext, text.toUtf8().constData());
}

int number(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toInt();
}

QString textOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

QVariantList intList(const QVariant &value)
{
    QVariantList out;
    for (const QVariant &v : value.toList())
        out.append(v.toInt());
    return out;
}

bool isRollerName(const QString &name)
{
    return name == QLatin1String("Roller forward") || name == QLatin1String("Roller back") ||
           name == QLatin1String("Roller left") || name == QLatin1String("Roller right");
}

// The keyboard table names its modifiers by side ("Left Ctrl"); a combination counts and shows them
// without it ("Ctrl+C").
QString withoutSide(const QString &alias)
{
    if (alias.startsWith(QLatin1String("Left ")))
        return alias.mid(5);
    if (alias.startsWith(QLatin1String("Right ")))
        return alias.mid(6);
    return alias;
}

bool isModifierAlias(const QString &alias)
{
    static const QStringList modifiers{QStringLiteral("Ctrl"), QStringLiteral("Shift"), QStringLiteral("Alt"),
                                       QStringLiteral("Win"), QStringLiteral("Cmd")};
    return modifiers.contains(withoutSide(alias));
}

QString combinationName(const QString &alias)
{
    return isModifierAlias(alias) ? withoutSide(alias) : alias;
}

// The texts a system shortcut of the table shows on its button.
QString shortcutText(const QString &name)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("Close window"), QStringLiteral("Alt+F4")},
        {QStringLiteral("Lock computer"), QStringLiteral("Win+L")},
        {QStringLiteral("Run"), QStringLiteral("Win+R")},
        {QStringLiteral("Show desktop"), QStringLiteral("Win+D")},
        {QStringLiteral("Zoom in"), QStringLiteral("Win++")},
        {QStringLiteral("Zoom out"), QStringLiteral("Win+-")},
        {QStringLiteral("Copy"), QStringLiteral("Ctrl+C")},
        {QStringLiteral("Paste"), QStringLiteral("Ctrl+V")},
        {QStringLiteral("Cut"), QStringLiteral("Ctrl+X")},
        {QStringLiteral("Select all"), QStringLiteral("Ctrl+A")},
    };
    return texts.value(name);
}

bool carriesDongleCycle(int chipType)
{
    return chipType == 1 || chipType == 3 || chipType == 6 || chipType == 11;
}

bool needsFullCombination(int chipType)
{
    return chipType == 0 || chipType == 7 || chipType == 9 || chipType == 10;
}

bool jxWithoutDiy(const QString &deviceName)
{
    return deviceName.contains(QLatin1String("JX")) && !deviceName.contains(QLatin1String("JX230 NL"));
}
} // namespace

MSRemapManager::MSRemapManager(QQuickView *view, QmlPublisher *publisher, BaseDevice *device,
                               PromptManager *promptManager, ConfigConverters *converters,
                               ReadDataHandler *readDataHandler, QString deviceName, Clock &clock,
                               QObject *parent)
    : QObject(parent), m_view(view), m_publisher(publisher), m_device(device), m_promptManager(promptManager),
      m_converters(converters),
      m_readDataHandler(readDataHandler), m_paletteSections{QStringLiteral("mouseBasic"),
                                                            QStringLiteral("mouseMultimedia"),
                                                            QStringLiteral("basic"), QStringLiteral("ai")},
      m_deviceName(std::move(deviceName))
{
    if (view) {
        const QVariant scale = view->property("scale");
        if (scale.isValid() && scale.toFloat() > 0)
            m_scale = scale.toFloat();
    }
    m_macroManager = new MacroManager(device, promptManager, converters, clock);
    publishMacroManager(m_macroManager);
    m_keyModel = new KeyModel();
    m_charModel = new CharModel(this);
    m_keyCodeTable = KeyBoardDataHandler::getKeyCodeMap(standardTable());
    m_keyCodeList = KeyBoardDataHandler::getKeyCodeList(standardTable());
    loadKeyLayout();
    if (m_readDataHandler)
        bindMacroReads(*m_readDataHandler, m_macroManager);
    connect(m_macroManager, &MacroManager::macroNameChanged, this, &MSRemapManager::onMacroNameChanged);
}

MSRemapManager::~MSRemapManager()
{
    // QML must see no macro manager before it goes.
    publishMacroManager(nullptr);
    clearCharControls();
    delete m_macroManager.data();
    delete m_keyModel.data();
}

MacroManager *MSRemapManager::macroManager() const
{
    return m_macroManager.data();
}

void MSRemapManager::publishMacroManager(QObject *manager)
{
    if (m_publisher)
        m_publisher->publish(QStringLiteral("ms_macro_manager"), manager);
}

// --- Properties ---------------------------------------------------------------------------------

void MSRemapManager::setDragActive(bool active)
{
    if (setIfChanged(m_dragActive, active))
        emit dragActiveChanged();
}

QQuickItem *MSRemapManager::draggedRect() const
{
    return m_draggedRect.data();
}

void MSRemapManager::setDraggedRect(QQuickItem *rect)
{
    if (m_draggedRect.data() == rect)
        return;
    m_draggedRect = rect;
    emit draggedRectChanged();
}

// The page re-places its drag source on every press, also at the same place.
void MSRemapManager::setX(int x)
{
    m_x = x;
    emit xChanged();
}

void MSRemapManager::setY(int y)
{
    m_y = y;
    emit yChanged();
}

void MSRemapManager::setX1(int x)
{
    if (setIfChanged(m_x1, x))
        emit x1Changed();
}

void MSRemapManager::setY1(int y)
{
    if (setIfChanged(m_y1, y))
        emit y1Changed();
}

void MSRemapManager::setText(const QString &text)
{
    if (setIfChanged(m_text, text))
        emit textChanged();
}

void MSRemapManager::setImg(const QString &img)
{
    if (setIfChanged(m_img, img))
        emit imgChanged();
}

void MSRemapManager::setSubmoduleNames(const QStringList &names)
{
    if (setIfChanged(m_submoduleNames, names))
        emit submoduleNamesChanged();
}

void MSRemapManager::setSubmoduleName(const QString &name)
{
    if (m_submoduleName == name)
        return;
    m_submoduleName = name;
    if (name == QLatin1String("Common"))
        setSubmoduleID(0);
    else if (name == QLatin1String("Combination"))
        setSubmoduleID(1);
    else if (name == QLatin1String("Macro"))
        setSubmoduleID(2);
    emit submoduleNameChanged();
}

void MSRemapManager::setSubmoduleID(int id)
{
    if (setIfChanged(m_submoduleID, id))
        emit submoduleIDChanged();
}

void MSRemapManager::setDeviceName(const QString &name)
{
    if (setIfChanged(m_deviceName, name))
        emit deviceNameChanged();
}

void MSRemapManager::setApplyBtnEnabled(bool enabled)
{
    if (setIfChanged(m_applyBtnEnabled, enabled))
        emit applyBtnEnabledChanged();
}

void MSRemapManager::setCurrentIndex(int index)
{
    if (setIfChanged(m_currentIndex, index))
        emit currentIndexChanged();
}

void MSRemapManager::setCombCurrentIndex(int index)
{
    if (setIfChanged(m_combCurrentIndex, index))
        emit combCurrentIndexChanged();
}

void MSRemapManager::setCommonModuleNames(const QStringList &names)
{
    if (setIfChanged(m_commonModuleNames, names))
        emit commonModuleNamesChanged();
}

void MSRemapManager::setCharModel(CharModel *model)
{
    if (setIfChanged(m_charModel, model))
        emit charModelChanged();
}

// --- Loading ------------------------------------------------------------------------------------

void MSRemapManager::loadKeyLayout()
{
    if (!m_keyModel)
        return;
    QVector<MouseKeyInfo> rows;
    const QString path = DeviceProfile::profilePath(m_deviceName);
    QJsonParseError error{};
    const QJsonDocument document = path.isEmpty() ? QJsonDocument() : Engine::readJson(path, &error);
    if (!document.isNull() && error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonArray layout = document.object().value(QStringLiteral("layout")).toArray();
        for (int i = 0; i < layout.size(); ++i) {
            if (!layout.at(i).isObject())
                continue;
            const QJsonObject entry = layout.at(i).toObject();
            MouseKeyInfo row;
            row.id = i;
            if (entry.contains(QStringLiteral("key")))
                row.layoutID = entry.value(QStringLiteral("key")).toInt();
            if (entry.contains(QStringLiteral("keywords"))) {
                const KeyCodeInfo info =
                    m_keyCodeTable.value(entry.value(QStringLiteral("keywords")).toString());
                row.type = info.type;
                row.code = info.code;
                row.stype = info.stype;
                row.name = info.alias;
                row.img = info.name;
            }
            if (entry.contains(QStringLiteral("x")))
                row.x = entry.value(QStringLiteral("x")).toInt();
            if (entry.contains(QStringLiteral("y")))
                row.y = entry.value(QStringLiteral("y")).toInt();
            if (entry.contains(QStringLiteral("alignLeft")))
                row.alignLeft = entry.value(QStringLiteral("alignLeft")).toBool();
            rows.append(row);
        }
    }
    m_keyModel->setList(rows);
}

void MSRemapManager::loadInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    const int deviceType = number(info, "DeviceType");
    m_connectType = textOf(info, "ConnectType");
    m_chipType = number(info, "ChipType");

    setSubmoduleNames(
        InteractiveManager::getRemapTabList(deviceType, m_deviceName, m_connectType, m_chipType, false));
    setCommonModuleNames(InteractiveManager::getMouseKeyCategoryList(m_deviceName));
    setSubmoduleName(QStringLiteral("Common"));

    const QVariantMap limits = m_device->getKeyLimits();
    if (limits.value(QStringLiteral("code")).toInt() == 0) {
        qCInfo(lcMouse) << "MSRemapManager::loadInfo getKeyLimits failed";
        prompt(QStringLiteral("error"), tr("Failed to get key information"));
        m_keyInfoLoaded = false;
        return;
    }
    const QVariantMap data = limits.value(QStringLiteral("DataMap")).toMap();
    m_codeLimit = number(data, "MaxCodeNum");
    m_modifierLimit = number(data, "MaxModifyNum");

    loadAiControls();
    requestKeyInfo();
}

void MSRemapManager::requestKeyInfo()
{
    m_keyInfoLoaded = false;
    QVariantList keys;
    if (m_keyModel) {
        for (const MouseKeyInfo &row : m_keyModel->list())
            keys.append(row.layoutID);
    }
    emit sig_getKeyInfoList(keys, kMouseLayer);
}

QString MSRemapManager::sideBarFilePath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QFileInfo(data).absolutePath() + QStringLiteral("/tolvo-ai-assistant/third-party-ai.json");
}

void MSRemapManager::loadAiControls()
{
    QVector<CharItem> rows;
    const KeyboardLayoutInfo layout = KeyBoardDataHandler::getKeyboardLayoutInfo(
        m_paletteSections.at(kAiTab), QStringLiteral("kb_common.json"));
    for (const KeyItemInfo &key : layout.infoList) {
        const KeyCodeInfo entry = m_keyCodeTable.value(key.keywords);
        rows.append(CharItem{entry.keywords, entry.name, entry.name, entry.type, entry.stype, entry.code,
                             entry.mCode, QString(), QString()});
    }

    const QString path = sideBarFilePath();
    QFile file(path);
    if (!file.exists()) {
        m_charModel->setItemList(rows);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcMouse) << "Failed to read " << path;
        m_charModel->setItemList(rows);
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCInfo(lcMouse).noquote() << "Failed to parse third-party-ai.json: " + error.errorString();
        m_charModel->setItemList(rows);
        return;
    }
    for (const QJsonValue &value : document.object().value(QStringLiteral("sideBarAis")).toArray()) {
        // A nameless entry would be a blank cell that no one can tell apart.
        const QJsonObject ai = value.toObject();
        const QString name = ai.value(QStringLiteral("name")).toString();
        if (name.isEmpty())
            continue;
        const int keycode = ai.value(QStringLiteral("keycode")).toInt();
        rows.append(CharItem{name, name, name, 55, keycode, 0, 0, QString(), QString()});
    }
    m_charModel->setItemList(rows);
}

// --- Replies ------------------------------------------------------------------------------------

void MSRemapManager::pruneKeyItems()
{
    m_keyItems.erase(std::remove_if(m_keyItems.begin(), m_keyItems.end(),
                                    [](const QPointer<QQuickItem> &item) { return item.isNull(); }),
                     m_keyItems.end());
}

QQuickItem *MSRemapManager::keyItemAt(int index)
{
    pruneKeyItems();
    return index >= 0 && index < m_keyItems.size() ? m_keyItems.at(index).data() : nullptr;
}

KeyCodeInfo MSRemapManager::lookup(int code, int type, int mCode) const
{
    return KeyBoardDataHandler::findKeyCodeInfo(m_keyCodeList, code, type, mCode, 0);
}

void MSRemapManager::slot_KeyInfoListChanged(QVariantMap map)
{
    if (map.value(QStringLiteral("code")).toInt() == 0) {
        qCInfo(lcMouse) << "MSRemapManager: the key list could not be read";
        prompt(QStringLiteral("error"), tr("Failed to get key information"));
        return;
    }
    pruneKeyItems();
    if (!m_keyItems.isEmpty()) {
        const int rows = m_keyModel ? m_keyModel->rowCount() : 0;
        for (const QVariant &element : map.value(QStringLiteral("DataList")).toList()) {
            const QVariantMap entry = element.toMap();
            bool ok = false;
            const int id = entry.value(QStringLiteral("ID")).toInt(&ok);
            if (!ok || id < 0 || id >= m_keyItems.size() || id >= rows) {
                qCDebug(lcMouse) << "MSRemapManager::slot_KeyInfoListChanged no key item for ID"
                                 << entry.value(QStringLiteral("ID"));
                continue;
            }
            showKeyInfo(m_keyItems.at(id), id, number(entry, "KeyType"),
                        entry.value(QStringLiteral("KeyInfo")).toMap());
        }
    }
    m_keyInfoLoaded = true;
    if (m_connectType != QLatin1String("ble"))
        emit sig_getMacroInfoList();
}

void MSRemapManager::showKeyInfo(QQuickItem *item, int row, int keyType, const QVariantMap &info)
{
    const MouseKeyInfo key = m_keyModel->list().at(row);
    // Buttons that still do their own job show only their name.
    auto showFunction = [&](const KeyCodeInfo &entry) {
        if (entry.type == key.type && entry.code == key.code) {
            item->setProperty("state", QStringLiteral("default"));
            return;
        }
        item->setProperty("keyFuncName", entry.alias);
        item->setProperty("state", QStringLiteral("mouse"));
    };
    switch (keyType) {
    case 0:
        item->setProperty("state", QStringLiteral("disable"));
        break;
    case 1: {
        const QVariantList codes = info.value(QStringLiteral("KeyCodeList")).toList();
        item->setProperty("keyFuncName", lookup(codes.value(0).toInt(), 1).alias);
        item->setProperty("state", QStringLiteral("keyboard"));
        break;
    }
    case 2:
        item->setProperty("keyFuncName", QString());
        item->setProperty("keyFuncIcon", lookup(number(info, "KeyCode"), 2).image);
        item->setProperty("state", QStringLiteral("multimedia"));
        break;
    case 4: {
        const QVariantList codes = info.value(QStringLiteral("MouseKeyList")).toList();
        const KeyCodeInfo entry = lookup(codes.value(0).toInt(), 4);
        item->setProperty("keyFuncName", entry.alias);
        item->setProperty("state", entry.type == key.type && entry.code == key.code
                                       ? QStringLiteral("default")
                                       : QStringLiteral("mouse"));
        break;
    }
    case 6:
        showFunction(lookup(number(info, "VerticalRoller"), 6));
        break;
    case 7:
        showFunction(lookup(number(info, "HorizontalRoller"), 7));
        break;
    case 8:
        item->setProperty("macroID", number(info, "MacroID"));
        item->setProperty("state", QStringLiteral("macro"));
        break;
    case 15: {
        const QVariantList codes = info.value(QStringLiteral("KeyCodeList")).toList();
        const QVariantList modifiers = info.value(QStringLiteral("ModifyKeyList")).toList();
        int used = 0;
        int code = 0;
        for (const QVariant &c : codes) {
            if (c.toInt() != 0) {
                ++used;
                code = c.toInt();
            }
        }
        if (used == 1 && modifiers.size() == 1) {
            const KeyCodeInfo shortcut = lookup(code, 15, modifiers.at(0).toInt());
            if (!shortcut.keywords.isEmpty()) {
                item->setProperty("keyFuncIcon", shortcut.image);
                item->setProperty("state", QStringLiteral("multimedia"));
                const QString text = shortcutText(shortcut.name);
                if (!text.isEmpty())
                    item->setProperty("keyFuncName", text);
                break;
            }
        }
        QString text;
        for (const QVariant &c : modifiers + codes) {
            const QString alias = combinationName(lookup(c.toInt(), 1).alias);
            text += alias;
            if (!alias.isEmpty())
                text += QLatin1Char('+');
        }
        text.chop(1);
        item->setProperty("keyFuncName", text);
        item->setProperty("state", QStringLiteral("mouse"));
        break;
    }
    case 50:
    case 52:
        showFunction(lookup(number(info, "KeyCode"), keyType));
        break;
    case 51:
        item->setProperty("keyFuncName", lookup(number(info, "KeyCode"), 51).alias);
        item->setProperty("state", QStringLiteral("mouse"));
        break;
    case 55: {
        const CharItem ai = m_charModel->findItem(55, number(info, "Type"), number(info, "SubType"));
        if (ai.type == key.type && ai.code == key.code && ai.stype == key.stype) {
            item->setProperty("state", QStringLiteral("default"));
        } else {
            item->setProperty("keyFuncName", ai.alias);
            item->setProperty("state", QStringLiteral("mouse"));
        }
        break;
    }
    default:
        item->setProperty("state", QStringLiteral("mouse"));
        break;
    }
}

void MSRemapManager::slot_macroInfoListChanged(QVariantMap map)
{
    const QVariantList list = map.value(QStringLiteral("DataList")).toList();
    QHash<int, QString> names;
    for (const QVariant &element : list) {
        const QVariantMap macro = element.toMap();
        names.insert(number(macro, "ID"), textOf(macro, "Name"));
    }
    if (m_macroManager)
        m_macroManager->setMacroInfoList(list);
    pruneKeyItems();
    for (const QPointer<QQuickItem> &item : qAsConst(m_keyItems)) {
        if (item->property("state").toString() == QLatin1String("macro"))
            item->setProperty("keyFuncName", names.value(item->property("macroID").toInt()));
    }
}

void MSRemapManager::onMacroNameChanged(int id, QString name)
{
    pruneKeyItems();
    for (const QPointer<QQuickItem> &item : qAsConst(m_keyItems)) {
        if (item->property("state").toString() == QLatin1String("macro") &&
            item->property("macroID").toInt() == id)
            item->setProperty("keyFuncName", name);
    }
}

// --- Palette ------------------------------------------------------------------------------------

QVector<MSRemapManager::PaletteKey> MSRemapManager::paletteKeys(int index, const QString &deviceName,
                                                                int chipType, float scale,
                                                                const QHash<QString, KeyCodeInfo> &table)
{
    QVector<PaletteKey> keys;
    if (index < 0 || index >= kAiTab)
        return keys;
    const PaletteTab &tab = kPaletteTabs[index];
    const KeyboardLayoutInfo layout = KeyBoardDataHandler::getKeyboardLayoutInfo(
        QString::fromLatin1(tab.section), QStringLiteral("kb_common.json"));
    const double u = tab.unit;
    const double s = scale;
    int column = 0;
    for (const KeyItemInfo &key : layout.infoList) {
        const QString &keyword = key.keywords;
        if (keyword == QLatin1String("DPI+"))
            column = 0; // the second row of the basic tab starts here
        if (keyword == QLatin1String("Fn"))
            continue;
        if (keyword == QLatin1String("DIY") && deviceName == QLatin1String("XUW368MAX"))
            continue;
        const KeyCodeInfo entry = table.value(keyword);
        if (entry.name == QLatin1String("DIY") && (jxWithoutDiy(deviceName) || chipType == 13))
            continue;
        if ((keyword == QLatin1String("Sniper button") || keyword == QLatin1String("Fire button")) &&
            chipType == 13)
            continue;
        if ((entry.name == QLatin1String("Dongle cycle") ||
             entry.keywords == QLatin1String("Dongle cycle")) &&
            !carriesDongleCycle(chipType))
            continue;
        const double x = index == 0 ? (3 * u + 1) * column * s : u * key.x * s;
        keys.append(PaletteKey{entry, QRectF(x, u * key.y * s, u * key.w * s, u * key.h * s)});
        ++column;
    }
    return keys;
}

int MSRemapManager::charControlCount() const
{
    int count = 0;
    for (const QPointer<QQuickItem> &control : m_charControls)
        count += control ? 1 : 0;
    return count;
}

void MSRemapManager::clearCharControls()
{
    for (const QPointer<QQuickItem> &control : qAsConst(m_charControls)) {
        if (!control)
            continue;
        control->setParentItem(nullptr);
        QQmlEngine::setObjectOwnership(control, QQmlEngine::CppOwnership);
        control->deleteLater();
    }
    m_charControls.clear();
}

QQuickItem *MSRemapManager::createQuickItem(const QString &url, QQmlEngine *engine, QQmlContext *context)
{
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(url));
    QObject *object = component.create(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCInfo(lcMouse) << "MSRemapManager::createQuickItem" << url << component.errorString();
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void MSRemapManager::instCharControls(int index, QQuickItem *item)
{
    clearCharControls();
    if (index == kAiTab) {
        m_currentSection = kAiTab;
        return;
    }
    if (index < 0 || index > kAiTab || !item)
        return;
    m_currentSection = index;
    m_container = item;
    QQmlEngine *engine = m_view ? m_view->engine() : qmlEngine(item);
    // In the container's context the controls see what the page sees (scale, fonts, managers).
    QQmlContext *context = qmlContext(item);
    const QString style = QString::fromLatin1(kPaletteTabs[index].style);
    for (const PaletteKey &key : paletteKeys(index, m_deviceName, m_chipType, m_scale, m_keyCodeTable)) {
        QQuickItem *control = createQuickItem(kControlUrl, engine, context);
        if (!control)
            return;
        const KeyCodeInfo &entry = key.entry;
        control->setProperty("keyword", entry.keywords);
        control->setProperty("name", entry.name);
        control->setProperty("alias", entry.alias);
        control->setProperty("img", entry.image);
        control->setProperty("code", entry.code);
        control->setProperty("mCode", entry.mCode);
        control->setProperty("type", entry.type);
        control->setProperty("stype", entry.stype);
        control->setProperty("tip", translated(entry.tip));
        control->setProperty("style", style);
        control->setPosition(key.rect.topLeft());
        control->setSize(key.rect.size());
        control->setParentItem(item);
        m_charControls.append(control);
    }
}

void MSRemapManager::onScaleFactorChanged(float scaleFactor)
{
    if (qFuzzyCompare(m_scale, scaleFactor))
        return;
    m_scale = scaleFactor;
    if (m_currentSection == kAiTab)
        return;
    const QVector<PaletteKey> keys =
        paletteKeys(m_currentSection, m_deviceName, m_chipType, m_scale, m_keyCodeTable);
    for (int i = 0; i < keys.size(); ++i) {
        if (i >= m_charControls.size()) {
            qCDebug(lcMouse) << "m_charControls.count() != config.infoList.count()";
            break;
        }
        if (QQuickItem *control = m_charControls.at(i)) {
            control->setPosition(keys.at(i).rect.topLeft());
            control->setSize(keys.at(i).rect.size());
        }
    }
}

QVariantMap MSRemapManager::controlFunction(QQuickItem *item) const
{
    QVariantMap picked{{QStringLiteral("code"), item->property("code").toInt()},
                       {QStringLiteral("type"), item->property("type").toInt()},
                       {QStringLiteral("stype"), item->property("stype").toInt()},
                       {QStringLiteral("alias"), item->property("alias").toString()},
                       {QStringLiteral("img"), item->property("img").toString()}};
    if (picked.value(QStringLiteral("type")).toInt() == 15) {
        picked.insert(QStringLiteral("codeList"), QVariantList{item->property("code").toInt()});
        picked.insert(QStringLiteral("mCodeList"), QVariantList{item->property("mCode").toInt()});
    }
    return picked;
}

void MSRemapManager::moveDraggedRect()
{
    const QPoint cursor = QCursor::pos();
    setX(cursor.x());
    setY(cursor.y());
}

void MSRemapManager::showDuplicateRect(QQuickItem *item)
{
    if (!item)
        return;
    m_picked = controlFunction(item);
    for (const QPointer<QQuickItem> &control : qAsConst(m_charControls)) {
        if (control)
            control->setProperty("dragged", false);
    }
    item->setProperty("dragged", true);
    setText(translated(textOf(m_picked, "alias")));
    setImg(textOf(m_picked, "img"));
}

void MSRemapManager::dragDuplicateRect()
{
    const QPoint cursor = QCursor::pos();
    setX1(cursor.x());
    setY1(cursor.y());
}

// --- Assignments --------------------------------------------------------------------------------

void MSRemapManager::onCharControlClicked(QQuickItem *item)
{
    if (!item)
        return;
    if (m_submoduleName == QLatin1String("Common")) {
        m_picked = controlFunction(item);
        m_chosenKeyType = number(m_picked, "type");
        m_functionsByType.insert(m_chosenKeyType, m_picked);
        setKeyFunction(keyItemAt(m_currentIndex), m_chosenKeyType);
    } else if (m_submoduleName == QLatin1String("Combination")) {
        const QVariantMap picked{{QStringLiteral("code"), item->property("code").toInt()},
                                 {QStringLiteral("type"), item->property("type").toInt()},
                                 {QStringLiteral("alias"), item->property("alias").toString()},
                                 {QStringLiteral("img"), item->property("img").toString()}};
        if (!combinationFits(picked))
            return;
        m_combinationSlots.insert(QString::number(m_combCurrentIndex), picked);
        emit combCharAdded(textOf(picked, "alias"), m_combCurrentIndex);
        setApplyBtnEnabled(true);
    }
}

void MSRemapManager::onKeyDropped(QQuickItem *item)
{
    if (!item || m_picked.isEmpty())
        return;
    m_chosenKeyType = number(m_picked, "type");
    m_functionsByType.insert(m_chosenKeyType, m_picked);
    setKeyFunction(item, m_chosenKeyType);
}

void MSRemapManager::onMacroControlClicked(QQuickItem *item)
{
    if (!item)
        return;
    m_picked = {{QStringLiteral("index"), item->property("macroIndex").toInt()}};
    m_chosenKeyType = item->property("type").toInt();
    m_functionsByType.insert(m_chosenKeyType, m_picked);
    setKeyFunction(keyItemAt(m_currentIndex), m_chosenKeyType);
}

void MSRemapManager::restoreKey(QQuickItem *item)
{
    if (!item || !m_keyModel)
        return;
    const int row = item->property("m_index").toInt();
    if (row < 0 || row >= m_keyModel->rowCount())
        return;
    const MouseKeyInfo key = m_keyModel->list().at(row);
    QVariantMap picked;
    if (key.name == QLatin1String("DIY") && jxWithoutDiy(m_deviceName)) {
        picked = {{QStringLiteral("code"), 4},
                  {QStringLiteral("type"), 50},
                  {QStringLiteral("alias"), QStringLiteral("DPI cycle-")},
                  {QStringLiteral("img"), QString()}};
    } else {
        picked = {{QStringLiteral("code"), key.code},
                  {QStringLiteral("type"), key.type},
                  {QStringLiteral("stype"), key.stype},
                  {QStringLiteral("alias"), key.name},
                  {QStringLiteral("img"), key.img}};
    }
    m_chosenKeyType = number(picked, "type");
    m_functionsByType.insert(m_chosenKeyType, picked);
    setKeyFunction(item, m_chosenKeyType);
}

bool MSRemapManager::refuseForRoller(int keyType, const QVariantMap &picked)
{
    QString text;
    if (m_chipType == 13) {
        if (keyType != 6 && keyType != 7)
            text = tr("Only the roller supports roller-related functions");
    } else {
        const int code = number(picked, "code");
        if (keyType == 8)
            text = tr("The roller doesn't supports macro functions");
        else if (keyType == 50)
            text = tr("The roller can't be set as DPI-related functions");
        else if (keyType == 51 && code == 1)
            text = tr("The roller can't be set as Sniper button");
        else if (keyType == 51 && code == 2)
            text = tr("The roller can't be set as Fire button");
        else if (keyType == 52 && code == 0)
            text = tr("The roller doesn't supports DIY function");
        else if (keyType == 52 && code == 2)
            text = tr("The roller doesn't supports Config cycle");
        else if (keyType == 52 && code == 3)
            text = tr("The roller doesn't supports Dongle cycle");
    }
    if (text.isEmpty())
        return false;
    prompt(QStringLiteral("normal"), text);
    return true;
}

bool MSRemapManager::setKeyFunction(QQuickItem *target, int keyType)
{
    if (!target || !m_keyInfoLoaded || !m_device || !m_keyModel)
        return false;
    const int row = target->property("m_index").toInt();
    if (row < 0 || row >= m_keyModel->rowCount()) {
        qCDebug(lcMouse) << "MSRemapManager::setKeyFunction no button row" << row;
        return false;
    }
    const MouseKeyInfo key = m_keyModel->list().at(row);
    const QVariantMap picked = m_functionsByType.value(keyType);

    if ((keyType == 6 || keyType == 7) && !isRollerName(key.name)) {
        prompt(QStringLiteral("normal"), tr("Only the roller supports roller-related functions"));
        return false;
    }
    QVariantMap record{{QStringLiteral("ID"), row},
                       {QStringLiteral("KeyID"), key.layoutID},
                       {QStringLiteral("LayoutID"), kMouseLayer},
                       {QStringLiteral("KeyType"), keyType}};
    if (key.name.contains(QLatin1String("Roller")) && refuseForRoller(keyType, picked))
        return false;

    pruneKeyItems();
    int lefts = 0;
    for (const QPointer<QQuickItem> &item : qAsConst(m_keyItems))
        lefts += item->property("keyFuncName").toString() == QLatin1String("Left") ? 1 : 0;
    if (lefts == 1 && target->property("keyFuncName").toString() == QLatin1String("Left")) {
        prompt(QStringLiteral("normal"), tr("Please retain at least one key as the \"Mouse left\" function"));
        return false;
    }

    const int code = number(picked, "code");
    switch (keyType) {
    case 0:
        record.insert(QStringLiteral("KeyInfo"), QVariantMap{{QStringLiteral("KeyCode"), 0}});
        break;
    case 1:
        record.insert(QStringLiteral("KeyInfo"),
                      QVariantMap{{QStringLiteral("KeyCodeList"), QVariantList{code}}});
        break;
    case 2:
    case 50:
    case 51:
    case 52:
    case 53:
        record.insert(QStringLiteral("KeyInfo"), QVariantMap{{QStringLiteral("KeyCode"), code}});
        break;
    case 4:
    case 6:
    case 7:
        record.insert(
            QStringLiteral("KeyInfo"),
            QVariantMap{{QStringLiteral("MouseKeyList"), keyType == 4 ? QVariantList{code} : QVariantList()},
                        {QStringLiteral("X"), 0},
                        {QStringLiteral("Y"), 0},
                        {QStringLiteral("VerticalRoller"), keyType == 6 ? code : 0},
                        {QStringLiteral("HorizontalRoller"), keyType == 7 ? code : 0}});
        break;
    case 8: {
        // An empty answer: no such macro, or one without events (the macro manager said so).
        const QVariantMap info =
            m_macroManager ? m_macroManager->getMacroRemapInfo(number(picked, "index")) : QVariantMap();
        if (info.isEmpty())
            return false;
        record.insert(QStringLiteral("KeyInfo"), info);
        break;
    }
    case 15: {
        const QVariantList codes = intList(picked.value(QStringLiteral("codeList")));
        const QVariantList modifiers = intList(picked.value(QStringLiteral("mCodeList")));
        const int chipType = number(m_device->getDeviceInfo(), "ChipType");
        if (needsFullCombination(chipType) && (codes.isEmpty() || modifiers.isEmpty())) {
            prompt(QStringLiteral("normal"),
                   tr("The combination keys need to be set completely before they can take effect"));
            return false;
        }
        record.insert(QStringLiteral("KeyInfo"), QVariantMap{{QStringLiteral("KeyCodeList"), codes},
                                                             {QStringLiteral("ModifyKeyList"), modifiers}});
        break;
    }
    case 55:
        record.insert(QStringLiteral("KeyInfo"),
                      QVariantMap{{QStringLiteral("Type"), code},
                                  {QStringLiteral("SubType"), number(picked, "stype")}});
        break;
    default:
        break;
    }

    if (!m_device->setKeyInfo(record)) {
        qCInfo(lcMouse) << "MSRemapManager::setKeyFunction setKeyInfo failed for button" << row;
        prompt(QStringLiteral("error"), tr("Failed to set key"));
        return false;
    }
    if (ConfigManager *converter = currentConverter(m_converters))
        converter->saveConfigValue(QStringLiteral("key"), record);
    showAssignment(target, row, keyType, picked);
    return true;
}

void MSRemapManager::showAssignment(QQuickItem *target, int row, int keyType, const QVariantMap &picked)
{
    const MouseKeyInfo key = m_keyModel->list().at(row);
    if (keyType == 53 ||
        (number(picked, "code") == key.code && keyType == key.type && number(picked, "stype") == key.stype)) {
        target->setProperty("keyFuncName", textOf(picked, "alias"));
        target->setProperty("state", QStringLiteral("default"));
        return;
    }
    switch (keyType) {
    case 0:
        target->setProperty("state", QStringLiteral("disable"));
        break;
    case 1:
        target->setProperty("keyFuncName", textOf(picked, "alias"));
        target->setProperty("state", QStringLiteral("keyboard"));
        break;
    case 2:
        target->setProperty("keyFuncName", textOf(picked, "name"));
        target->setProperty("keyFuncIcon", textOf(picked, "img"));
        target->setProperty("state", QStringLiteral("multimedia"));
        break;
    case 4:
    case 6:
    case 7:
    case 50:
    case 51:
    case 52:
    case 55:
        target->setProperty("keyFuncName", textOf(picked, "alias"));
        target->setProperty("state", QStringLiteral("mouse"));
        break;
    case 8: {
        const MacroInfo macro = m_macroManager && m_macroManager->macroInfoModel()
                                    ? m_macroManager->macroInfoModel()->macroInfoAt(number(picked, "index"))
                                    : MacroInfo();
        target->setProperty("state", QStringLiteral("macro"));
        target->setProperty("keyFuncName", macro.name);
        target->setProperty("macroID", QString::number(macro.id));
        break;
    }
    case 15: {
        const QVariantList codes = picked.value(QStringLiteral("codeList")).toList();
        const QVariantList modifiers = picked.value(QStringLiteral("mCodeList")).toList();
        if (codes.size() == 1 && modifiers.size() == 1) {
            const KeyCodeInfo shortcut = lookup(codes.at(0).toInt(), 15, modifiers.at(0).toInt());
            if (!shortcut.keywords.isEmpty()) {
                target->setProperty("keyFuncIcon", shortcut.image);
                target->setProperty("state", QStringLiteral("multimedia"));
                const QString text = shortcutText(shortcut.name);
                if (!text.isEmpty())
                    target->setProperty("keyFuncName", text);
                break;
            }
        }
        target->setProperty("keyFuncName", combinationText());
        target->setProperty("state", QStringLiteral("keyboard"));
        break;
    }
    default:
        target->setProperty("state", QStringLiteral("mouse"));
        break;
    }
}

QString MSRemapManager::combinationText() const
{
    QString text;
    for (const char *slot : {"0", "1", "2"}) {
        const QVariantMap picked = m_combinationSlots.value(QLatin1String(slot));
        if (picked.isEmpty())
            continue;
        const QString alias = combinationName(textOf(picked, "alias"));
        text += alias;
        if (!alias.isEmpty())
            text += QLatin1Char('+');
    }
    text.chop(1);
    return text;
}

bool MSRemapManager::combinationFits(const QVariantMap &picked)
{
    QMap<QString, QVariantMap> filled = m_combinationSlots;
    filled.insert(QString::number(m_combCurrentIndex), picked);
    int modifiers = 0;
    int others = 0;
    for (const QVariantMap &slot : qAsConst(filled)) {
        if (isModifierAlias(textOf(slot, "alias")))
            ++modifiers;
        else
            ++others;
    }
    if (modifiers > m_modifierLimit) {
        prompt(QStringLiteral("error"), tr("Cannot add more standard keyboard keys."));
        return false;
    }
    if (others > m_codeLimit) {
        prompt(QStringLiteral("error"), tr("Cannot add more function keys."));
        return false;
    }
    return true;
}

void MSRemapManager::onKeyCombiationControlDropped(QQuickItem *item)
{
    if (!item || m_picked.isEmpty())
        return;
    m_combinationSlots.insert(QString::number(item->property("m_index").toInt()), m_picked);
    item->setProperty("text", textOf(m_picked, "alias"));
    setApplyBtnEnabled(true);
}

void MSRemapManager::onKeyCombiationControlRemove(QQuickItem *item)
{
    if (!item)
        return;
    m_combinationSlots.remove(QString::number(item->property("m_index").toInt()));
    if (m_combinationSlots.isEmpty())
        setApplyBtnEnabled(false);
    item->setProperty("text", QString());
}

void MSRemapManager::onApplyBtnClicked(int currentIndex)
{
    QVariantList modifiers;
    QVariantList codes;
    for (const char *slot : {"0", "1", "2"}) {
        const auto it = m_combinationSlots.constFind(QLatin1String(slot));
        if (it == m_combinationSlots.constEnd() || it->isEmpty())
            continue;
        if (isModifierAlias(textOf(*it, "alias")))
            modifiers.append(number(*it, "code"));
        else
            codes.append(number(*it, "code"));
    }
    m_chosenKeyType = 15;
    m_functionsByType.insert(15, QVariantMap{{QStringLiteral("mCodeList"), modifiers},
                                             {QStringLiteral("codeList"), codes},
                                             {QStringLiteral("type"), 15},
                                             {QStringLiteral("img"), QString()}});
    setKeyFunction(keyItemAt(currentIndex), 15);
}

void MSRemapManager::appendToItemList(QQuickItem *item)
{
    m_keyItems.append(item);
}

void MSRemapManager::appendToImgList(QQuickItem *img)
{
    m_imgItems.append(img);
}

void MSRemapManager::prompt(const QString &state, const QString &text) const
{
    if (m_promptManager)
        m_promptManager->showPrompt(state, text, kPromptMs);
}
