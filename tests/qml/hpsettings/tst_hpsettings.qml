import QtQuick 2.15
import QtTest 1.2
import "qrc:/Headphones"
import "../support/fakes"

Item {
    id: host
    width: 1200
    height: 800

    property real scaleFactor: 1
    property QtObject device_manager_HL: FakeDeviceManager { pages.pageIndex: 43 }
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject hp_settings_manager: manager

    Recorder {
        id: manager
        property string deviceName: "ZW5"
        property bool isWired: true
        property string curFWVersion: ""
        property string curTransFWVersion: ""
        property string curDongleVersion: ""
        property string curDongleTransVersion: ""
        property string lastFWVersion: "1.0.3"
        property string lastDongleVersion: ""
        property int prodColorType: 2
        property ListModel productColorModel: ListModel {
            ListElement { colorName: "Black"; rectColor: "#1A1A1A"; textColor: "#FFFFFF" }
            ListElement { colorName: "White"; rectColor: "#F2F2F2"; textColor: "#000000" }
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
            function openDongleUpdateLogPopup() { manager.record("openDongleUpdateLogPopup", arguments) }
        }

        function loadInfo(index) { record("loadInfo", arguments) }
        function writeProdColorType(type) { record("writeProdColorType", arguments); prodColorType = type }
        function getRemoteFWVersion() { record("getRemoteFWVersion", arguments) }
        function getRemoteDongleVersion() { record("getRemoteDongleVersion", arguments) }
        function downloadFWUpgradeFile() { record("downloadFWUpgradeFile", arguments) }
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: pageComponent
        HpSettingsPage { anchors.fill: parent; pageIndex: 43 }
    }
    Component {
        id: offerComponent
        HsFwUpGrade {}
    }

    TestCase {
        name: "HeadsetSettingsPage"
        when: windowShown

        function init() {
            manager.calls = []
            manager.isWired = true
            manager.curFWVersion = ""
            manager.curTransFWVersion = ""
            manager.curDongleVersion = ""
            manager.curDongleTransVersion = ""
            manager.prodColorType = 2
        }

        function cleanup() {
            compare(qmlWarnings.take(), [])
        }

        function open() {
            var page = createTemporaryObject(pageComponent, host)
            verify(page)
            waitForRendering(page)
            return page
        }

        function test_loadsWhenShown() {
            open()
            compare(manager.calls, ["loadInfo(43)"])
        }

        function test_panels_data() {
            return [
                { tag: "wired or Bluetooth: one panel across", wired: true, receiver: false },
                { tag: "over a receiver: two halves", wired: false, receiver: true },
            ]
        }

        function test_panels(data) {
            manager.isWired = data.wired
            var page = open()
            var device = findChild(page, "hpVersionDisplayPanel")
            var dongle = findChild(page, "hpWirelessVersionPanel")
            compare(dongle.visible, data.receiver)
            if (data.receiver)
                verify(Math.abs(device.width - dongle.width) < 1 && device.width < page.width / 2)
            else
                verify(device.width > page.width * 0.9)
        }

        function test_versionLine_data() {
            return [
                { tag: "firmware only", fw: "1.0.1", trans: "", text: "Current Version: 1.0.1" },
                { tag: "transparent only", fw: "", trans: "2.0", text: "Current Version: 2.0" },
                { tag: "both", fw: "1.0.1", trans: "2.0", text: "Current Version: 1.0.1 - 2.0" },
            ]
        }

        function test_versionLine(data) {
            manager.curFWVersion = data.fw
            manager.curTransFWVersion = data.trans
            var page = open()
            compare(findChild(findChild(page, "hpVersionDisplayPanel"), "versionText").text, data.text)
        }

        function test_buttonsCallTheManager() {
            manager.isWired = false
            var page = open()
            manager.calls = []
            mouseClick(findChild(findChild(page, "hpVersionDisplayPanel"), "updateButton"))
            mouseClick(findChild(findChild(page, "hpWirelessVersionPanel"), "updateButton"))
            mouseClick(findChild(findChild(page, "hpWirelessVersionPanel"), "updateLogButton"))
            mouseClick(findChild(page, "colorChip0"))
            compare(manager.calls, ["getRemoteFWVersion()", "getRemoteDongleVersion()",
                                    "openDongleUpdateLogPopup()", "writeProdColorType(1)"])
        }

        // The colour chips are a radio group: an arrow either way writes the chip beside, round at
        // the ends, and the tick follows the manager's colour.
        function test_colourChipArrows_data() {
            return [
                { tag: "Left", from: 1, key: Qt.Key_Left, to: 0 },
                { tag: "Down at the last", from: 1, key: Qt.Key_Down, to: 0 },
                { tag: "Right", from: 0, key: Qt.Key_Right, to: 1 },
            ]
        }

        function test_colourChipArrows(data) {
            manager.prodColorType = data.from + 1
            var page = open()
            manager.calls = []
            findChild(findChild(page, "colorChip" + data.from), "chipArea").forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(manager.calls, ["writeProdColorType(" + (data.to + 1) + ")"])
            var area = findChild(findChild(page, "colorChip" + data.to), "chipArea")
            verify(area.activeFocus)
            verify(findChild(page, "colorChip" + data.to).selected)
            verify(area.Accessible.checked)
            verify(!findChild(page, "colorChip" + data.from).selected)
        }

        // The colour chosen already, clicked or pressed again, is not written again.
        function test_chosenColourWritesNothing() {
            var page = open()
            manager.calls = []
            mouseClick(findChild(page, "colorChip1"))
            findChild(findChild(page, "colorChip1"), "chipArea").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(manager.calls, [])
            verify(findChild(page, "colorChip1").selected)
        }

        function test_logPopupShowsTheReleases() {
            var page = open()
            var log = findChild(page, "firmwareUpdateLog")
            manager.updateLogs.firmwareUpdateLogCleared()
            manager.updateLogs.firmwareUpdateLogPopupOpened()
            manager.updateLogs.firmwareUpdateLogAppended("<b>1.0.3</b>")
            verify(log.visible)
            compare(log.m_content, "<b>1.0.3</b>")
            manager.updateLogs.firmwareUpdateLogCleared()
            compare(log.m_content, "")
            page.closePopups()
            verify(!log.visible)
        }

        function test_offerStartsTheDownload() {
            var offer = createTemporaryObject(offerComponent, host)
            var started = signalSpy.createObject(host, { target: offer, signalName: "startUpGrade" })
            offer.open()
            tryVerify(function () { return offer.opened })
            compare(findChild(offer, "versionLine").text, "Last version: 1.0.3")
            mouseClick(findChild(offer, "updateNowButton"))
            compare(started.count, 1)
            compare(manager.calls, ["downloadFWUpgradeFile()"])
        }

        // Escape cancels as the Cancel button does; neither starts anything.
        function test_offerCancels_data() {
            return [
                { tag: "Cancel button", escape: false },
                { tag: "Escape", escape: true },
            ]
        }

        function test_offerCancels(data) {
            var offer = createTemporaryObject(offerComponent, host)
            var closed = signalSpy.createObject(host, { target: offer, signalName: "close" })
            var started = signalSpy.createObject(host, { target: offer, signalName: "startUpGrade" })
            offer.open()
            tryVerify(function () { return offer.opened })
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(findChild(offer, "cancelButton"))
            compare(closed.count, 1)
            compare(started.count, 0)
            compare(manager.calls, [])
        }

        property Component signalSpy: SignalSpy {}
    }
}
