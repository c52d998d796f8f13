/*
 * Runs the button assignment page of one mouse: it builds the button rows from the device profile,
 * fills in what the device reports, and sends new functions to the device through the writer.
 * loadInfo reads facts, tabs and limits, then asks for the key list by signal; the reply slot
 * fills the rows and asks for the macro list, whose reply fills in the macro names. Until the key
 * list has arrived, m_facts.keyInfoLoaded is false and assign refuses to write. The macro manager
 * calls back here to learn which buttons play a macro and to free them.
 */
#include "mouse/msremapmanager.h"

#include "core/configengine.h"
#include "core/devicecapabilities.h"
#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "core/qmlpublisher.h"
#include "core/setifchanged.h"
#include "device/interactivemanager.h"
#include "macro/macromanager.h"
#include "macro/remapreads.h"
#include "mouse/mouselog.h"
#include "mouse/msremaprules.h"
#include "mouse/msremapwriter.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/readdatahandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickView>
#include <QStandardPaths>

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kMouseLayer = 0;
// First index that showPalette does not pass on to the palette, so indexes 0 to 2 are palette
// tabs.
constexpr int kAiTab = 3;

// The one filter used for both the key code table and the key code list, so that the two describe
// the same key set.
QHash<QString, QString> standardTable()
{
    return {{QStringLiteral("country"), QStringLiteral("standard")}};
}

// A missing or non-numeric value gives 0. For the "code" of a device reply that reads as failure,
// so an empty map counts as a failed read.
int number(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toInt();
}

QString textOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// The destructor withdraws under this same name, so the two must change together.
void publishMacroManager(QmlPublisher *publisher, QObject *manager)
{
    if (publisher)
        publisher->publish(QStringLiteral("ms_macro_manager"), manager);
}

void prompt(PromptManager *promptManager, const QString &state, const QString &text)
{
    if (promptManager)
        promptManager->showPrompt(state, text, kPromptMs);
}

// The buttons of the device profile's "layout", each with its own function.
QVector<MouseKeyInfo> layoutRows(const QString &deviceName, const QHash<QString, KeyCodeInfo> &table)
{
    QVector<MouseKeyInfo> rows;
    const QString path = DeviceProfile::profilePath(deviceName);
    QJsonParseError error{};
    // Without a profile path the document stays null, and like an unreadable or malformed file it
    // yields no rows.
    const QJsonDocument document = path.isEmpty() ? QJsonDocument() : Engine::readJson(path, &error);
    if (!document.isNull() && error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonArray layout = document.object().value(QStringLiteral("layout")).toArray();
        for (int i = 0; i < layout.size(); ++i) {
            if (!layout.at(i).isObject())
                continue;
            const QJsonObject entry = layout.at(i).toObject();
            MouseKeyInfo row;
            // The id is the position in the "layout" array, while layoutID is the "key" value that
            // is sent to the device.
            row.id = i;
            if (entry.contains(QStringLiteral("key")))
                row.layoutID = entry.value(QStringLiteral("key")).toInt();
            if (entry.contains(QStringLiteral("keywords"))) {
                // A keyword not in the table gives a default KeyCodeInfo, so the button is still
                // listed but has no function of its own.
                const KeyCodeInfo info = table.value(entry.value(QStringLiteral("keywords")).toString());
                row.type = info.type;
                row.code = info.code;
                row.stype = info.stype;
                // The names cross over here: the table's alias becomes the row's text, and the
                // table's name becomes its image.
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
    return rows;
}
} // namespace

// The palette is built from m_keyCodeTable and m_deviceName, so the class must declare both before
// m_palette. The deviceName parameter has been moved from, so code in the body has to use
// m_deviceName.
MSRemapManager::MSRemapManager(QQuickView *view, QmlPublisher *publisher, BaseDevice *device,
                               PromptManager *promptManager, ConfigConverters *converters,
                               ReadDataHandler *readDataHandler, QString deviceName, Clock &clock,
                               QObject *parent)
    : QObject(parent), m_publisher(publisher), m_device(device), m_promptManager(promptManager),
      m_keyCodeTable(KeyBoardDataHandler::getKeyCodeMap(standardTable())),
      m_keyCodeList(KeyBoardDataHandler::getKeyCodeList(standardTable())),
      m_deviceName(std::move(deviceName)), m_buttons(new MsRemapButtons(this)),
      m_palette(new MsPaletteModel(m_keyCodeTable, m_deviceName, this)), m_charModel(new CharModel(this))
{
    if (view) {
        // A view without a positive scale leaves the palette at its own initial scale.
        const QVariant scale = view->property("scale");
        if (scale.isValid() && scale.toFloat() > 0)
            m_palette->setScale(scale.toFloat());
    }
    // Created without a parent, so the destructor deletes it. It must exist before the writer,
    // which keeps working with this same object.
    m_macroManager = new MacroManager(device, promptManager, converters, clock);
    publishMacroManager(m_publisher, m_macroManager);
    m_writer = std::make_unique<MsRemapWriter>(device, promptManager, converters, m_macroManager, m_buttons,
                                               m_keyCodeList);
    m_buttons->setButtons(layoutRows(m_deviceName, m_keyCodeTable));
    if (readDataHandler)
        bindMacroReads(*readDataHandler, m_macroManager);
    connect(m_macroManager, &MacroManager::macroNameChanged, this, &MSRemapManager::onMacroNameChanged);
    // Both callbacks capture this. That holds because the destructor deletes the macro manager
    // while the members they use are still alive.
    m_macroManager->setBindings(
        {[this](int id) { return macroUsers(id); }, [this](int id) { return releaseMacro(id); }});
}

MSRemapManager::~MSRemapManager()
{
    // QML must see no macro manager before it goes; the next mouse's, published already, stays.
    if (m_publisher)
        m_publisher->withdraw(QStringLiteral("ms_macro_manager"), m_macroManager.data());
    delete m_macroManager.data();
}

MacroManager *MSRemapManager::macroManager() const
{
    return m_macroManager.data();
}

// --- Properties ---------------------------------------------------------------------------------

void MSRemapManager::setSubmoduleName(const QString &name)
{
    if (setIfChanged(m_tabs.current, name))
        emit submoduleNameChanged();
}

// Position of the current tab in this fixed list, not in the tabs offered for the mouse: "Macro"
// gives 2. A name outside the list makes indexOf return -1, which is raised to 0, the same as
// "Common".
int MSRemapManager::submoduleID() const
{
    static const QStringList ids{QStringLiteral("Common"), QStringLiteral("Combination"),
                                 QStringLiteral("Macro")};
    return std::max(0, ids.indexOf(m_tabs.current));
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

// --- Loading ------------------------------------------------------------------------------------

void MSRemapManager::loadInfo()
{
    // Without a device nothing is touched, so tabs, limits and keyInfoLoaded keep their values.
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    const int deviceType = number(info, "DeviceType");
    m_facts.connectType = textOf(info, "ConnectType");
    m_facts.chipType = number(info, "ChipType");
    // The chip type also goes into every later write and into the choice of default functions, so
    // it is stored before anything else is loaded.
    m_palette->setChipType(m_facts.chipType);

    const QStringList names = InteractiveManager::getRemapTabList(
        deviceType, m_deviceName, m_facts.connectType, m_facts.chipType, false);
    const QStringList categories = InteractiveManager::getMouseKeyCategoryList(m_deviceName);
    // Names and categories share one signal, so both are stored before it is emitted and a
    // listener never sees a new list beside an old one.
    if (names != m_tabs.names || categories != m_tabs.categories) {
        m_tabs.names = names;
        m_tabs.categories = categories;
        emit submoduleNamesChanged();
    }
    // Each load returns to the first tab, whichever one was open before.
    setSubmoduleName(QStringLiteral("Common"));

    const QVariantMap limits = m_device->getKeyLimits();
    // Without limits a combination cannot be checked, so loading stops here. Clearing
    // keyInfoLoaded makes assign refuse writes even if an earlier load had succeeded.
    if (limits.value(QStringLiteral("code")).toInt() == 0) {
        qCInfo(lcMouse) << "MSRemapManager::loadInfo getKeyLimits failed";
        prompt(m_promptManager, QStringLiteral("error"), tr("Failed to get key information"));
        m_facts.keyInfoLoaded = false;
        return;
    }
    const QVariantMap data = limits.value(QStringLiteral("DataMap")).toMap();
    m_facts.codeLimit = number(data, "MaxCodeNum");
    m_facts.modifierLimit = number(data, "MaxModifyNum");

    // Must come before the key request: the reply slot passes m_charModel to shownFromDevice, so
    // the controls have to be in the model even if the reply arrives during the emit.
    loadAiControls();
    requestKeyInfo();
}

void MSRemapManager::requestKeyInfo()
{
    // Assignments are blocked from here until a good reply arrives; a failed reply leaves them
    // blocked.
    m_facts.keyInfoLoaded = false;
    // Sends the layout ids in row order, whereas the reply's "ID" is used as a row index.
    QVariantList keys;
    for (const MouseKeyInfo &row : m_buttons->list())
        keys.append(row.layoutID);
    emit sig_getKeyInfoList(keys, kMouseLayer);
}

// absolutePath() drops the last part of the program's own data directory, so the file is looked
// for in a sibling folder: /data/Org/App leads to /data/Org followed by the fixed path.
QString MSRemapManager::sideBarFilePath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QFileInfo(data).absolutePath() + QStringLiteral("/tolvo-ai-assistant/third-party-ai.json");
}

void MSRemapManager::loadAiControls()
{
    QVector<CharItem> rows;
    const KeyboardLayoutInfo layout =
        KeyBoardDataHandler::getKeyboardLayoutInfo(QStringLiteral("ai"), QStringLiteral("kb_common.json"));
    // The built-in controls come first and are kept whatever happens to the file below.
    for (const KeyItemInfo &key : layout.infoList) {
        const KeyCodeInfo entry = m_keyCodeTable.value(key.keywords);
        rows.append(CharItem{entry.keywords, entry.name, entry.name, entry.type, entry.stype, entry.code,
                             entry.mCode, QString(), QString()});
    }

    const QString path = sideBarFilePath();
    // An absent file is an ordinary case, so the built-in controls are shown without a log entry.
    if (!QFileInfo::exists(path)) {
        m_charModel->setItemList(rows);
        return;
    }
    // Another program's file, read within the budget of a stored file.
    QJsonParseError error{};
    const QJsonDocument document = Engine::readJson(path, &error);
    // A null document with no parse error means that the file could not be read, hence the two
    // different messages. Either way only the built-in controls are shown.
    if (document.isNull()) {
        if (error.error != QJsonParseError::NoError)
            qCInfo(lcMouse).noquote() << "Failed to parse third-party-ai.json: " + error.errorString();
        else
            qCInfo(lcMouse) << "Failed to read " << path;
        m_charModel->setItemList(rows);
        return;
    }
    // A document without a "sideBarAis" array gives an empty array here, and the loop adds
    // nothing.
    for (const QJsonValue &value : document.object().value(QStringLiteral("sideBarAis")).toArray()) {
        // A nameless entry would be a blank cell that no one can tell apart.
        const QJsonObject ai = value.toObject();
        const QString name = ai.value(QStringLiteral("name")).toString();
        if (name.isEmpty())
            continue;
        const int keycode = ai.value(QStringLiteral("keycode")).toInt();
        // The field order is that of the built-in rows above: the name fills the three text
        // fields, 55 is the type, the keycode goes into stype, and code and mCode stay 0.
        rows.append(CharItem{name, name, name, 55, keycode, 0, 0, QString(), QString()});
    }
    m_charModel->setItemList(rows);
}

// --- Replies ------------------------------------------------------------------------------------

void MSRemapManager::slot_KeyInfoListChanged(QVariantMap map)
{
    // The rows keep what they showed before, and keyInfoLoaded stays as requestKeyInfo left it.
    if (map.value(QStringLiteral("code")).toInt() == 0) {
        qCInfo(lcMouse) << "MSRemapManager: the key list could not be read";
        prompt(m_promptManager, QStringLiteral("error"), tr("Failed to get key information"));
        return;
    }
    const int rows = m_buttons->rowCount();
    for (const QVariant &element : map.value(QStringLiteral("DataList")).toList()) {
        const QVariantMap entry = element.toMap();
        bool ok = false;
        const int id = entry.value(QStringLiteral("ID")).toInt(&ok);
        // The ok flag matters: a missing ID converts to 0 and would otherwise overwrite the first
        // button. A bad entry is skipped and the rest are still applied.
        if (!ok || id < 0 || id >= rows) {
            qCDebug(lcMouse) << "MSRemapManager::slot_KeyInfoListChanged no key item for ID"
                             << entry.value(QStringLiteral("ID"));
            continue;
        }
        // The row's own key is passed along with the reported function, and only the fields that
        // come back are changed.
        m_buttons->show(id, MsRemapRules::shownFromDevice(m_buttons->list().at(id), number(entry, "KeyType"),
                                                          entry.value(QStringLiteral("KeyInfo")).toMap(),
                                                          m_keyCodeList, *m_charModel));
    }
    // Opens the way for assign. Skipped entries do not hold it back.
    m_facts.keyInfoLoaded = true;
    // On a "ble" connection no macro list is requested here, so macro buttons keep the text that
    // the key list gave them.
    if (m_facts.connectType != QLatin1String("ble"))
        emit sig_getMacroInfoList();
}

void MSRemapManager::slot_macroInfoListChanged(QVariantMap map)
{
    const QVariantList list = map.value(QStringLiteral("DataList")).toList();
    // Keyed by macro id; if an id occurs twice, the later name is used.
    QHash<int, QString> names;
    for (const QVariant &element : list) {
        const QVariantMap macro = element.toMap();
        names.insert(number(macro, "ID"), textOf(macro, "Name"));
    }
    if (m_macroManager)
        m_macroManager->setMacroInfoList(list);
    for (int row = 0; row < m_buttons->rowCount(); ++row) {
        const QVariantMap shown = m_buttons->shown(row);
        // Only the text is replaced; state and macro id stay. A button bound to macro 5 gets an
        // empty text if the list has no macro 5.
        if (textOf(shown, "state") == QLatin1String("macro"))
            m_buttons->show(row, {{QStringLiteral("keyFuncName"), names.value(number(shown, "macroID"))}});
    }
}

// Several buttons can play the same macro, so the loop goes on after a match. This changes only
// what is shown and writes nothing to the device.
void MSRemapManager::onMacroNameChanged(int id, QString name)
{
    for (int row = 0; row < m_buttons->rowCount(); ++row) {
        const QVariantMap shown = m_buttons->shown(row);
        if (textOf(shown, "state") == QLatin1String("macro") && number(shown, "macroID") == id)
            m_buttons->show(row, {{QStringLiteral("keyFuncName"), name}});
    }
}

// --- Palette ------------------------------------------------------------------------------------

void MSRemapManager::showPalette(int index)
{
    // An index outside 0 to 2 is passed on as -1, so 2 stays 2 while 3 and -5 both become -1.
    m_palette->setTab(index >= 0 && index < kAiTab ? index : -1);
}

void MSRemapManager::onScaleFactorChanged(float scaleFactor)
{
    m_palette->setScale(scaleFactor);
}

// --- Assignments --------------------------------------------------------------------------------

bool MSRemapManager::assign(int row, int keyType, const QVariantMap &picked)
{
    if (!m_facts.keyInfoLoaded)
        return false;
    return m_writer->write(row, keyType, picked, m_facts.chipType, m_combination.text());
}

void MSRemapManager::onCharControlClicked(const QVariantMap &function)
{
    // The same click has two effects: on "Common" it writes to the selected button at once, on
    // "Combination" it only fills the selected slot, and nothing reaches the device until
    // onApplyBtnClicked. On other tabs the click is ignored.
    if (m_tabs.current == QLatin1String("Common")) {
        const QVariantMap picked = MsRemapRules::picked(function);
        assign(m_currentIndex, number(picked, "type"), picked);
    } else if (m_tabs.current == QLatin1String("Combination")) {
        const QVariantMap picked{{QStringLiteral("code"), number(function, "code")},
                                 {QStringLiteral("type"), number(function, "type")},
                                 {QStringLiteral("alias"), textOf(function, "alias")},
                                 {QStringLiteral("img"), textOf(function, "img")}};
        // Asked before the slot is changed, so a refused key leaves the combination as it was. The
        // limits are those stored by loadInfo.
        const QString refusal =
            m_combination.refusal(m_combCurrentIndex, picked, m_facts.modifierLimit, m_facts.codeLimit);
        if (!refusal.isEmpty()) {
            prompt(m_promptManager, QStringLiteral("error"), refusal);
            return;
        }
        m_combination.set(m_combCurrentIndex, picked);
        emit combinationChanged();
        emit combCharAdded(textOf(picked, "alias"), m_combCurrentIndex);
    }
}

void MSRemapManager::onKeyDropped(int row, const QVariantMap &function)
{
    if (function.isEmpty())
        return;
    // Uses the row it was dropped on, not the selected button, and leaves the selection alone.
    const QVariantMap picked = MsRemapRules::picked(function);
    assign(row, number(picked, "type"), picked);
}

void MSRemapManager::onMacroControlClicked(int macroIndex)
{
    // 8 is the key type that rowsPlaying looks for when it searches for macro buttons. The writer
    // is given the macro's index in the list here, not its id.
    assign(m_currentIndex, 8, {{QStringLiteral("index"), macroIndex}});
}

// The row must be valid, since at() does no recovery; restoreKey and rowsPlaying check the range
// before their rows get here.
QVariantMap MSRemapManager::defaultFunction(int row) const
{
    const MouseKeyInfo key = m_buttons->list().at(row);
    // A "DIY" button on a model with NoDiyFunction has no function of its own to go back to, so it
    // gets "DPI cycle-" instead. Other buttons get the function from their layout row.
    if (key.name == QLatin1String("DIY") &&
        DeviceCapabilities::of(m_deviceName, m_facts.chipType).has(DeviceCapabilities::NoDiyFunction)) {
        return {{QStringLiteral("code"), 4},
                {QStringLiteral("type"), 50},
                {QStringLiteral("alias"), QStringLiteral("DPI cycle-")},
                {QStringLiteral("img"), QString()}};
    }
    return {{QStringLiteral("code"), key.code},
            {QStringLiteral("type"), key.type},
            {QStringLiteral("stype"), key.stype},
            {QStringLiteral("alias"), key.name},
            {QStringLiteral("img"), key.img}};
}

void MSRemapManager::restoreKey(int row)
{
    if (row < 0 || row >= m_buttons->rowCount())
        return;
    const QVariantMap picked = defaultFunction(row);
    // Goes through assign, so a button cannot be restored before the key list has loaded.
    assign(row, number(picked, "type"), picked);
}

// --- Macros on buttons --------------------------------------------------------------------------

QVector<int> MSRemapManager::rowsPlaying(int macroId) const
{
    QVector<int> rows;
    QVariantList keys;
    for (const MouseKeyInfo &row : m_buttons->list())
        keys.append(row.layoutID);
    // A missing device gives an empty map, whose code reads as 0, so it takes the same fallback as
    // a failed read.
    const QVariantMap reply = m_device ? m_device->getKeyInfoList(keys, kMouseLayer) : QVariantMap();
    if (number(reply, "code") != 0) {
        for (const QVariant &element : reply.value(QStringLiteral("DataList")).toList()) {
            const QVariantMap entry = element.toMap();
            const int row = number(entry, "ID");
            if (number(entry, "KeyType") == 8 && row >= 0 && row < m_buttons->rowCount() &&
                number(entry.value(QStringLiteral("KeyInfo")).toMap(), "MacroID") == macroId)
                rows.append(row);
        }
        // Returned even when empty: a successful read that finds no button means that the macro is
        // unused, and the shown rows are not consulted.
        return rows;
    }
    qCInfo(lcMouse) << "MSRemapManager: the buttons could not be read; the macro's buttons are those shown";
    for (int row = 0; row < m_buttons->rowCount(); ++row) {
        const QVariantMap shown = m_buttons->shown(row);
        if (textOf(shown, "state") == QLatin1String("macro") && number(shown, "macroID") == macroId)
            rows.append(row);
    }
    return rows;
}

QStringList MSRemapManager::macroUsers(int macroId) const
{
    QStringList names;
    // Gives each button's own name, not the function it shows. The name is only known at run time,
    // so it is looked up by hand in this class's translation context; a name without a translation
    // comes back unchanged.
    for (int row : rowsPlaying(macroId))
        names.append(QCoreApplication::translate("MSRemapManager",
                                                 m_buttons->list().at(row).name.toUtf8().constData()));
    return names;
}

// Puts the default function back on each button that plays the macro. True also when there is no
// such button.
bool MSRemapManager::releaseMacro(int macroId)
{
    for (int row : rowsPlaying(macroId)) {
        const QVariantMap picked = defaultFunction(row);
        // Calls the writer directly, not through assign, so it also works while the key list is
        // not loaded. It stops at the first failure; buttons already reset stay reset.
        if (!m_writer->write(row, number(picked, "type"), picked, m_facts.chipType, m_combination.text()))
            return false;
    }
    return true;
}

void MSRemapManager::onKeyCombiationControlDropped(int slot, const QVariantMap &function)
{
    if (function.isEmpty())
        return;
    m_combination.set(slot, MsRemapRules::picked(function));
    emit combinationChanged();
}

void MSRemapManager::onKeyCombiationControlRemove(int slot)
{
    m_combination.remove(slot);
    emit combinationChanged();
}

void MSRemapManager::onApplyBtnClicked(int currentIndex)
{
    // Writes the collected slots as one function of type 15 to the given row. The slots are not
    // cleared, so the same combination can be applied to another button.
    assign(currentIndex, 15, m_combination.function());
}

QStringList MSRemapManager::capabilities() const
{
    // Looked up by model name alone, so it can be asked before loadInfo has learned the chip type;
    // defaultFunction uses the lookup that also takes the chip.
    return DeviceCapabilities::ofModel(m_deviceName).names();
}
