import QtQuick 2.15
import QtTest 1.2
import "qrc:/Theme"

// The device page shell over a real session object: module rows, entry, page switching, badge,
// Overview rule and right click.
Item {
    id: scene
    width: 1440
    height: 800

    property real scaleFactor: 1
    property QtObject window: shellWindow
    property QtObject device_manager_HL: sessionUnderTest
    // Null as published outside a keyboard session; a test puts a keyboard's remap manager here.
    property QtObject kb_remap_manager: null
    property var pageIndexes: []

    FakeShellWindow {
        id: shellWindow
    }

    // Clears itself as the page it holds is deleted.
    QtObject {
        id: leftPage
        property Item page: null
    }

    Binding {
        target: Theme
        property: "name"
        value: themeManager.currentTheme
    }
    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    QtObject {
        id: keyboardRemap
        // The character in hand.
        property QtObject held: QtObject {
            property bool displayed: true
            property string displayText: ""
            property string displayImage: ""
            property int x: 0
            property int y: 0
            property int x1: 0
            property int y1: 0
            property int x2: 0
            property int y2: 0
            property bool dragActive: false
        }
        // What the keyboard's remap page reads of its manager.
        // The tabs, the layer and the palette tab.
        property QtObject tabs: QtObject {
            property var submoduleNameList: []
            property string moduleName: "Common"
            property int layerID: 0
            property int charactersPanelIndex: -1
            // What the sub-module and knob panels read.
            property bool enabled: false
            function setCharactersPanelIndex(index) {}
        }
        property int count: 0
        // The DKS editor.
        property QtObject dks: QtObject {
            property bool roundBtn1Activated: false
            property bool roundBtn2Activated: false
            property bool roundBtn3Activated: false
            property bool roundBtn4Activated: false
            property int releasePosition1: 1
            property int releasePosition2: 2
            property int releasePosition3: 3
        }
        // The MT and TGL editors.
        property QtObject tapHold: QtObject {
            property bool clickBtnSelected: false
            property bool longPressBtnSelected: false
            property int mtInterval: 1000
            property int tglInterval: 1000
        }
        // The RS and SOCD editors.
        property QtObject pairs: QtObject {
            property bool rsBtn1On: false
            property bool rsBtn2On: false
            property bool socdBtn1On: false
            property bool socdBtn2On: false
            property bool rsQuickTriggerBtnOn: false
            property bool socdQuickTriggerBtnOn: false
            property bool simultaneousTriggerBtnOn: false
            property int socdMode: 1
            property int priorityTrigger1: 0
            property int priorityTrigger2: 0
            property int physicalTravel: 350
            property int rsLevel: 36
            property int socdLevel: 36
        }
        // What the keyboard told about itself.
        property QtObject keyboard: QtObject {
            property int systemMode: 0
            property string deviceName: ""
            property var profileNameList: []
        }
        // The knob panels.
        property QtObject knobs: QtObject {
            property real lRx: 0
            property real lRy: 0
            property real fBx: 0
            property real fBy: 0
            property string leftRollerText: ""
            property string rightRollerText: ""
            property string forwordRollerText: ""
            property string backRollerText: ""
            property string clickRollerText: ""
            property var rollerList: []
            property var clickedList: []
        }
        function translate(text) { return text }
        // Macros and profiles on keys.
        property QtObject bindings: QtObject {
            function retranslateProfileNames() {}
        }
        function setKeyboardTopItem(index) {}
        function loadInfo(index) {}
        function setCharacterControlsParentItem(item) {}
    }

    Connections {
        target: sessionUnderTest ? sessionUnderTest.pages : null
        function onPageIndexChanged() { scene.pageIndexes = scene.pageIndexes.concat([sessionUnderTest.pages.pageIndex]) }
    }

    Loader {
        id: page
        anchors.fill: parent
    }

    TestCase {
        name: "DevicePage"
        when: windowShown

        function init() {
            window.reset()
            window.moduleName = ""
            qmlWarnings.take()
            sessionUnderTest.firmwareCheck.firmwareUpdated = false
            sessionUnderTest.firmwareCheck.dongleUpdated = false
            sessionUnderTest.pages.pageIndex = -1
            sessionUnderTest.pages.enterModuleID = 0
            scene.kb_remap_manager = null
            scene.pageIndexes = []
        }

        function cleanup() {
            page.source = ""
            compare(qmlWarnings.take(), [])
        }

        // Opens the shell for a device the way the home page does: the entry position first.
        function openShell(type, name, chip, connection, enterLast) {
            sessionUnderTest.deviceType = type
            sessionUnderTest.deviceName = name
            sessionUnderTest.chipType = chip
            sessionUnderTest.connectType = connection
            sessionUnderTest.pages.enterModuleID = enterLast ? sessionUnderTest.pages.findLastModuleID() : 0
            scene.pageIndexes = []
            page.source = "qrc:/DeviceManager.qml"
            verify(page.item)
            // The buttons take their places before anything is clicked.
            findChild(page.item, "moduleButtons").forceLayout()
            return page.item
        }

        function buttonTexts(shell) {
            var texts = []
            var row = findChild(shell, "moduleButtons")
            for (var i = 0; i < row.children.length; ++i) {
                var text = findChild(row.children[i], "moduleText")
                if (text)
                    texts.push(text.text)
            }
            return texts
        }

        // The loader of a module's page: whatever page a family puts there, its loader carries
        // the module id.
        function pageLoader(shell, id) {
            var area = findChild(shell, "pageArea")
            for (var i = 0; i < area.children.length; ++i) {
                if (area.children[i].moduleId === id)
                    return area.children[i]
            }
            return null
        }

        function test_entry_data() {
            return [
                { tag: "mouse", type: 1, name: "JX230", chip: 2, connection: "wired", last: false,
                  texts: ["DPI", "Remap", "Performance", "Parameter", "Settings"], ids: [20, 21, 22, 23, 24],
                  indexes: [20], module: "DPI" },
                { tag: "mouse at its settings", type: 1, name: "JX230", chip: 2, connection: "wired", last: true,
                  texts: ["DPI", "Remap", "Performance", "Parameter", "Settings"], ids: [20, 21, 22, 23, 24],
                  indexes: [20, 24], module: "Mouse settings" },
                { tag: "keyboard", type: 0, name: "Y45", chip: 8, connection: "wired", last: false,
                  texts: ["Lighting", "Remap", "Performance", "Travel", "Settings"], ids: [0, 2, 1, 5, 4],
                  indexes: [0], module: "Lighting" },
                { tag: "headset", type: 3, name: "ZW5", chip: 0, connection: "wired", last: false,
                  texts: ["Audio", "Surround", "Microphone", "Headphone settings"], ids: [40, 41, 42, 43],
                  indexes: [40], module: "Audio" },
                { tag: "station without a screen", type: 5, name: "NQF4 PLUS", chip: 0, connection: "wired",
                  last: false, texts: ["Screen Lights", "Station setting"], ids: [27, 28], indexes: [25, 27],
                  module: "Screen Lights" },
            ]
        }

        function test_entry(data) {
            var shell = openShell(data.type, data.name, data.chip, data.connection, data.last)
            compare(buttonTexts(shell), data.texts)
            compare(scene.pageIndexes, data.indexes)
            compare(sessionUnderTest.pages.pageIndex, data.indexes[data.indexes.length - 1])
            compare(window.moduleName, data.module)
            // Only the entered module's page exists, made with its id; the others wait to be opened.
            for (var i = 0; i < data.ids.length; ++i) {
                var loader = pageLoader(shell, data.ids[i])
                verify(loader, "loader of " + data.ids[i])
                var entered = data.ids[i] === sessionUnderTest.pages.pageIndex
                compare(loader.visible, entered)
                if (entered) {
                    verify(loader.item, "page of " + data.ids[i])
                    compare(loader.item.pageIndex, data.ids[i])
                } else {
                    compare(loader.item, null, "page of " + data.ids[i])
                }
            }
        }

        function test_buttonsSwitchPages() {
            var shell = openShell(1, "JX230", 2, "wired", false)
            mouseClick(findChild(shell, "moduleButton_21"))
            compare(sessionUnderTest.pages.pageIndex, 21)
            compare(window.moduleName, "Remap")
            verify(pageLoader(shell, 21).visible)
            verify(!pageLoader(shell, 20).visible)
            // The page left goes; the one opened is made once it has.
            compare(pageLoader(shell, 20).item, null)
            tryVerify(function () { return pageLoader(shell, 21).item !== null })
            compare(pageLoader(shell, 21).item.pageIndex, 21)

            // The current button again changes nothing.
            var changes = scene.pageIndexes.length
            mouseClick(findChild(shell, "moduleButton_21"))
            compare(scene.pageIndexes.length, changes)
            compare(sessionUnderTest.pages.pageIndex, 21)

            // Back to the first: made again.
            mouseClick(findChild(shell, "moduleButton_20"))
            tryVerify(function () { return pageLoader(shell, 20).item !== null })
            compare(pageLoader(shell, 20).item.pageIndex, 20)
            compare(pageLoader(shell, 21).item, null)
        }

        // A screen reader's bridge may still read the page left while the call that left it runs:
        // the event loop deletes it, after the call, and the next page is made only once it is gone,
        // so the two never stand side by side.
        function test_pageLeftGoesOnALaterTurn_data() {
            return [
                { tag: "by click", key: 0 },
                { tag: "by Space", key: Qt.Key_Space },
                { tag: "by Right", key: Qt.Key_Right },
            ]
        }

        function test_pageLeftGoesOnALaterTurn(data) {
            var shell = openShell(1, "JX230", 2, "wired", false)
            tryVerify(function () { return pageLoader(shell, 20).item !== null })
            leftPage.page = pageLoader(shell, 20).item
            var seen = []
            var next = pageLoader(shell, 21)
            var buttons = findChild(shell, "moduleButtons")
            // The row takes its new tab last in the call that leaves the page.
            var chosen = function () { seen.push("chosen, page left " + (leftPage.page ? "there" : "gone")) }
            var made = function () { seen.push("made, page left " + (leftPage.page ? "there" : "gone")) }
            buttons.currentIndexChanged.connect(chosen)
            next.loaded.connect(made)
            var button = findChild(shell, data.key === Qt.Key_Right ? "moduleButton_20" : "moduleButton_21")
            if (data.key === 0) {
                mouseClick(button)
            } else {
                button.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.key)
            }
            tryVerify(function () { return next.item !== null })
            buttons.currentIndexChanged.disconnect(chosen)
            next.loaded.disconnect(made)
            compare(seen, ["chosen, page left there", "made, page left gone"])
            compare(leftPage.page, null)
            compare(sessionUnderTest.pages.pageIndex, 21)
        }

        function test_badge_data() {
            return [
                { tag: "device and receiver", firmware: true, dongle: true, last: false, badge: "2" },
                { tag: "device", firmware: true, dongle: false, last: false, badge: "1" },
                { tag: "receiver", firmware: false, dongle: true, last: false, badge: "1" },
                { tag: "none", firmware: false, dongle: false, last: false, badge: "" },
                { tag: "settings shown", firmware: true, dongle: true, last: true, badge: "" },
            ]
        }

        function test_badge(data) {
            sessionUnderTest.firmwareCheck.firmwareUpdated = data.firmware
            sessionUnderTest.firmwareCheck.dongleUpdated = data.dongle
            var shell = openShell(1, "JX230", 2, "wired", data.last)
            var badges = []
            var row = findChild(shell, "moduleButtons")
            for (var i = 0; i < row.children.length; ++i) {
                var badge = findChild(row.children[i], "updateBadge")
                if (badge && badge.visible)
                    badges.push({ module: row.children[i].objectName, count: findChild(badge, "updateCount").text })
            }
            if (data.badge === "") {
                compare(badges.length, 0)
            } else {
                compare(badges.length, 1)
                compare(badges[0].module, "moduleButton_24")
                compare(badges[0].count, data.badge)
            }
        }

        function test_overviewButtonRule_data() {
            return [
                { tag: "mouse NQF3", type: 1, name: "NQF3", before: true, visible: false },
                { tag: "mouse containing NQF3", type: 1, name: "NQF3 X", before: false, visible: true },
                { tag: "keyboard N200diy", type: 0, name: "N200diy-98", before: false, visible: true },
                { tag: "keyboard Y45 Air", type: 0, name: "Y45 Air", before: false, visible: true },
                { tag: "keyboard Y45 Air with a blank", type: 0, name: "Y45 Air ", before: true, visible: false },
                { tag: "headset", type: 3, name: "ZW5", before: true, visible: false },
                { tag: "hub keeps it shown", type: 4, name: "Y45 Air", before: true, visible: true },
                { tag: "hub keeps it hidden", type: 4, name: "NQF3 X", before: false, visible: false },
            ]
        }

        function test_overviewButtonRule(data) {
            sessionUnderTest.pages.visible = data.before
            sessionUnderTest.deviceName = data.name
            sessionUnderTest.pages.checkIfOverviewBtnVisible(data.type)
            compare(sessionUnderTest.pages.visible, data.visible)
        }

        function test_rightClick_data() {
            return [
                { tag: "mouse session", type: 1, name: "JX230", chip: 2, remap: false },
                { tag: "keyboard session", type: 0, name: "Y45", chip: 8, remap: true },
            ]
        }

        function test_rightClick(data) {
            keyboardRemap.held.displayed = true
            scene.kb_remap_manager = data.remap ? keyboardRemap : null
            var shell = openShell(data.type, data.name, data.chip, "wired", false)
            mouseClick(shell, shell.width / 2, shell.height / 3, Qt.RightButton)
            compare(keyboardRemap.held.displayed, !data.remap)
        }
    }
}
