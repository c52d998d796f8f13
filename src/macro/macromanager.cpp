/*
 * Runs the macro list, the editor and the file exchange of one open keyboard or mouse. The editor
 * and the export read macros by signal and answer: getMacroAtIndex and exportMacro emit a request,
 * onMacroAtIndex and onGetMacros take the result. Writes call the device directly, and only after
 * it accepts does the code update the list or the stored profile. Creating and deleting share one
 * pause and run in two halves, the second looking up the device and the slot or row afresh.
 * Callers pass list rows; the device is addressed by macro id.
 */
#include "macro/macromanager.h"

#include "config/configmanager.h"
#include "core/budget.h"
#include "core/pause.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "device/configconverters.h"
#include "macro/macroexport.h"
#include "macro/macrofile.h"
#include "macro/macroinfomodel.h"
#include "macro/macrokeys.h"
#include "macro/macrolog.h"
#include "macro/macrorecorder.h"
#include "platform/os/atomicfile.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cerrno>

namespace
{
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A missing entry, or one that is no number, reads as 0. Callers lean on this: an answer without
// "code" counts as failed, just like one whose code is 0.
int intOf(const QVariantMap &map, const char *name)
{
    return map.value(key(name)).toInt();
}

} // namespace

MacroManager::MacroManager(BaseDevice *device, PromptManager *promptManager, ConfigConverters *converters,
                           Clock &clock, QObject *parent)
    : QObject(parent), m_device(device), m_prompt(promptManager), m_converters(converters),
      m_slotPause(new Pause(clock, this))
{
    // Both models are made without a parent, so the destructor has to delete them. They come
    // before the recorder, which is handed the editor model.
    m_macroInfoModel = new MacroInfoModel();
    m_macroModel = new MacroModel(device, promptManager);
    m_keyCodeTable =
        KeyBoardDataHandler::getKeyCodeList({{QStringLiteral("country"), QStringLiteral("standard")}});
    m_recorder = new MacroRecorder(m_macroModel, promptManager, m_keyCodeTable, clock, this);
}

MacroManager::~MacroManager()
{
    // Recording stops before the editor it writes to goes.
    delete m_recorder;
    // QPointer turns null when its object is destroyed elsewhere, so a model that is already gone
    // is not deleted twice.
    delete m_macroInfoModel.data();
    delete m_macroModel.data();
}

void MacroManager::setInputHook(std::shared_ptr<GlobalInputHook> hook)
{
    m_recorder->setInputHook(std::move(hook));
}

MacroInfoModel *MacroManager::macroInfoModel() const
{
    return m_macroInfoModel.data();
}

void MacroManager::setCurrentIndex(int index)
{
    if (setIfChanged(m_currentIndex, index))
        emit currentIndexChanged();
}

void MacroManager::setRecordEnabled(bool enabled)
{
    if (setIfChanged(m_recordEnabled, enabled))
        emit recordEnabledChanged();
}

void MacroManager::setReadyToExport(bool ready)
{
    if (setIfChanged(m_readyToExport, ready))
        emit readyToExportChanged();
}

void MacroManager::toast(const QString &state, const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(state, text, 3000);
}

// Gives null both for a device object that was destroyed and for one that still exists but has
// been released. Methods ask here at each use instead of keeping the pointer, because the device
// can leave during a pause.
BaseDevice *MacroManager::device() const
{
    return m_device && !m_device->isReleased() ? m_device.data() : nullptr;
}

KeyCodeInfo MacroManager::findKeyCodeInfo(int code, int type, int mCode) const
{
    return KeyBoardDataHandler::findKeyCodeInfo(m_keyCodeTable, code, type, mCode);
}

// Without a current configuration the record is dropped silently: the device already has the
// change by then, and the callers carry on.
void MacroManager::storeMacro(const QVariantMap &record) const
{
    if (ConfigManager *config = currentConverter(m_converters))
        config->saveConfigValue(QStringLiteral("macro"), record);
}

// --- The macro list -----------------------------------------------------------------------------

void MacroManager::setMacroInfoList(const QVariantList &list)
{
    QVector<MacroInfo> rows;
    for (const QVariant &element : list) {
        const QVariantMap entry = element.toMap();
        rows.append({intOf(entry, "ID"), entry.value(key("Name")).toString(), false});
    }
    // The new rows replace the old list with all export check marks off, and recording is offered
    // only if there is a macro to record into.
    if (m_macroInfoModel)
        m_macroInfoModel->resetMacroInfos(rows);
    setRecordEnabled(!rows.isEmpty());
}

void MacroManager::getMacroAtIndex(int index)
{
    // Checked before recording is turned off: no request goes out for a bad row, so no answer
    // would come to turn it on again.
    if (!m_macroInfoModel || !m_macroInfoModel->isValidRow(index))
        return;
    // Recording waits until the macro has arrived.
    setRecordEnabled(false);
    emit emitGetMacroAtIndex(m_macroInfoModel->macroInfoAt(index).id);
}

// Takes the answer to getMacroAtIndex and loads it into the editor. Each value is set and then
// committed, so that what was just loaded counts as the saved state; saveMacroAtIndex later
// compares against it to tell whether the playback settings changed.
void MacroManager::onMacroAtIndex(QVariantMap retMap)
{
    setRecordEnabled(true);
    if (!m_macroModel)
        return;
    int cycles = MacroExport::cycleNumberOf(retMap);
    // The editor is given at least one cycle: a record with 0 cycles is loaded as 1.
    if (cycles == 0)
        cycles = 1;
    m_macroModel->playback()->setMacroPlaybackMode(intOf(retMap, "PlayType"));
    m_macroModel->playback()->commitPlaybackMode();
    m_macroModel->playback()->setIgnored(retMap.value(key("IgnoreDelay")).toBool());
    m_macroModel->playback()->commitIgnored();
    m_macroModel->playback()->setTimesOfCycle(cycles);
    m_macroModel->playback()->commitTimesOfCycle();
    m_macroModel->resetMacroList(decodeMacroList(retMap.value(key("InfoList")).toList()));
    m_macroModel->commitMacroList();
}

// Turns each entry into exactly one row, in the same order. An entry of an unknown type is kept
// too, with its type and otherwise default fields, so the rows still line up with the device's
// list.
QVector<MacroEvent> MacroManager::decodeMacroList(const QVariantList &infoList) const
{
    QVector<MacroEvent> rows;
    for (const QVariant &element : infoList) {
        const QVariantMap m = element.toMap();
        MacroEvent e;
        e.type = intOf(m, "Type");
        switch (e.type) {
        case MacroEvent::Key:
            e.keyCode = intOf(m, "KeyCode");
            // Keyboard keys are looked up as table type 1 and mouse buttons as type 4, so equal
            // codes of the two kinds do not mix. keyName then overrides the table's alias for the
            // keypad digits.
            e.name = MacroKeys::keyName(e.keyCode, findKeyCodeInfo(e.keyCode, 1, 0).alias);
            e.keyPressed = intOf(m, "Action") == 1;
            break;
        case MacroEvent::Button:
            e.keyCode = intOf(m, "KeyCode");
            e.name = findKeyCodeInfo(e.keyCode, 4, 0).alias;
            e.keyPressed = intOf(m, "Action") == 1;
            break;
        case MacroEvent::Delay:
            e.delay = intOf(m, "Delay");
            break;
        case MacroEvent::Move:
            e.coordinateX = intOf(m, "X");
            e.coordinateY = intOf(m, "Y");
            break;
        case MacroEvent::VerticalWheel:
            e.keyCode = intOf(m, "KeyCode");
            // The sign of the code gives the direction: -1 reads "backwheel", 1 reads
            // "forwardwheel", and 0 leaves the row without a name.
            e.name = e.keyCode < 0   ? QStringLiteral("backwheel")
                     : e.keyCode > 0 ? QStringLiteral("forwardwheel")
                                     : QString();
            break;
        case MacroEvent::HorizontalWheel:
            e.keyCode = intOf(m, "KeyCode");
            e.name = e.keyCode < 0   ? QStringLiteral("leftwheel")
                     : e.keyCode > 0 ? QStringLiteral("rightwheel")
                                     : QString();
            break;
        default:
            break;
        }
        rows.append(e);
    }
    return rows;
}

// First half of adding a macro: it checks that a slot can be had and starts the pause. True means
// only that the write is scheduled; writeNewMacro can still fail, which it reports by a toast and
// by not emitting macroCreated.
bool MacroManager::createMacro()
{
    BaseDevice *d = device();
    if (!d || !m_macroInfoModel)
        return false;
    // Creating and deleting use the same pause object, so a second click or a delete in between
    // cannot replace the change that is waiting.
    if (m_slotPause->isActive()) {
        qCInfo(lcMacro) << "MacroManager::createMacro() another macro slot change is under way";
        return false;
    }
    const QVariantMap parameters = d->getDeviceParameter();
    if (intOf(parameters, "code") == 0) {
        qCInfo(lcMacro) << "MacroManager::createMacro() device parameters not read:"
                        << parameters.value(key("msg")).toString();
        return false;
    }
    const int maxCount = parameters.value(key("DataMap")).toMap().value(key("MaxMacroNum")).toInt();
    // This early look lets the caller hear of a full device at once. With ids 0, 1 and 3 taken and
    // a maximum of 8 the free id is 2; -1 means that all are taken.
    if (m_macroInfoModel->firstFreeId(maxCount) < 0) {
        toast(QStringLiteral("warn"), tr("Number of macros reached the limit"));
        return false;
    }
    // Only the maximum is captured, not the id found above, since that slot may be taken by the
    // time the pause ends.
    m_slotPause->start(kSlotPauseMs, [this, maxCount] { writeNewMacro(maxCount); });
    return true;
}

// Second half of createMacro, run when the pause ends. Its caller has long returned, so each
// failure is shown as a toast instead of a return value.
void MacroManager::writeNewMacro(int maxCount)
{
    BaseDevice *d = device();
    if (!d || !m_macroInfoModel) {
        qCInfo(lcMacro) << "MacroManager::createMacro() the device left before the macro was written";
        toast(QStringLiteral("normal"), tr("Failed to add macro"));
        return;
    }
    // The list may have been read again during the pause: the slot is taken as it stands now.
    const int id = m_macroInfoModel->firstFreeId(maxCount);
    if (id < 0) {
        toast(QStringLiteral("warn"), tr("Number of macros reached the limit"));
        return;
    }
    const QString name = m_macroInfoModel->nextDefaultName();
    // A new macro starts with no events, one cycle and its delays kept, the same values
    // resetRecordedContentPanel puts into the editor, so both show the same blank macro.
    const QVariantMap record{{key("ID"), id},         {key("PlayType"), 1},
                             {key("CycleNumber"), 1}, {key("IgnoreDelay"), false},
                             {key("Name"), name},     {key("InfoList"), QVariantList()}};
    // The device is asked first: if it refuses, neither the list nor the stored profile has gained
    // a macro that does not exist.
    if (!d->setMacro(record)) {
        qCInfo(lcMacro) << "MacroManager::createMacro() the device refused macro" << id;
        toast(QStringLiteral("normal"), tr("Failed to add macro"));
        return;
    }
    m_macroInfoModel->appendMacroInfo(id, name);
    resetRecordedContentPanel();
    storeMacro(record);
    // The count is taken after the append, so with three macros before, the signal carries row 3,
    // the new last one.
    emit macroCreated(m_macroInfoModel->rowCount() - 1);
}

void MacroManager::resetRecordedContentPanel()
{
    if (m_macroModel) {
        m_macroModel->playback()->setMacroPlaybackMode(1);
        m_macroModel->playback()->setTimesOfCycle(1);
        m_macroModel->playback()->setIgnored(false);
        m_macroModel->resetMacroList({});
    }
    setRecordEnabled(m_macroInfoModel && m_macroInfoModel->rowCount() > 0);
}

// Sends the edited events and playback settings to the slot of the given row. False means that the
// device did not take them; the saved state of the editor's playback settings and the stored
// profile are then left as they were.
bool MacroManager::saveMacroAtIndex(int index)
{
    BaseDevice *d = device();
    if (!d || !m_macroModel || !m_macroInfoModel || !m_macroInfoModel->isValidRow(index))
        return false;
    const MacroInfo row = m_macroInfoModel->macroInfoAt(index);
    QVariantMap record{{key("ID"), row.id},
                       {key("PlayType"), m_macroModel->playback()->macroPlaybackMode()},
                       {key("CycleNumber"), m_macroModel->playback()->timesOfCycle()},
                       {key("IgnoreDelay"), m_macroModel->playback()->ignored()},
                       {key("Name"), row.name}};
    // The editor may refuse its own list. That must be known before the events are read for the
    // record, and before the device is written.
    if (!m_macroModel->saveMacroList())
        return false;
    record.insert(key("InfoList"), m_macroModel->getMacroList());
    if (!d->setMacro(record)) {
        qCInfo(lcMacro) << "MacroManager::saveMacroAtIndex() the device refused macro" << row.id;
        return false;
    }
    // Keys bound to the macro carry its playback settings: they are written again.
    if (m_macroModel->playback()->macroPlaybackMode() != m_macroModel->playback()->savedPlaybackMode() ||
        m_macroModel->playback()->timesOfCycle() != m_macroModel->playback()->savedTimesOfCycle())
        emit macroChanged(index, row.id);
    // Committing has to come after the comparison above: done earlier, the saved and the current
    // values would be equal and macroChanged would never be emitted.
    m_macroModel->playback()->commitPlaybackMode();
    m_macroModel->playback()->commitTimesOfCycle();
    m_macroModel->playback()->commitIgnored();
    m_macroModel->commitMacroList();
    storeMacro(record);
    return true;
}

void MacroManager::setMacroName(int index, const QString &name)
{
    // Trimming serves this test only: " a " passes and goes to the device with its blanks, while a
    // name of blanks alone is refused.
    if (name.trimmed().isEmpty()) {
        toast(QStringLiteral("error"), tr("Macro name cannot be empty (including spaces, carriage returns, "
                                          "line breaks, or other whitespace characters)"));
        return;
    }
    BaseDevice *d = device();
    // The device renames a slot: it takes the macro's id, not the row the list shows it in.
    const bool valid = m_macroInfoModel && m_macroInfoModel->isValidRow(index);
    // The order of the tests matters: the row is read for its id only once it is known to be
    // valid.
    if (!d || !valid || !d->setMacroName(m_macroInfoModel->macroInfoAt(index).id, name)) {
        qCInfo(lcMacro) << "MacroManager::setMacroName() rename refused for row" << index;
        toast(QStringLiteral("error"), tr("Failed to modify macro name"));
        return;
    }
    m_macroInfoModel->setMacroName(index, name);
    emit macroNameChanged(m_macroInfoModel->macroInfoAt(index).id, name);
}

// An empty list can mean that no key plays the macro, that the row is invalid, or that no bindings
// were set.
QStringList MacroManager::macroUsers(int index) const
{
    if (!m_bindings.usersOf || !m_macroInfoModel || !m_macroInfoModel->isValidRow(index))
        return {};
    return m_bindings.usersOf(m_macroInfoModel->macroInfoAt(index).id);
}

// First half of deleting: the bindings are released at once, the slot is freed after the pause by
// removeMacro. The pause is tested before the release, so a delete that cannot start takes no
// key's macro away.
void MacroManager::deleteMacroInfoAtIndex(int index)
{
    BaseDevice *d = device();
    if (!d || !m_macroInfoModel || !m_macroInfoModel->isValidRow(index) || m_slotPause->isActive()) {
        qCInfo(lcMacro) << "MacroManager::deleteMacroInfoAtIndex() row" << index << "not deleted"
                        << (m_slotPause->isActive() ? "while another slot change is under way" : "");
        toast(QStringLiteral("error"), tr("Failed to delete selected macro"));
        return;
    }
    const int id = m_macroInfoModel->macroInfoAt(index).id;
    // A key still bound to the slot would play whatever macro takes it next.
    if (m_bindings.release && !m_bindings.release(id)) {
        qCInfo(lcMacro) << "MacroManager::deleteMacroInfoAtIndex() a key kept macro" << id << ": not deleted";
        toast(QStringLiteral("error"), tr("Failed to delete selected macro"));
        return;
    }
    // The id is captured, not the row: should the list be read again during the pause, the same
    // row could hold another macro.
    m_slotPause->start(kSlotPauseMs, [this, id] { removeMacro(id); });
}

// Second half of deleting. If the device is gone or keeps the macro, the list stays as it is; the
// keys released before are not bound again here.
void MacroManager::removeMacro(int id)
{
    BaseDevice *d = device();
    if (!d || !d->deleteMacro(id)) {
        qCInfo(lcMacro) << "MacroManager::deleteMacroInfoAtIndex() the device kept macro" << id;
        toast(QStringLiteral("error"), tr("Failed to delete selected macro"));
        return;
    }
    // The row is searched again by id. If a newly read list no longer holds the macro there is
    // nothing to remove, and macroRemoved carries -1.
    const int row = m_macroInfoModel ? m_macroInfoModel->rowOfId(id) : -1;
    if (row >= 0)
        m_macroInfoModel->removeMacroInfoAt(row);
    setRecordEnabled(m_macroInfoModel && m_macroInfoModel->rowCount() > 0);
    // Dropped from the stored profile too, or the next write of the profile would bring it back.
    storeMacro({{key("ID"), id}, {key("delete"), true}});
    emit macroRemoved(row);
}

// Describes the macro for binding as the device holds it now, so unsaved edits do not count. An
// empty map means that it cannot be bound: no device, a bad row, or a macro without events.
QVariantMap MacroManager::getMacroRemapInfo(int index)
{
    BaseDevice *d = device();
    if (!d || !m_macroInfoModel || !m_macroInfoModel->isValidRow(index))
        return {};
    const int id = m_macroInfoModel->macroInfoAt(index).id;
    const QVariantMap macro = d->getMacro(id);
    if (macro.value(key("InfoList")).toList().isEmpty()) {
        toast(QStringLiteral("error"), tr("Remapping a blank macro is not supported"));
        return {};
    }
    return {{key("SKeyType"), macro.value(key("PlayType")).toInt()},
            {key("MacroID"), id},
            {key("CycleNumber"), MacroExport::cycleNumberOf(macro)}};
}

// Same fields as getMacroRemapInfo, but with the playback settings from the editor, saved or not,
// and without asking the device. A bad row gives MacroID -1; without an editor, mode 1 and one
// cycle are used.
QVariantMap MacroManager::getEditedMacroRemapInfo(int index) const
{
    const int id = m_macroInfoModel && m_macroInfoModel->isValidRow(index)
                       ? m_macroInfoModel->macroInfoAt(index).id
                       : -1;
    return {{key("SKeyType"), m_macroModel ? m_macroModel->playback()->macroPlaybackMode() : 1},
            {key("MacroID"), id},
            {key("CycleNumber"), m_macroModel ? m_macroModel->playback()->timesOfCycle() : 1}};
}

// --- Export and import --------------------------------------------------------------------------

QString MacroManager::Platform::askDirectory(const QString &title) const
{
    // A supplied function replaces the system dialog and gets the same home folder to start in.
    // Either way, exportMacro takes an empty answer as cancelled.
    if (existingDirectory)
        return existingDirectory(title, QDir::homePath());
    return QFileDialog::getExistingDirectory(nullptr, title, QDir::homePath(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString MacroManager::Platform::askOpenFile(const QString &title, const QString &filter) const
{
    if (openFileName)
        return openFileName(title, QDir::homePath(), filter);
    return QFileDialog::getOpenFileName(nullptr, title, QDir::homePath(), filter);
}

// Asks for a folder, notes the checked macros and requests their contents; the files are written
// in onGetMacros when the answer arrives.
void MacroManager::exportMacro()
{
    if (!m_macroInfoModel)
        return;
    const QString folder = m_platform.askDirectory(tr("Select export path"));
    if (folder.isEmpty()) {
        m_macroInfoModel->deselect();
        return;
    }
    m_export.folder = folder;
    m_export.names.clear();
    QVariantList ids;
    for (const MacroInfo &row : m_macroInfoModel->macroInfos()) {
        if (!row.selected)
            continue;
        // Ids and names are filled side by side, because the answer is matched to the names by
        // position: the second id asked for gets the second name.
        ids.append(row.id);
        m_export.names.append(row.name);
    }
    // Raised before the request goes out: a directly connected receiver may answer within the
    // emit, and onGetMacros lowers the flag again.
    setReadyToExport(true);
    emit emitGetMacros(ids);
}

void MacroManager::onGetMacros(QVariantMap retMap)
{
    // A failed read writes no file and leaves the check marks on, so the same choice can be
    // exported again.
    if (intOf(retMap, "code") == 0) {
        setReadyToExport(false);
        return;
    }
    const QVariantList macros = retMap.value(key("DataList")).toList();
    // value(k) gives an empty name instead of running past the end if the answer holds more macros
    // than were asked for.
    for (int k = 0; k < macros.size(); ++k)
        writeExportFile(macros.at(k).toMap(), m_export.names.value(k));
    if (m_macroInfoModel)
        m_macroInfoModel->deselect();
    setReadyToExport(false);
    toast(QStringLiteral("normal"), tr("Succeed to export macros"));
}

void MacroManager::writeExportFile(const QVariantMap &deviceMacro, const QString &name)
{
    const QString path = MacroExport::filePath(m_export.folder, name);
    AtomicFile::Error error;
    // A name taken since the path was chosen is left alone.
    const bool written = !path.isEmpty() && !QFileInfo::exists(path) &&
                         AtomicFile::write(path, MacroExport::fileText(deviceMacro, name), &error);
    if (written)
        return;
    qCInfo(lcMacro).noquote() << "MacroManager: macro" << name << "not exported to" << m_export.folder
                              << error.text;
    toast(QStringLiteral("error"), tr("Failed to export macro \"") + name + tr("\""));
}

// Reads, parses and measures the file before the device is touched, so a bad file changes nothing.
// Once the device accepts, the profile, the list and the editor follow.
void MacroManager::importMacro(int index)
{
    const QString path = m_platform.askOpenFile(tr("Select import JSON file"), tr("JSON file (*.json)"));
    if (path.isEmpty())
        return;
    QByteArray data;
    AtomicFile::Error readError;
    const Budget::Limits &limits = Budget::of(Budget::Input::MacroFile);
    // The read is given the byte limit, so an oversized file fails here with EFBIG and gets the
    // budget's own message; other failures get the general one.
    if (!AtomicFile::read(path, &data, &readError, limits.bytes)) {
        // A file past its budget is not read at all.
        const Budget::Check check = Budget::checkBytes(limits, -1);
        qCInfo(lcMacro).noquote() << "MacroManager::importMacro()" << path
                                  << (readError.code == EFBIG ? check.logText() : readError.text);
        toast(QStringLiteral("error"),
              readError.code == EFBIG ? check.userText() : tr("Failed to read selected JSON file"));
        return;
    }
    QString errorText;
    QVariantMap record = MacroFile::read(data, &errorText);
    if (record.isEmpty()) {
        qCInfo(lcMacro).noquote() << "MacroManager::importMacro()" << path << "refused:" << errorText;
        toast(QStringLiteral("error"), errorText);
        return;
    }
    // A macro the device's buffer cannot hold is refused here, as the editor would refuse it.
    QVector<MacroEvent> events;
    // Only the type of each event is filled in, as these rows serve to work out the length and are
    // then dropped.
    for (const QVariant &e : record.value(key("InfoList")).toList()) {
        MacroEvent event;
        event.type = intOf(e.toMap(), "Type");
        events.append(event);
    }
    // Without an editor the limit is 0, so a macro of any greater length is refused.
    const int limit = m_macroModel ? m_macroModel->bufferLimit() : 0;
    if (MacroModel::lengthOf(events) > limit) {
        qCInfo(lcMacro) << "MacroManager::importMacro() macro too long:" << MacroModel::lengthOf(events)
                        << ">" << limit;
        // The message is looked up under MacroModel, because tr would search this class's own
        // translations.
        toast(QStringLiteral("error"),
              QCoreApplication::translate("MacroModel",
                                          "Recording reaches the maximum length, please delete elements"));
        return;
    }
    const bool valid = m_macroInfoModel && m_macroInfoModel->isValidRow(index);
    const int id = valid ? m_macroInfoModel->macroInfoAt(index).id : -1;
    // insert replaces an ID already in the record, so with a valid row the macro goes into that
    // row's slot, whatever the file said.
    record.insert(key("ID"), id);
    BaseDevice *d = device();
    if (!d || !d->setMacro(record)) {
        qCInfo(lcMacro) << "MacroManager::importMacro() the device refused macro" << id;
        toast(QStringLiteral("error"), tr("Failed to import macro"));
        return;
    }
    storeMacro(record);
    toast(QStringLiteral("normal"), tr("Succeed to import macro"));
    const QString name = record.value(key("Name")).toString();
    // The imported name replaces the old one in the list, just as the imported record replaced the
    // old macro on the device.
    if (valid)
        m_macroInfoModel->setData(m_macroInfoModel->index(index, 0), name, MacroInfoModel::NameRole);
    // The editor shows what was imported, whichever page asked for it.
    getMacroAtIndex(index);
    emit macroNameChanged(id, name);
}
