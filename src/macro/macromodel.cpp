/*
 * Edits one macro as a Qt list model: m_rows holds the events in order, m_savedRows the copy
 * undo() returns to, and m_usedLength a running count of the bytes the events take in the device
 * buffer. append() and insertAtIndex() check the limit first and refuse an event that does not
 * fit, while saveMacroList() normalises the rows and then checks the total. Rows are added and
 * removed between the model's begin and end calls so that attached views follow. getMacroList()
 * turns the rows into maps for the device, and commitMacroList() is the separate call that makes
 * the present rows the saved copy.
 */
#include "macro/macromodel.h"

#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "macro/macrolog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QHash>

namespace
{
constexpr int kMacroHeader = 4; // bytes every macro takes before its events
// Same unit as the recorded delays, which are measured in milliseconds.
constexpr int kInsertedDelay = 20;

bool isKeyOrButton(int type)
{
    return type == MacroEvent::Key || type == MacroEvent::Button;
}

// Marked as changed, so a delay that normalise() puts in shows up as an edit until the next
// successful save.
MacroEvent filledDelay(int delay)
{
    MacroEvent e;
    e.type = MacroEvent::Delay;
    e.keyCode = -1;
    e.delay = delay;
    e.changed = true;
    return e;
}
} // namespace

bool MacroEvent::sameEvent(const MacroEvent &o) const
{
    return type == o.type && name == o.name && keyCode == o.keyCode && keyPressed == o.keyPressed &&
           delay == o.delay && coordinateX == o.coordinateX && coordinateY == o.coordinateY;
}

// Playback and limits are QObject children of the model, so they are deleted with it.
MacroModel::MacroModel(BaseDevice *device, PromptManager *prompt, QObject *parent)
    : QAbstractListModel(parent), m_device(device), m_prompt(prompt), m_playback(new MacroPlayback(this)),
      m_limits(new MacroLimits(this))
{
    // The flag is worked out again rather than set to true: a setting put back to its saved value
    // clears the mark if the rows match as well.
    connect(m_playback, &MacroPlayback::edited, this, [this] { setUnsaved(hasUnsavedChanges()); });
    if (m_device && !m_device->isReleased()) {
        const QVariantMap reply = m_device->getDeviceParameter();
        if (reply.value(QStringLiteral("code")).toInt() == 0)
            qCInfo(lcMacro) << "MacroModel: device parameters not read:"
                            << reply.value(QStringLiteral("msg")).toString();
        // A missing value reads as 0. With that limit even an event that costs nothing is refused,
        // because the 4 header bytes alone exceed it.
        m_bufferLimit =
            reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("MaxMacroBufLen")).toInt();
    }
}

// --- Model --------------------------------------------------------------------------------------

int MacroModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent reports none.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant MacroModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isValidRow(index.row())) {
        qCDebug(lcMacro) << "[ERROR]MacroModel::data() Invalid index: " << index.row();
        return {};
    }
    const MacroEvent &e = m_rows.at(index.row());
    switch (role) {
    case TypeRole:
        return e.type;
    case NameRole:
        return e.name;
    case KeyCodeRole:
        return e.keyCode;
    case KeyPressedRole:
        return e.keyPressed;
    case DelayRole:
        return e.delay;
    case CoordinateXRole:
        return e.coordinateX;
    case CoordinateYRole:
        return e.coordinateY;
    case ChangedRole:
        return e.changed;
    default:
        qCDebug(lcMacro) << "[ERROR]MacroModel::data() Invalid role name: " << role;
        return {};
    }
}

bool MacroModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !isValidRow(index.row())) {
        qCDebug(lcMacro) << "[ERROR]MacroModel::setData() Invalid index: " << index.row();
        return false;
    }
    MacroEvent &e = m_rows[index.row()];
    switch (role) {
    case TypeRole:
        e.type = value.toInt();
        break;
    case NameRole:
        e.name = value.toString();
        break;
    case KeyCodeRole:
        e.keyCode = value.toInt();
        break;
    case KeyPressedRole:
        e.keyPressed = value.toBool();
        break;
    case DelayRole:
        e.delay = value.toInt();
        break;
    case CoordinateXRole:
        e.coordinateX = value.toInt();
        break;
    case CoordinateYRole:
        e.coordinateY = value.toInt();
        break;
    case ChangedRole:
        e.changed = value.toBool();
        break;
    default:
        qCDebug(lcMacro) << "[ERROR]MacroModel::setData() Invalid role name: " << role;
        return false;
    }
    // Values are stored as given; delays and moves are brought within their bounds later, by
    // mergeFollowing().
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> MacroModel::roleNames() const
{
    return {{TypeRole, "type"},
            {NameRole, "name"},
            {KeyCodeRole, "keyCode"},
            {KeyPressedRole, "keyPressed"},
            {DelayRole, "delay"},
            {CoordinateXRole, "coordinateX"},
            {CoordinateYRole, "coordinateY"},
            {ChangedRole, "changed"}};
}

// --- Properties ---------------------------------------------------------------------------------

void MacroModel::setUnsaved(bool unsaved)
{
    if (setIfChanged(m_unsaved, unsaved))
        emit unsavedChanged();
}

void MacroModel::refreshCount()
{
    // m_count is a copy of the row count, so QML hears of added or removed rows through this call
    // and not from m_rows itself.
    if (setIfChanged(m_count, int(m_rows.size())))
        emit countChanged();
}

bool MacroModel::hasUnsavedChanges() const
{
    // The sizes are compared first because the loop reads both lists at the same index.
    if (m_playback->differsFromSaved() || m_rows.size() != m_savedRows.size())
        return true;
    for (int i = 0; i < m_rows.size(); ++i) {
        // An event edited back to its old values counts as saved, even though its changed mark is
        // still set.
        if (!m_rows.at(i).sameEvent(m_savedRows.at(i)))
            return true;
    }
    return false;
}

// --- Buffer accounting --------------------------------------------------------------------------

int MacroModel::costAt(int type, int position)
{
    switch (type) {
    case MacroEvent::Key:
    case MacroEvent::Button:
        return 3;
    case MacroEvent::Move:
        return 6;
    case MacroEvent::Delay:
        return position == 0 ? 3 : 0;
    default:
        return 0;
    }
}

// For example, press, delay, release costs 4 + 3 + 0 + 3 = 10 bytes, while the same list with a
// delay in front costs 13.
int MacroModel::lengthOf(const QVector<MacroEvent> &rows)
{
    int length = kMacroHeader;
    for (int i = 0; i < rows.size(); ++i)
        length += costAt(rows.at(i).type, i);
    return length;
}

bool MacroModel::fitsInBuffer(int cost)
{
    // Filling the buffer exactly is allowed. With a limit of 100 and 97 bytes used, a key (3)
    // still fits and a move (6) is refused with a prompt.
    if (m_usedLength + cost <= m_bufferLimit)
        return true;
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("normal"), tr("Recording reaches the maximum length"), 3000);
    return false;
}

int MacroModel::deviceType() const
{
    // -1 also stands for a device that is gone or released, and pairMode() is then false.
    if (!m_device || m_device->isReleased())
        return -1;
    return m_device->getDeviceInfo().value(QStringLiteral("DeviceType"), -1).toInt();
}

// Keys and buttons go in press/release pairs, except on a mouse whose macro toggles (mode 2).
bool MacroModel::pairMode() const
{
    const int type = deviceType();
    return type == 0 || (type == 1 && m_playback->macroPlaybackMode() != 2);
}

// --- Editing ------------------------------------------------------------------------------------

bool MacroModel::append(int type, const QString &name, int keyCode, bool keyPressed, int delay,
                        int coordinateX, int coordinateY)
{
    // The new row's position is the present size, so a delay appended to an empty list costs 3
    // bytes. The cost must be taken before the row is added.
    const int cost = costAt(type, m_rows.size());
    if (!fitsInBuffer(cost))
        return false;
    m_usedLength += cost;
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({type, name, keyCode, keyPressed, delay, coordinateX, coordinateY, true});
    endInsertRows();
    refreshCount();
    setUnsaved(true);
    return true;
}

bool MacroModel::insertAtIndex(int type, const QString &name, int keyCode, bool keyPressed, int delay,
                               int coordinateX, int coordinateY, int index)
{
    // An index equal to the size is valid and puts the event at the end.
    if (index < 0 || index > m_rows.size()) {
        qCDebug(lcMacro) << "[ERROR]MacroModel::insertAtIndex() Invalid index: " << index;
        return false;
    }
    const int cost = costAt(type, index);
    if (!fitsInBuffer(cost))
        return false;
    m_usedLength += cost;
    beginResetModel();
    m_rows.insert(index, {type, name, keyCode, keyPressed, delay, coordinateX, coordinateY, true});
    endResetModel();
    refreshCount();
    setUnsaved(true);
    return true;
}

void MacroModel::modifyAtIndex(int type, const QString &name, int keyCode, bool keyPressed, int delay,
                               int coordinateX, int coordinateY, int index)
{
    if (!isValidRow(index)) {
        qCDebug(lcMacro) << "[ERROR]MacroModel::modifyAtIndex() Invalid index: " << index;
        return;
    }
    beginResetModel();
    // The partner is looked up while the row still holds its old name, since the search goes by
    // name. After the overwrite it would look for the new name and miss the old partner.
    const int partner = getMatchingIndex(index);
    int row = index;
    if (partner != index) {
        if (type == MacroEvent::HorizontalWheel || type == MacroEvent::VerticalWheel) {
            // A wheel step has no release.
            m_rows.removeAt(partner);
            // Removing an earlier row shifts the edited one down: with index 3 and partner 1, the
            // event is now at row 2.
            if (partner < index)
                --row;
        } else {
            // The partner takes the same key with the opposite state, so editing one half of a
            // pair keeps both halves matched.
            m_rows[partner] = {type, name, keyCode, !keyPressed, delay, coordinateX, coordinateY, true};
        }
    }
    m_rows[row] = {type, name, keyCode, keyPressed, delay, coordinateX, coordinateY, true};
    endResetModel();
    refreshCount();
    setUnsaved(true);
}

void MacroModel::deleteAtIndex(int index)
{
    if (!isValidRow(index)) {
        qCDebug(lcMacro) << "[ERROR]MacroModel::deleteAtIndex() Invalid index: " << index;
        return;
    }
    beginResetModel();
    // Must be found before a row is removed, as the index refers to the list as it stands.
    const int partner = getMatchingIndex(index);
    if (!pairMode()) {
        // giveBack() reads the row's type and position, so it has to run before the row is
        // removed.
        giveBack(index);
        m_rows.removeAt(index);
    } else {
        const int earlier = qMin(index, partner);
        const int later = partner == index ? -1 : qMax(index, partner);
        // The later row goes first so that the earlier index stays valid. Take delay, press,
        // delay, release and index 1: row 3 goes, then the delay at row 2, then the press at row
        // 1, then the delay at row 0. The length falls from 13 to 4. The delay before the release
        // needs no giveBack(), because it is never at row 0 and so costs nothing.
        if (later >= 0) {
            giveBack(later);
            m_rows.removeAt(later);
            // The delay that led up to the release goes with it.
            if (later - 1 > earlier && m_rows.at(later - 1).type == MacroEvent::Delay)
                m_rows.removeAt(later - 1);
        }
        giveBack(earlier);
        m_rows.removeAt(earlier);
        // The delay that led up to the deleted event goes too, also for an event without a
        // partner, such as a move. Here it may be at row 0, where it did cost 3 bytes.
        if (earlier > 0 && m_rows.at(earlier - 1).type == MacroEvent::Delay) {
            giveBack(earlier - 1);
            m_rows.removeAt(earlier - 1);
        }
    }
    endResetModel();
    refreshCount();
    setUnsaved(hasUnsavedChanges());
}

void MacroModel::clearAll()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    refreshCount();
    recalculateLength();
    // Compared with the saved copy, which stays as it was: clearing a macro that was saved empty
    // is no change, and undo() can still bring the rows back.
    setUnsaved(hasUnsavedChanges());
}

void MacroModel::undo()
{
    beginResetModel();
    // Restoring the settings can send edited(), which works out the unsaved flag while m_rows
    // still holds the edits. The setUnsaved(false) at the end therefore has to come last.
    m_playback->restoreSaved();
    m_rows = m_savedRows;
    endResetModel();
    refreshCount();
    recalculateLength();
    setUnsaved(false);
}

// Loads rows as an unedited list but leaves m_savedRows alone; undo() returns to these rows only
// after commitMacroList().
void MacroModel::resetMacroList(const QVector<MacroEvent> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
    refreshCount();
    recalculateLength();
    setUnsaved(false);
}

bool MacroModel::saveMacroList()
{
    // Normalising comes before the length check because it can change the length both ways: merged
    // moves free bytes and added presses take some. A list refused below keeps its normalised
    // form.
    if (!m_rows.isEmpty())
        filterThenUpdateView();
    if (m_usedLength > m_bufferLimit) {
        qCInfo(lcMacro) << "MacroModel::saveMacroList() macro too long:" << m_usedLength << ">"
                        << m_bufferLimit;
        if (m_prompt)
            m_prompt->showPrompt(QStringLiteral("error"),
                                 tr("Recording reaches the maximum length, please delete elements"), 3000);
        return false;
    }
    beginResetModel();
    for (MacroEvent &e : m_rows)
        e.changed = false;
    endResetModel();
    // The saved copy is not replaced here; that is left to commitMacroList().
    setUnsaved(false);
    return true;
}

void MacroModel::removeLast4Elements()
{
    beginResetModel();
    // With four rows or fewer nothing is left, so the length goes back to the bare header.
    // Otherwise the rows go one at a time from the end, each paid back at the position it held.
    if (m_rows.size() <= 4) {
        m_rows.clear();
        recalculateLength();
    } else {
        for (int i = 0; i < 4; ++i) {
            giveBack(m_rows.size() - 1);
            m_rows.removeLast();
        }
    }
    endResetModel();
}

bool MacroModel::pressedAtIndex(int index) const
{
    if (!isValidRow(index)) {
        qCDebug(lcMacro) << "[ERROR]MacroModel::pressed(): Invalid index.";
        return false;
    }
    return m_rows.at(index).keyPressed;
}

MacroEvent MacroModel::getMacroListElement(int row) const
{
    if (!isValidRow(row)) {
        qCDebug(lcMacro) << "[ERROR]MacroModel::getMacroListElement(): Invalid index.";
        MacroEvent empty;
        // -1 matches none of the event types, so a caller can tell this from a real event. Its
        // keyPressed is false.
        empty.type = -1;
        return empty;
    }
    return m_rows.at(row);
}

// Finds the other half of a press and release pair: a press looks forward for the nearest release
// of the same name, a release looks backward for the nearest press. In A down, B down, A up, B up,
// row 0 gives 2 and row 3 gives 1. An event without a partner gives its own row, an invalid row
// gives -1.
int MacroModel::getMatchingIndex(int row) const
{
    if (!isValidRow(row)) {
        qCDebug(lcMacro) << "[ERROR]MacroModel::getMatchingIndex() Invalid index: " << row;
        return -1;
    }
    const MacroEvent &e = m_rows.at(row);
    if (e.type == MacroEvent::Delay || e.type == MacroEvent::Move)
        return row;
    if (e.keyPressed) {
        for (int i = row + 1; i < m_rows.size(); ++i) {
            if (m_rows.at(i).name == e.name && !m_rows.at(i).keyPressed)
                return i;
        }
    } else {
        for (int i = row - 1; i >= 0; --i) {
            if (m_rows.at(i).name == e.name && m_rows.at(i).keyPressed)
                return i;
        }
    }
    return row;
}

// --- Normalising --------------------------------------------------------------------------------

void MacroModel::filterThenUpdateView()
{
    // normalise() inserts and removes rows without telling the views, so the whole pass is wrapped
    // in a reset.
    beginResetModel();
    normalise();
    endResetModel();
    refreshCount();
}

// Folds the delays or moves that directly follow row into it, then keeps it within the bounds.
void MacroModel::mergeFollowing(int row)
{
    MacroEvent &e = m_rows[row];
    // Expects a delay or a move at row, as everything that is not a delay is summed as a move. The
    // sum is built first and bounded afterwards: delays of 30, 40 and 50 become 120, or 100 if
    // that is the longest allowed, and moves of +300 and -200 in X become +100.
    while (row + 1 < m_rows.size() && m_rows.at(row + 1).type == e.type) {
        const MacroEvent next = m_rows.at(row + 1);
        if (e.type == MacroEvent::Delay) {
            e.delay += next.delay;
        } else {
            e.coordinateX += next.coordinateX;
            e.coordinateY += next.coordinateY;
        }
        giveBack(row + 1);
        m_rows.removeAt(row + 1);
    }
    if (e.type == MacroEvent::Delay) {
        e.delay = qMin(e.delay, m_limits->maxDelay());
    } else {
        e.coordinateX = qBound(m_limits->minX(), e.coordinateX, m_limits->maxX());
        e.coordinateY = qBound(m_limits->minY(), e.coordinateY, m_limits->maxY());
    }
}

void MacroModel::normalise()
{
    if (pairMode()) {
        // Counts the presses of each name that are not yet released. A press that is never
        // released stays as it is.
        QHash<QString, int> openPresses;
        for (int i = 0; i < m_rows.size(); ++i) {
            const int type = m_rows.at(i).type;
            if (type == MacroEvent::Delay || type == MacroEvent::Move) {
                mergeFollowing(i);
            } else if (isKeyOrButton(type)) {
                const QString name = m_rows.at(i).name;
                if (m_rows.at(i).keyPressed) {
                    ++openPresses[name];
                } else if (openPresses.value(name) > 0) {
                    --openPresses[name];
                } else {
                    // A release without its press: the device would play a dangling key-up.
                    MacroEvent press = m_rows.at(i);
                    press.keyPressed = true;
                    m_rows.insert(i, press);
                    // The press is added without asking fitsInBuffer(), so the total may pass the
                    // limit here; saveMacroList() checks it afterwards.
                    m_usedLength += 3;
                    // Steps over the release, now one row further on. Without this the loop would
                    // meet it again with no open press and keep inserting presses.
                    ++i;
                }
            }
        }
        return;
    }

    // Outside pair mode no presses are added; instead the end of the list is adjusted by what
    // follows the last key or button. lastKey stays valid during the loop, since merging removes
    // rows only behind the current one.
    int lastKey = 0;
    bool seenKey = false;
    bool movedAfterKey = false;
    for (int i = 0; i < m_rows.size(); ++i) {
        const int type = m_rows.at(i).type;
        if (type == MacroEvent::Delay || type == MacroEvent::Move)
            mergeFollowing(i);
        if (isKeyOrButton(type)) {
            lastKey = i;
            seenKey = true;
            // A new key or button starts the count afresh, so the flag ends up telling whether a
            // move or wheel step follows the last one.
            movedAfterKey = false;
        } else if ((type == MacroEvent::Move || type == MacroEvent::HorizontalWheel ||
                    type == MacroEvent::VerticalWheel) &&
                   i > lastKey) {
            movedAfterKey = true;
        }
    }
    // last() below needs at least one row.
    if (m_rows.isEmpty())
        return;
    const bool lastIsDelay = m_rows.last().type == MacroEvent::Delay;
    if (movedAfterKey) {
        // Puts a delay between the last key and what follows it: A down, A up, move becomes A
        // down, A up, delay 20, move. It lands at row 1 or later, so it costs no bytes.
        if (lastKey + 1 < m_rows.size() && m_rows.at(lastKey + 1).type != MacroEvent::Delay)
            m_rows.insert(lastKey + 1, filledDelay(kInsertedDelay));
    } else if (seenKey && m_rows.at(lastKey).keyPressed) {
        // If the last key is still held down at the end, a delay closing the list is dropped.
        if (lastIsDelay) {
            giveBack(m_rows.size() - 1);
            m_rows.removeLast();
        }
    } else if (!lastIsDelay) {
        // A list ending in a release gets a closing delay: A down, delay 50, A up gains a delay of
        // 20. A delay already there is kept.
        m_rows.append(filledDelay(kInsertedDelay));
    }
}

// --- Device encoding ----------------------------------------------------------------------------

QVariantList MacroModel::getMacroList() const
{
    // Each map carries just the fields its type uses; a press has Action 1, a release 0.
    QVariantList list;
    for (const MacroEvent &e : m_rows) {
        QVariantMap m;
        switch (e.type) {
        case MacroEvent::Key:
        case MacroEvent::Button:
            m = {{QStringLiteral("Type"), e.type},
                 {QStringLiteral("KeyCode"), e.keyCode},
                 {QStringLiteral("Action"), e.keyPressed ? 1 : 0}};
            break;
        case MacroEvent::Delay:
            m = {{QStringLiteral("Type"), e.type}, {QStringLiteral("Delay"), e.delay}};
            break;
        case MacroEvent::Move:
            m = {{QStringLiteral("Type"), e.type},
                 {QStringLiteral("X"), e.coordinateX},
                 {QStringLiteral("Y"), e.coordinateY}};
            break;
        case MacroEvent::HorizontalWheel:
        case MacroEvent::VerticalWheel:
            m = {{QStringLiteral("Type"), e.type}, {QStringLiteral("KeyCode"), e.keyCode}};
            break;
        default:
            qCDebug(lcMacro) << "MacroModel::getMacroList(): Invalid type.";
            break;
        }
        // An unknown type still adds an empty map, so list positions match the rows.
        list.append(m);
    }
    return list;
}
