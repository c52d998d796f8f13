import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "../support/fakes"

// The main scene with the device managers present.
Item {
    id: host
    width: 1446
    height: 906

    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject device_manager_HL: FakeDeviceManager {}
    property QtObject configure_Manager: FakeConfigureManager {}
    property QtObject pairmanager: FakePairManager {}
    property QtObject kb_set_manager: FakeSettingsManager {}
    property QtObject ms_set_manager: FakeSettingsManager {}
    property QtObject hp_settings_manager: FakeSettingsManager { deviceName: "ZW5" }
    property QtObject st_setting_manager: FakeSettingsManager { deviceName: "NQF4 PLUS" }
    property QtObject kb_travelDistance_manager: QtObject {
        signal noDeviceKeyClicked
    }

    MainView {
        id: scene
    }

    TestCase {
        name: "SceneWithManagers"
        when: windowShown

        function init() {
            window.reset()
            config_set_HL.reset()
            for (var fake of [device_list_HL, device_manager_HL, configure_Manager, pairmanager])
                fake.calls = []
        }

        function cleanup() {
            for (var name of ["hahah", "hahah2", "hahah3", "mask", "secondaryMask"])
                item(name).visible = false
            compare(qmlWarnings.take(), [])
        }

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

        function manager(name) {
            return host[name]
        }

        function test_unplugReturnsHome() {
            var switcher = item("switch_view")
            var cover = findChild(switcher, "pageCover")
            var home = findChild(scene, "homeButton")
            // As opening a device does.
            switcher.currentIndexID = 1
            switcher.convertPage()
            verify(!home.clicked)
            tryCompare(switcher.pageLoader, "source", "qrc:/DeviceManager.qml")
            tryCompare(cover, "opacity", 0)
            device_manager_HL.pages.pageIndex = 20
            device_list_HL.deviceDisconnection()
            compare(switcher.currentIndexID, 0)
            compare(device_manager_HL.pages.pageIndex, -1)
            verify(home.clicked, "the Home button is marked again")
            // The old page stays under the cover until it is opaque.
            compare(switcher.pageLoader.source, "qrc:/DeviceManager.qml")
            tryVerify(function () { return cover.opacity > 0.9 })
            tryCompare(switcher.pageLoader, "source", "qrc:/DeviceList.qml")
            tryCompare(cover, "opacity", 0)
        }

        function test_lowFirmware_data() {
            return [
                { tag: "keyboard wired", manager: "kb_set_manager", wired: true, popup: "fwUpGrade" },
                { tag: "keyboard receiver", manager: "kb_set_manager", wired: false, popup: "dongleUpGrade" },
                { tag: "mouse wired", manager: "ms_set_manager", wired: true, popup: "msFwUpGrade" },
                { tag: "mouse receiver", manager: "ms_set_manager", wired: false, popup: "dongleMsUpGrade" },
                { tag: "headset wired", manager: "hp_settings_manager", wired: true, popup: "hsFwUpGrade" },
                { tag: "headset receiver", manager: "hp_settings_manager", wired: false, popup: "dongleHsUpGrade" },
                { tag: "station wired", manager: "st_setting_manager", wired: true, popup: "stUpGrade" },
                { tag: "station not wired", manager: "st_setting_manager", wired: false, popup: "dongleStUpGrade" },
            ]
        }

        function test_lowFirmware(data) {
            var fake = manager(data.manager)
            fake.isWired = data.wired
            fake.lowFwVersionTip()
            var popup = item(data.popup)
            verify(popup.visible)
            verify(item("hahah3").visible)
            var others = ["fwUpGrade", "dongleUpGrade", "msFwUpGrade", "dongleMsUpGrade", "hsFwUpGrade",
                          "dongleHsUpGrade", "stUpGrade", "dongleStUpGrade"]
            for (var i = 0; i < others.length; ++i)
                compare(shown(others[i]), others[i] === data.popup, others[i])
            popup.close()
            verify(!popup.visible)
            verify(!item("hahah3").visible)
        }

        function test_headsetDeviceTipIgnoresTheConnection() {
            hp_settings_manager.isWired = false
            hp_settings_manager.lowFwVersionDeviceTip()
            verify(item("hsFwUpGrade").visible)
            verify(!shown("dongleHsUpGrade"))
            item("hsFwUpGrade").close()
        }

        function test_upgradeRunsThroughTheProgress() {
            ms_set_manager.isWired = true
            ms_set_manager.lowFwVersionTip()
            var prompt = item("msFwUpGrade")
            prompt.cancelAction()
            prompt.startUpGrade()
            var progress = item("start")
            verify(!prompt.visible)
            verify(progress.visible)
            verify(item("hahah3").visible)
            ms_set_manager.progressNum(40)
            compare(progress.currentValue, 40)
            ms_set_manager.progressNum(100)
            verify(!progress.visible)
            verify(!item("hahah3").visible)
        }

        function test_firmwareNotices_data() {
            return [
                { tag: "latest", manager: "kb_set_manager", signal: "lastFwVersionTip", box: "lastVersion" },
                { tag: "none published", manager: "st_setting_manager", signal: "noFwVersionTip", box: "noVersion" },
                { tag: "needs a cable", manager: "hp_settings_manager", signal: "needWiredTip", box: "upGradeConnectWiredTip" },
            ]
        }

        function test_firmwareNotices(data) {
            manager(data.manager)[data.signal]()
            var box = item(data.box)
            verify(box.visible)
            verify(item("hahah").visible)
            mouseClick(findChild(box, "confirmButton"))
            verify(!box.visible)
            verify(!item("hahah").visible)
        }

        // A version file the manager refused is no "no updates": the notice says why.
        function test_noVersionSaysWhy_data() {
            return [
                { tag: "version file over its budget", manager: "ms_set_manager",
                  refusal: "The version file is larger than its limit of 1 MiB.",
                  text: "Checking for updates failed. The version file is larger than its limit of 1 MiB." },
                { tag: "nothing published", manager: "hp_settings_manager", refusal: "",
                  text: "No updates available" },
            ]
        }

        function test_noVersionSaysWhy(data) {
            manager(data.manager).refusal = data.refusal
            manager(data.manager).noFwVersionTip()
            compare(item("noVersion").titleText2, data.text)
            mouseClick(findChild(item("noVersion"), "confirmButton"))
            manager(data.manager).refusal = ""
            kb_set_manager.noFwVersionTip()
            compare(item("noVersion").titleText2, "No updates available")
            mouseClick(findChild(item("noVersion"), "confirmButton"))
        }

        function test_wiredNoticeText_data() {
            return [
                { tag: "Zizivivaz", series: "Zizivivaz", starts: "New firmware has been detected." },
                { tag: "others", series: "Audio", starts: "Please connect to wired mode" },
            ]
        }

        function test_wiredNoticeText(data) {
            device_list_HL.productSeries = data.series
            kb_set_manager.needWiredTip()
            var box = item("upGradeConnectWiredTip")
            verify(box.titleText2.indexOf(data.starts) === 0)
            box.visible = false
            device_list_HL.productSeries = "Audio"
        }

        function test_profileMaskReloadsTheDevice() {
            device_list_HL.currentIndex = 0
            mouseClick(findChild(scene, "profileButton"))
            verify(item("rootConfigure").visible)
            mouseClick(item("hahah"), 10, 400)
            compare(configure_Manager.calls, ["initDevice(\"Y45\")", "changeTip()"])
            compare(configure_Manager.device.currentDeviceID, 0)
            verify(!shown("rootConfigure"))
        }

        function test_deleteConfirmations_data() {
            return [
                { tag: "keyboard", request: "deleteKeyboardConfirm", box: "rootDeleteKeyboard", call: "deleteDeviceConfigInfo(4)" },
                { tag: "mouse", request: "deleteMouseConfirm", box: "rootDeleteMouse", call: "deleteDeviceConfigInfo(4)" },
            ]
        }

        function test_deleteConfirmations(data) {
            mouseClick(findChild(scene, "profileButton"))
            item("rootConfigure")[data.request](4)
            var box = item(data.box)
            verify(box.visible)
            verify(item("hahah2").visible)
            compare(scene.selectedIndex, 4)
            mouseClick(findChild(box, "rightButton"))
            compare(configure_Manager.calls, [data.call])
            verify(!box.visible)
            verify(!item("hahah2").visible)
            mouseClick(item("hahah"), 10, 400)
            verify(!shown("rootConfigure"))
        }

        function test_profileProgress() {
            configure_Manager.cloud.progressChanged(30)
            var progress = item("customProgressBarPopup")
            verify(progress.visible)
            verify(item("hahah2").visible)
            device_manager_HL.progressChanged(60)
            verify(progress.visible)
            configure_Manager.cloud.progressChanged(100)
            verify(!progress.visible)
            verify(!item("hahah2").visible)
        }

        function test_closeConfigureUI() {
            mouseClick(findChild(scene, "profileButton"))
            item("rootConfigure").deleteGameAppConfirm(1)
            verify(item("rootDeleteApp").visible)
            configure_Manager.closeConfigureUI()
            for (var name of ["rootConfigure", "rootDeleteApp", "hahah", "hahah2"])
                verify(!shown(name), name)
            verify(!findChild(scene, "profileButton").clicked)
        }

        function test_multiDevicePairing_data() {
            return [
                { tag: "chip 7", type: 1, chip: 7, shown: true },
                { tag: "chip 10", type: 1, chip: 10, shown: true },
                { tag: "other chip", type: 1, chip: 3, shown: false },
                { tag: "keyboard", type: 0, chip: 7, shown: false },
            ]
        }

        function test_multiDevicePairing(data) {
            pairmanager.deviceType = data.type
            pairmanager.chipType = data.chip
            pairmanager.pairingResultChanged()
            compare(shown("pair_jx"), data.shown)
            compare(item("hahah2").visible, data.shown)
            if (data.shown)
                item("pair_jx").visible = false
        }

        function test_audioDriverRestart_data() {
            return [
                { tag: "later", signal: "confirmAction", calls: [] },
                { tag: "now", signal: "cancelAction", calls: ["restartComputer()"] },
            ]
        }

        function test_audioDriverRestart(data) {
            device_list_HL.audioDriverNeedRestart()
            var dialog = item("audioDriverRestartDialog")
            verify(dialog.visible)
            dialog[data.signal]()
            verify(!dialog.visible)
            compare(device_list_HL.calls, data.calls)
        }

        function test_deviceFailures_data() {
            return [
                { tag: "communication", signal: "communicationFailure", box: "communicationFailure", mask: "hahah",
                  check: true },
                { tag: "failures counted", signal: "emitFailNumber", box: "popUp", mask: "mask" },
                { tag: "initialisation", signal: "initFailed", box: "initFailed", mask: "mask" },
            ]
        }

        function test_deviceFailures(data) {
            (data.check ? device_manager_HL.firmwareCheck : device_manager_HL)[data.signal](3)
            verify(item(data.box).visible)
            verify(item(data.mask).visible)
            item(data.box).visible = false
        }

        function test_buttonSettingsNotice() {
            kb_travelDistance_manager.noDeviceKeyClicked()
            verify(item("deviceKey").visible)
            verify(item("hahah").visible)
            item("deviceKey").visible = false
        }
    }
}
