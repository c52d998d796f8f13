import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/Mouse"
import "../support/fakes"

Item {
    id: host
    width: 1446
    height: 826

    property real scaleFactor: 1
    property QtObject device_manager_HL: FakeDeviceManager {}
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject ms_dpi_manager: null
    property QtObject configure_Manager: FakeConfigureManager {}

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: fakeManager
        FakeDpiManager {}
    }

    Component {
        id: pageComponent
        MsDpiPage { anchors.fill: parent; pageIndex: 20 }
    }

    TestCase {
        name: "DpiPage"
        when: windowShown

        function init() {
            device_manager_HL.pages.pageIndex = 20
            ms_dpi_manager = null
        }

        function cleanup() {
            ms_dpi_manager = null
            compare(qmlWarnings.take(), [])
        }

        function open(withManager) {
            if (withManager)
                ms_dpi_manager = createTemporaryObject(fakeManager, host)
            var page = createTemporaryObject(pageComponent, host)
            verify(page)
            waitForRendering(page)
            return page
        }

        function cell(page, row) {
            var grid = findChild(page, "levelGrid")
            grid.forceLayout()
            return findChild(grid, "levelCell_" + row)
        }

        function field(page, name) {
            return findChild(findChild(page, name), "valueField")
        }

        function type(page, box, text) {
            var input = field(page, box)
            mouseClick(input)
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function test_loadsWithoutManagers() {
            var page = open(false)
            verify(findChild(page, "levelsPanel"))
            verify(!findChild(page, "xyToggle").visible)
        }

        function test_picturesAndLabels() {
            var page = open(true)
            // Only the buttons carrying a DPI function are drawn, each with its picture.
            var labels = []
            var overlays = []
            var drawn = []
            var picture = findChild(page, "devicePicture")
            for (var j = 0; j < picture.children.length; ++j) {
                var row = picture.children[j]
                if (row.visible && row.children.length === 2) {
                    overlays.push(row.children[0])
                    labels.push(row.children[1].text.replace(/<[^>]*>/g, ""))
                    drawn.push(row.children[1])
                }
            }
            compare(overlays.map(function (o) { return o.source.toString() }),
                    ["qrc:/Image/Keys/JX230/DPI cycle+.svg", "qrc:/Image/Keys/JX230/DIY.svg"])
            compare(labels, ["DPI cycle+", "DIY:DPI cycle-"])
            // A function too long to follow the name on its line starts the next one, whole.
            verify(drawn[1].text.indexOf("<br>") < 0)
            ms_dpi_manager.keyModel.setProperty(1, "remapName", "DPI cycle- in a longer language")
            verify(drawn[1].text.indexOf(":</font><br><font") > 0, drawn[1].text)
            tryCompare(findChild(page, "pictureBackground"), "status", Image.Ready)
            for (var k = 0; k < overlays.length; ++k)
                tryCompare(overlays[k], "status", Image.Ready)
        }

        function test_gridShowsLevels() {
            var page = open(true)
            compare(findChild(cell(page, 2), "levelText").text, "800")
            compare(findChild(cell(page, 3), "levelText").text, "X:1600")
            compare(findChild(page, "levelGrid").currentIndex, 2)
            mouseClick(cell(page, 4))
            compare(ms_dpi_manager.calls.filter(function (c) { return c.indexOf("setCurrentDpiLevel") === 0 }),
                    ["setCurrentDpiLevel(4)"])
        }

        // Until the mouse tells its levels the panel says it is reading, not an empty grid.
        function test_readingUntilLevelsCome() {
            var page = open(true)
            var placeholder = findChild(findChild(page, "levelsPanel"), "readingPlaceholder")
            verify(!placeholder.visible)
            ms_dpi_manager.dpiModel.clear()
            tryCompare(placeholder, "visible", true)
            compare(placeholder.text, "Reading…")
            ms_dpi_manager.dpiModel.append({ Id: 0, DpiX: -1, DpiY: -1, OpenXY: false })
            tryCompare(placeholder, "visible", false)
        }

        function test_addCell_data() {
            return [
                { tag: "four of five: enabled", maximum: 5, result: true,
                  calls: ["addDpiInfo()", "setCurrentDpiLevel(5)"] },
                { tag: "refused: nothing selected", maximum: 5, result: false, calls: ["addDpiInfo()"] },
                { tag: "four of four: disabled", maximum: 4, result: true, calls: [] },
            ]
        }

        function test_addCell(data) {
            var page = open(true)
            ms_dpi_manager.limits.maximumNum = data.maximum
            ms_dpi_manager.addResult = data.result
            ms_dpi_manager.calls = []
            mouseClick(cell(page, 0))
            compare(ms_dpi_manager.calls, data.calls)
        }

        // Return sends what was typed, the value shown too, and leaves the focus in the box, which
        // shows the manager's answer (here the level stays at 800).
        function test_valueBox_data() {
            return [
                { tag: "150", text: "150", calls: ["inputDpiValue(0, 150)"] },
                { tag: "the value shown, typed again", text: "800", calls: ["inputDpiValue(0, 800)"] },
                { tag: "0 takes the minimum", text: "0", calls: ["inputDpiValue(0, 100)"] },
                { tag: "99999 takes the maximum", text: "99999", calls: ["inputDpiValue(0, 26000)"] },
                { tag: "six digits stop at five", text: "123456", calls: ["inputDpiValue(0, 12345)"] },
                { tag: "letters cannot be typed", text: "abc", calls: [] },
                { tag: "empty sends nothing", text: "", calls: [] },
            ]
        }

        function test_valueBox(data) {
            var page = open(true)
            ms_dpi_manager.calls = []
            type(page, "valueBox", data.text)
            compare(ms_dpi_manager.calls, data.calls)
            var input = field(page, "valueBox")
            verify(input.activeFocus, "Return keeps the focus in the box")
            compare(input.text, "800")
            // What the box draws is the manager's number.
            verify(input.contentWidth > 0)
            ms_dpi_manager.axes.curValue = 1600
            compare(input.text, "1600")
            ms_dpi_manager.calls = []
            keyClick(Qt.Key_Return)
            compare(ms_dpi_manager.calls, ["inputDpiValue(0, 1600)"])
        }

        // Leaving the box sends a number typed into it only when it differs from the value shown;
        // the focus passing through sends nothing.
        function test_leavingTheBox_data() {
            return [
                { tag: "a new number", text: "900", calls: ["inputDpiValue(0, 900)"] },
                { tag: "the value shown", text: "800", calls: [] },
                { tag: "nothing typed", calls: [] },
            ]
        }

        function test_leavingTheBox(data) {
            var page = open(true)
            var input = field(page, "valueBox")
            input.forceActiveFocus(Qt.TabFocusReason)
            ms_dpi_manager.calls = []
            if (data.text !== undefined) {
                input.selectAll()
                keyClick(Qt.Key_Delete)
                for (var i = 0; i < data.text.length; ++i)
                    keyClick(data.text.charAt(i))
            }
            keyClick(Qt.Key_Tab)
            verify(!input.activeFocus)
            compare(ms_dpi_manager.calls, data.calls)
        }

        // Every Tab stop of the page is named once, each name saying what it changes: the slider,
        // the box and the module tab are not all "DPI", and the X box's steppers are not "Decrease X:".
        function test_tabStopNames_data() {
            return [
                { tag: "one value", separate: false,
                  names: ["DPI slider", "DPI value", "Decrease DPI", "Increase DPI", "Independent X and Y settings"] },
                { tag: "X and Y", separate: true,
                  names: ["X DPI", "Y DPI", "X DPI value", "Decrease X DPI", "Increase Y DPI"] },
            ]
        }

        function test_tabStopNames(data) {
            var page = open(true)
            ms_dpi_manager.axes.curDpiXYOpen = data.separate
            waitForRendering(page)
            var names = []
            var first = page.nextItemInFocusChain(true)
            var item = first
            for (var i = 0; i < 100; ++i) {
                var inside = false
                for (var p = item; p; p = p.parent)
                    inside = inside || p === page
                if (inside && item.visible && item.Accessible.name !== "")
                    names.push(item.Accessible.name)
                item = item.nextItemInFocusChain(true)
                if (item === first)
                    break
            }
            var seen = {}
            for (var k = 0; k < names.length; ++k) {
                verify(!seen[names[k]], "\"" + names[k] + "\" names two stops: " + JSON.stringify(names))
                seen[names[k]] = true
                verify(names[k] !== "DPI" && names[k].indexOf(":") < 0, names[k])
            }
            for (var n = 0; n < data.names.length; ++n)
                verify(seen[data.names[n]], data.names[n] + " in " + JSON.stringify(names))
        }

        // The steppers ask the manager for a step wherever the value is: at an end of the list the
        // manager writes the end's value again. By the mouse and by keys alike.
        function test_stepButtons_data() {
            return [
                { tag: "by the mouse, in the middle", value: 800, keys: false },
                { tag: "by the mouse, at the end", value: 26000, keys: false },
                { tag: "by the mouse, at the start", value: 100, keys: false },
                { tag: "by Space, at the end", value: 26000, keys: true },
                { tag: "by Space, at the start", value: 100, keys: true },
            ]
        }

        function test_stepButtons(data) {
            var page = open(true)
            ms_dpi_manager.axes.curValue = data.value
            ms_dpi_manager.calls = []
            var buttons = [findChild(findChild(page, "valueBox"), "addButton"),
                           findChild(findChild(page, "valueBox"), "reduceButton")]
            for (var i = 0; i < buttons.length; ++i) {
                if (data.keys) {
                    buttons[i].forceActiveFocus(Qt.TabFocusReason)
                    keyClick(Qt.Key_Space)
                } else {
                    mouseClick(buttons[i])
                }
            }
            compare(ms_dpi_manager.calls, ["addDpiValue(0)", "reduceDpiValue(0)"])
        }

        // A screen reader's increase and decrease step the slider along the list as the arrows do;
        // at an end they, and the key to that end, send the end's value again, as a release of the
        // handle does. The handle follows the manager.
        function test_sliderSteps_data() {
            return [
                { tag: "increase", value: 800, action: "increase", calls: ["inputDpiValue(0, 900)"] },
                { tag: "decrease", value: 800, action: "decrease", calls: ["inputDpiValue(0, 700)"] },
                { tag: "increase at the end", value: 26000, action: "increase", calls: ["inputDpiValue(0, 26000)"] },
                { tag: "decrease at the start", value: 100, action: "decrease", calls: ["inputDpiValue(0, 100)"] },
                { tag: "End at the end", value: 26000, key: Qt.Key_End, calls: ["inputDpiValue(0, 26000)"] },
                { tag: "Left at the start", value: 100, key: Qt.Key_Left, calls: ["inputDpiValue(0, 100)"] },
                { tag: "Right", value: 800, key: Qt.Key_Right, calls: ["inputDpiValue(0, 900)"] }
            ]
        }

        function test_sliderSteps(data) {
            var page = open(true)
            ms_dpi_manager.axes.curValue = data.value
            var slider = findChild(page, "dpiSlider")
            compare(slider.Accessible.name, "DPI slider")
            ms_dpi_manager.calls = []
            if (data.key) {
                slider.forceActiveFocus()
                keyClick(data.key)
            } else if (data.action === "increase") {
                slider.Accessible.increaseAction()
            } else {
                slider.Accessible.decreaseAction()
            }
            compare(ms_dpi_manager.calls, data.calls)
            ms_dpi_manager.axes.curValue = 1600
            compare(slider.sliderIndex, 15)
            compare(findChild(slider, "valueLabel").text, "1600")
        }

        function test_separateAxes() {
            var page = open(true)
            verify(findChild(page, "dpiSlider").visible)
            ms_dpi_manager.axes.curDpiXYOpen = true
            ms_dpi_manager.axes.curValue = 1600
            verify(!findChild(page, "dpiSlider").visible)
            verify(findChild(page, "dpiXYSlider").visible)
            compare(field(page, "xValueBox").text, "1600")
            compare(field(page, "yValueBox").text, "800")
            ms_dpi_manager.calls = []
            type(page, "yValueBox", "1234")
            compare(ms_dpi_manager.calls, ["inputDpiValue(2, 1234)"])
        }

        // The separate X/Y switch shows what the manager holds: a press by the mouse or the keys
        // asks the manager and draws nothing of its own, so a level the manager leaves as it was
        // stays drawn off; once the manager switches it, it is drawn on.
        function test_xyToggleShowsTheManager_data() {
            return [{ tag: "click", key: 0 }, { tag: "Space", key: Qt.Key_Space }, { tag: "Enter", key: Qt.Key_Return }]
        }

        function test_xyToggleShowsTheManager(data) {
            var page = open(true)
            var toggle = findChild(page, "xyToggleButton")
            var picture = toggle.contentItem
            compare(String(picture.source), String(toggle.uncheckedSource))
            ms_dpi_manager.calls = []
            if (data.key) {
                toggle.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.key)
            } else {
                mouseClick(toggle)
            }
            compare(ms_dpi_manager.calls, ["changeDpiXYOpen(2)"])
            verify(!toggle.checked)
            compare(String(picture.source), String(toggle.uncheckedSource))
            compare(toggle.Accessible.checked, false)
            ms_dpi_manager.axes.curDpiXYOpen = true
            verify(toggle.checked)
            compare(String(picture.source), String(toggle.checkedSource))
            compare(toggle.Accessible.checked, true)
        }

        function test_deleteCurrentLevel_data() {
            return [
                { tag: "the current level", current: 3, row: 3,
                  calls: ["setCurrentDpiLevel(1)", "deleteDpiInfo(3)"] },
                { tag: "another level", current: 2, row: 4, calls: ["deleteDpiInfo(4)"] },
                { tag: "cancelled", current: 2, row: 4, calls: [], cancel: true },
            ]
        }

        function test_deleteCurrentLevel(data) {
            var page = open(true)
            ms_dpi_manager.gridViewIndex = data.current
            mouseClick(findChild(page, "deleteModeButton"))
            verify(findChild(cell(page, data.row), "deleteMark").visible)
            ms_dpi_manager.calls = []
            mouseClick(cell(page, data.row))
            compare(ms_dpi_manager.calls, [])
            var confirm = findChild(page, "deleteConfirm")
            verify(confirm.visible)
            if (data.cancel)
                confirm.leftBtnClicked()
            else
                confirm.rightBtnClicked()
            compare(ms_dpi_manager.calls, data.calls)
            verify(!confirm.visible)
            verify(!findChild(page, "deleteMask").visible)
        }

        function test_reloadOnlyForItsOwnModule() {
            var page = open(true)
            compare(ms_dpi_manager.called("loadInfo"), 1)
            device_manager_HL.pages.pageIndex = 21
            compare(ms_dpi_manager.called("loadInfo"), 1)
            device_manager_HL.pages.pageIndex = 20
            compare(ms_dpi_manager.called("loadInfo"), 2)
            configure_Manager.changeConfigureTip()
            compare(ms_dpi_manager.called("loadInfo"), 3)
            device_manager_HL.pages.pageIndex = 22
            configure_Manager.changeConfigureTip()
            compare(ms_dpi_manager.called("loadInfo"), 3)
        }
    }
}
