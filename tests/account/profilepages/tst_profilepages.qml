import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "qrc:/"
import "../../qml/support/fakes"

// "My profile" in the main scene against a recording profile manager: which buttons a tile
// carries, when the cloud buttons refuse, the name rules of the add pop-up and the chain of the
// upload, download and progress pop-ups with their mask.
Item {
    id: host
    width: 1446
    height: 906

    property QtObject window: FakeWindow {
        login: QtObject {
            property bool loginSuccess: true
            property int permission: 1
        }
    }
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject configure_Manager: FakeConfigureManager {}
    property ListModel deviceConfigModel: ListModel {}

    MainView {
        id: scene
    }

    TestCase {
        name: "ProfilePages"
        when: windowShown

        function item(name) {
            var found = findChild(scene, name)
            verify(found, name)
            return found
        }

        // Whether the overlay is there and shown: overlays exist only while shown.
        function shown(name) {
            var found = findChild(scene, name)
            return found !== null && found.visible
        }

        function hide(name) {
            var found = findChild(scene, name)
            if (found)
                found.visible = false
        }

        function tile(row) {
            var view = findChild(item("rootConfigure"), "profileTiles")
            view.forceLayout()
            var found = findChild(view, "profileTile" + row)
            verify(found, "profileTile" + row)
            return found
        }

        function button(row, name) {
            return findChild(tile(row), name)
        }

        // Rows: the add row (or a first profile), then profiles 1.. of ids 10, 11, ...
        function fill(rows) {
            deviceConfigModel.clear()
            for (var i = 0; i < rows; ++i)
                deviceConfigModel.append({ name: i === 0 ? "" : "P" + i, id: 10 + i, configType: 0 })
        }

        // As the title bar's button opens it.
        function openPage() {
            item("switch_view").configure()
            verify(item("rootConfigure").visible)
            waitForRendering(scene)
        }

        function init() {
            window.reset()
            window.login.loginSuccess = true
            window.login.permission = 1
            configure_Manager.calls = []
            configure_Manager.device.maxConfigNum = 5
            configure_Manager.device.configType = 0
            configure_Manager.device.deviceName = "JX230"
            configure_Manager.device.connectType = "wired"
            configure_Manager.selection.selectedIndex = 2
            configure_Manager.selection.defaultIndex = 1
            configure_Manager.selection.curConfigName = "P2"
            configure_Manager.cloud.error = ""
            configure_Manager.cloud.cloudProfileModel.clear()
            fill(4)
            openPage()
        }

        function cleanup() {
            configure_Manager.cloud.progressChanged(100)
            for (var name of ["hahah", "hahah2", "secondaryMask", "rootConfigure", "uploadConfigPopup",
                              "downloadConfigPopup", "addKeyBoard", "zeroInput"])
                hide(name)
            compare(qmlWarnings.take(), [])
        }

        // The device tabs are a tab strip: Left and Right open the device beside, past a hidden
        // one (a receiver), round at the ends, and the focus goes along.
        function test_deviceTabArrows_data() {
            return [
                { tag: "Right", from: 0, key: Qt.Key_Right, to: 2 },
                { tag: "Left at the first", from: 0, key: Qt.Key_Left, to: 3 },
                { tag: "Up is left to the page, then Left", from: 3, keys: [Qt.Key_Up, Qt.Key_Left], to: 2 },
            ]
        }

        function test_deviceTabArrows(data) {
            var devices = device_list_HL.deviceModel
            devices.append({ _deviceName: "Receiver", _deviceType: 3 })
            devices.append({ _deviceName: "ZW5", _deviceType: 2 })
            devices.append({ _deviceName: "JX230", _deviceType: 1 })
            configure_Manager.device.currentDeviceID = data.from
            var strip = item("deviceTabs")
            waitForRendering(strip)
            findChild(findChild(strip, "deviceTab" + data.from), "tabArea").forceActiveFocus(Qt.TabFocusReason)
            var keys = data.keys === undefined ? [data.key] : data.keys
            for (var i = 0; i < keys.length; ++i)
                keyClick(keys[i])
            compare(configure_Manager.device.currentDeviceID, data.to)
            compare(configure_Manager.called("initDevice"), 1)
            var area = findChild(findChild(strip, "deviceTab" + data.to), "tabArea")
            verify(area.activeFocus, "the focus went along")
            verify(area.Accessible.checked)
            devices.remove(1, 3)
            configure_Manager.device.currentDeviceID = -1
        }

        function test_tileButtons_data() {
            return [
                { tag: "add row", row: 0, plate: false, edit: false, cloud: false },
                { tag: "first profile", row: 1, plate: true, edit: false, cloud: false },
                { tag: "selected", row: 2, plate: true, edit: true, cloud: true },
                { tag: "other", row: 3, plate: true, edit: true, cloud: false },
            ]
        }

        function test_tileButtons(data) {
            var t = tile(data.row)
            compare(findChild(t, "addTile").visible, !data.plate)
            if (!data.plate)
                return
            compare(button(data.row, "deleteButton").visible, data.edit)
            compare(button(data.row, "renameButton").visible, data.edit)
            compare(button(data.row, "uploadButton").visible, data.cloud)
            compare(button(data.row, "downloadButton").visible, data.cloud)
        }

        function test_firstRowKind_data() {
            return [
                { tag: "several slots", max: 5, type: 0, permission: 1, add: true },
                { tag: "one slot", max: 1, type: 0, permission: 1, add: false },
                { tag: "type 1", max: 5, type: 1, permission: 1, add: false },
                { tag: "type 2", max: 5, type: 2, permission: 1, add: false },
                { tag: "type 3 logged in", max: 5, type: 3, permission: 1, add: false },
                { tag: "type 3 nobody", max: 5, type: 3, permission: 3, add: true },
            ]
        }

        function test_firstRowKind(data) {
            configure_Manager.device.maxConfigNum = data.max
            configure_Manager.device.configType = data.type
            window.login.permission = data.permission
            compare(findChild(tile(0), "addTile").visible, data.add)
            if (data.add) {
                addSpy.target = item("rootConfigure")
                addSpy.clear()
                mouseClick(findChild(tile(0), "addTile"))
                compare(addSpy.count, 1)
            }
        }

        function test_clickSelectsAndRenameMakesCurrent() {
            mouseClick(tile(3), 70, 40)
            compare(configure_Manager.calls, ["setDeviceDefaultConfig(3)"])
            configure_Manager.calls = []
            mouseClick(button(3, "renameButton"))
            compare(configure_Manager.calls, ["setDeviceDefaultConfig(3)"])
            tryVerify(function () { return shown("reNameKeyBoard") })
            item("reNameKeyBoard").visible = false
        }

        function test_cloudButtons_data() {
            return [
                { tag: "logged in", login: true, name: "JX230", connect: "wired", upTip: "", downTip: "" },
                { tag: "logged out", login: false, name: "JX230", connect: "wired",
                  upTip: "Log in to upload backups", downTip: "Log in to download backups" },
                { tag: "ble", login: true, name: "JX230", connect: "ble",
                  upTip: "Bluetooth mode does not support this feature",
                  downTip: "Bluetooth mode does not support this feature" },
                { tag: "ble logged out", login: false, name: "JX230", connect: "ble",
                  upTip: "Bluetooth mode does not support this feature",
                  downTip: "Bluetooth mode does not support this feature" },
                { tag: "JX230AI wireless", login: true, name: "JX230AI", connect: "wireless",
                  upTip: "The device supports this feature in wired mode only",
                  downTip: "The device supports this feature in wired mode only" },
                { tag: "JX230AI wired", login: true, name: "JX230AI", connect: "wired", upTip: "", downTip: "" },
            ]
        }

        function test_cloudButtons(data) {
            window.login.loginSuccess = data.login
            configure_Manager.device.deviceName = data.name
            configure_Manager.device.connectType = data.connect
            var up = button(2, "uploadButton")
            var down = button(2, "downloadButton")
            for (var pair of [[up, data.upTip], [down, data.downTip]]) {
                mouseMove(pair[0], 5, 5)
                tryCompare(findChild(pair[0], "tip"), "visible", pair[1] !== "")
                compare(findChild(pair[0], "tip").text, pair[1])
                mouseMove(tile(3), 70, 40)
            }
            mouseClick(up)
            compare(shown("uploadConfigPopup"), data.upTip === "")
            hide("uploadConfigPopup")
            item("hahah2").visible = false
            mouseClick(down)
            compare(shown("downloadConfigPopup"), data.downTip === "")
            compare(configure_Manager.called("getCloudProfileList"), data.downTip === "" ? 1 : 0)
            // A click on a refused button stays on it: the tile under it does not choose its profile again.
            compare(configure_Manager.called("setDeviceDefaultConfig"), 0)
        }

        // A tile's buttons from the keyboard: each is a named Tab stop, and Space does what a click
        // does; a refused one is greyed and disabled, so Tab skips it, and says why.
        function test_tileButtonsByKeys_data() {
            return [
                { tag: "delete", row: 3, name: "deleteButton", said: "Delete P3", opens: "rootDeleteKeyboard" },
                { tag: "rename", row: 3, name: "renameButton", said: "Rename P3", opens: "reNameKeyBoard" },
                { tag: "upload", row: 2, name: "uploadButton", said: "Upload P2 to the cloud",
                  opens: "uploadConfigPopup" },
                { tag: "download", row: 2, name: "downloadButton", said: "Download a profile from the cloud",
                  opens: "downloadConfigPopup" },
                { tag: "upload logged out", row: 2, name: "uploadButton", said: "Upload P2 to the cloud",
                  opens: "", loggedOut: true },
            ]
        }

        function test_tileButtonsByKeys(data) {
            if (data.loggedOut)
                window.login.loginSuccess = false
            var area = findChild(button(data.row, data.name), "buttonArea")
            compare(area.Accessible.name, data.said)
            compare(area.Accessible.description, data.loggedOut ? "Log in to upload backups" : "")
            if (data.loggedOut) {
                area.forceActiveFocus(Qt.TabFocusReason)
                verify(!area.activeFocus, "Tab skips a refused button")
                return
            }
            area.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(area, "focusRing").visible)
            // A key goes to the active window; another test's window may hold the input focus.
            var active = host.Window.window
            tryVerify(function () {
                if (!active.active)
                    active.requestActivate()
                return active.active
            }, 30000)
            keyClick(Qt.Key_Space)
            if (data.opens !== "")
                tryVerify(function () { return shown(data.opens) }, 5000, data.opens)
            else
                verify(!item("hahah2").visible, "nothing opens")
            hide("rootDeleteKeyboard")
            hide("reNameKeyBoard")
        }

        function test_addPopupRules_data() {
            return [
                { tag: "leading space", typed: [" ", "a", " "], kept: "a " },
                { tag: "17th character", typed: "abcdefghijklmnopq".split(""), kept: "abcdefghijklmnop" },
                { tag: "17th byte", typed: "aaaaaaaaaaaaaaa".split("").concat(["é"]), kept: "aaaaaaaaaaaaaaa" },
                { tag: "three-byte units", typed: ["中", "中", "中", "中", "中", "中"], kept: "中中中中中" },
            ]
        }

        function test_addPopupRules(data) {
            mouseClick(findChild(tile(0), "addTile"))
            tryVerify(function () { return shown("addKeyBoard") })
            var popup = item("addKeyBoard")
            var field = findChild(popup, "nameField")
            for (var ch of data.typed)
                field.insert(field.cursorPosition, ch)
            compare(field.text, data.kept)
            keyClick(Qt.Key_Return)
            compare(configure_Manager.calls, ["addDeviceConfigInfo(" + JSON.stringify(data.kept) + ")"])
            // Closed, and gone with what was typed: opened again, its field starts empty.
            verify(!shown("addKeyBoard"))
            mouseClick(findChild(tile(0), "addTile"))
            tryVerify(function () { return shown("addKeyBoard") })
            compare(findChild(item("addKeyBoard"), "nameField").text, "")
        }

        function test_addPopupEmptyNameWarns() {
            mouseClick(findChild(tile(0), "addTile"))
            tryVerify(function () { return shown("addKeyBoard") })
            var popup = item("addKeyBoard")
            mouseClick(findChild(popup, "confirmButton"))
            compare(popup.visible, false)
            compare(item("zeroInput").visible, true)
            compare(configure_Manager.called("addDeviceConfigInfo"), 0)
        }

        function test_uploadChain() {
            mouseClick(button(2, "uploadButton"))
            var popup = item("uploadConfigPopup")
            var field = findChild(popup, "profileName")
            compare(field.text, "P2")
            tryCompare(field, "activeFocus", true)
            compare(field.selectedText, "P2")
            field.text = "x".repeat(99) + "中"
            compare(field.text, "x".repeat(99))
            field.text = "Work"
            mouseClick(findChild(popup, "confirmButton"))
            compare(popup.visible, false)
            compare(item("customProgressBarPopup").visible, true)
            compare(configure_Manager.calls, ["readDeviceProfile(\"Work\")"])
        }

        function test_emptyDownloadListOnlyCloses() {
            mouseClick(button(2, "downloadButton"))
            var popup = item("downloadConfigPopup")
            compare(popup.visible, true)
            mouseClick(findChild(popup, "confirmButton"))
            compare(popup.visible, false)
            compare(item("hahah2").visible, false)
            compare(shown("customProgressBarPopup"), false)
            compare(configure_Manager.called("downloadConfig"), 0)
        }

        function test_downloadListSelectRenameDelete() {
            configure_Manager.cloud.cloudProfileModel.append({ ID: 7, device: "JX230", profile: "P", date: "2025/1/1" })
            configure_Manager.cloud.cloudProfileModel.append({ ID: 8, device: "JX230", profile: "Q", date: "2025/1/2" })
            mouseClick(button(2, "downloadButton"))
            var popup = item("downloadConfigPopup")
            var list = findChild(popup, "cloudList")
            list.forceLayout()
            var second = findChild(list, "cloudRow1")
            mouseClick(second, 60, 10)
            compare(popup.selectedIndex, 1)
            mouseDoubleClickSequence(findChild(list, "cloudRow0"), 60, 10)
            compare(popup.selectedIndex, 0)
            var editor = findChild(findChild(list, "cloudRow0"), "profileEditor")
            tryCompare(editor, "activeFocus", true)
            compare(editor.selectedText, "P")
            keyClick(Qt.Key_R)
            keyClick(Qt.Key_Return)
            compare(editor.visible, false)
            compare(configure_Manager.calls, ["getCloudProfileList()", "renameConfig(0, \"r\")"])
            mouseClick(findChild(second, "deleteIcon"))
            var confirm = item("deleteCloudProfilePopup")
            compare(confirm.visible, true)
            mouseClick(findChild(confirm, "rightButton"))
            compare(configure_Manager.calls[2], "deleteConfig(1)")
            mouseClick(findChild(popup, "confirmButton"))
            compare(configure_Manager.calls[3], "downloadConfig(0)")
            compare(item("customProgressBarPopup").visible, true)
        }

        function test_progressMaskAndError() {
            var mask = item("hahah2")
            configure_Manager.cloud.isReadyToRead = true
            configure_Manager.cloud.progressChanged(40)
            var progress = item("customProgressBarPopup")
            compare(progress.visible, true)
            compare(mask.visible, true)
            fuzzyCompare(findChild(progress, "fill").width, findChild(progress, "track").width * 0.4, 0.01)
            var status = findChild(progress, "statusText")
            compare(status.visible, true)
            compare(status.text, "Uploading the current configuration file of the current product")
            mouseClick(mask, 5, 5)
            compare(progress.visible, true)
            compare(mask.visible, true)
            compare(findChild(progress, "closeButton").visible, false)
            configure_Manager.cloud.error = "Failed to upload the profile"
            configure_Manager.cloud.errorOccur()
            compare(status.text, "Failed to upload the profile")
            var close = findChild(progress, "closeButton")
            compare(close.visible, true)
            mouseClick(close)
            compare(progress.visible, false)
            compare(mask.visible, false)
            compare(close.visible, false)
        }

        function test_failureWhileHiddenIsNotShownLater() {
            configure_Manager.cloud.errorOccur()
            configure_Manager.cloud.progressChanged(0)
            var progress = item("customProgressBarPopup")
            compare(progress.visible, true)
            compare(findChild(progress, "closeButton").visible, false)
        }

        function test_progressHundredHides() {
            configure_Manager.cloud.isReadyToRead = false
            configure_Manager.cloud.progressChanged(10)
            var progress = item("customProgressBarPopup")
            compare(findChild(progress, "statusText").text, "Downloading the current configuration file of the current product")
            configure_Manager.cloud.progressChanged(100)
            compare(progress.visible, false)
            compare(item("hahah2").visible, false)
        }
    }

    SignalSpy {
        id: addSpy
        signalName: "addKeyBoard"
    }
}
