/*
 * Turns a pending assignment into the record the device takes, sends it, saves it to the
 * configuration and updates the cap on screen. The write paths meet in writeOnLayer(), which takes
 * its target from m_edit.currentKey and its content from the pending entry of m_edit.type, so
 * callers set these first. Restoring a key and writing a pair point currentKey at other caps for a
 * while and put it back afterwards. The device call may run a nested event loop, so caps are
 * checked again after it.
 */
#include "keyboard/kbremapkeywriter.h"

#include "config/configmanager.h"
#include "core/setifchanged.h"
#include "device/configconverters.h"
#include "keyboard/kbremapcaps.h"
#include "keyboard/kbremapfields.h"
#include "keyboard/kbremapheldstate.h"
#include "keyboard/kbremaplinks.h"
#include "keyboard/kbremappairsstate.h"
#include "keyboard/kbremaptabsstate.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/keypairs.h"
#include "macro/macroinfomodel.h"
#include "macro/macromanager.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>

using namespace kbremap;

namespace
{
using KeyType = KBRemapCaps::KeyType;
// Constant expressions, as the case labels in writeOnLayer() require.
constexpr KeyType Plain = KBRemapCaps::Plain, Multimedia = KBRemapCaps::Multimedia,
                  System = KBRemapCaps::System, MouseButton = KBRemapCaps::MouseButton,
                  Macro = KBRemapCaps::Macro, Function = KBRemapCaps::Function, ModTap = KBRemapCaps::ModTap,
                  Toggle = KBRemapCaps::Toggle, Dks = KBRemapCaps::Dks, Rs = KBRemapCaps::Rs,
                  Socd = KBRemapCaps::Socd;

// A pending function (plain key, multimedia, system, mouse button, keyboard function) as its
// KeyInfo of the device form.
QVariantMap codeInfo(const QVariantMap &pending)
{
    const int code = intOf(pending, "code");
    QVariantMap info{{key("KeyCode"), code}};
    // Only a profile switch carries an extra Index, the profile to go to; other codes stand alone.
    if (code == kProfileSwitch)
        info.insert(key("Index"), intOf(pending, "profileIndex"));
    return info;
}

// The form of one action inside a ModTap or Toggle record: a single KeyCode, where the Plain
// record has a KeyCodeList. An empty pending map gives code 0.
QVariantMap singleKey(const QVariantMap &pending)
{
    return {{key("SKeyType"), 0},
            {key("KeyCode"), intOf(pending, "code")},
            {key("ModifyKeyList"), QVariantList()}};
}
} // namespace

KBRemapKeyWriter::KBRemapKeyWriter(const KBRemapLinks &links, const KBRemapCaps &caps, KBRemapTabsState *tabs,
                                   KBRemapPairsState *pairs, KBRemapHeldState *held, QObject *parent)
    : QObject(parent), m_links(links), m_caps(caps), m_tabs(tabs), m_pairs(pairs), m_held(held)
{
}

void KBRemapKeyWriter::setType(int value)
{
    if (setIfChanged(m_edit.type, value))
        emit typeChanged();
}

// Makes the assignment the current one before sending it, replacing an earlier pending entry of
// the same type. The entry stays in place after the write, whether or not it succeeded. A negative
// layer means the one the tabs show.
bool KBRemapKeyWriter::write(int type, const QVariantMap &pending, int layer)
{
    m_edit.type = type;
    m_edit.pendingKeyInfos.insert(type, pending);
    return layer < 0 ? setKeyInfo() : writeOnLayer(layer);
}

// Drops the character in hand on a cap. The character's own "type" entry picks the record form,
// and afterwards no key is selected, even if the write was refused.
void KBRemapKeyWriter::writeHeldCharacter(int cap)
{
    m_edit.currentKey = cap;
    write(intOf(m_edit.heldCharacter, "type"), m_edit.heldCharacter);
    m_edit.currentKey = -1;
}

bool KBRemapKeyWriter::setKeyInfo()
{
    return writeOnLayer(m_tabs->layerID());
}

bool KBRemapKeyWriter::writeOnLayer(int layer)
{
    const int cap = m_edit.currentKey;
    // Leaves before the held character is cleared, so without a selected key it stays in hand.
    if (!m_links.isKey(cap)) {
        m_links.toast(
            QStringLiteral("normal"),
            QCoreApplication::translate(
                "KBRemapManager",
                "Please select any key on the keyboard, then choose the macro function you want to map"));
        return false;
    }
    QVariantMap record{{key("ID"), m_links.capValue(cap, "ID").toInt()},
                       {key("KeyID"), m_links.capValue(cap, "layoutKey").toInt()},
                       {key("LayoutID"), layer},
                       {key("KeyType"), m_edit.type}};
    // From here on the character counts as put down, whatever the outcome of the write.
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
        // The flag is good for one write: it is cleared as soon as the edited version has been
        // fetched, so the next macro write uses the stored one again.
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
    // A toggle has one action, so the same key fills both the click and the long press; a
    // "longPress" entry in the pending map is not read.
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
            // Empty slots are left out, but the others keep their number: with "1" and "3" filled,
            // KeyList holds two entries with KeyID 0 and 2.
            if (!pending.contains(name))
                continue;
            const QVariantMap slot = pending.value(name).toMap();
            QVariantMap entry{{key("KeyID"), n - 1}, {key("KeyCode"), intOf(slot, "code")}};
            // The record's PositionOnePress is read from the slot's positionOnePress; a flag the
            // slot lacks is sent as 0.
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
    // The pending map names only the key and its partner. Rapid trigger and height come from the
    // pairs state at the moment of writing, so they must be set there before the call.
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

    BaseDevice *d = m_links.openDevice();
    // A device that cannot be opened and one that refuses the record end alike: a toast, with
    // neither the configuration nor the cap changed.
    if (!d || !d->setKeyInfo(record)) {
        qCInfo(lcKeyboard).noquote() << "KBRemapManager::setKeyInfo() refused:" << record;
        m_links.toast(QStringLiteral("error"),
                      QCoreApplication::translate("KBRemapManager", "Failed to set key"));
        return false;
    }
    // Saved only once the device has accepted the record, so a refused assignment is not stored.
    if (ConfigManager *config = currentConverter(m_links.converters))
        config->saveConfigValue(QStringLiteral("key"), record);
    // The write may have run a nested event loop: the key may have been let go, or the caps gone.
    if (layer == m_tabs->layerID() && m_links.isKey(m_edit.currentKey)) {
        MacroInfo macro;
        if (m_edit.type == Macro && m_links.macroManager && m_links.macroManager->macroInfoModel())
            macro = m_links.macroManager->macroInfoModel()->macroInfoAt(intOf(pending, "currentIndex"));
        // The cap is looked up again from currentKey, not from the index taken at the start, since
        // that selection may have changed during the write. Macro id and name keep their defaults
        // for other types.
        m_links.applyToCap(m_edit.currentKey,
                           m_caps.written(m_edit.type, m_links.cap(m_edit.currentKey), record, pending,
                                          macro.id, macro.name,
                                          [this](int height) { return m_pairs->levelText(height); }));
    }
    return true;
}

bool KBRemapKeyWriter::restoreKeyInfo()
{
    const int hovered = m_edit.hoveredKey;
    if (hovered < 0)
        return false;
    // Only a cap of this keyboard has a code of its own to go back to.
    if (!m_links.isKey(hovered)) {
        qCWarning(lcKeyboard)
            << "KBRemapManager::restoreKeyInfo() the hovered item is no key: nothing written";
        return false;
    }
    m_links.setCapValue(hovered, "funcType", m_links.capValue(hovered, "type").toInt());
    return writeOwnCode(hovered, m_tabs->layerID());
}

// Returns the first cap with this alias, or -1 if the layout has none.
int KBRemapKeyWriter::keyByAlias(const QString &alias) const
{
    for (int cap = 0; cap < m_links.keyCount(); ++cap) {
        if (m_links.capValue(cap, "alias").toString() == alias)
            return cap;
    }
    return -1;
}

// Writes two records that point at each other, one per key of the pair. Both keys must exist
// before anything is sent, so a layout that lacks one gets neither half.
bool KBRemapKeyWriter::writePair(int type, bool firstPair)
{
    const QStringList letters = keypairs::letters(firstPair);
    const int first = keyByAlias(letters.at(0));
    const int second = keyByAlias(letters.at(1));
    if (first < 0 || second < 0) {
        qCDebug(lcKeyboard) << "KBRemapManager::writePair() no key" << letters
                            << "on this layout: pair refused";
        return false;
    }
    const int remembered = m_edit.currentKey;
    const int priority = firstPair ? m_pairs->priorityTrigger1() : m_pairs->priorityTrigger2();
    // The partner is named by its layoutKey, the same value that goes out as KeyID in the
    // partner's own record. The priority flag is derived per key from the shared setting and added
    // for Socd alone, as the Rs record has no such field.
    const auto pending = [&](int cap, int partner, bool firstKey) {
        QVariantMap info{{key("keyType"), m_links.capValue(cap, "type").toInt()},
                         {key("keyCode"), m_links.capValue(cap, "keyCode").toInt()},
                         {key("correlationKeyID"), m_links.capValue(partner, "layoutKey").toInt()}};
        if (type == Socd)
            info.insert(key("priorityTrigger"), keypairs::priorityFlag(firstKey, priority));
        return info;
    };
    m_edit.currentKey = first;
    bool ok = write(type, pending(first, second, true));
    // The write may run a nested event loop: the caps may be gone after it.
    if (ok && m_links.isKey(second) && m_links.isKey(first)) {
        m_edit.currentKey = second;
        ok = write(type, pending(second, first, false));
        if (ok) {
            m_edit.currentKey = remembered;
            // A key that was selected before and bears one of the pair's letters is deselected, as
            // it has just been assigned. Any other selection survives the call.
            if (m_links.isKey(remembered) &&
                letters.contains(m_links.capValue(remembered, "name").toString())) {
                m_links.setCapValue(remembered, "selected", false);
                m_edit.currentKey = -1;
            }
            return true;
        }
    }
    m_edit.currentKey = remembered;
    return ok;
}

// Writes a key's own code back, finding the key by its name. The loop runs to the end, so of
// several caps with one name the last is taken, whereas keyByAlias() stops at the first.
bool KBRemapKeyWriter::restoreKeyByName(const QString &name)
{
    int target = -1;
    for (int cap = 0; cap < m_links.keyCount(); ++cap) {
        if (m_links.capValue(cap, "name").toString() == name)
            target = cap;
    }
    if (target < 0) {
        qCDebug(lcKeyboard) << "KBRemapManager::restoreKeyByName() no key" << name;
        return false;
    }
    return writeOwnCode(target, m_tabs->layerID());
}

bool KBRemapKeyWriter::restoreKeyOnLayer(int cap, int layer)
{
    // The check comes first so that a bad index is refused quietly, without the toast
    // writeOnLayer() would show.
    return m_links.isKey(cap) && writeOwnCode(cap, layer);
}

// Undoes a remapping by assigning the cap the code it has by itself, as an ordinary Plain write.
// That leaves Plain as the current type and replaces its pending entry.
bool KBRemapKeyWriter::writeOwnCode(int cap, int layer)
{
    const int remembered = m_edit.currentKey;
    // writeOnLayer() has no cap parameter, so the selection is lent to this cap for the write and
    // then given back, on failure too.
    m_edit.currentKey = cap;
    const bool ok = write(Plain,
                          QVariantMap{{key("code"), m_links.capValue(cap, "keyCode").toInt()},
                                      {key("type"), m_links.capValue(cap, "type").toInt()},
                                      {key("name"), m_links.capValue(cap, "name").toString()},
                                      {key("url"), QString()}},
                          layer);
    m_edit.currentKey = remembered;
    return ok;
}
