import QtQuick 2.15
import QtTest 1.2
import "qrc:/Station"
import "../support/fakes"
import "../support/fakes/CapabilityTable.js" as CapabilityTable

Item {
    id: host
    width: 1200
    height: 900

    property real scaleFactor: 1
    property QtObject device_manager_HL: FakeDeviceManager { pages.pageIndex: 28 }
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject st_setting_manager: manager

    Recorder {
        id: manager
        property string deviceName: "NQF4 PLUS"
        readonly property var capabilities: CapabilityTable.ofModel(deviceName)
        property string curFWVersion: "0.13"
        property string curTransFWVersion: ""
        property string curScreenVersion: ""
        property bool isRestore: false
        property bool isHaveScreen: true
        property bool hasFrequencyBand: false
        property int channel: 2
        property int screenLight: 60
        property int prodColorType: 1
        property ListModel productColorModel: ListModel {
            ListElement { colorName: "Black"; rectColor: "#1A1A1A"; textColor: "#FFFFFF" }
        }

        // The update logs, recorded with the manager's calls.
        property QtObject updateLogs: QtObject {
            signal firmwareUpdateLogCleared
            signal firmwareUpdateLogPopupOpened
            signal firmwareUpdateLogAppended(string str)
            signal dongleUpdateLogCleared
            signal dongleUpdateLogPopupOpened
            signal dongleUpdateLogAppended(string str)

            function openFirmwareUpdateLogPopup() { manager.record("openFirmwareUpdateLogPopup", arguments) }
        }

        function loadInfo(index) { record("loadInfo", arguments) }
        function writeProdColorType(type) { record("writeProdColorType", arguments) }
        function writeScreenLight(value) { record("writeScreenLight", arguments); return true }
        function writeChannel(value) { record("writeChannel", arguments) }
        function resetToDeviceDefaults() { record("resetToDeviceDefaults", arguments); return true }
        function getRemoteFWVersion() { record("getRemoteFWVersion", arguments) }
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: pageComponent
        STSettingPage { anchors.fill: parent; pageIndex: 28 }
    }

    TestCase {
        name: "StationSettingsPage"
        when: windowShown

        function init() {
            manager.calls = []
            manager.deviceName = "NQF4 PLUS"
            manager.isRestore = false
            manager.isHaveScreen = true
            manager.hasFrequencyBand = false
            manager.curTransFWVersion = ""
            manager.curScreenVersion = ""
        }

        function cleanup() {
            compare(qmlWarnings.take(), [])
        }

        function open() {
            var page = createTemporaryObject(pageComponent, host)
            verify(page)
            waitForRendering(page)
            manager.calls = []
            return page
        }

        function test_versionLineAndButton_data() {
            return [
                { tag: "firmware", trans: "", screen: "", restore: false,
                  text: "Current Version: 0.13", label: "Update" },
                { tag: "all three", trans: "1.0", screen: "3.0", restore: false,
                  text: "Current Version: 0.13 - 1.0 - 3.0", label: "Update" },
                { tag: "screen in its boot loader", trans: "", screen: "", restore: true,
                  text: "Current Version: 0.13", label: "Restore" },
            ]
        }

        function test_versionLineAndButton(data) {
            manager.curTransFWVersion = data.trans
            manager.curScreenVersion = data.screen
            manager.isRestore = data.restore
            var panel = findChild(open(), "stFirmwareUpdatePanel")
            compare(findChild(panel, "versionText").text, data.text)
            compare(findChild(panel, "updateButton").text, data.label)
            mouseClick(findChild(panel, "updateButton"))
            compare(manager.calls, ["getRemoteFWVersion()"])
        }

        function test_sliderWritesOnRelease() {
            var page = open()
            var slider = findChild(page, "screenLightSlider")
            var handleY = slider.height / 2
            mousePress(slider, slider.leftPadding + slider.availableWidth * 0.2, handleY)
            mouseMove(slider, slider.leftPadding + slider.availableWidth * 0.3, handleY)
            mouseMove(slider, slider.leftPadding + slider.availableWidth * 0.4, handleY)
            compare(manager.called("writeScreenLight"), 0)
            mouseRelease(slider, slider.leftPadding + slider.availableWidth * 0.4, handleY)
            compare(manager.calls, ["writeScreenLight(40)"])
        }

        function test_panelsAndReset_data() {
            return [
                { tag: "Audio edition: no band panel", name: "NQF4 PLUS", band: false, screen: true, reset: true },
                { tag: "XUTL without the band: no reset", name: "XUTL3 Base", band: false, screen: true, reset: false },
                { tag: "XUTL with the band", name: "XUTL3 Base", band: true, screen: true, reset: true },
                { tag: "NQF3: no reset", name: "NQF3", band: true, screen: false, reset: false },
            ]
        }

        function test_panelsAndReset(data) {
            manager.deviceName = data.name
            manager.hasFrequencyBand = data.band
            manager.isHaveScreen = data.screen
            var page = open()
            compare(findChild(page, "stFrequencyBandPanel").visible, data.band)
            compare(findChild(page, "stScreenLightSliderPanel").visible, data.screen)
            compare(findChild(page, "factoryResetButton").visible, data.reset)
            if (data.band) {
                compare(findChild(page, "bandGroup").currentIndex_, 2)
                mouseClick(findChild(page, "segment5"))
                compare(manager.calls, ["writeChannel(5)"])
            }
        }

        function test_resetAsksFirst() {
            var page = open()
            mouseClick(findChild(page, "factoryResetButton"))
            var popup = findChild(page, "factoryResetPopup")
            verify(popup.visible)
            compare(manager.called("resetToDeviceDefaults"), 0)
            popup.leftBtnClicked()
            compare(manager.calls, ["resetToDeviceDefaults()"])
            verify(!popup.visible)
        }
    }
}
