import QtQuick 2.15
import QtTest 1.2
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "qrc:/Theme"
import "qrc:/Controls"
import "qrc:/KeyBoard/Remap"
import "qrc:/KeyBoard/Remap/Macro"
import "qrc:/Mouse"
import "qrc:/Component"
import "../../qml/support/fakes"
import "../../qml/follow"

// The macro panels over a recording macro manager: the cycle field, names cut to 16 bytes, delays
// edited in place, when Import may be used, the grid while recording, and what the keyboard page
// does after a deletion.
Item {
    id: scene
    width: 1440
    height: 800

    property real scaleFactor: 1
    property QtObject kb_macro_manager: fakeManager
    property QtObject kb_remap_manager: null
    property QtObject ms_macro_manager: null
    property QtObject ms_remap_manager: null
    property QtObject device_manager_HL: FakeDeviceManager {}
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject configure_Manager: FakeConfigureManager {}

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    ListModel {
        id: infoModel
        function setItemSelected(row, selected) { setProperty(row, "selected", selected) }
        function deselect() { for (var i = 0; i < count; ++i) setProperty(i, "selected", false) }
        function rowCount() { return count }
    }

    // The editor; its playback part is this one object, so the tests keep one list of calls.
    ListModel {
        id: editor
        readonly property QtObject playback: editor
        readonly property QtObject limits: QtObject { property int maxDelay: 30000 }
        property bool unsaved: false
        property bool ignored: false
        property int timesOfCycle: 1
        property int macroPlaybackMode: 1
        property var calls: []
        function record(name, args) { calls = calls.concat([name + JSON.stringify(Array.prototype.slice.call(args))]) }
        function setTimesOfCycle(value) { record("setTimesOfCycle", arguments); timesOfCycle = value }
        function setMacroPlaybackMode(mode) { macroPlaybackMode = mode }
        function setIgnored(on) { ignored = on }
        function filterThenUpdateView() { record("filterThenUpdateView", arguments) }
        function pressedAtIndex(row) { return get(row).keyPressed }
        function append(type, name, code, pressed, delay, x, y) { record("append", arguments); return true }
        function insertAtIndex() { record("insertAtIndex", arguments); return true }
        function deleteAtIndex() { record("deleteAtIndex", arguments) }
        function clearAll() {}
        function undo() {}
        function modifyAtIndex(type, name, code, pressed, delay, x, y, row) {
            record("modifyAtIndex", arguments)
            setProperty(row, "delay", delay)
        }
    }

    // The manager; its recorder part is this one object, so the tests keep one list of calls.
    QtObject {
        id: fakeManager
        readonly property QtObject recorder: fakeManager
        property QtObject macroModel: editor
        property QtObject macroInfoModel: infoModel
        property bool isRecording: false
        property bool recordEnabled: true
        property int currentIndex: 0
        property var calls: []
        // The keys or buttons that play each macro, by row.
        property var users: []
        // The manager adds and removes at once; the real one does after the device's pause.
        signal macroCreated(int index)
        signal macroRemoved(int index)
        function record(name, args) { calls = calls.concat([name + JSON.stringify(Array.prototype.slice.call(args))]) }
        function keyListenner(on) { record("keyListenner", arguments); isRecording = on }
        function appendDelay() { record("appendDelay", arguments) }
        function recordSingelKeyEvent() { record("recordSingelKeyEvent", arguments) }
        function getMacroAtIndex() { record("getMacroAtIndex", arguments) }
        function createMacro() {
            record("createMacro", arguments)
            infoModel.append({ "name": "Macro" + (infoModel.count + 1), "selected": false })
            macroCreated(infoModel.count - 1)
            return true
        }
        function macroUsers(row) { return users[row] || [] }
        function resetRecordedContentPanel() { record("resetRecordedContentPanel", arguments) }
        function saveMacroAtIndex() { record("saveMacroAtIndex", arguments); editor.unsaved = false; return true }
        function setMacroName() { record("setMacroName", arguments) }
        function deleteMacroInfoAtIndex(row) {
            record("deleteMacroInfoAtIndex", arguments)
            infoModel.remove(row)
            macroRemoved(row)
        }
        function exportMacro() { record("exportMacro", arguments) }
        function importMacro() { record("importMacro", arguments) }
    }

    Component {
        id: spinComponent
        CustomSpinBox { width: 112; height: 28 }
    }
    Component {
        id: listComponent
        MacroDefinitionPanel { width: 333; height: 270; manager: fakeManager; mouseDevice: true }
    }
    Component {
        id: keyboardListComponent
        MacroDefinitionPanel { width: 333; height: 270; manager: fakeManager }
    }
    // The remap managers the rows bind macros through.
    Recorder {
        id: fakeMouseRemap
        function onMacroControlClicked(row) { record("onMacroControlClicked", arguments) }
    }
    Recorder {
        id: fakeKeyboardRemap
        readonly property QtObject bindings: fakeKeyboardRemap
        function onMacroControlClicked(row) { record("onMacroControlClicked", arguments) }
    }
    Component {
        id: contentComponent
        RecordedContentPanel { width: 600; height: 300; manager: fakeManager }
    }
    Component {
        id: msContentComponent
        RecordedContentPanel { width: 600; height: 300; manager: fakeManager; mouseDevice: true }
    }
    Component {
        id: pageComponent
        Loader {
            width: 1392
            height: 716
            source: "qrc:/KeyBoard/KBRemapPage.qml"
        }
    }
    // The mouse remap page on its "Macro" tab.
    Component {
        id: msRemapComponent
        FollowMsRemap {
            submoduleNames: ["Common", "Combination", "Macro"]
            submoduleName: "Macro"
        }
    }
    Component {
        id: msPageComponent
        MsRemapPage { width: 1392; height: 716; pageIndex: 21 }
    }
    Component {
        id: popupComponent
        MacroSettingPopup { manager: fakeManager }
    }
    Component {
        id: msBarComponent
        MsMacroSettingPanel { width: 940; height: 300; manager: fakeManager }
    }

    TestCase {
        name: "MacroPanels"
        when: windowShown

        function init() {
            qmlWarnings.take()
            fakeManager.calls = []
            fakeManager.users = []
            fakeManager.isRecording = false
            editor.calls = []
            editor.unsaved = false
            editor.clear()
            infoModel.clear()
            for (var i = 0; i < 3; ++i)
                infoModel.append({ "name": "Macro" + (i + 1), "selected": false })
        }

        function cleanup() {
            ms_macro_manager = null
            ms_remap_manager = null
            kb_remap_manager = null
            fakeMouseRemap.calls = []
            fakeKeyboardRemap.calls = []
            scaleFactor = 1
            compare(qmlWarnings.take(), [])
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_spinBox() {
            var spin = createTemporaryObject(spinComponent, scene)
            var field = findChild(spin, "spinField")
            field.forceActiveFocus()
            field.selectAll()
            typeText("70000")
            compare(spin.value, 65533)
            compare(field.text, "65533")
            typeText("9")
            compare(field.text, "65533")
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(field.text, "65533")
            compare(spin.value, 65533)
            mouseClick(findChild(spin, "spinPlus"))
            compare(spin.value, 65533)
            mouseClick(findChild(spin, "spinMinus"))
            compare(spin.value, 65532)
        }

        function test_nameLength_data() {
            return [
                { tag: "17 ASCII characters keep 16", typed: "abcdefghijklmnopq", kept: "abcdefghijklmnop" },
                { tag: "6 CJK characters keep 5", typed: "宏宏宏宏宏宏", kept: "宏宏宏宏宏" },
                { tag: "mixed stops before the unit that passes", typed: "abcdefghijklmno宏", kept: "abcdefghijklmno" },
            ]
        }
        function test_nameLength(data) {
            var list = createTemporaryObject(listComponent, scene)
            waitForRendering(list)
            var row = findChild(list, "macroRow_1")
            var input = findChild(row, "macroNameInput")
            mouseDoubleClickSequence(row)
            verify(input.visible)
            input.text = data.typed
            input.textEdited()
            compare(input.text, data.kept)
            input.editingFinished()
            compare(fakeManager.calls[fakeManager.calls.length - 1], 'setMacroName[1,' + JSON.stringify(data.kept) + ']')
        }

        function test_delayEdit() {
            editor.insert(editor.count, { "type": 2, "name": "", "keyCode": -1, "keyPressed": false, "delay": 1500,
                            "coordinateX": -1, "coordinateY": -1, "changed": false })
            var panel = createTemporaryObject(contentComponent, scene)
            waitForRendering(panel)
            var cell = findChild(panel, "eventCell_0")
            compare(findChild(cell, "delayValue").text, "1.5")
            compare(findChild(cell, "delayUnit").text, "sec")
            mouseDoubleClick(cell)
            var input = findChild(cell, "delayInput")
            verify(input.activeFocus)
            input.selectAll()
            typeText("2")
            keyClick(Qt.Key_Return)
            compare(editor.calls, ['modifyAtIndex[2,"",0,false,2,0,0,0]'])
            compare(findChild(cell, "delayUnit").text, "ms")
            mouseDoubleClick(cell)
            input.selectAll()
            typeText("40000")
            keyClick(Qt.Key_Return)
            compare(editor.calls[1], 'modifyAtIndex[2,"",0,false,30000,0,0,0]')
            compare(findChild(cell, "delayValue").text, "30")
            compare(findChild(cell, "delayUnit").text, "sec")
        }

        // Mouse buttons and wheel steps show their pictures with the press or release mark; keys
        // keep their names, and the keyboard has no wheel.
        function test_eventPictures_data() {
            var chars = "qrc:/Image/Function/Remap/Characters/"
            return [
                { tag: "left press", mouse: false, type: 1, name: "Left", code: 240, pressed: true,
                  picture: chars + "mouse_button_left_day.svg" },
                { tag: "right release", mouse: false, type: 1, name: "Right", code: 241, pressed: false,
                  picture: chars + "mouse_button_right_day.svg" },
                { tag: "middle, current", mouse: false, type: 1, name: "Middle", code: 242, pressed: true, current: true,
                  picture: chars + "mouse_button_middle_checked.svg" },
                { tag: "back on the mouse", mouse: true, type: 1, name: "Back", code: 243, pressed: true,
                  picture: chars + "mouse_button_back_day.svg" },
                { tag: "forward, current and changed", mouse: true, type: 1, name: "Forward", code: 244, pressed: false,
                  current: true, changed: true, picture: chars + "mouse_button_forward_day.svg" },
                { tag: "wheel forward", mouse: true, type: 5, name: "forwardwheel", code: 1, pressed: true,
                  picture: chars + "wheel_up_day.svg" },
                { tag: "wheel back", mouse: true, type: 5, name: "backwheel", code: -1, pressed: true,
                  picture: chars + "wheel_down_day.svg" },
                { tag: "wheel left", mouse: true, type: 4, name: "leftwheel", code: -1, pressed: true,
                  picture: chars + "wheel_left_day.svg" },
                { tag: "wheel right, current", mouse: true, type: 4, name: "rightwheel", code: 1, pressed: true,
                  current: true, picture: chars + "wheel_right_checked.svg" },
                { tag: "a key keeps its name", mouse: true, type: 0, name: "A", code: 4, pressed: true, picture: "" },
                { tag: "no wheel on the keyboard", mouse: false, type: 5, name: "forwardwheel", code: 1, pressed: true,
                  picture: "", empty: true },
            ]
        }

        function test_eventPictures(data) {
            editor.insert(editor.count, { "type": data.type, "name": data.name, "keyCode": data.code,
                            "keyPressed": data.pressed, "delay": -1, "coordinateX": -1, "coordinateY": -1,
                            "changed": data.changed === true })
            var panel = createTemporaryObject(data.mouse ? msContentComponent : contentComponent, scene)
            waitForRendering(panel)
            var cell = findChild(panel, "eventCell_0")
            if (data.current)
                mouseClick(cell)
            compare(panel.currentCell, data.current ? 0 : -1)
            var picture = findChild(cell, "eventPicture")
            compare(picture.visible, data.picture !== "")
            if (data.picture !== "") {
                var image = findChild(cell, "eventImage")
                compare(String(image.source), data.picture)
                tryCompare(image, "status", Image.Ready)
                // The mark goes low for a press and high for a release.
                var mark = findChild(cell, data.pressed ? "pressMark" : "releaseMark")
                verify(mark.visible)
                verify(!findChild(cell, data.pressed ? "releaseMark" : "pressMark").visible)
                compare(mark.y > image.y, data.pressed)
                // Drawn pointing down for a press, up for a release.
                compare(mark.rotation, data.pressed ? 180 : 0)
            } else if (!data.empty) {
                var keyMark = findChild(cell, data.pressed ? "eventMarkLow" : "eventMarkHigh")
                verify(keyMark.visible && keyMark.width > 0)
                compare(keyMark.rotation, data.pressed ? 180 : 0)
            }
            // Text only where there is no picture, and nothing at all for a keyboard's wheel.
            var texts = []
            function collect(item) {
                for (var i = 0; i < item.children.length; ++i) {
                    var child = item.children[i]
                    if (child.text !== undefined && child.visible && child.text !== "" && child.parent.visible)
                        texts.push(child.text)
                    collect(child)
                }
            }
            collect(cell)
            // The marks are drawn arrows, not text: the font's are hairlines in a small window.
            if (data.picture !== "" || data.empty)
                compare(texts, [])
            else
                verify(texts.indexOf(data.name) >= 0, JSON.stringify(texts))
        }

        // The focus ring drawn around the item, inside the window.
        function ringShown(item) {
            var ring = findChild(item, "focusRing")
            if (!ring || !ring.visible || ring.width <= 0)
                return false
            var at = ring.mapToItem(null, 0, 0)
            return at.x >= 0 && at.y >= 0 && at.x + ring.width <= scene.width && at.y + ring.height <= scene.height
        }

        function focused(list, name) {
            var item = findChild(list, name)
            return item !== null && item.activeFocus
        }

        // The macro list from the keyboard: Tab reaches a row, Up and Down go along the list, Space
        // makes a row current, and each row's buttons are Tab stops named after their macro.
        function test_listByKeys_data() {
            return [
                { tag: "mouse", mouse: true, buttons: ["Delete Macro2", "Bind Macro2"],
                  choose: ["getMacroAtIndex[1]"], bound: ["onMacroControlClicked(1)"] },
                { tag: "keyboard", mouse: false, buttons: ["Edit Macro2", "Delete Macro2"],
                  choose: [], bound: ["onMacroControlClicked(1)"] },
            ]
        }

        function test_listByKeys(data) {
            if (data.mouse)
                ms_remap_manager = fakeMouseRemap
            else
                kb_remap_manager = fakeKeyboardRemap
            var remap = data.mouse ? fakeMouseRemap : fakeKeyboardRemap
            var list = createTemporaryObject(data.mouse ? listComponent : keyboardListComponent, scene)
            waitForRendering(list)
            compare(findChild(list, "macroList").Accessible.role, Accessible.List)
            var first = findChild(findChild(list, "macroRow_0"), "macroRowArea")
            var second = findChild(findChild(list, "macroRow_1"), "macroRowArea")
            compare(first.Accessible.role, Accessible.ListItem)
            compare(second.Accessible.name, "Macro2")
            first.forceActiveFocus(Qt.TabFocusReason)
            verify(ringShown(first))
            keyClick(Qt.Key_Down)
            verify(second.activeFocus)
            verify(ringShown(second))
            keyClick(Qt.Key_Up)
            verify(first.activeFocus)
            keyClick(Qt.Key_Down)
            fakeManager.calls = []
            keyClick(Qt.Key_Space)
            compare(list.currentRow, 1)
            compare(second.Accessible.selected, true)
            compare(fakeManager.calls, data.choose)
            // The row's buttons follow it in the Tab order, named after its macro.
            var names = []
            for (var i = 0; i < data.buttons.length; ++i) {
                keyClick(Qt.Key_Tab)
                var now = list.Window.window.activeFocusItem
                names.push(now.Accessible.name)
                compare(now.Accessible.role, Accessible.Button)
                verify(ringShown(now))
            }
            compare(names, data.buttons)
            // The last of them binds on the mouse, asks to delete on the keyboard.
            var deleted = []
            list.macroDeleted.connect(function (row) { deleted.push(row) })
            keyClick(Qt.Key_Space)
            compare(remap.calls, data.bound)
            compare(deleted, data.mouse ? [] : [1])
            // The next Tab goes on to the next row.
            keyClick(Qt.Key_Tab)
            verify(findChild(findChild(list, "macroRow_2"), "macroRowArea").activeFocus)
        }

        // On the mouse a row is renamed from the keyboard too: F2 opens its name, Return writes the
        // new one and gives the focus back to the row, Escape keeps the old one.
        function test_renameByKeys_data() {
            return [
                { tag: "Return writes", finish: Qt.Key_Return, calls: ['setMacroName[1,"Boss"]'] },
                { tag: "Escape keeps the name", finish: Qt.Key_Escape, calls: [] },
            ]
        }

        function test_renameByKeys(data) {
            var list = createTemporaryObject(listComponent, scene)
            waitForRendering(list)
            var row = findChild(list, "macroRow_1")
            var area = findChild(row, "macroRowArea")
            var input = findChild(row, "macroNameInput")
            area.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_F2)
            verify(input.visible && input.activeFocus)
            compare(input.Accessible.name, "Rename Macro2")
            fakeManager.calls = []
            typeText("Boss")
            keyClick(data.finish)
            compare(fakeManager.calls, data.calls)
            verify(!input.visible)
            verify(area.activeFocus)
            verify(findChild(row, "macroName").visible)
        }

        // In export mode each row's check box is a Tab stop named after its macro; Space checks it.
        function test_exportChecksByKeys() {
            var list = createTemporaryObject(listComponent, scene)
            waitForRendering(list)
            mouseClick(findChild(list, "macroExport"))
            verify(list.exportMode)
            var check = findChild(findChild(list, "macroRow_1"), "macroCheck")
            compare(check.Accessible.name, "Export Macro2")
            findChild(findChild(list, "macroRow_1"), "macroRowArea").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(check.activeFocus)
            keyClick(Qt.Key_Space)
            verify(check.checked)
            compare(infoModel.get(1).selected, true)
            compare(list.checkedCount, 1)
        }

        // The mouse editor's recorded events from the keyboard: Save, greyed once it has saved,
        // hands the focus on to the events, a named list whose current event a screen reader
        // hears with what it is and where it stands; the arrows move along them.
        function test_recordedContentByKeys() {
            var events = [["A", 0, 4, true, -1], ["", 2, -1, false, 1500], ["A", 0, 4, false, -1]]
            for (var i = 0; i < events.length; ++i)
                editor.insert(i, { "type": events[i][1], "name": events[i][0], "keyCode": events[i][2],
                                   "keyPressed": events[i][3], "delay": events[i][4], "coordinateX": -1,
                                   "coordinateY": -1, "changed": false })
            editor.unsaved = true
            fakeManager.currentIndex = 0
            var bar = createTemporaryObject(msBarComponent, scene)
            waitForRendering(bar)
            var content = findChild(bar, "msRecordedContentPanel")
            compare(content.Accessible.role, Accessible.List)
            compare(content.Accessible.name, "Recorded Content")
            var save = findChild(bar, "msSaveButton")
            save.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(fakeManager.calls, ["saveMacroAtIndex[0]"])
            verify(!save.enabled)
            var focus = findChild(bar, "eventFocus")
            verify(focus.activeFocus)
            compare(focus.Accessible.name, "A pressed, 1 of 3")
            verify(ringShown(focus))
            var first = findChild(content, "eventCell_0")
            var ring = findChild(focus, "focusRing").mapToItem(null, 0, 0)
            var cell = first.mapToItem(null, 0, 0)
            verify(Math.abs(ring.x + 2 - cell.x) <= 1 && Math.abs(ring.y + 2 - cell.y) <= 1, "the ring is on the first event")
            keyClick(Qt.Key_Right)
            compare(focus.Accessible.name, "Delay 1.5 sec, 2 of 3")
            keyClick(Qt.Key_Right)
            compare(focus.Accessible.name, "A released, 3 of 3")
        }

        // The keyboard's editor keeps the focus inside it when Save greys itself after saving.
        function test_popupSaveKeepsTheFocusInside() {
            editor.unsaved = true
            var popup = createTemporaryObject(popupComponent, scene)
            waitForRendering(popup)
            var save = findChild(popup, "saveButton")
            save.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(!save.enabled)
            var now = popup.Window.window.activeFocusItem
            var inside = false
            for (var p = now; p; p = p.parent)
                inside = inside || p === popup
            verify(inside && now !== popup, "the focus is on " + now)
            verify(now.activeFocusOnTab)
        }

        function test_importNeedsARowOutsideExport() {
            var list = createTemporaryObject(listComponent, scene)
            waitForRendering(list)
            var importButton = findChild(list, "macroImport")
            verify(!importButton.enabled)
            mouseClick(findChild(list, "macroRow_2"))
            verify(importButton.enabled)
            compare(fakeManager.currentIndex, 2)
            verify(fakeManager.calls.indexOf("getMacroAtIndex[2]") >= 0)
            mouseClick(findChild(list, "macroExport"))
            verify(list.exportMode)
            verify(!importButton.enabled)
            // Nothing checked: a second click exports nothing.
            mouseClick(findChild(list, "macroExport"))
            verify(fakeManager.calls.indexOf("exportMacro[]") < 0)
            mouseClick(findChild(list, "macroDeselect"))
            verify(importButton.enabled)
            mouseClick(importButton)
            compare(fakeManager.calls[fakeManager.calls.length - 1], "importMacro[2]")
        }

        function test_rightClickWhileRecording() {
            editor.insert(editor.count, { "type": 0, "name": "A", "keyCode": 4, "keyPressed": true, "delay": -1,
                            "coordinateX": -1, "coordinateY": -1, "changed": false })
            var panel = createTemporaryObject(contentComponent, scene)
            waitForRendering(panel)
            fakeManager.isRecording = true
            var cell = findChild(panel, "eventCell_0")
            mouseClick(cell, 10, 10, Qt.RightButton)
            verify(!findChild(panel, "eventMenu").opened)
            compare(panel.currentCell, -1)
            // The button itself is recorded, with the delay before it.
            compare(fakeManager.calls, ["appendDelay[]", "appendDelay[]"])
            compare(editor.calls, ['append[1,"Right",241,true,0,0,0]', 'append[1,"Right",241,false,0,0,0]'])
            mouseDoubleClick(cell)
            compare(panel.currentCell, -1)
            fakeManager.isRecording = false
            mouseClick(cell, 10, 10, Qt.RightButton)
            var menu = findChild(panel, "eventMenu")
            verify(menu.opened)
            compare(panel.currentCell, 0)
            // A named menu to a screen reader, not an unnamed dialog.
            compare(menu.contentItem.parent.Accessible.role, Accessible.PopupMenu)
            compare(menu.contentItem.parent.Accessible.name, "Event menu")
            menu.close()
        }

        function test_keyboardPageDeletion_data() {
            return [
                { tag: "first macro", row: 0, call: "resetRecordedContentPanel[]" },
                { tag: "third macro", row: 2, call: "getMacroAtIndex[1]" },
            ]
        }
        function test_keyboardPageDeletion(data) {
            var loader = createTemporaryObject(pageComponent, scene)
            tryVerify(function() { return loader.status === Loader.Ready })
            var page = loader.item
            page.askToDeleteMacro(data.row)
            var layer = findChild(page, "macroDeleteLayer")
            verify(layer.visible)
            mouseClick(findChild(findChild(layer, "macroDeletePopup"), "rightButton"))
            verify(!layer.visible)
            compare(fakeManager.calls[0], "deleteMacroInfoAtIndex[" + data.row + "]")
            compare(fakeManager.calls[1], data.call)
        }

        // The question before a deletion names the keys or buttons that play the macro; once the
        // manager has removed it, the page shows the macro it falls back to.
        function test_deleteConfirmation_data() {
            var base = "Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered."
            return [
                { tag: "keyboard, no key plays it", mouse: false, users: [], prompt: base,
                  after: "getMacroAtIndex[1]" },
                { tag: "keyboard, keys on two layers", mouse: false, users: ["A (Win Default)", "F1 (Win Fn)"],
                  prompt: base + "\n\nKeys that play this macro go back to their default functions first: "
                          + "A (Win Default), F1 (Win Fn)",
                  after: "getMacroAtIndex[1]" },
                { tag: "mouse, Forward plays it", mouse: true, users: ["Forward"],
                  prompt: base + "\n\nButtons that play this macro go back to their default functions first: Forward",
                  after: "getMacroAtIndex[1]" },
                { tag: "mouse, no button plays it", mouse: true, users: [], prompt: base,
                  after: "getMacroAtIndex[1]" },
            ]
        }
        function test_deleteConfirmation(data) {
            fakeManager.users = [[], data.users, []]
            var page
            if (data.mouse) {
                ms_remap_manager = createTemporaryObject(msRemapComponent, scene)
                ms_macro_manager = fakeManager
                page = createTemporaryObject(msPageComponent, scene)
                waitForRendering(page)
                var row = null
                tryVerify(function() { row = findChild(page, "macroRow_1"); return row !== null })
                mouseClick(findChild(row, "macroDelete"))
            } else {
                var loader = createTemporaryObject(pageComponent, scene)
                tryVerify(function() { return loader.status === Loader.Ready })
                page = loader.item
                page.askToDeleteMacro(1)
            }
            var layer = findChild(page, "macroDeleteLayer")
            verify(layer.visible)
            // The question dims the whole window, title bar and module tabs too.
            var corner = layer.mapToItem(null, 0, 0)
            compare(Qt.rect(corner.x, corner.y, layer.width, layer.height), Qt.rect(0, 0, scene.width, scene.height))
            var popup = findChild(layer, "macroDeletePopup")
            compare(popup.m_prompt, data.prompt)
            fakeManager.calls = []
            mouseClick(findChild(popup, "rightButton"))
            verify(!layer.visible)
            compare(fakeManager.calls[0], "deleteMacroInfoAtIndex[1]")
            // The mouse list loads what it scrolls to; the keyboard editor is told to.
            compare(fakeManager.calls[fakeManager.calls.length - 1], data.after)
        }

        // A macro added from the mouse page's list is the one the list shows, once it is there.
        function test_mouseAddShowsTheNewMacro() {
            ms_remap_manager = createTemporaryObject(msRemapComponent, scene)
            ms_macro_manager = fakeManager
            var page = createTemporaryObject(msPageComponent, scene)
            waitForRendering(page)
            var add = null
            tryVerify(function() { add = findChild(page, "macroAdd"); return add !== null })
            fakeManager.calls = []
            mouseClick(add)
            compare(fakeManager.calls, ["createMacro[]", "getMacroAtIndex[3]"])
            compare(findChild(page, "msMacroDefinitionPanel").currentRow, 3)
        }

        // The mouse editor bar: one row whatever room it has, every control on it named; texts
        // without room end in "…" with their whole text in a tool tip.
        function test_editorBarIsOneRow_data() {
            return [
                { tag: "1280 x 800", scale: 0.78 },
                { tag: "2560 x 1600", scale: 1.67 },
            ]
        }
        function test_editorBarIsOneRow(data) {
            scaleFactor = data.scale
            var bar = createTemporaryObject(msBarComponent, scene, { width: 940 * data.scale, height: 300 * data.scale })
            waitForRendering(bar)
            var row = findChild(bar, "editorBar")
            var items = []
            for (var i = 0; i < row.children.length; ++i) {
                var child = row.children[i]
                if (child.visible && child.width > 0 && child.height > 0)
                    items.push(child)
            }
            verify(items.length >= 10, items.length)
            var centre = row.height / 2
            for (i = 0; i < items.length; ++i) {
                var item = items[i]
                fuzzyCompare(item.y + item.height / 2, centre, 1, item.objectName)
                verify(item.x >= 0 && item.x + item.width <= row.width + 0.5, item.objectName)
                if (i > 0)
                    verify(item.x >= items[i - 1].x + items[i - 1].width, item.objectName)
            }
            var names = ["msRecordButton", "msClearButton", "msUndoButton", "msSaveButton"]
            var tips = ["Start recording", "Clear", "Undo", "Save"]
            for (i = 0; i < names.length; ++i) {
                var button = findChild(row, names[i])
                compare(button.Accessible.name, tips[i])
                compare(button.Accessible.role, Accessible.Button)
                compare(findChild(button, "iconTip").text, tips[i])
                verify(button.activeFocusOnTab)
            }
            // Short of room the long mode text takes two lines rather than end in "…".
            var longText = findChild(row, "playbackModeText2")
            verify(!longText.truncated)
            compare(longText.lineCount, 2)
        }

        // Tab reaches the bar's buttons in order; Space presses them, but not the record button,
        // which must not answer a Space being recorded.
        function test_editorBarKeys() {
            editor.unsaved = true
            editor.insert(0, { "type": 0, "name": "A", "keyCode": 4, "keyPressed": true, "delay": -1,
                               "coordinateX": -1, "coordinateY": -1, "changed": false })
            var bar = createTemporaryObject(msBarComponent, scene)
            waitForRendering(bar)
            var record = findChild(bar, "msRecordButton")
            record.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(record, "iconTip").visible)
            keyClick(Qt.Key_Space)
            compare(fakeManager.calls, [])
            keyClick(Qt.Key_Return)
            compare(fakeManager.calls, ["keyListenner[true]"])
            compare(record.Accessible.name, "Recording")
            keyClick(Qt.Key_Tab)
            verify(findChild(bar, "msClearButton").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(findChild(bar, "msUndoButton").activeFocus)
            keyClick(Qt.Key_Space)
            // The press stops the recording first.
            compare(fakeManager.calls, ["keyListenner[true]", "keyListenner[false]"])
        }

        // A key name of two words takes two lines of its cell; one too long even so ends in "…"
        // with the whole name in a tool tip.
        function test_cellNames_data() {
            return [
                { tag: "Num Enter, 1280 x 800", name: "Num Enter", scale: 0.78, cut: false },
                { tag: "Num Enter", name: "Num Enter", scale: 1, cut: false },
                { tag: "a long word", name: "Backspaceeeeeee", scale: 1, cut: true },
            ]
        }
        function test_cellNames(data) {
            scaleFactor = data.scale
            editor.insert(0, { "type": 0, "name": data.name, "keyCode": 88, "keyPressed": true, "delay": -1,
                               "coordinateX": -1, "coordinateY": -1, "changed": false })
            var panel = createTemporaryObject(msContentComponent, scene)
            waitForRendering(panel)
            var text = findChild(findChild(panel, "eventCell_0"), "eventName")
            compare(text.text, data.name)
            compare(text.truncated, data.cut)
            verify(text.font.pixelSize >= 9)
            verify(text.height <= findChild(panel, "eventCell_0").height)
            if (!data.cut)
                return
            // The whole name shows while the pointer rests on the cell's name.
            mouseMove(text, text.width / 2, text.height / 2)
            tryVerify(function () { return text.toolTip !== null && text.toolTip.visible })
            compare(text.toolTip.text, data.name)
        }
    }
}
