/*
 * Ties macros and on-device profiles to the keys of the remap page. A macro list from the keyboard
 * labels the caps that carry macros and then asks for the profile list, whose arrival fills in the
 * profile names and, where there is a knob, starts the reading of the knob keys. A clicked or
 * dragged control goes through the key writer to the selected key or becomes the writer's held
 * character. An edited macro is written again to the caps that show it, while the search for a
 * macro's users asks the keyboard layer by layer, since the caps show only their present state.
 */
#include "keyboard/kbremapbindings.h"

#include "core/deviceprofile.h"
#include "keyboard/kbremapfields.h"
#include "keyboard/kbremapheldstate.h"
#include "keyboard/kbremapkeyboardstate.h"
#include "keyboard/kbremapkeywriter.h"
#include "keyboard/kbremapknobsstate.h"
#include "keyboard/kbremaplinks.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/keypairs.h"
#include "macro/macromanager.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

using namespace kbremap;

namespace
{
// The same numbers as Macro and Function in KBRemapCaps::KeyType. They travel in the maps given to
// the writer, so the two places have to change together.
constexpr int kMacro = 8;
constexpr int kFunction = 9;

// The name the keyboards give their first profile, translated as the title bar translates it.
[[maybe_unused]] const char *const kDeviceProfileNames[] = {QT_TRANSLATE_NOOP("KBRemapManager", "Default")};

// The keyboard's key layers, by id, named as its profile names them (and the page shows them).
QStringList layerNames(const QString &deviceName)
{
    // The order of the array matters: a name's place in the list is the layer id that
    // keysPlaying() sends to the keyboard. An unreadable profile gives an empty list.
    QJsonObject profile;
    QStringList names;
    if (DeviceProfile::readProfile(deviceName, &profile)) {
        for (const QJsonValue &name : profile.value(QStringLiteral("keyboardLayoutHierarchy")).toArray())
            names.append(name.toString());
    }
    return names;
}
} // namespace

KBRemapBindings::KBRemapBindings(const KBRemapLinks &links, KBRemapKeyWriter *writer,
                                 KBRemapKeyboardState *keyboard, KBRemapKnobsState *knobs,
                                 KBRemapHeldState *held, QObject *parent)
    : QObject(parent), m_links(links), m_writer(writer), m_kb(keyboard), m_knobs(knobs), m_held(held)
{
}

// --- On-device profiles ----------------------------------------------------------------------------

void KBRemapBindings::onConfigInfoList(QVariantMap retMap)
{
    // The raw reply is kept because retranslateProfileNames() feeds it through here again; in that
    // case it equals the stored one and is not set a second time.
    if (retMap != m_kb->configReply())
        m_kb->setConfigReply(retMap);
    const QStringList names =
        profilenames::fromConfigList(retMap.value(key("DataList")).toList(), [](const QString &name) {
            return QCoreApplication::translate("KBRemapManager", name.toUtf8().constData());
        });
    m_kb->setProfileNameList(names);
    // Comes after the names are set, because the knob keys are read only once the profiles are
    // known.
    if (m_knobs->anyKnob()) {
        emit knobKeysWanted();
        m_knobs->loadRollerKeys(QStringLiteral("roller"));
        m_knobs->loadRollerKeys(QStringLiteral("clicked"));
    }
}

void KBRemapBindings::retranslateProfileNames()
{
    // Before the first reply there is nothing to translate. Otherwise the whole handler runs
    // again, so a keyboard with a knob has its knob keys loaded again too.
    if (m_kb->configReply().isEmpty())
        return;
    onConfigInfoList(m_kb->configReply());
}

void KBRemapBindings::onProfileControlClicked(int code, int profileIndex, const QString &url)
{
    // A negative current key means that none is selected, so the control is taken in hand instead
    // of written.
    if (m_writer->currentKey() < 0) {
        pickProfileControl(code, profileIndex, url);
        return;
    }
    m_writer->write(kFunction, QVariantMap{{key("type"), kFunction},
                                           {key("code"), code},
                                           {key("profileIndex"), profileIndex},
                                           {key("url"), url}});
}

void KBRemapBindings::pickProfileControl(int code, int profileIndex, const QString &url)
{
    QVariantMap held{{key("code"), code}, {key("type"), kFunction}, {key("url"), url}};
    // Only the direct switch names a target profile; for other codes the index is left out of the
    // held character.
    if (code == kProfileSwitch)
        held.insert(key("profileIndex"), profileIndex);
    m_writer->setHeldCharacter(held);
    m_held->setDisplayed(true);
    m_held->setDisplayImage(url);
    // The cursor position is in global screen coordinates, and so are the coordinates given to the
    // held state.
    const QPoint pos = QCursor::pos();
    m_held->setX(pos.x());
    m_held->setY(pos.y());
    m_links.toast(QStringLiteral("tip"),
                  QCoreApplication::translate("KBRemapManager", "Right-click to deselect"));
}

// --- Macros on keys --------------------------------------------------------------------------------

void KBRemapBindings::onMacroInfoList(QVariantMap retMap)
{
    const QVariantList list = retMap.value(key("DataList")).toList();
    // Names by macro id, so that the list is walked once and not again for each cap. If an id came
    // twice, the later name would win.
    QHash<int, QString> names;
    for (const QVariant &element : list) {
        const QVariantMap entry = element.toMap();
        names.insert(intOf(entry, "ID"), entry.value(key("Name")).toString());
    }
    // Caps keep only the id of their macro, so the label is looked up here. An id that is not in
    // the list gives an empty label.
    for (int cap = 0; cap < m_links.keyCount(); ++cap) {
        if (m_links.capValue(cap, "state").toString() == QLatin1String("macro"))
            m_links.setCapValue(cap, "tglText", names.value(m_links.capValue(cap, "macroID").toInt()));
    }
    if (m_links.macroManager)
        m_links.macroManager->setMacroInfoList(list);
    // The profile list is requested from here, after the macro reply has been handled; its answer
    // arrives in onConfigInfoList().
    emit emitGetConfigInfoList();
}

// Works like pickProfileControl() in that the writer gets the held character, but the held state
// is given a drag source and not a picture to display.
void KBRemapBindings::dragMacroControl(int macroIndex)
{
    m_writer->setHeldCharacter({{key("type"), kMacro}, {key("currentIndex"), macroIndex}});
    const QPoint pos = QCursor::pos();
    m_held->setDragSource(pos.x(), pos.y());
}

// A macro row binds to the selected key only; without one, setKeyInfo refuses with its prompt.
void KBRemapBindings::onMacroControlClicked(int macroIndex)
{
    m_writer->write(kMacro, QVariantMap{{key("type"), kMacro}, {key("currentIndex"), macroIndex}});
}

void KBRemapBindings::onMacroNameChanged(int id, QString name)
{
    // A rename changes labels only: the keys refer to the macro by id, so nothing is written to
    // the keyboard.
    for (int cap = 0; cap < m_links.keyCount(); ++cap) {
        if (m_links.capValue(cap, "state").toString() == QLatin1String("macro") &&
            m_links.capValue(cap, "macroID").toInt() == id)
            m_links.setCapValue(cap, "tglText", name);
    }
}

// The keys carrying the macro are written again with its new content. The index is the macro's
// place in the list, which the writer takes; the id is what the caps carry and are matched by.
void KBRemapBindings::onMacroChanged(int index, int id)
{
    // The writes may run nested event loops: the caps may go meanwhile.
    const int remembered = m_writer->currentKey();
    // Collected before the first write, since the writes change the very cap values that this
    // search looks at.
    QList<int> carriers;
    for (int cap = 0; cap < m_links.keyCount(); ++cap) {
        if (m_links.capValue(cap, "state").toString() == QLatin1String("macro") &&
            m_links.capValue(cap, "macroID").toInt() == id)
            carriers.append(cap);
    }
    for (int cap : qAsConst(carriers)) {
        // Checked again before each write, because a nested event loop may have removed the cap
        // since it was collected.
        if (!m_links.isKey(cap))
            continue;
        // The writer works on its current key, so each carrier is made current for its own write.
        m_writer->setCurrentKey(cap);
        // The request holds for one write only and is therefore repeated for each carrier.
        m_writer->useEditedMacroOnce();
        m_writer->write(kMacro, QVariantMap{{key("type"), kMacro}, {key("currentIndex"), index}});
    }
    // Gives the user's selection back, or none if that cap has gone in the meantime.
    m_writer->setCurrentKey(m_links.isKey(remembered) ? remembered : -1);
}

// --- Macros that are deleted ------------------------------------------------------------------------

QVector<KBRemapBindings::LayerKey> KBRemapBindings::keysPlaying(int macroId) const
{
    QVector<LayerKey> found;
    BaseDevice *d = m_links.openDevice();
    // One request per layer covers all caps, so the list of layout keys is built once.
    QVariantList keys;
    for (int cap = 0; cap < m_links.keyCount(); ++cap)
        keys.append(m_links.capValue(cap, "layoutKey").toInt());
    // Every layer: the keyboard keeps the layers of the system mode it is not in, and plays them
    // once it is switched.
    const QStringList layers = layerNames(m_kb->deviceName());
    for (int layer = 0; layer < layers.size(); ++layer) {
        // Without an open device the reply stays empty, its code reads as 0, and the layer is
        // skipped like one that failed to read.
        const QVariantMap reply = d ? d->getKeyInfoList(keys, layer) : QVariantMap();
        if (intOf(reply, "code") == 0) {
            qCInfo(lcKeyboard) << "KBRemapBindings: layer" << layer
                               << "could not be read; its macro keys are not known";
            continue;
        }
        for (const QVariant &value : reply.value(key("DataList")).toList()) {
            const QVariantMap entry = value.toMap();
            // The ID in the reply serves as the cap index. An entry without one becomes -1 and has
            // to pass isKey() like the others.
            const int cap = entry.value(key("ID"), -1).toInt();
            if (intOf(entry, "KeyType") == kMacro && m_links.isKey(cap) &&
                intOf(entry.value(key("KeyInfo")).toMap(), "MacroID") == macroId)
                found.append({cap, layer, layers.at(layer)});
        }
    }
    return found;
}

// Each name is the cap's alias with the translated layer in brackets: alias "F5" on a layer shown
// as "Fn" gives "F5 (Fn)". A key that plays the macro on two layers is listed twice.
QStringList KBRemapBindings::macroUsers(int macroId) const
{
    QStringList names;
    for (const LayerKey &k : keysPlaying(macroId)) {
        names.append(
            QStringLiteral("%1 (%2)").arg(m_links.capValue(k.cap, "alias").toString(),
                                          QCoreApplication::translate("KBRemapPage", k.layerName.toUtf8())));
    }
    return names;
}

// The list of keys is complete before the first one is restored. The first refusal ends the loop,
// and keys restored up to then stay restored; with no key found the result is true.
bool KBRemapBindings::releaseMacro(int macroId)
{
    for (const LayerKey &k : keysPlaying(macroId)) {
        if (!m_writer->restoreKeyOnLayer(k.cap, k.layer))
            return false;
    }
    return true;
}
