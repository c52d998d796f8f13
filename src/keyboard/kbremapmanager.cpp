#include "keyboard/kbremapmanager.h"

#include "config/configmanager.h"
#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "core/qmlpublisher.h"
#include "core/setifchanged.h"
#include "device/configconverters.h"
#include "device/interactivemanager.h"
#include "keyboard/kbpalettemodel.h"
#include "keyboard/kbremapfields.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "macro/macroinfomodel.h"
#include "macro/macromanager.h"
#include "macro/remapreads.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/readdatahandler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QJsonObject>
#include <QQuickView>

#include <cmath>

using namespace kbremap;

namespace
{
const QString kMacroManagerName = QStringLiteral("kb_macro_manager");
const char *const kContext = "KBRemapManager";

using KeyType = KBRemapCaps::KeyType;
constexpr KeyType Plain = KBRemapCaps::Plain, Multimedia = KBRemapCaps::Multimedia,
                  System = KBRemapCaps::System, MouseButton = KBRemapCaps::MouseButton,
                  Macro = KBRemapCaps::Macro, Function = KBRemapCaps::Function, ModTap = KBRemapCaps::ModTap,
                  Toggle = KBRemapCaps::Toggle, Dks = KBRemapCaps::Dks, Rs = KBRemapCaps::Rs,
                  Socd = KBRemapCaps::Socd;

KBRemapCaps::Cap capOf(const KeyCapModel &caps, int row)
{
    const auto text = [&](const char *name) { return caps.value(row, key(name)).toString(); };
    KBRemapCaps::Cap cap;
    cap.name = text("name");
    cap.alias = text("alias");
    cap.rightBottomText = text("rightBottomText");
    cap.state = text("state");
    cap.keyCode = caps.value(row, key("keyCode")).toInt();
    cap.type = caps.value(row, key("type")).toInt();
    return cap;
}

void applyCap(KeyCapModel &caps, int row, const KBRemapCaps::Properties &properties)
{
    for (const auto &property : properties)
        caps.setValue(row, QString::fromLatin1(property.first), property.second);
}

// A pending function (plain key, multimedia, system, mouse button, keyboard function) as its
// KeyInfo of the device form.
QVariantMap codeInfo(const QVariantMap &pending)
{
    const int code = intOf(pending, "code");
    QVariantMap info{{key("KeyCode"), code}};
    if (code == kProfileSwitch)
        info.insert(key("Index"), intOf(pending, "profileIndex"));
    return info;
}

QVariantMap singleKey(const QVariantMap &pending)
{
    return {{key("SKeyType"), 0},
            {key("KeyCode"), intOf(pending, "code")},
            {key("ModifyKeyList"), QVariantList()}};
}

struct ModuleName {
    const char *name;
    int id;
};
// The page shows these names as tab labels, translated in this class's context.
const ModuleName kModules[] = {
    {QT_TRANSLATE_NOOP("KBRemapManager", "Common"), 0}, {QT_TRANSLATE_NOOP("KBRemapManager", "Profile"), 7},
    {QT_TRANSLATE_NOOP("KBRemapManager", "DKS"), 1},    {QT_TRANSLATE_NOOP("KBRemapManager", "MT"), 2},
    {QT_TRANSLATE_NOOP("KBRemapManager", "TGL"), 3},    {QT_TRANSLATE_NOOP("KBRemapManager", "RS"), 4},
    {QT_TRANSLATE_NOOP("KBRemapManager", "SOCD"), 5},   {QT_TRANSLATE_NOOP("KBRemapManager", "Macro"), 6}};
} // namespace

KBRemapManager::KBRemapManager(QQuickView *view, QmlPublisher *publisher, KBServiceManager *service,
                               BaseDevice *device, PromptManager *prompt, ConfigConverters *converters,
                               ReadDataHandler *tasks, const QString &deviceName, Clock &clock,
                               QObject *parent)
    : QObject(parent), m_links{view, publisher, service, device, prompt, converters, tasks, {}},
      m_palette(new KBPaletteModel(this)),
      m_pairs(new KBRemapPairsState(
          {[this](bool rs, bool firstPair) { return writePair(rs ? Rs : Socd, firstPair); },
           [this](const QString &name) { return restoreKeyByName(name); }},
          this)),
      m_knobs(new KBRemapKnobsState(deviceName, this)), m_dks(new KBRemapDksState(this)),
      m_tapHold(new KBRemapTapHoldState(this)), m_held(new KBRemapHeldState(this)),
      m_kb(new KBRemapKeyboardState(deviceName, this)), m_tabs(new KBRemapTabsState(this))
{
    connect(m_tabs, &KBRemapTabsState::layerChosen, this, [this](int layer) { changeLayer(layer, true); });
    connect(m_tabs, &KBRemapTabsState::moduleNameChosen, this, &KBRemapManager::setModuleName);
    connect(m_tabs, &KBRemapTabsState::charactersPanelIndexChosen, this,
            &KBRemapManager::setCharactersPanelIndex);
    m_links.macroManager = new MacroManager(device, prompt, converters, clock);
    if (m_links.publisher)
        m_links.publisher->publish(kMacroManagerName, m_links.macroManager.data());
    m_pairs->resetSocd();
    // Both editors start with the default long-press time pending.
    m_edit.pendingKeyInfos.insert(ModTap, QVariantMap{{key("interval"), m_tapHold->mtInterval()}});
    m_edit.pendingKeyInfos.insert(Toggle, QVariantMap{{key("interval"), m_tapHold->tglInterval()}});
    // A time the editor shows is the one the pending key gets.
    const auto followInterval = [this](int type, int value) {
        QVariantMap pending = m_edit.pendingKeyInfos.value(type);
        pending.insert(key("interval"), value);
        m_edit.pendingKeyInfos.insert(type, pending);
    };
    connect(m_tapHold, &KBRemapTapHoldState::mtIntervalChanged, this,
            [this, followInterval] { followInterval(ModTap, m_tapHold->mtInterval()); });
    connect(m_tapHold, &KBRemapTapHoldState::tglIntervalChanged, this,
            [this, followInterval] { followInterval(Toggle, m_tapHold->tglInterval()); });
    connect(m_links.macroManager, &MacroManager::macroNameChanged, this, &KBRemapManager::onMacroNameChanged);
    connect(m_links.macroManager, &MacroManager::macroChanged, this, &KBRemapManager::onMacroChanged);
    if (m_links.tasks)
        bindMacroReads(*m_links.tasks, m_links.macroManager);
    if (m_links.device)
        connect(m_links.device, &BaseDevice::emitCustomChange, this, &KBRemapManager::onEmitCustomChange);
}

KBRemapManager::~KBRemapManager()
{
    // QML must not reach anything of this manager on its way out.
    if (m_links.publisher)
        m_links.publisher->publish(kMacroManagerName, nullptr);
    delete m_links.macroManager.data();
}

MacroManager *KBRemapManager::macroManager() const
{
    return m_links.macroManager.data();
}

BaseDevice *KBRemapManager::device() const
{
    return m_links.device && !m_links.device->isReleased() ? m_links.device.data() : nullptr;
}

int KBRemapManager::keyCount() const
{
    return m_links.service ? m_links.service->caps()->rowCount() : 0;
}

QVariant KBRemapManager::capValue(int cap, const char *name) const
{
    return m_links.service ? m_links.service->caps()->value(cap, key(name)) : QVariant();
}

void KBRemapManager::setCapValue(int cap, const char *name, const QVariant &value)
{
    if (m_links.service)
        m_links.service->caps()->setValue(cap, key(name), value);
}

void KBRemapManager::toast(const QString &state, const QString &text) const
{
    if (m_links.prompt)
        m_links.prompt->showPrompt(state, text, 3000);
}

QString KBRemapManager::translate(const QString &str) const
{
    return QCoreApplication::translate(kContext, str.toUtf8().constData());
}

// --- Loading, layers and sub-modules -------------------------------------------------------------

QStringList KBRemapManager::tabsFor(int layerID) const
{
    return InteractiveManager::getRemapTabList(m_kb->deviceType(), m_kb->deviceName(), m_kb->connectType(),
                                               m_kb->chipType(), layerID != 0);
}

void KBRemapManager::loadInfo(int, bool isCalledFromClass)
{
    BaseDevice *d = device();
    if (!d || !m_links.service)
        return;
    m_pairs->resetSocd();
    m_held->setDisplayed(false);

    const QVariantMap info = d->getDeviceInfo();
    m_kb->takeDeviceInfo(info);
    m_tabs->setSubmoduleNameList(tabsFor(m_tabs->layerID()));

    if (!isCalledFromClass)
        m_kb->setSystemMode(
            d->getSystemMode().value(key("DataMap")).toMap().value(key("SystemMode")).toInt());
    // The read at the end of the load covers the new layer: no read of its own.
    if (m_kb->systemMode() == 0 || m_kb->systemMode() == 2)
        changeLayer(0, false);
    else if (m_kb->systemMode() == 1)
        changeLayer(2, false);

    connect(m_links.service, &KBServiceManager::clearSelectedKey, this, &KBRemapManager::onClearSelectedKey,
            Qt::UniqueConnection);
    m_links.service->unselectAllKeys();
    // This page takes the key clicks and hovers for itself.
    disconnect(m_links.service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
    disconnect(m_links.service, &KBServiceManager::deviceKeyHovered, nullptr, nullptr);
    connect(m_links.service, &KBServiceManager::deviceKeyClicked, this, &KBRemapManager::onDeviceKeyClicked);
    connect(m_links.service, &KBServiceManager::deviceKeyHovered, this, &KBRemapManager::onDeviceKeyHovered);

    readTravelLimits();
    m_pairs->switchAllOff();

    requestKeyInfoList();
    setModuleName(QStringLiteral("Common"));
}

void KBRemapManager::onClearSelectedKey()
{
    m_edit.currentKey = -1;
}

void KBRemapManager::requestKeyInfoList()
{
    QVariantList keys;
    for (int cap = 0; cap < keyCount(); ++cap)
        keys.append(capValue(cap, "layoutKey").toInt());
    emit emitGetKeyInfoList(keys, m_tabs->layerID());
}

void KBRemapManager::changeLayer(int layer, bool read)
{
    if (layer == m_tabs->layerID())
        return;
    if (tabsFor(m_tabs->layerID()) != tabsFor(layer))
        setModuleName(QStringLiteral("Common"));
    m_tabs->storeLayerID(layer);
    emit m_tabs->layerIDChanged();
    m_tabs->setSubmoduleNameList(tabsFor(layer));
    if (read)
        requestKeyInfoList();
}

void KBRemapManager::setModuleName(const QString &value)
{
    if (value == m_tabs->moduleName())
        return;
    m_tabs->storeModuleName(value);
    for (const ModuleName &module : kModules) {
        if (value == QLatin1String(module.name)) {
            setModuleId(module.id);
            break;
        }
    }
    emit m_tabs->moduleNameChanged();
}

void KBRemapManager::setModuleId(int id)
{
    if (id == m_moduleId)
        return;
    switch (id) {
    case 0:
    case 6:
        m_palette->setEditor(QStringLiteral("default"));
        break;
    case 1: {
        setCharactersPanelIndex(0);
        m_palette->setEditor(QStringLiteral("DKS"));
        const QVariantMap dks = m_edit.pendingKeyInfos.value(Dks);
        m_edit.pendingKeyInfos.insert(Dks, dks);
        m_tabs->setEnabled(!dks.isEmpty());
        break;
    }
    case 2: {
        setCharactersPanelIndex(0);
        m_palette->setEditor(QStringLiteral("MT"));
        const QVariantMap mt = m_edit.pendingKeyInfos.value(ModTap);
        m_edit.pendingKeyInfos.insert(ModTap, mt);
        m_tabs->setEnabled(!mt.value(key("click")).isNull() && !mt.value(key("longPress")).isNull());
        break;
    }
    case 3: {
        setCharactersPanelIndex(0);
        m_palette->setEditor(QStringLiteral("TGL"));
        const QVariantMap tgl = m_edit.pendingKeyInfos.value(Toggle);
        m_edit.pendingKeyInfos.insert(Toggle, tgl);
        m_tabs->setEnabled(!tgl.value(key("click")).isNull());
        break;
    }
    default:
        break;
    }
    m_moduleId = id;
}

void KBRemapManager::setKeyboardTopItem(int)
{
    if (!m_links.service)
        return;
    m_links.service->setDisplayMode(0);
    m_links.service->takeKeyClicks();
    for (int cap = 0; cap < keyCount(); ++cap)
        setCapValue(cap, "state", QStringLiteral("default"));
}

void KBRemapManager::onEmitCustomChange(QVariantMap customData)
{
    // Only the shown remap page follows a system mode changed on the keyboard itself.
    if (!m_links.view || m_links.view->property("moduleName").toString() != QLatin1String("Remap"))
        return;
    if (!customData.contains(key("SystemMode")))
        return;
    int mode = intOf(customData, "SystemMode");
    if (mode < 0 || mode > 2)
        mode = 0;
    if (mode == m_kb->systemMode())
        return;
    m_kb->setSystemMode(mode);
    loadInfo(0, true);
}

// --- Key clicks ----------------------------------------------------------------------------------

bool KBRemapManager::refusesRemap(int cap)
{
    if (capValue(cap, "name").toString() == QLatin1String("Fn")) {
        toast(QStringLiteral("normal"), tr("The Fn key cannot be modified"));
        return true;
    }
    if (capValue(cap, "funcType").toInt() == Function) {
        BaseDevice *d = device();
        const bool allowed = d && d->setProfileFunction();
        if (!allowed && !capValue(cap, "url").toString().contains(QLatin1String("profile"))) {
            toast(QStringLiteral("normal"),
                  tr("The function keys in the factory configuration cannot be modified"));
            return true;
        }
    }
    const QString state = capValue(cap, "state").toString();
    const QString alias = capValue(cap, "alias").toString();
    if (state == QLatin1String("RS")) {
        toast(QStringLiteral("normal"),
              tr("Please disable the RS function for the ") + alias + tr(" key before remapping it.(RS)"));
        return true;
    }
    if (state == QLatin1String("SOCD")) {
        toast(QStringLiteral("normal"), tr("Please disable the SOCD function for the ") + alias +
                                            tr(" key before remapping it.(SOCD)"));
        return true;
    }
    return false;
}

void KBRemapManager::onDeviceKeyClicked(int cap)
{
    if (!isKey(cap) || refusesRemap(cap))
        return;
    if (!m_held->displayed() && !m_held->dragActive()) {
        // A key carrying an advanced assignment opens it in its editor.
        const QString state = capValue(cap, "state").toString();
        const QVariantMap info = capValue(cap, "keyInfo").toMap();
        if (state == QLatin1String("DKS")) {
            resetMtEditor();
            resetTglEditor();
            loadDksEditor(info);
            m_tabs->setEnabled(true);
        } else if (state == QLatin1String("MT")) {
            clearDksEditor();
            resetTglEditor();
            loadMtEditor(info);
            m_tabs->setEnabled(true);
        } else if (state == QLatin1String("TGL")) {
            clearDksEditor();
            resetMtEditor();
            loadTglEditor(info);
            m_tabs->setEnabled(true);
        }
        m_edit.currentKey = capValue(cap, "selected").toBool() ? -1 : cap;
        if (m_links.service)
            m_links.service->selectSingleKey(cap);
        return;
    }
    // The DKS, MT and TGL editors take characters on their own controls.
    if (m_moduleId == 1 || m_moduleId == 2 || m_moduleId == 3)
        return;
    writeHeldCharacter(cap);
}

void KBRemapManager::writeHeldCharacter(int cap)
{
    m_edit.currentKey = cap;
    m_edit.type = intOf(m_edit.heldCharacter, "type");
    m_edit.pendingKeyInfos.insert(m_edit.type, m_edit.heldCharacter);
    setKeyInfo();
    m_edit.currentKey = -1;
}

void KBRemapManager::onDeviceKeyHovered(int cap)
{
    m_edit.hoveredKey = cap;
}

// --- The key write -------------------------------------------------------------------------------

bool KBRemapManager::setKeyInfo()
{
    const int cap = m_edit.currentKey;
    if (!isKey(cap)) {
        toast(QStringLiteral("normal"),
              tr("Please select any key on the keyboard, then choose the macro function you want to map"));
        return false;
    }
    QVariantMap record{{key("ID"), capValue(cap, "ID").toInt()},
                       {key("KeyID"), capValue(cap, "layoutKey").toInt()},
                       {key("LayoutID"), m_tabs->layerID()},
                       {key("KeyType"), m_edit.type}};
    m_held->setDisplayed(false);
    m_held->setDragActive(false);

    const QVariantMap pending = m_edit.pendingKeyInfos.value(m_edit.type);
    switch (m_edit.type) {
    case Plain:
        record.insert(key("KeyInfo"), QVariantMap{{key("SKeyType"), 0},
                                                  {key("KeyCodeList"), QVariantList{intOf(pending, "code")}},
                                                  {key("ModifyKeyList"), QVariantList()}});
        break;
    case Multimedia:
    case System:
    case Function:
        record.insert(key("KeyInfo"), codeInfo(pending));
        break;
    case MouseButton:
        record.insert(key("KeyInfo"), QVariantMap{{key("MouseKeyList"), QVariantList{intOf(pending, "code")}},
                                                  {key("X"), 0},
                                                  {key("Y"), 0},
                                                  {key("VerticalRoller"), 0},
                                                  {key("HorizontalRoller"), 0}});
        break;
    case Macro: {
        if (!m_links.macroManager)
            return false;
        const int row = intOf(pending, "currentIndex");
        QVariantMap info;
        if (m_edit.useEditedMacro) {
            info = m_links.macroManager->getEditedMacroRemapInfo(row);
            m_edit.useEditedMacro = false;
        } else {
            info = m_links.macroManager->getMacroRemapInfo(row);
        }
        // An empty answer: no such macro, or one without events (the macro manager said so).
        if (info.isEmpty())
            return false;
        record.insert(key("KeyInfo"), info);
        break;
    }
    case ModTap:
        record.insert(key("KeyInfo"),
                      QVariantMap{{key("TimeInterval"), intOf(pending, "interval")},
                                  {key("SingleClick"), singleKey(pending.value(key("click")).toMap())},
                                  {key("LongPress"), singleKey(pending.value(key("longPress")).toMap())}});
        break;
    case Toggle: {
        const QVariantMap click = singleKey(pending.value(key("click")).toMap());
        record.insert(key("KeyInfo"), QVariantMap{{key("TimeInterval"), intOf(pending, "interval")},
                                                  {key("SingleClick"), click},
                                                  {key("LongPress"), click}});
        break;
    }
    case Dks: {
        QVariantList keySlots;
        for (int n = 1; n <= 4; ++n) {
            const QString name = QString::number(n);
            if (!pending.contains(name))
                continue;
            const QVariantMap slot = pending.value(name).toMap();
            QVariantMap entry{{key("KeyID"), n - 1}, {key("KeyCode"), intOf(slot, "code")}};
            for (const char *flag : kDksFlags)
                entry.insert(key(flag), slot.value(lowerFirst(flag)).toInt());
            keySlots.append(entry);
        }
        record.insert(key("KeyInfo"), QVariantMap{{key("PressOne"), 20},
                                                  {key("PressTwo"), 330},
                                                  {key("ReleaseOne"), 330},
                                                  {key("ReleaseTwo"), 20},
                                                  {key("KeyList"), keySlots}});
        break;
    }
    case Rs:
        record.insert(key("KeyInfo"),
                      QVariantMap{{key("CorrelationKeyID"), intOf(pending, "correlationKeyID")},
                                  {key("KeyType"), intOf(pending, "keyType")},
                                  {key("KeyCode"), intOf(pending, "keyCode")},
                                  {key("RapidTrigger"), m_pairs->rsQuickTriggerBtnOn() ? 1 : 0},
                                  {key("TriggerValue"), m_pairs->rsActuationHeight()}});
        break;
    case Socd:
        record.insert(key("KeyInfo"),
                      QVariantMap{{key("ModeType"), m_pairs->socdMode()},
                                  {key("RapidTrigger"), m_pairs->socdQuickTriggerBtnOn() ? 1 : 0},
                                  {key("BottomTogetherTrigger"), m_pairs->simultaneousTriggerBtnOn() ? 1 : 0},
                                  {key("CorrelationKeyID"), intOf(pending, "correlationKeyID")},
                                  {key("KeyType"), intOf(pending, "keyType")},
                                  {key("KeyCode"), intOf(pending, "keyCode")},
                                  {key("PriorityTrigger"), intOf(pending, "priorityTrigger")},
                                  {key("TriggerValue"), m_pairs->socdActuationHeight()}});
        break;
    default:
        break;
    }

    BaseDevice *d = device();
    if (!d || !d->setKeyInfo(record)) {
        qCInfo(lcKeyboard).noquote() << "KBRemapManager::setKeyInfo() refused:" << record;
        toast(QStringLiteral("error"), tr("Failed to set key"));
        return false;
    }
    if (ConfigManager *config = currentConverter(m_links.converters))
        config->saveConfigValue(QStringLiteral("key"), record);
    // The write may have run a nested event loop: the key may have been let go, or the caps gone.
    if (isKey(m_edit.currentKey)) {
        MacroInfo macro;
        if (m_edit.type == Macro && m_links.macroManager && m_links.macroManager->macroInfoModel())
            macro = m_links.macroManager->macroInfoModel()->macroInfoAt(intOf(pending, "currentIndex"));
        KeyCapModel &caps = *m_links.service->caps();
        applyCap(caps, m_edit.currentKey,
                 m_caps.written(m_edit.type, capOf(caps, m_edit.currentKey), record, pending, macro.id,
                                macro.name, [this](int height) { return m_pairs->levelText(height); }));
    }
    return true;
}

// --- Reading the assignments back ----------------------------------------------------------------

void KBRemapManager::onKeyInfoList(QVariantMap retMap)
{
    // A read of a layer the page has since left: the newer layer's read is queued behind it, and the
    // macro read this one would ask for next would supersede it.
    if (retMap.contains(key("LayerID")) && intOf(retMap, "LayerID") != m_tabs->layerID()) {
        qCDebug(lcKeyboard) << "KBRemapManager::onKeyInfoList() layer" << intOf(retMap, "LayerID")
                            << "was left for" << m_tabs->layerID();
        return;
    }
    if (intOf(retMap, "code") == 0) {
        qCInfo(lcKeyboard) << "KBRemapManager::onKeyInfoList() read failed";
        toast(QStringLiteral("error"), tr("Failed to get key information"));
        return;
    }
    for (const QVariant &value : retMap.value(key("DataList")).toList()) {
        const QVariantMap entry = value.toMap();
        const int id = entry.value(key("ID"), -1).toInt();
        // The position comes from the device: one outside the caps is skipped.
        if (!isKey(id)) {
            qCWarning(lcKeyboard) << "KBRemapManager::onKeyInfoList() no key at" << entry.value(key("ID"));
            continue;
        }
        const int type = intOf(entry, "KeyType");
        const QVariantMap info = entry.value(key("KeyInfo")).toMap();
        const QString alias = capValue(id, "alias").toString();
        KeyCapModel &caps = *m_links.service->caps();
        applyCap(caps, id, m_caps.read(type, capOf(caps, id), info, [this](int height) {
            return m_pairs->levelText(height);
        }));
        m_pairs->followRead(type, alias, info);
    }
    emit emitGetMacroInfoList();
}

void KBRemapManager::onMacroInfoList(QVariantMap retMap)
{
    const QVariantList list = retMap.value(key("DataList")).toList();
    QHash<int, QString> names;
    for (const QVariant &element : list) {
        const QVariantMap entry = element.toMap();
        names.insert(intOf(entry, "ID"), entry.value(key("Name")).toString());
    }
    for (int cap = 0; cap < keyCount(); ++cap) {
        if (capValue(cap, "state").toString() == QLatin1String("macro"))
            setCapValue(cap, "tglText", names.value(capValue(cap, "macroID").toInt()));
    }
    if (m_links.macroManager)
        m_links.macroManager->setMacroInfoList(list);
    emit emitGetConfigInfoList();
}

bool KBRemapManager::restoreKeyInfo()
{
    const int hovered = m_edit.hoveredKey;
    if (hovered < 0)
        return false;
    // Only a cap of this keyboard has a code of its own to go back to.
    if (!isKey(hovered)) {
        qCWarning(lcKeyboard)
            << "KBRemapManager::restoreKeyInfo() the hovered item is no key: nothing written";
        return false;
    }
    const int kept = m_edit.currentKey;
    const int ownType = capValue(hovered, "type").toInt();
    setCapValue(hovered, "funcType", ownType);
    m_edit.currentKey = hovered;
    m_edit.pendingKeyInfos.insert(Plain, QVariantMap{{key("code"), capValue(hovered, "keyCode").toInt()},
                                                     {key("type"), ownType},
                                                     {key("name"), capValue(hovered, "name").toString()},
                                                     {key("url"), QString()}});
    m_edit.type = Plain;
    const bool written = setKeyInfo();
    m_edit.currentKey = kept;
    return written;
}
