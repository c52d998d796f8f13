import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/Component"
import "../../qml/support/fakes"

// "Games and Apps" against a recording profile manager: how a program tile shows its name and
// bindings, the "next" button's walk, the drag of a profile tile onto a program and the details
// pop-up that closes with its last binding.
Item {
    id: host
    width: 900
    height: 906

    property real scaleFactor: 1
    property QtObject window: FakeWindow {
        login: QtObject {
            property bool loginSuccess: true
            property int permission: 1
        }
    }
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject configure_Manager: FakeConfigureManager {}
    property ListModel deviceConfigModel: ListModel {}

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    UserConfigure {
        id: page
    }

    AppDetailsPopup {
        id: details
        visible: false
    }

    Component {
        id: listComponent
        FakeDeviceList {}
    }

    SignalSpy {
        id: detailsSpy
        target: page
        signalName: "detailsBtnClicked"
    }

    SignalSpy {
        id: deleteSpy
        target: page
        signalName: "deleteGameAppConfirm"
    }

    SignalSpy {
        id: hideSpy
        target: details
        signalName: "hide"
    }

    TestCase {
        name: "AppPages"
        when: windowShown

        function appList() {
            return findChild(page, "appList")
        }

        function appTile(row) {
            appList().forceLayout()
            var found = findChild(appList(), "appTile" + row)
            verify(found, "appTile" + row)
            return found
        }

        function profileTile(row) {
            var view = findChild(page, "profileTiles")
            view.forceLayout()
            // Under load the refilled tiles may not be placed yet: a press must land on the tile.
            waitForRendering(view)
            return findChild(view, "profileTile" + row)
        }

        function binding(type, config) {
            return { deviceName: type === 0 ? "Y45" : "JX230", deviceType: type, configID: 10 + config,
                     configName: "P" + config }
        }

        function addApp(name, bindings) {
            configure_Manager.apps.appModel.append({ appName: name, appIcon: "", appPath: "/usr/bin/" + name,
                                                windowTitle: name, config: bindings })
        }

        function init() {
            configure_Manager.calls = []
            configure_Manager.device.maxConfigNum = 5
            configure_Manager.selection.selectedIndex = 1
            configure_Manager.apps.subConfigModel = null
            configure_Manager.apps.appModel.clear()
            deviceConfigModel.clear()
            for (var i = 0; i < 3; ++i)
                deviceConfigModel.append({ name: i === 0 ? "" : "P" + i, id: 10 + i, configType: 0 })
            page.inButton = false
            page.configId = -1
            page.keyboardBinding = false
            // As the page opens afresh each time: no program current, no place the keys were last.
            findChild(page, "appList").currentIndex = -1
            for (var name of ["profileFocus", "programFocus"])
                findChild(page, name).lastPlace = Qt.point(-1, -1)
            detailsSpy.clear()
            deleteSpy.clear()
            hideSpy.clear()
            waitForRendering(page)
        }

        function cleanup() {
            details.visible = false
            compare(qmlWarnings.take(), [])
        }

        function test_names_data() {
            return [
                { tag: "12 characters", name: "abcdefghijkl", shown: "abcdefghijkl" },
                { tag: "13 characters", name: "abcdefghijklm", shown: "abcdefgh..." },
                { tag: "short", name: "vim", shown: "vim" },
            ]
        }

        function test_names(data) {
            addApp(data.name, [])
            compare(findChild(appTile(0), "appName").text, data.shown)
        }

        function test_bindingsShowStripPopupAndDetails() {
            addApp("bare", [])
            addApp("bound", [binding(0, 1), binding(1, 2)])
            var bare = appTile(0)
            var bound = appTile(1)
            compare(findChild(bare, "bindingStrip").visible, false)
            compare(findChild(bare, "detailsButton").visible, false)
            compare(findChild(bare, "deleteButton").visible, true)
            compare(findChild(bound, "bindingStrip").visible, true)
            compare(bound.bindingCount, 2)
            var hoverList = findChild(page, "bindingPopup")
            mouseMove(bare, 80, 80)
            compare(hoverList.visible, false)
            mouseMove(bound, 80, 80)
            tryCompare(hoverList, "visible", true)
            // Beside the tile, level with it: the bar's title above the tiles stays in view.
            var corner = hoverList.mapToItem(bound, 0, 0)
            verify(corner.x >= bound.width || corner.x + hoverList.width <= 0, "the list stands beside the tile")
            compare(Math.round(corner.y), 0)
            mouseClick(findChild(bound, "detailsButton"))
            compare(detailsSpy.count, 1)
            compare(configure_Manager.apps.appID, 1)
            compare(configure_Manager.apps.subConfigModel.count, 2)
            mouseClick(findChild(bound, "deleteButton"))
            compare(deleteSpy.count, 1)
            compare(deleteSpy.signalArguments[0][0], 1)
            mouseMove(page, 10, 10)
            tryCompare(hoverList, "visible", false)
        }

        // With no program the row says how to add one; the first program takes its place.
        function test_emptyBarSaysHowToAdd() {
            var word = findChild(page, "noAppsText")
            verify(word.visible)
            compare(word.text, "No programs yet. Press \u201cadd\u201d to choose one, then drag a profile onto it.")
            addApp("game", [])
            tryCompare(word, "visible", false)
        }

        function test_nextWalksAndWraps() {
            for (var i = 0; i < 5; ++i)
                addApp("app" + i, [])
            var list = appList()
            list.forceLayout()
            verify(list.contentWidth > list.width, "the five tiles overflow the bar: " + list.contentWidth + " " + list.width)
            var next = findChild(page, "nextButton")
            var seen = []
            var scrolled = []
            for (var press = 0; press < 5; ++press) {
                mouseClick(next)
                seen.push(list.currentIndex)
                scrolled.push(list.contentX > list.originX)
            }
            compare(seen, [0, 1, 2, 3, 0])
            compare(scrolled, [false, true, true, true, false])
        }

        function test_shortPressSelectsAndArmsNothing() {
            addApp("game", [])
            var t = profileTile(2)
            var hold = findChild(page, "dragTimer")
            mousePress(t, 70, 40)
            // Released while the hold that starts a drag is still running.
            verify(hold.running)
            compare(hold.interval, 200)
            mouseRelease(t, 70, 40)
            verify(!hold.running)
            compare(page.dragging, false)
            compare(page.inButton, false)
            compare(configure_Manager.calls, ["setDeviceDefaultConfig(2)"])
            mouseMove(appTile(0), 80, 80)
            compare(configure_Manager.called("updateGameAppConfigure"), 0)
        }

        // Pressed and held: the hold's timer is fired here rather than waited out.
        function holdToDrag(tile) {
            mousePress(tile, 70, 40)
            var hold = findChild(page, "dragTimer")
            verify(hold.running)
            hold.stop()
            hold.triggered()
            compare(page.dragging, true)
        }

        function test_dropOnTileBinds() {
            addApp("game", [])
            addApp("tool", [])
            var t = profileTile(2)
            holdToDrag(t)
            compare(findChild(page, "dragImage").visible, true)
            var target = appTile(1)
            var at = target.mapToItem(t, 80, 80)
            mouseMove(t, at.x, at.y, -1, Qt.LeftButton)
            mouseRelease(t, at.x, at.y)
            compare(findChild(page, "dragImage").visible, false)
            compare(configure_Manager.calls, ["updateGameAppConfigure(1, 12, \"P2\")"])
            compare(page.inButton, false)
        }

        function test_dropOutsideBindsOnNextTileEntered() {
            addApp("game", [])
            addApp("tool", [])
            var t = profileTile(2)
            holdToDrag(t)
            mouseMove(page, 800, 60, -1, Qt.LeftButton)
            mouseRelease(page, 800, 60)
            compare(page.dragging, false)
            compare(page.inButton, true)
            compare(configure_Manager.called("updateGameAppConfigure"), 0)
            mouseMove(appTile(1), 80, 80)
            compare(configure_Manager.calls, ["updateGameAppConfigure(1, 12, \"P2\")"])
            compare(page.inButton, false)
            mouseMove(appTile(0), 80, 80)
            compare(configure_Manager.called("updateGameAppConfigure"), 1)
        }

        // Other tests' windows on the shared X server may hold the input focus, and a key goes to
        // the active window: this one asks for it until it has it, as the user's click would.
        function pressKeys(keys) {
            var shown = host.Window.window
            for (var i = 0; i < keys.length; ++i) {
                tryVerify(function () {
                    if (!shown.active)
                        shown.requestActivate()
                    return shown.active
                }, 30000)
                keyClick(keys[i])
            }
        }

        // The drag's keyboard path: Space on a profile takes it, Space on a program binds it.
        function test_keysBindProfileToProgram() {
            addApp("game", [])
            addApp("tool", [])
            profileTile(2)
            appTile(1)
            var profiles = findChild(page, "profileFocus")
            profiles.forceActiveFocus()
            compare(profiles.current.objectName, "profileTile1") // the selected one
            pressKeys([Qt.Key_Right, Qt.Key_Space])
            compare(profiles.current.objectName, "profileTile2")
            compare(configure_Manager.calls, ["setDeviceDefaultConfig(2)"])
            verify(profiles.Accessible.name.indexOf("P2") === 0, profiles.Accessible.name)
            var programs = findChild(page, "programFocus")
            programs.forceActiveFocus()
            compare(programs.Accessible.name, "game")
            pressKeys([Qt.Key_Right, Qt.Key_Space])
            compare(configure_Manager.calls, ["setDeviceDefaultConfig(2)", "updateGameAppConfigure(1, 12, \"P2\")"])
            // Taken once, bound once.
            pressKeys([Qt.Key_Space])
            compare(configure_Manager.called("updateGameAppConfigure"), 1)
        }

        // Escape puts a profile taken with the keyboard down, wherever the focus is by then: Space
        // on a program binds nothing after it, and the tile no longer says it is picked up.
        function test_escapePutsTheProfileDown_data() {
            return [
                { tag: "on the profiles", focus: "profileFocus" },
                { tag: "on the programs", focus: "programFocus" },
            ]
        }

        function test_escapePutsTheProfileDown(data) {
            addApp("game", [])
            profileTile(2)
            appTile(0)
            var profiles = findChild(page, "profileFocus")
            profiles.forceActiveFocus()
            pressKeys([Qt.Key_Right, Qt.Key_Space])
            verify(profileTile(2).spokenName.indexOf("picked up") > 0, profileTile(2).spokenName)
            findChild(page, data.focus).forceActiveFocus()
            pressKeys([Qt.Key_Escape])
            verify(profileTile(2).spokenName.indexOf("picked up") < 0, profileTile(2).spokenName)
            findChild(page, "programFocus").forceActiveFocus()
            pressKeys([Qt.Key_Space])
            compare(configure_Manager.called("updateGameAppConfigure"), 0)
        }

        // The bar's buttons from the keyboard: each is a named Tab stop, and Space does what a click
        // does. Effects: programs asked for, details opened, deletions asked, the list's current row.
        function test_barButtonsByKeys_data() {
            return [
                { tag: "add", tile: -1, button: "addApp", said: "Add program", effects: [1, 0, 0, -1] },
                { tag: "details", tile: 1, button: "detailsButton", said: "Bindings of bound", effects: [0, 1, 0, -1] },
                { tag: "delete", tile: 1, button: "deleteButton", said: "Delete bound", effects: [0, 0, 1, -1] },
                { tag: "next", tile: -1, button: "nextButton", said: "Next program", effects: [0, 0, 0, 0] },
            ]
        }

        function test_barButtonsByKeys(data) {
            addApp("bare", [])
            addApp("bound", [binding(0, 1)])
            var owner = data.tile < 0 ? page : appTile(data.tile)
            var area = findChild(findChild(owner, data.button), "buttonArea")
            compare(area.Accessible.name, data.said)
            area.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(area, "focusRing").visible)
            pressKeys([Qt.Key_Space])
            compare([configure_Manager.called("addGameAppFromFile"), detailsSpy.count, deleteSpy.count,
                     appList().currentIndex], data.effects)
        }

        // Tab goes into a list before the buttons of its tiles.
        function test_listBeforeItsTileButtons_data() {
            return [
                { tag: "profiles", focus: "profileFocus", tile: "profileTile1", button: "uploadButton" },
                { tag: "programs", focus: "programFocus", tile: "appTile0", button: "deleteButton" },
            ]
        }

        function test_listBeforeItsTileButtons(data) {
            addApp("game", [])
            var tile = data.tile === "appTile0" ? appTile(0) : profileTile(1)
            var next = findChild(page, data.focus).nextItemInFocusChain(true)
            compare(next, findChild(findChild(tile, data.button), "buttonArea"))
        }

        function test_detailsHideWithTheLastBinding_data() {
            return [
                { tag: "one binding", rows: 1, hides: 1 },
                { tag: "two bindings", rows: 2, hides: 0 },
            ]
        }

        function test_detailsHideWithTheLastBinding(data) {
            var rows = Qt.createQmlObject("import QtQuick 2.15; ListModel {}", host)
            for (var i = 0; i < data.rows; ++i)
                rows.append(binding(i, i + 1))
            configure_Manager.apps.subConfigModel = rows
            details.visible = true
            var list = findChild(details, "bindingList")
            list.forceLayout()
            compare(details.height, 58 + 20 + data.rows * 32 + (data.rows - 1) * 8)
            mouseClick(findChild(findChild(list, "bindingRow0"), "deleteBinding"))
            compare(configure_Manager.calls, ["deleteBindingConfig(0)"])
            compare(hideSpy.count, data.hides)
            rows.destroy()
        }

        function test_untrackedSessionSaysSo() {
            compare(findChild(page, "sectionTitle").text, "Games and Apps")
            compare(findChild(page, "sectionNote").text, "Switching by application is not available in this session")
        }

        // A tab of a device without profile slots says why it is empty; one with slots says nothing.
        function test_deviceWithoutProfilesSaysSo_data() {
            return [
                { tag: "station", type: 4, profiles: 3, says: true,
                  text: "NQF4 PLUS keeps no profiles: its settings apply as you change them." },
                { tag: "keyboard", type: 0, profiles: 3, says: false },
                { tag: "keyboard that lists none", type: 0, profiles: 0, says: true,
                  text: "NQF4 PLUS has no stored profile yet: its settings apply as you change them." },
            ]
        }

        function test_deviceWithoutProfilesSaysSo(data) {
            var kept = device_list_HL
            var list = createTemporaryObject(listComponent, host, {
                rows: [{ deviceName: "NQF4 PLUS", devicePath: "/dev/virtual/9", deviceType: data.type,
                         connectType: "wired", batteryValue: "", batteryStatus: 0, typeImageSource: "",
                         imageSource: "", imageSourceDark: "", oldDeviceName: "", oldDeviceType: -1, subTitle: "" }]
            })
            device_list_HL = list
            configure_Manager.device.currentDeviceID = 0
            if (!data.profiles)
                deviceConfigModel.clear()
            var text = findChild(page, "noProfilesText")
            // The tiles' count follows the model at the next layout.
            findChild(page, "profileTiles").forceLayout()
            compare(text.visible, data.says)
            if (data.says)
                compare(text.text, data.text)
            configure_Manager.device.currentDeviceID = -1
            device_list_HL = kept
            verify(!text.visible)
        }

        // A station plugged in while its tab is already the current one: the line follows the list.
        function test_noProfilesLineFollowsTheList() {
            var kept = device_list_HL
            var list = createTemporaryObject(listComponent, host, { rows: [] })
            device_list_HL = list
            configure_Manager.device.currentDeviceID = 0
            var text = findChild(page, "noProfilesText")
            verify(!text.visible)
            var row = { deviceName: "NQF4 PLUS", devicePath: "/dev/virtual/9", deviceType: 4 }
            list.rows = [row]
            list.deviceModel.append({ _deviceName: row.deviceName, _devicePath: row.devicePath, _deviceType: 4 })
            verify(text.visible)
            compare(text.text, "NQF4 PLUS keeps no profiles: its settings apply as you change them.")
            list.rows = []
            list.deviceModel.clear()
            verify(!text.visible)
            configure_Manager.device.currentDeviceID = -1
            device_list_HL = kept
        }
    }
}
