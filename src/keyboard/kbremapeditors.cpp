// The DKS, MT and TGL editors of the remap page: what the user composes before Apply writes it.
#include "keyboard/kbremapeditors.h"
#include "keyboard/dksrules.h"
#include "keyboard/kbpalettemodel.h"
#include "keyboard/kbremapcaps.h"
#include "keyboard/kbremapdksstate.h"
#include "keyboard/kbremapheldstate.h"
#include "keyboard/kbremapkeywriter.h"
#include "keyboard/kbremaptabsstate.h"
#include "keyboard/kbremaptapholdstate.h"
#include "keyboard/keyboardlog.h"

namespace
{
// These are the ModTap, Toggle and Dks values of KBRemapCaps::KeyType. They also select which
// pending key info of the writer is meant, so they have to stay the same as there.
constexpr int kModTap = 10;
constexpr int kToggle = 11;
constexpr int kDks = 12;
constexpr int kDefaultInterval = 1000;

QString field(const char *name)
{
    return QString::fromLatin1(name);
}

// The characters of a pending DKS key are stored under "1" to "4". Slots are characters and not
// points: one character can be pressed at several points.
QString slotName(int n)
{
    return QString::number(n);
}

bool isPoint(int position)
{
    return position >= 1 && position <= 4;
}

// The test for a DKS key worth applying; its result goes to the tabs' setEnabled() after a change.
bool hasSlots(const QVariantMap &dks)
{
    for (int n = 1; n <= 4; ++n) {
        if (dks.contains(slotName(n)))
            return true;
    }
    return false;
}
} // namespace

KBRemapEditors::KBRemapEditors(KBRemapKeyWriter *writer, const KBRemapCaps &caps, const Page &page,
                               QObject *parent)
    : QObject(parent), m_writer(writer), m_caps(caps), m_palette(page.palette), m_tabs(page.tabs),
      m_dks(page.dks), m_tapHold(page.tapHold), m_held(page.held)
{
}

// --- DKS -------------------------------------------------------------------------------------------

void KBRemapEditors::onRoundBtnClicked(int position)
{
    // Needs a character in hand; a click on a point without one changes nothing.
    if (!isPoint(position) || !m_held->displayed())
        return;
    m_held->setDisplayed(false);
    // A refused character, for example one the point already has, leaves the point's flag as it
    // was. The character has left the cursor by then in either case.
    if (placeDksCharacter(position))
        m_dks->setActivated(position, true);
    const QVariantMap dks = m_writer->pendingKeyInfo(kDks);
    m_writer->setPendingKeyInfo(kDks, dks);
    m_tabs->setEnabled(hasSlots(dks));
}

// Adds the held character to point p, in the slot it already has or else in the first free one,
// and returns false when nothing was placed. The slot's flags, the palette mark, the count and the
// point's name list are updated together and have to stay in step.
bool KBRemapEditors::placeDksCharacter(int p)
{
    const QString name = m_writer->heldCharacter().value(field("name")).toString();
    QStringList places = m_dks->namesOf(p);
    // An unnamed character matches a free place: the point refuses it while one is left.
    if (places.contains(name))
        return false;
    const int s = m_dks->releasePositionOf(p);
    QVariantMap dks = m_writer->pendingKeyInfo(kDks);

    QString target;
    // Remembers the lowest free slot while the search for the same name goes on. With slots 1 and
    // 3 taken by other names, the new character goes into slot 2.
    int freeSlot = 0;
    for (int n = 1; n <= 4; ++n) {
        const QString key = slotName(n);
        if (!dks.contains(key)) {
            if (freeSlot == 0)
                freeSlot = n;
        } else if (dks.value(key).toMap().value(field("name")).toString() == name) {
            target = key;
            break;
        }
    }
    QVariantMap slot;
    if (target.isEmpty()) {
        if (freeSlot == 0)
            return false; // four characters already
        target = slotName(freeSlot);
        slot = m_writer->heldCharacter();
        // Only a new character marks the palette and raises the count; one that is merely added to
        // a further point is already counted.
        m_palette->setSelected(m_writer->heldCharacter().value(field("charControlIndex"), -1).toInt(), true);
        m_dks->setCount(m_dks->count() + 1);
    } else {
        slot = dks.value(target).toMap();
    }

    // The press is set at p and a release at p cleared before applyRelease() enters the end of
    // this point's slider, so the character follows the release position that the point has
    // already.
    dks::Flags flags = dks::flagsOf(slot);
    flags.press[p] = 1;
    flags.release[p] = 0;
    dks::applyRelease(flags, p, s);
    dks::writeFlags(slot, flags);
    dks.insert(target, slot);
    m_writer->setPendingKeyInfo(kDks, dks);

    const int free = places.indexOf(QString());
    if (free >= 0) {
        places[free] = name;
        m_dks->setNames(p, places);
    }
    return true;
}

// Moves the release end of point p for the characters placed on it. The end can lie at the point
// itself or after it, up to 4: for point 2 the values 2, 3 and 4 are accepted.
void KBRemapEditors::dragSlider(int p, int releasePosition)
{
    if (!isPoint(p) || releasePosition < p || releasePosition > 4) {
        qCDebug(lcKeyboard) << "KBRemapManager::dragSlider() no such end" << p << releasePosition;
        return;
    }
    const int old = m_dks->releasePositionOf(p);
    QStringList names = m_dks->namesOf(p);
    // The free places are dropped first, as otherwise a slot without a name would match one of
    // them.
    names.removeAll(QString());
    QVariantMap dks = m_writer->pendingKeyInfo(kDks);
    for (int n = 1; n <= 4; ++n) {
        const QString key = slotName(n);
        if (!dks.contains(key))
            continue;
        QVariantMap slot = dks.value(key).toMap();
        if (!names.contains(slot.value(field("name")).toString()))
            continue;
        dks::Flags flags = dks::flagsOf(slot);
        // The old end has to be undone before the new one is applied, or the flags would carry
        // both. That is why the old position is read before the state is changed.
        dks::undoRelease(flags, p, old);
        dks::applyRelease(flags, p, releasePosition);
        dks::writeFlags(slot, flags);
        dks.insert(key, slot);
    }
    m_writer->setPendingKeyInfo(kDks, dks);
    // The panel has drawn the slider there already.
    m_dks->setReleasePosition(p, releasePosition, false);
}

// Takes the character in place index (0 to 3) off point p. Its slot survives as long as another
// point still uses it.
void KBRemapEditors::removeCharacter(int p, int index)
{
    if (!isPoint(p) || index < 0 || index > 3)
        return;
    QStringList places = m_dks->namesOf(p);
    const QString name = places.at(index);
    if (name.isEmpty())
        return;
    QVariantMap dks = m_writer->pendingKeyInfo(kDks);
    for (int n = 1; n <= 4; ++n) {
        const QString key = slotName(n);
        QVariantMap slot = dks.value(key).toMap();
        if (!dks.contains(key) || slot.value(field("name")).toString() != name)
            continue;
        dks::Flags flags = dks::flagsOf(slot);
        // removePress() tells whether the character is still in use. If so, the reduced flags are
        // stored; if not, the slot, its palette mark and its share of the count go together.
        if (dks::removePress(flags, p)) {
            dks::writeFlags(slot, flags);
            dks.insert(key, slot);
        } else {
            m_palette->setSelected(slot.value(field("charControlIndex"), -1).toInt(), false);
            m_dks->setCount(m_dks->count() - 1);
            dks.remove(key);
        }
        // placeDksCharacter() reuses the slot of an equal name, so a name has one slot and the
        // search can end here.
        break;
    }
    m_writer->setPendingKeyInfo(kDks, dks);
    m_tabs->setEnabled(hasSlots(dks));

    // Closes the gap and keeps four places: A, B, C and a free one become A, C and two free ones
    // when index 1 is removed.
    places.removeAt(index);
    places.append(QString());
    m_dks->setNames(p, places);
    // When the last name has gone the point is switched off and its slider returns to the point
    // itself, here with a signal because the panel has not drawn that move.
    if (places.count(QString()) == places.size()) {
        m_dks->setActivated(p, false);
        m_dks->setReleasePosition(p, p, true);
    }
}

// Empties the slots one by one and not in a single step, because the palette mark and the count
// have to be taken back for each character. Other fields of the pending map are kept.
void KBRemapEditors::clearDksEditor()
{
    QVariantMap dks = m_writer->pendingKeyInfo(kDks);
    for (int n = 1; n <= 4; ++n) {
        const QString key = slotName(n);
        if (!dks.contains(key))
            continue;
        m_palette->setSelected(dks.value(key).toMap().value(field("charControlIndex"), -1).toInt(), false);
        m_dks->setCount(m_dks->count() - 1);
        dks.remove(key);
    }
    m_writer->setPendingKeyInfo(kDks, dks);
    // The points are reset whether or not they had a character, since a slider can have been moved
    // on an empty one.
    for (int k = 1; k <= 4; ++k) {
        m_dks->setReleasePosition(k, k, true);
        m_dks->setActivated(k, false);
    }
}

// Rebuilds the editor from the KeyInfo that the keyboard returned. Each used entry becomes a slot
// with flags, name and palette mark; the points then collect the names of the characters pressed
// at them, and the sliders are redrawn last.
void KBRemapEditors::loadDksEditor(const QVariantMap &keyInfo)
{
    m_tabs->setModuleName(QStringLiteral("DKS"));
    // Has to run before the pending map is fetched: the loop below only adds to the count and the
    // palette marks, and leftovers would be counted twice.
    clearDksEditor();
    QVariantMap dks = m_writer->pendingKeyInfo(kDks);
    QStringList names[5];
    bool placed[5] = {false, false, false, false, false};
    int n = 0;
    for (const QVariant &value : keyInfo.value(field("KeyList")).toList()) {
        // Counted before unused entries are skipped, so a slot keeps its place in the list: codes
        // 4, 0, 5 fill slots 1 and 3.
        ++n;
        const QVariantMap entry = value.toMap();
        const int code = entry.value(field("KeyCode")).toInt();
        if (code == 0 || n > 4)
            continue;
        const KeyCodeInfo info = m_caps.keyCode(code, 1);
        QVariantMap slot{{field("code"), code},
                         {field("type"), 1},
                         {field("name"), info.alias},
                         {field("url"), QString()}};
        dks::Flags flags;
        for (int k = 1; k <= 4; ++k) {
            QString press = dks::pressKey(k);
            QString release = dks::releaseKey(k);
            // The device's field names differ from the page's only in their capital first letter,
            // so they are derived from the same helpers.
            press[0] = press.at(0).toUpper();
            release[0] = release.at(0).toUpper();
            flags.press[k] = entry.value(press).toInt() != 0 ? 1 : 0;
            flags.release[k] = entry.value(release).toInt() != 0 ? 1 : 0;
        }
        dks::writeFlags(slot, flags);
        const int controlIndex = m_palette->indexOf(info.keywords);
        m_palette->setSelected(controlIndex, true);
        // Kept in the slot because removal and clearing need it to take the palette mark back.
        slot.insert(field("charControlIndex"), controlIndex);
        m_dks->setCount(m_dks->count() + 1);
        dks.insert(slotName(n), slot);

        for (int k = 1; k <= 4; ++k) {
            if (flags.press[k] != 1)
                continue;
            m_dks->setActivated(k, true);
            if (names[k].size() < 4 && !names[k].contains(info.alias))
                names[k] << info.alias;
            // Passes the position reached so far along with the flags, so that characters sharing
            // a point build on one another's result.
            m_dks->setReleasePosition(k, dks::loadedReleasePosition(flags, k, m_dks->releasePositionOf(k)),
                                      true);
            placed[k] = true;
        }
    }
    // Runs after all entries are read, as several characters can share a point and its button
    // needs their names together. Points with no press keep the state that clearDksEditor() gave
    // them.
    for (int k = 1; k <= 4; ++k) {
        if (!placed[k])
            continue;
        const QStringList &t = names[k];
        m_dks->setNames(k, t);
        emit resetSlider(k, m_dks->releasePositionOf(k), t.value(0), t.value(1), t.value(2), t.value(3));
    }
    m_writer->setPendingKeyInfo(kDks, dks);
    m_tabs->setEnabled(hasSlots(dks));
}

// --- MT and TGL ------------------------------------------------------------------------------------

void KBRemapEditors::onMtControlClicked()
{
    if (!m_held->displayed())
        return;
    const QString url = m_writer->heldCharacter().value(field("url")).toString();
    // Sent before the character is stored and while the target button is still selected. The
    // picture is passed if there is one, otherwise the name.
    emit characterControlClicked(url.isEmpty() ? m_writer->heldCharacter().value(field("name")).toString()
                                               : url);
    QVariantMap mt = m_writer->pendingKeyInfo(kModTap);
    // The selected button decides which half of the key gets the character. If neither is
    // selected, the character stays in hand and the pending key is unchanged.
    if (m_tapHold->clickBtnSelected()) {
        mt.insert(field("click"), m_writer->heldCharacter());
        m_held->setDisplayed(false);
    } else if (m_tapHold->longPressBtnSelected()) {
        mt.insert(field("longPress"), m_writer->heldCharacter());
        m_held->setDisplayed(false);
    }
    m_writer->setPendingKeyInfo(kModTap, mt);
    // An MT key needs both halves, so filling only one does not enable the tab yet.
    if (mt.contains(field("click")) && mt.contains(field("longPress")))
        m_tabs->setEnabled(true);
}

// TGL has a single character, so there is no button to choose and one placement is enough to
// enable the tab.
void KBRemapEditors::onTglControlClicked()
{
    if (!m_held->displayed())
        return;
    const QString url = m_writer->heldCharacter().value(field("url")).toString();
    emit characterControlClicked(url.isEmpty() ? m_writer->heldCharacter().value(field("name")).toString()
                                               : url);
    QVariantMap tgl = m_writer->pendingKeyInfo(kToggle);
    tgl.insert(field("click"), m_writer->heldCharacter());
    m_writer->setPendingKeyInfo(kToggle, tgl);
    m_held->setDisplayed(false);
    m_tabs->setEnabled(true);
}

// Starts an empty MT key: pending holds only the interval, so both halves have to be filled again
// before the tab is enabled.
void KBRemapEditors::resetMtEditor()
{
    m_tabs->setModuleName(QStringLiteral("MT"));
    m_writer->setPendingKeyInfo(kModTap, QVariantMap{{field("interval"), kDefaultInterval}});
    // Each button clears its display while it is the drop target.
    m_tapHold->setClickBtnSelected(false);
    // The order matters for the signals. The hold button is cleared first and the tap button
    // second, which leaves the tap button selected as the first target for the user.
    m_tapHold->setLongPressBtnSelected(true);
    emit characterControlClicked(QString());
    m_tapHold->setLongPressBtnSelected(false);
    m_tapHold->setClickBtnSelected(true);
    emit characterControlClicked(QString());
    m_tapHold->setMtInterval(kDefaultInterval);
}

// Needs no button selection, as TGL has one display, which the empty text clears.
void KBRemapEditors::resetTglEditor()
{
    m_tabs->setModuleName(QStringLiteral("TGL"));
    m_writer->setPendingKeyInfo(kToggle, QVariantMap{{field("interval"), kDefaultInterval}});
    emit characterControlClicked(QString());
    m_tapHold->setTglInterval(kDefaultInterval);
}

// Fills the editor from the keyboard's KeyInfo. The two codes are looked up as plain keys, and
// pending gets both characters in the form that onMtControlClicked() would have stored.
void KBRemapEditors::loadMtEditor(const QVariantMap &keyInfo)
{
    m_tabs->setModuleName(QStringLiteral("MT"));
    const int tapCode = keyInfo.value(field("SingleClick")).toMap().value(field("KeyCode")).toInt();
    const int holdCode = keyInfo.value(field("LongPress")).toMap().value(field("KeyCode")).toInt();
    const KeyCodeInfo tap = m_caps.keyCode(tapCode, 1);
    const KeyCodeInfo hold = m_caps.keyCode(holdCode, 1);
    // Set before the pending map is built, because the interval stored there is read back from the
    // tap-hold state.
    m_tapHold->setMtInterval(keyInfo.value(field("TimeInterval")).toInt());
    const auto character = [](int code, const KeyCodeInfo &info) {
        // The url is left empty, so the character is shown by its alias.
        return QVariantMap{{field("code"), code},
                           {field("type"), info.type},
                           {field("name"), info.alias},
                           {field("url"), QString()}};
    };
    m_writer->setPendingKeyInfo(kModTap, QVariantMap{{field("click"), character(tapCode, tap)},
                                                     {field("longPress"), character(holdCode, hold)},
                                                     {field("interval"), m_tapHold->mtInterval()}});
    // Only one button is selected at a time, so each of the two signals reaches its own display.
    // After loading, the hold button stays selected.
    m_tapHold->setLongPressBtnSelected(false);
    m_tapHold->setClickBtnSelected(true);
    emit characterControlClicked(tap.alias);
    m_tapHold->setClickBtnSelected(false);
    m_tapHold->setLongPressBtnSelected(true);
    emit characterControlClicked(hold.alias);
}

void KBRemapEditors::loadTglEditor(const QVariantMap &keyInfo)
{
    m_tabs->setModuleName(QStringLiteral("TGL"));
    const int code = keyInfo.value(field("SingleClick")).toMap().value(field("KeyCode")).toInt();
    const KeyCodeInfo info = m_caps.keyCode(code, 1);
    // As for MT, the interval has to be set first, since the pending map takes it from the state.
    m_tapHold->setTglInterval(keyInfo.value(field("TimeInterval")).toInt());
    m_writer->setPendingKeyInfo(kToggle, QVariantMap{{field("click"), QVariantMap{{field("code"), code},
                                                                                  {field("type"), info.type},
                                                                                  {field("name"), info.alias},
                                                                                  {field("url"), QString()}}},
                                                     {field("interval"), m_tapHold->tglInterval()}});
    // The single TGL display takes the alias directly, without a button selected beforehand.
    emit characterControlClicked(info.alias);
}
