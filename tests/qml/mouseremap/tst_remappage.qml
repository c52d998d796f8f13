import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "qrc:/Mouse"
import "../support/fakes"

Item {
    id: host
    width: 1446
    height: 760

    property real scaleFactor: 1
    property QtObject device_manager_HL: FakeDeviceManager {
        property int chipType: 0
    }
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject configure_Manager: FakeConfigureManager {}
    property QtObject ms_remap_manager: null

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: pageComponent
        MsRemapPage { anchors.fill: parent; pageIndex: 21 }
    }

    TestCase {
        name: "RemapPage"
        when: windowShown

        function init() {
            device_manager_HL.pages.pageIndex = 21
            device_manager_HL.chipType = 0
            ms_remap_manager = null
        }

        function cleanup() {
            ms_remap_manager = null
            remapFactory.close()
            compare(qmlWarnings.take(), [])
        }

        function open(scenario, id) {
            if (id !== undefined) {
                ms_remap_manager = remapFactory.open(scenario, id)
                verify(ms_remap_manager)
            }
            var page = createTemporaryObject(pageComponent, host)
            verify(page)
            waitForRendering(page)
            return page
        }

        function keyItem(page, row) {
            return findChild(findChild(page, "keysPanel"), "keyItem_" + row)
        }

        function charControls(parent) {
            var out = []
            for (var i = 0; i < parent.children.length; ++i)
                if (parent.children[i].objectName === "charControl")
                    out.push(parent.children[i])
            return out
        }

        // Palette controls by the text they show.
        // Presses and holds a palette control until its drag starts. The hold is the control's own
        // 400 ms timer on the real clock. A hold that has not come after 3 s is let go off the
        // control (no click) and pressed again, as a user would: on a busy shared X server the
        // first press now and then never sees its hold.
        function holdUntilDragged(item) {
            var pressedAt = Date.now()
            mouseMove(item)
            mousePress(item)
            tryVerify(function () {
                if (!item.dragged && Date.now() - pressedAt > 3000) {
                    mouseRelease(item, -5, -5)
                    mouseMove(item)
                    mousePress(item)
                    pressedAt = Date.now()
                }
                return item.dragged
            }, 20000)
        }

        function control(page, alias) {
            var all = charControls(findChild(page, "paletteContent"))
            for (var i = 0; i < all.length; ++i)
                if (all[i].alias === alias)
                    return all[i]
            return null
        }

        function test_loadsWithNullManagers() {
            var page = open()
            verify(findChild(page, "keysPanel"))
            verify(!findChild(page, "macroPanels").active)
            compare(ms_macro_manager, null)
        }

        // The JX230 offers macros; without a published macro manager the panels stay away.
        function test_tabsWithMacros() {
            var page = open("", "ms1")
            compare(ms_remap_manager.submoduleNames, ["Common", "Combination", "Macro"])
            compare(ms_macro_manager, null)
            verify(findChild(page, "subTab_Common"))
            verify(findChild(page, "subTab_Combination"))
            verify(findChild(page, "subTab_Macro"))
            verify(!findChild(page, "macroPanels").active)
        }

        // The sub-module tabs and the palette's titles are tab strips: Left and Right open the tab
        // beside, round at the ends, and the focus goes along.
        function test_tabArrows_data() {
            return [
                { tag: "sub-module, Right", bar: "subTabBar", from: "subTab_Common", key: Qt.Key_Right,
                  to: "subTab_Combination", submodule: "Combination", palette: 0 },
                { tag: "sub-module, Left at the first", bar: "subTabBar", from: "subTab_Common", key: Qt.Key_Left,
                  to: "subTab_Macro", submodule: "Macro", palette: 0 },
                { tag: "palette, Right", bar: "keyFunctionsPanel", from: "paletteTitle_0", key: Qt.Key_Right,
                  to: "paletteTitle_1", submodule: "Common", palette: 1 },
                { tag: "palette, Left at the first", bar: "keyFunctionsPanel", from: "paletteTitle_0", key: Qt.Key_Left,
                  to: "paletteTitle_2", submodule: "Common", palette: 2 },
            ]
        }

        function test_tabArrows(data) {
            var page = open("", "ms1")
            tryCompare(ms_remap_manager, "submoduleName", "Common")
            var bar = findChild(page, data.bar)
            var from = findChild(findChild(bar, data.from), "tabArea")
            from.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(ms_remap_manager.submoduleName, data.submodule)
            compare(findChild(page, "keyFunctionsPanel").currentIndex, data.palette)
            var to = findChild(findChild(bar, data.to), "tabArea")
            verify(to.activeFocus, "the focus went along")
            verify(to.Accessible.checked)
            verify(!from.Accessible.checked)
        }

        function test_reloadOnlyOnItsPage() {
            device_manager_HL.pages.pageIndex = 20
            var page = open("", "ms1")
            compare(remapFactory.journalCount("getKeyLimits"), 0)
            configure_Manager.changeConfigureTip()
            compare(remapFactory.journalCount("getKeyLimits"), 0)
            device_manager_HL.pages.pageIndex = 21
            compare(remapFactory.journalCount("getKeyLimits"), 1)
            configure_Manager.changeConfigureTip()
            compare(remapFactory.journalCount("getKeyLimits"), 2)
        }

        function test_buttonsShowTheirFunctions() {
            var page = open("", "ms1")
            tryCompare(keyItem(page, 0), "keyFuncName", "Left")
            compare(keyItem(page, 0).state, "default")
            compare(findChild(keyItem(page, 0), "keyLabel").text, "Left")
            compare(findChild(keyItem(page, 7), "keyLabel").text, "Roller forward")
            verify(control(page, "Fire button"))
        }

        function test_restoreButtonRules() {
            var page = open("", "ms1")
            tryCompare(keyItem(page, 1), "keyFuncName", "Right")
            // Buttons doing their own job, and a JX DIY button on its default DPI cycle-, offer no restore.
            verify(!findChild(keyItem(page, 1), "restoreButton").visible)
            compare(keyItem(page, 6).state, "mouse")
            compare(keyItem(page, 6).keyFuncName, "DPI cycle-")
            verify(!findChild(keyItem(page, 6), "restoreButton").visible)
            ms_remap_manager.currentIndex = 1
            mouseClick(control(page, "Fire button"))
            compare(keyItem(page, 1).state, "mouse")
            compare(findChild(keyItem(page, 1), "keyLabel").text, "Right:")
            compare(findChild(keyItem(page, 1), "keyFunction").text, "Fire button")
            var restore = findChild(keyItem(page, 1), "restoreButton")
            verify(restore.visible)
            mouseClick(restore)
            compare(keyItem(page, 1).state, "default")
            verify(!restore.visible)
        }

        function test_dropAreasOnlyInCommon() {
            var page = open("", "ms1")
            tryCompare(ms_remap_manager, "submoduleName", "Common")
            var drop = findChild(keyItem(page, 1), "keyDropArea")
            verify(drop.enabled)
            ms_remap_manager.submoduleName = "Combination"
            verify(!drop.enabled)
        }

        function test_slotsByNameAndChip_data() {
            return [
                { tag: "JX", scenario: "", id: "ms1", chip: 2, labels: ["function key", "Key1"] },
                { tag: "chip 0", scenario: "mice.json", id: "zk6", chip: 0, labels: ["function key", "Key1"] },
                { tag: "chip 9", scenario: "mice.json", id: "zk6", chip: 9, labels: ["function key", "Key1"] },
                { tag: "other", scenario: "mice.json", id: "zk6", chip: 6, labels: ["Key1", "Key2", "Key3"] },
            ]
        }

        function test_slotsByNameAndChip(data) {
            device_manager_HL.chipType = data.chip
            var page = open(data.scenario, data.id)
            var panel = findChild(page, "keyCombinationPanel")
            var labels = []
            for (var i = 0; i < 3; ++i) {
                var label = findChild(panel, "slotLabel_" + i)
                if (label)
                    labels.push(label.text)
            }
            compare(labels, data.labels)
            compare(findChild(panel, "combHint").text.indexOf(data.labels.length === 2 ? "2 keys" : "3 keys") > 0,
                    true)
        }

        function test_combinationThenCommonRebuildsThePalette() {
            var page = open("", "ms1")
            tryCompare(ms_remap_manager, "submoduleName", "Common")
            var first = charControls(findChild(page, "paletteContent"))
            compare(first.length, 17)
            ms_remap_manager.submoduleName = "Combination"
            tryVerify(function () { return charControls(findChild(page, "keyboardContent")).length > 80 })
            ms_remap_manager.submoduleName = "Common"
            tryVerify(function () { return charControls(findChild(page, "keyboardContent")).length === 0 })
            compare(charControls(findChild(page, "paletteContent")).length, 17)
        }

        // A held control starts a drag the page draws; it alone is marked, and a drop on a button
        // assigns its function there.
        function test_dragMarksItsControlAloneAndDropAssigns() {
            var page = open("", "ms1")
            tryCompare(keyItem(page, 1), "keyFuncName", "Right")
            tryCompare(ms_remap_manager, "submoduleName", "Common")
            tryVerify(function () { return charControls(findChild(page, "paletteContent")).length === 17 })
            var fire = control(page, "Fire button")
            var sniper = control(page, "Sniper button")
            var copy = findChild(page, "dragCopy")
            verify(!copy.visible)
            holdUntilDragged(fire)
            verify(!sniper.dragged)
            verify(copy.visible)
            compare(copy.heldText, "Fire button")
            var target = keyItem(page, 1)
            var at = target.mapToItem(fire, target.width / 2, target.height / 2)
            mouseMove(fire, at.x, at.y, -1, Qt.LeftButton)
            tryVerify(function () { return findChild(target, "keyDropArea").containsDrag })
            mouseRelease(fire, at.x, at.y)
            verify(!fire.dragged)
            verify(!copy.visible)
            compare(keyItem(page, 1).state, "mouse")
            compare(keyItem(page, 1).keyFuncName, "Fire button")
            compare(remapFactory.journalCount("setKeyInfo"), 1)
        }

        // A drag whose press ends without a release ends where it is: its copy goes, the release
        // that follows assigns nothing, and the next hold drags again.
        function test_dragEndsWithItsPress_data() {
            return [
                { tag: "press taken away" },
                { tag: "palette made again" },
            ]
        }

        function test_dragEndsWithItsPress(data) {
            var page = open("", "ms1")
            tryCompare(keyItem(page, 1), "keyFuncName", "Right")
            tryCompare(ms_remap_manager, "submoduleName", "Common")
            tryVerify(function () { return charControls(findChild(page, "paletteContent")).length === 17 })
            var copy = findChild(page, "dragCopy")
            holdUntilDragged(control(page, "Fire button"))
            verify(copy.visible)
            if (data.tag === "press taken away")
                verify(remapFactory.takePressAway(page))
            else
                ms_remap_manager.showPalette(0)
            tryVerify(function () { return !copy.visible })
            var target = keyItem(page, 1)
            var at = target.mapToItem(page, target.width / 2, target.height / 2)
            mouseMove(page, at.x, at.y, -1, Qt.LeftButton)
            mouseRelease(page, at.x, at.y)
            compare(target.keyFuncName, "Right")
            compare(remapFactory.journalCount("setKeyInfo"), 0)

            tryVerify(function () { return charControls(findChild(page, "paletteContent")).length === 17 })
            var sniper = control(page, "Sniper button")
            holdUntilDragged(sniper)
            verify(copy.visible)
            compare(copy.heldText, "Sniper button")
            mouseRelease(sniper)
            verify(!copy.visible)
            compare(remapFactory.journalCount("setKeyInfo"), 0)
        }

        // The controls go with their manager, also when the page outlives it.
        function test_controlsGoWithTheirManager() {
            var page = open("", "ms1")
            tryCompare(ms_remap_manager, "submoduleName", "Common")
            compare(charControls(findChild(page, "paletteContent")).length, 17)
            remapFactory.close()
            compare(ms_remap_manager, null)
            tryVerify(function () { return charControls(findChild(page, "paletteContent")).length === 0 })
        }

        // A drag lives and ends with its page: a page made again over the same manager starts with
        // none and assigns by click.
        function test_dragEndsWithItsPage() {
            var first = open("", "ms1")
            tryCompare(keyItem(first, 1), "keyFuncName", "Right")
            // The palette is made again once the manager's reads are in; a control pressed before
            // that goes with it and never sees its hold.
            tryCompare(ms_remap_manager, "submoduleName", "Common")
            tryVerify(function () { return charControls(findChild(first, "paletteContent")).length === 17 })
            var fire = control(first, "Fire button")
            holdUntilDragged(fire)
            first.destroy()
            tryVerify(function () { return findChild(host, "msRemapPage") === null })
            var page = open()
            verify(!findChild(page, "dragCopy").visible)
            tryCompare(keyItem(page, 1), "keyFuncName", "Right")
            ms_remap_manager.currentIndex = 1
            mouseClick(control(page, "Fire button"))
            compare(keyItem(page, 1).keyFuncName, "Fire button")
            mouseRelease(page)
        }

        // The AI shortcut cells assign as the palette's controls do.
        function test_aiCellAssigns() {
            var page = open("mice.json", "ai1")
            tryCompare(keyItem(page, 1), "keyFuncName", "Right")
            mouseClick(findChild(page, "paletteTitle_3"))
            var grid = findChild(page, "aiGrid")
            tryVerify(function () { return grid.visible && findChild(grid, "aiCell_1") !== null })
            ms_remap_manager.currentIndex = 1
            mouseClick(findChild(grid, "aiCell_1"))
            compare(keyItem(page, 1).state, "mouse")
            compare(keyItem(page, 1).keyFuncName, "AI assistant")
            compare(remapFactory.journalCount("setKeyInfo"), 1)
        }

        // A key goes to the active window; another test's window may hold the input focus.
        function pressKey(key) {
            var shown = host.Window.window
            tryVerify(function () {
                if (!shown.active)
                    shown.requestActivate()
                return shown.active
            }, 30000)
            keyClick(key)
        }

        // Arrows through a picture as a user scans it: along a row to its end, one row down and
        // back to its start, until the focus is on the item wanted.
        function walkTo(focus, wanted) {
            var along = Qt.Key_Right
            for (var i = 0; i < 300 && !(focus.current && wanted(focus.current)); ++i) {
                var was = focus.current
                pressKey(along)
                if (focus.current !== was)
                    continue
                pressKey(Qt.Key_Down)
                if (focus.current === was)
                    return false
                along = along === Qt.Key_Right ? Qt.Key_Left : Qt.Key_Right
            }
            return focus.current !== null && wanted(focus.current)
        }

        // Without a mouse: the arrows and Space choose the button, then the palette's function goes
        // on it; the button's own restore takes it back.
        function test_keysAssignAndRestore_data() {
            return [
                { tag: "mouse function", scenario: "", id: "ms1", palette: 0, focus: "functionFocus",
                  alias: "Fire button", state: "mouse", name: "Fire button" },
                { tag: "AI shortcut", scenario: "mice.json", id: "ai1", palette: 3, focus: "aiFocus",
                  alias: "AI assistant", state: "mouse", name: "AI assistant" },
            ]
        }

        function test_keysAssignAndRestore(data) {
            var page = open(data.scenario, data.id)
            tryCompare(keyItem(page, 1), "keyFuncName", "Right")
            tryCompare(ms_remap_manager, "submoduleName", "Common")
            var buttons = findChild(page, "buttonFocus")
            buttons.forceActiveFocus(Qt.TabFocusReason)
            verify(walkTo(buttons, function (item) { return item.m_index === 1 }), "reached the button")
            compare(buttons.Accessible.name, "Right")
            pressKey(Qt.Key_Space)
            compare(ms_remap_manager.currentIndex, 1)
            compare(buttons.Accessible.name, "Right, selected")

            var palette = findChild(findChild(page, "keyFunctionsPanel"), "paletteTitle_" + data.palette)
            findChild(palette, "tabArea").forceActiveFocus(Qt.TabFocusReason)
            pressKey(Qt.Key_Space)
            var functions = findChild(page, data.focus)
            tryVerify(function () { return functions.hasItems && functions.visible }, 5000, data.focus)
            functions.forceActiveFocus(Qt.TabFocusReason)
            verify(walkTo(functions, function (item) { return item.alias === data.alias }), "reached " + data.alias)
            pressKey(Qt.Key_Space)
            compare(keyItem(page, 1).state, data.state)
            compare(keyItem(page, 1).keyFuncName, data.name)
            compare(remapFactory.journalCount("setKeyInfo"), 1)

            var restore = findChild(keyItem(page, 1), "restoreArea")
            compare(restore.Accessible.name, "Restore Right")
            restore.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(restore, "focusRing").visible)
            pressKey(Qt.Key_Space)
            compare(keyItem(page, 1).state, "default")
            compare(remapFactory.journalCount("setKeyInfo"), 2)
        }

        function test_combinationApplies() {
            var page = open("", "ms1")
            tryCompare(keyItem(page, 1), "keyFuncName", "Right")
            ms_remap_manager.submoduleName = "Combination"
            var keyboard = findChild(page, "keyboardContent")
            var keys = charControls(keyboard)
            function key(alias) {
                for (var i = 0; i < keys.length; ++i)
                    if (keys[i].alias === alias)
                        return keys[i]
                return null
            }
            mouseClick(key("Left Ctrl"))
            mouseClick(key("C"))
            var panel = findChild(page, "keyCombinationPanel")
            compare(findChild(findChild(panel, "combSlot_0"), "slotText").text, "Left Ctrl")
            compare(findChild(findChild(panel, "combSlot_1"), "slotText").text, "C")
            ms_remap_manager.currentIndex = 1
            mouseClick(findChild(panel, "applyButton"))
            compare(keyItem(page, 1).state, "multimedia")
            compare(keyItem(page, 1).keyFuncName, "Ctrl+C")
            compare(keyItem(page, 1).keyFuncIcon, "copy")
        }

        // The slots by keys: Tab reaches each, Space makes it the one the keyboard fills, Delete
        // empties it; a screen reader hears what it holds and which is chosen.
        function test_combinationSlotsByKeys() {
            var page = open("", "ms1")
            tryCompare(keyItem(page, 1), "keyFuncName", "Right")
            ms_remap_manager.submoduleName = "Combination"
            var keys = charControls(findChild(page, "keyboardContent"))
            function key(alias) {
                for (var i = 0; i < keys.length; ++i)
                    if (keys[i].alias === alias)
                        return keys[i]
                return null
            }
            var panel = findChild(page, "keyCombinationPanel")
            var first = findChild(panel, "combSlot_0")
            var second = findChild(panel, "combSlot_1")
            mouseClick(key("C"))
            compare(findChild(first, "slotText").text, "C")
            compare(ms_remap_manager.combCurrentIndex, 1)
            compare(first.Accessible.name, "function key: C")
            verify(second.Accessible.checked && !first.Accessible.checked)

            first.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(first, "focusRing").visible)
            pressKey(Qt.Key_Space)
            compare(ms_remap_manager.combCurrentIndex, 0)
            verify(first.Accessible.checked)
            pressKey(Qt.Key_Delete)
            compare(findChild(first, "slotText").text, "")
            compare(first.Accessible.name, "function key: empty")
            pressKey(Qt.Key_Tab)
            compare(host.Window.window.activeFocusItem, second)

            first.forceActiveFocus(Qt.TabFocusReason)
            pressKey(Qt.Key_Space)
            mouseClick(key("Left Ctrl"))
            mouseClick(key("C"))
            ms_remap_manager.currentIndex = 1
            findChild(panel, "applyButton").forceActiveFocus(Qt.TabFocusReason)
            pressKey(Qt.Key_Space)
            compare(keyItem(page, 1).keyFuncName, "Ctrl+C")
            compare(remapFactory.journalCount("setKeyInfo"), 1)
        }
    }
}
