/*
 * Builds the objects of the remap page, connects them, and steers loading, layer and tab changes,
 * key clicks and the reading back of assignments. loadInfo() takes the device's facts, settles the
 * layer and asks for that layer's keys; onKeyInfoList() draws the entries on the caps and then
 * asks for the macros. The objects in m_page work on the shared collaborators in m_links. The
 * layer kept by the tabs object decides which read is still wanted, so it must be stored before
 * keys are requested.
 */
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
// The constructor publishes and the destructor withdraws under this one name.
const QString kMacroManagerName = QStringLiteral("kb_macro_manager");
const char *const kContext = "KBRemapManager";

using KeyType = KBRemapCaps::KeyType;
constexpr KeyType Function = KBRemapCaps::Function, ModTap = KBRemapCaps::ModTap,
                  Toggle = KBRemapCaps::Toggle, Dks = KBRemapCaps::Dks, Rs = KBRemapCaps::Rs,
                  Socd = KBRemapCaps::Socd;

// Ties a tab's name to the id that setModuleId() switches on. The ids do not follow the order of
// the rows: Profile stands second but has id 7.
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

// The layer matters only as zero or not zero, so layers 1 and 2 get the same tabs. The other
// arguments come from the keyboard state, which must have taken the device info first.
QStringList tabsFor(const KBRemapKeyboardState &kb, int layerID)
{
    return InteractiveManager::getRemapTabList(kb.deviceType(), kb.deviceName(), kb.connectType(),
                                               kb.chipType(), layerID != 0);
}
} // namespace

KBRemapManager::KBRemapManager(QQuickView *view, QmlPublisher *publisher, KBServiceManager *service,
                               BaseDevice *device, PromptManager *prompt, ConfigConverters *converters,
                               ReadDataHandler *tasks, const QString &deviceName, Clock &clock,
                               QObject *parent)
    : QObject(parent), m_links{view, publisher, service, device, prompt, converters, tasks, {}}
{
    // The order of creation matters: the writer is given the tabs, pairs and held objects, and the
    // editors and bindings are given the writer, so each must exist before the object that
    // receives it.
    Page &p = m_page;
    p.palette = new KBPaletteModel(this);
    p.tabs = new KBRemapTabsState(this);
    p.held = new KBRemapHeldState(this);
    // The two callbacks use the writer, which is only created further down. They look up
    // m_page.writer when they are called, not now, so they must not run before the constructor has
    // set it.
    p.pairs = new KBRemapPairsState(
        {[this](bool rs, bool firstPair) { return m_page.writer->writePair(rs ? Rs : Socd, firstPair); },
         [this](const QString &name) { return m_page.writer->restoreKeyByName(name); }},
        this);
    p.knobs = new KBRemapKnobsState(deviceName, this);
    p.dks = new KBRemapDksState(this);
    p.tapHold = new KBRemapTapHoldState(this);
    p.kb = new KBRemapKeyboardState(deviceName, this);
    // The writer keeps references to m_links and m_caps, not copies, so it also sees the macro
    // manager that is put into m_links below.
    p.writer = new KBRemapKeyWriter(m_links, m_caps, p.tabs, p.pairs, p.held, this);
    p.editors = new KBRemapEditors(p.writer, m_caps, {p.palette, p.tabs, p.dks, p.tapHold, p.held}, this);
    p.bindings = new KBRemapBindings(m_links, p.writer, p.kb, p.knobs, p.held, this);
    connect(p.bindings, &KBRemapBindings::knobKeysWanted, this, &KBRemapManager::emitGetKeyRollerInfoList);
    connect(m_page.tabs, &KBRemapTabsState::layerChosen, this,
            [this](int layer) { changeLayer(layer, true); });
    connect(m_page.tabs, &KBRemapTabsState::moduleNameChosen, this, &KBRemapManager::setModuleName);
    connect(m_page.tabs, &KBRemapTabsState::charactersPanelIndexChosen, this,
            &KBRemapManager::setCharactersPanelIndex);
    // Created without a parent, so the destructor has to delete it.
    m_links.macroManager = new MacroManager(device, prompt, converters, clock);
    if (m_links.publisher)
        m_links.publisher->publish(kMacroManagerName, m_links.macroManager.data());
    m_page.pairs->resetSocd();
    // Both editors start with the default long-press time pending.
    m_page.writer->setPendingKeyInfo(ModTap, QVariantMap{{key("interval"), m_page.tapHold->mtInterval()}});
    m_page.writer->setPendingKeyInfo(Toggle, QVariantMap{{key("interval"), m_page.tapHold->tglInterval()}});
    // A time the editor shows is the one the pending key gets.
    const auto followInterval = [this](int type, int value) {
        // pendingKeyInfo() answers a copy, so the changed map must be stored again. Only the
        // interval is replaced; a click or long-press key already chosen stays.
        QVariantMap pending = m_page.writer->pendingKeyInfo(type);
        pending.insert(key("interval"), value);
        m_page.writer->setPendingKeyInfo(type, pending);
    };
    connect(m_page.tapHold, &KBRemapTapHoldState::mtIntervalChanged, this,
            [this, followInterval] { followInterval(ModTap, m_page.tapHold->mtInterval()); });
    connect(m_page.tapHold, &KBRemapTapHoldState::tglIntervalChanged, this,
            [this, followInterval] { followInterval(Toggle, m_page.tapHold->tglInterval()); });
    connect(m_links.macroManager, &MacroManager::macroNameChanged, p.bindings,
            &KBRemapBindings::onMacroNameChanged);
    connect(m_links.macroManager, &MacroManager::macroChanged, p.bindings, &KBRemapBindings::onMacroChanged);
    m_links.macroManager->setBindings({[b = p.bindings](int id) { return b->macroUsers(id); },
                                       [b = p.bindings](int id) { return b->releaseMacro(id); }});
    if (m_links.tasks)
        bindMacroReads(*m_links.tasks, m_links.macroManager);
    if (m_links.device)
        connect(m_links.device, &BaseDevice::emitCustomChange, this, &KBRemapManager::onEmitCustomChange);
}

KBRemapManager::~KBRemapManager()
{
    // QML must not reach anything of this manager on its way out; the next keyboard's macro
    // manager, published already, stays.
    if (m_links.publisher)
        m_links.publisher->withdraw(kMacroManagerName, m_links.macroManager.data());
    // The bindings that the macro manager's callbacks use are children of this object and are
    // deleted later, by QObject's destructor, so they still exist here.
    delete m_links.macroManager.data();
}

MacroManager *KBRemapManager::macroManager() const
{
    return m_links.macroManager.data();
}

// The text itself is the lookup key, in the context under which the tab names and knob options are
// marked for translation. A text with no translation comes back unchanged.
QString KBRemapManager::translate(const QString &str) const
{
    return QCoreApplication::translate(kContext, str.toUtf8().constData());
}

// --- Loading, layers and sub-modules -------------------------------------------------------------

void KBRemapManager::loadInfo(int, bool isCalledFromClass)
{
    // Without an open device and a service nothing is reset, and the page stays as it is.
    BaseDevice *d = m_links.openDevice();
    if (!d || !m_links.service)
        return;
    m_page.pairs->resetSocd();
    // With no character displayed as held, and no drag going on, the next key click selects a key
    // instead of writing to it.
    m_page.held->setDisplayed(false);

    const QVariantMap info = d->getDeviceInfo();
    // Must come before the tab list is made, since tabsFor() reads the device's type, name,
    // connection and chip from this state.
    m_page.kb->takeDeviceInfo(info);
    m_page.tabs->setSubmoduleNameList(tabsFor(*m_page.kb, m_page.tabs->layerID()));

    // onEmitCustomChange() passes true because it has already stored the new mode; any other load
    // asks the device. The mode then sets the layer: 0 and 2 show layer 0, and 1 shows layer 2.
    if (!isCalledFromClass)
        m_page.kb->setSystemMode(
            d->getSystemMode().value(key("DataMap")).toMap().value(key("SystemMode")).toInt());
    // The read at the end of the load covers the new layer: no read of its own.
    if (m_page.kb->systemMode() == 0 || m_page.kb->systemMode() == 2)
        changeLayer(0, false);
    else if (m_page.kb->systemMode() == 1)
        changeLayer(2, false);

    // loadInfo() runs again on a system mode change, and the unique connection keeps the slot from
    // being connected twice.
    connect(m_links.service, &KBServiceManager::clearSelectedKey, m_page.writer,
            &KBRemapKeyWriter::forgetCurrentKey, Qt::UniqueConnection);
    m_links.service->unselectAllKeys();
    // This page takes the key clicks and hovers for itself.
    disconnect(m_links.service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
    disconnect(m_links.service, &KBServiceManager::deviceKeyHovered, nullptr, nullptr);
    // The two disconnects above also drop the connections this page made in an earlier load.
    // Without them a second load would handle each click twice, and the second pass could undo the
    // first.
    connect(m_links.service, &KBServiceManager::deviceKeyClicked, this, &KBRemapManager::onDeviceKeyClicked);
    connect(m_links.service, &KBServiceManager::deviceKeyHovered, m_page.writer,
            &KBRemapKeyWriter::setHoveredKey);

    readTravelLimits();
    // The pairs start switched off, and followRead() is then given the assignments that the read
    // below brings back.
    m_page.pairs->switchAllOff();

    // Comes after the layer is settled, because the request carries the layer shown at this
    // moment.
    requestKeyInfoList();
    setModuleName(QStringLiteral("Common"));
}

void KBRemapManager::requestKeyInfoList()
{
    // The list follows the rows of the caps, and the layer goes along with it, so that
    // onKeyInfoList() can tell an answer for a layer already left.
    QVariantList keys;
    for (int cap = 0; cap < m_links.keyCount(); ++cap)
        keys.append(m_links.capValue(cap, "layoutKey").toInt());
    emit emitGetKeyInfoList(keys, m_page.tabs->layerID());
}

void KBRemapManager::changeLayer(int layer, bool read)
{
    if (layer == m_page.tabs->layerID())
        return;
    // The open tab is given up only if the two layers offer different tabs. From layer 1 to 2 the
    // lists are equal and the tab stays; from 0 to 1 they may differ, and the page then goes back
    // to Common, a tab chosen before the new list is shown.
    if (tabsFor(*m_page.kb, m_page.tabs->layerID()) != tabsFor(*m_page.kb, layer))
        setModuleName(QStringLiteral("Common"));
    // Stored before the signal and the read request, since both the listeners and
    // requestKeyInfoList() take the layer from here.
    m_page.tabs->storeLayerID(layer);
    emit m_page.tabs->layerIDChanged();
    m_page.tabs->setSubmoduleNameList(tabsFor(*m_page.kb, layer));
    if (read)
        requestKeyInfoList();
}

void KBRemapManager::setModuleName(const QString &value)
{
    if (value == m_page.tabs->moduleName())
        return;
    m_page.tabs->storeModuleName(value);
    // A name that is not in the table is still stored and announced, but the module id and the
    // palette editor stay those of the previous tab.
    for (const ModuleName &module : kModules) {
        if (value == QLatin1String(module.name)) {
            setModuleId(module.id);
            break;
        }
    }
    emit m_page.tabs->moduleNameChanged();
}

void KBRemapManager::setModuleId(int id)
{
    if (id == m_moduleId)
        return;
    // Chooses the palette's editor for the tab and, for DKS, MT and TGL, whether the tabs object
    // is enabled, judged by what is pending. The id is also what onDeviceKeyClicked() checks
    // before it puts a held character on a cap.
    switch (id) {
    case 0:
    case 6:
        m_page.palette->setEditor(QStringLiteral("default"));
        break;
    case 1: {
        setCharactersPanelIndex(0);
        m_page.palette->setEditor(QStringLiteral("DKS"));
        const QVariantMap dks = m_page.writer->pendingKeyInfo(Dks);
        m_page.writer->setPendingKeyInfo(Dks, dks);
        // A DKS assignment has no default content from the constructor, so anything pending is
        // enough.
        m_page.tabs->setEnabled(!dks.isEmpty());
        break;
    }
    case 2: {
        setCharactersPanelIndex(0);
        m_page.palette->setEditor(QStringLiteral("MT"));
        const QVariantMap mt = m_page.writer->pendingKeyInfo(ModTap);
        m_page.writer->setPendingKeyInfo(ModTap, mt);
        // Testing for an empty map would not do here: the constructor already stores an interval
        // for MT and TGL. With only {interval: time} pending, click is null and the tabs object is
        // disabled; both click and longPress are needed to enable it.
        m_page.tabs->setEnabled(!mt.value(key("click")).isNull() && !mt.value(key("longPress")).isNull());
        break;
    }
    case 3: {
        setCharactersPanelIndex(0);
        m_page.palette->setEditor(QStringLiteral("TGL"));
        const QVariantMap tgl = m_page.writer->pendingKeyInfo(Toggle);
        m_page.writer->setPendingKeyInfo(Toggle, tgl);
        // TGL needs only the click key, having no long-press key to wait for.
        m_page.tabs->setEnabled(!tgl.value(key("click")).isNull());
        break;
    }
    // Ids 4, 5 and 7 (RS, SOCD and Profile) leave the palette's editor as it was.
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
    // The state also drives refusesRemap() and the choice of editor on a click, so until
    // assignments are read or written again no cap counts as paired or as carrying an advanced
    // key.
    for (int cap = 0; cap < m_links.keyCount(); ++cap)
        m_links.setCapValue(cap, "state", QStringLiteral("default"));
}

void KBRemapManager::onEmitCustomChange(QVariantMap customData)
{
    // Only the shown remap page follows a system mode changed on the keyboard itself.
    if (!m_links.view || m_links.view->property("moduleName").toString() != QLatin1String("Remap"))
        return;
    if (!customData.contains(key("SystemMode")))
        return;
    // A mode outside 0 to 2 is taken as 0: a reported 5 loads the page as mode 0, or does nothing
    // if that mode is already current.
    int mode = intOf(customData, "SystemMode");
    if (mode < 0 || mode > 2)
        mode = 0;
    if (mode == m_page.kb->systemMode())
        return;
    // Must be stored before the load, which is told not to ask the device and picks the layer from
    // this value.
    m_page.kb->setSystemMode(mode);
    loadInfo(0, true);
}

// --- Key clicks ----------------------------------------------------------------------------------

bool KBRemapManager::refusesRemap(int cap)
{
    if (m_links.capValue(cap, "name").toString() == QLatin1String("Fn")) {
        m_links.toast(QStringLiteral("normal"), tr("The Fn key cannot be modified"));
        return true;
    }
    // A key of the Function type can be remapped if the device allows it or if its url contains
    // "profile". A released device counts as not allowing it, which leaves the url to decide.
    if (m_links.capValue(cap, "funcType").toInt() == Function) {
        BaseDevice *d = m_links.openDevice();
        const bool allowed = d && d->setProfileFunction();
        if (!allowed && !m_links.capValue(cap, "url").toString().contains(QLatin1String("profile"))) {
            m_links.toast(QStringLiteral("normal"),
                          tr("The function keys in the factory configuration cannot be modified"));
            return true;
        }
    }
    // Each key of an RS or SOCD pair names the other, so remapping one alone would leave its
    // partner's assignment pointing at it. The pair has to be switched off first.
    const QString state = m_links.capValue(cap, "state").toString();
    const QString alias = m_links.capValue(cap, "alias").toString();
    if (state == QLatin1String("RS")) {
        m_links.toast(QStringLiteral("normal"), tr("Please disable the RS function for the ") + alias +
                                                    tr(" key before remapping it.(RS)"));
        return true;
    }
    if (state == QLatin1String("SOCD")) {
        m_links.toast(QStringLiteral("normal"), tr("Please disable the SOCD function for the ") + alias +
                                                    tr(" key before remapping it.(SOCD)"));
        return true;
    }
    return false;
}

void KBRemapManager::onDeviceKeyClicked(int cap)
{
    // A click has two uses: with no character displayed or dragged it selects the cap and opens
    // its assignment, otherwise it puts the character in hand on the cap. A refused key gets
    // neither.
    if (!m_links.isKey(cap) || refusesRemap(cap))
        return;
    if (!m_page.held->displayed() && !m_page.held->dragActive()) {
        // A key carrying an advanced assignment opens it in its editor.
        const QString state = m_links.capValue(cap, "state").toString();
        const QVariantMap info = m_links.capValue(cap, "keyInfo").toMap();
        // The two editors that do not match are emptied, so that no values of another key remain
        // in them. A cap in any other state leaves all three editors alone.
        if (state == QLatin1String("DKS")) {
            m_page.editors->resetMtEditor();
            m_page.editors->resetTglEditor();
            m_page.editors->loadDksEditor(info);
            m_page.tabs->setEnabled(true);
        } else if (state == QLatin1String("MT")) {
            m_page.editors->clearDksEditor();
            m_page.editors->resetTglEditor();
            m_page.editors->loadMtEditor(info);
            m_page.tabs->setEnabled(true);
        } else if (state == QLatin1String("TGL")) {
            m_page.editors->clearDksEditor();
            m_page.editors->resetMtEditor();
            m_page.editors->loadTglEditor(info);
            m_page.tabs->setEnabled(true);
        }
        // A click on the selected cap lets it go, so the next write has no target. The selected
        // flag is read before selectSingleKey() runs, while it still shows the state before this
        // click.
        m_page.writer->setCurrentKey(m_links.capValue(cap, "selected").toBool() ? -1 : cap);
        if (m_links.service)
            m_links.service->selectSingleKey(cap);
        return;
    }
    // The DKS, MT and TGL editors take characters on their own controls.
    if (m_moduleId == 1 || m_moduleId == 2 || m_moduleId == 3)
        return;
    // Reached only with a character displayed or dragged, and outside the DKS, MT and TGL tabs.
    // The selection is not touched here.
    m_page.writer->writeHeldCharacter(cap);
}

// --- Reading the assignments back ----------------------------------------------------------------

void KBRemapManager::onKeyInfoList(QVariantMap retMap)
{
    // A read of a layer the page has since left: the newer layer's read is queued behind it, and the
    // macro read this one would ask for next would supersede it.
    if (retMap.contains(key("LayerID")) && intOf(retMap, "LayerID") != m_page.tabs->layerID()) {
        qCDebug(lcKeyboard) << "KBRemapManager::onKeyInfoList() layer" << intOf(retMap, "LayerID")
                            << "was left for" << m_page.tabs->layerID();
        return;
    }
    // An answer without a LayerID passes the check above and is taken as one for the shown layer.
    // After a failed read the caps keep what they show, and the macro list is not requested.
    if (intOf(retMap, "code") == 0) {
        qCInfo(lcKeyboard) << "KBRemapManager::onKeyInfoList() read failed";
        m_links.toast(QStringLiteral("error"), tr("Failed to get key information"));
        return;
    }
    for (const QVariant &value : retMap.value(key("DataList")).toList()) {
        const QVariantMap entry = value.toMap();
        // The default of -1 matters: a missing ID would otherwise read as 0 and overwrite the
        // first cap.
        const int id = entry.value(key("ID"), -1).toInt();
        // The position comes from the device: one outside the caps is skipped.
        if (!m_links.isKey(id)) {
            qCWarning(lcKeyboard) << "KBRemapManager::onKeyInfoList() no key at" << entry.value(key("ID"));
            continue;
        }
        const int type = intOf(entry, "KeyType");
        const QVariantMap info = entry.value(key("KeyInfo")).toMap();
        // Taken before the cap is changed, so followRead() gets the alias the cap had before this
        // entry.
        const QString alias = m_links.capValue(id, "alias").toString();
        // m_caps works out the new properties from the cap as it stands and the entry read, and
        // applyToCap() then stores them. The callback lets the pairs object supply the text for a
        // height.
        m_links.applyToCap(id, m_caps.read(type, m_links.cap(id), info,
                                           [this](int height) { return m_page.pairs->levelText(height); }));
        m_page.pairs->followRead(type, alias, info);
    }
    // Asked once, after the whole list is on the caps. An early return above skips it.
    emit m_page.bindings->emitGetMacroInfoList();
}

void KBRemapManager::resetSubmodules()
{
    // Only the editor matching the selected key's state keeps its content. With no key selected
    // the row is -1, the state reads as empty and all three editors are reset.
    const QString state = m_links.capValue(m_page.writer->currentKey(), "state").toString();
    if (state != QLatin1String("MT"))
        m_page.editors->resetMtEditor();
    if (state != QLatin1String("TGL"))
        m_page.editors->resetTglEditor();
    if (state != QLatin1String("DKS"))
        m_page.editors->clearDksEditor();
}
