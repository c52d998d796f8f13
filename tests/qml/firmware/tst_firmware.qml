import QtQuick 2.15
import QtTest 1.2
import "qrc:/Controls"
import "qrc:/Component"
import "qrc:/Theme"
import "qrc:/KeyBoard" as KeyBoard
import "qrc:/Mouse" as Mouse
import "qrc:/Headphones" as Headphones
import "qrc:/Station" as Station
import "../support/fakes"

Item {
    id: host
    width: 1446
    height: 906

    property real scaleFactor: 1
    property QtObject kb_set_manager: FakeFirmwareSettings {}
    property QtObject ms_set_manager: FakeFirmwareSettings {}
    property QtObject hp_settings_manager: FakeFirmwareSettings {}
    property QtObject st_setting_manager: null
    property QtObject device_manager_HL: FakeDeviceManager {}
    property QtObject device_list_HL: FakeDeviceList {}

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: stationComponent
        FakeFirmwareSettings {}
    }

    Item {
        id: plate
        anchors.fill: parent
        anchors.margins: 3

        FwStartUp {
            id: progress
            visible: false
            onClose: visible = false
        }
    }

    SignalSpy {
        id: closes
        target: progress
        signalName: "close"
    }

    Component {
        id: offerComponent
        FirmwarePlaceholderPopup {}
    }

    Component {
        id: offerSpy
        SignalSpy {}
    }

    // The keyboard and mouse offers, and the card of an offer still to come: Escape closes each as
    // its Cancel or Close button does, and starts nothing.
    TestCase {
        name: "FirmwareOffer"
        when: windowShown

        function test_escapeCloses_data() {
            return [
                { tag: "keyboard offer, Cancel", name: "FwUpGrade", button: "offerCancel" },
                { tag: "keyboard offer, Escape", name: "FwUpGrade" },
                { tag: "mouse receiver offer, Escape", name: "DongleMsUpGrade" },
                { tag: "offer still to come, Escape", name: "NoSuchOffer" },
            ]
        }

        function test_escapeCloses(data) {
            var offer = createTemporaryObject(offerComponent, plate, { name: data.name })
            var started = createTemporaryObject(offerSpy, host, { target: offer, signalName: "startUpGrade" })
            var closed = createTemporaryObject(offerSpy, host, { target: offer, signalName: "close" })
            offer.open()
            tryVerify(function () { return offer.opened })
            if (data.button)
                mouseClick(findChild(offer, data.button))
            else
                keyClick(Qt.Key_Escape)
            compare(closed.count, 1)
            compare(started.count, 0)
            compare(qmlWarnings.take(), [])
        }
    }

    Component {
        id: keyboardPage
        KeyBoard.KBSettingPage { pageIndex: 4 }
    }
    Component {
        id: mousePage
        Mouse.MsSettingPage { width: 1392; height: 716; pageIndex: 24 }
    }
    Component {
        id: headsetPage
        Headphones.HpSettingsPage { width: 1392; height: 716; pageIndex: 43 }
    }
    Component {
        id: stationPage
        Station.STSettingPage { width: 1392; height: 716; pageIndex: 28 }
    }
    Component {
        id: referenceCard
        FirmwareVersionPanel { width: 600; title: "Firmware Update"; version: "1.0" }
    }

    // The firmware card of every device kind's settings page, for the device and for its receiver:
    // one look, its kind's version line, the buttons by pointer and by keyboard, and the mark of a
    // newer firmware following the version check.
    TestCase {
        name: "FirmwareCard"
        when: windowShown

        property var pages: ({ keyboard: keyboardPage, mouse: mousePage, headset: headsetPage, station: stationPage })

        function cleanup() {
            st_setting_manager = null
            device_manager_HL.firmwareCheck.firmwareUpdated = false
            device_manager_HL.firmwareCheck.dongleUpdated = false
            compare(qmlWarnings.take(), [])
        }

        function test_card_data() {
            return [
                { tag: "keyboard", page: "keyboard", manager: "kb_set_manager", index: 4, wired: true,
                  card: "firmwareUpdatePanel", title: "Firmware Update", icon: "device_firmware_update",
                  versions: { curFWVersion: "V1.0.2", curTransFWVersion: "1.1" },
                  line: "Current Version: V1.0.2 - 1.1", changed: { curFWVersion: "V1.0.3" },
                  changedLine: "Current Version: V1.0.3 - 1.1", flag: "firmwareUpdated",
                  update: "getRemoteFWVersion()", log: "openFirmwareUpdateLogPopup()" },
                { tag: "keyboard receiver", page: "keyboard", manager: "kb_set_manager", index: 4, wired: false,
                  card: "dongleFirmwareUpdatePanel", title: "Dongle Firmware Update", icon: "dongle_firmware_update",
                  versions: { curDongleVersion: "0.5" }, line: "Current Version: 0.5",
                  changed: { curDongleTransVersion: "0.2" }, changedLine: "Current Version: 0.5 - 0.2",
                  flag: "dongleUpdated", update: "getRemoteDongleVersion()", log: "openDongleUpdateLogPopup()" },
                { tag: "mouse, second part only", page: "mouse", manager: "ms_set_manager", index: 24, wired: true,
                  card: "msFirmwareUpdatePanel", title: "Firmware Update", icon: "device_firmware_update",
                  versions: { curTransFWVersion: "2.0" }, line: "Current Version: 2.0",
                  changed: { curFWVersion: "1.4" }, changedLine: "Current Version: 1.4 - 2.0",
                  flag: "firmwareUpdated", update: "getRemoteFWVersion()", log: "openFirmwareUpdateLogPopup()" },
                { tag: "mouse receiver", page: "mouse", manager: "ms_set_manager", index: 24, wired: false,
                  card: "msDongleFirmwareUpdatePanel", title: "Dongle Firmware Update", icon: "dongle_firmware_update",
                  versions: { curDongleVersion: "1.2", curDongleTransVersion: "0.9" }, line: "Current Version: 1.2 - 0.9",
                  changed: { curDongleTransVersion: "" }, changedLine: "Current Version: 1.2",
                  flag: "dongleUpdated", update: "getRemoteDongleVersion()", log: "openDongleUpdateLogPopup()" },
                { tag: "headset", page: "headset", manager: "hp_settings_manager", index: 43, wired: true,
                  card: "hpVersionDisplayPanel", title: "Firmware Update", icon: "device_firmware_update",
                  versions: { curFWVersion: "1.0.1" }, line: "Current Version: 1.0.1",
                  changed: { curTransFWVersion: "2.0" }, changedLine: "Current Version: 1.0.1 - 2.0",
                  flag: "firmwareUpdated", update: "getRemoteFWVersion()", log: "openFirmwareUpdateLogPopup()" },
                // A device that has reported no version yet says so instead of an empty value.
                { tag: "headset before its version", page: "headset", manager: "hp_settings_manager", index: 43,
                  wired: true, card: "hpVersionDisplayPanel", title: "Firmware Update", icon: "device_firmware_update",
                  versions: {}, line: "Current Version: Unknown",
                  changed: { curFWVersion: "1.0.1" }, changedLine: "Current Version: 1.0.1",
                  flag: "firmwareUpdated", update: "getRemoteFWVersion()", log: "openFirmwareUpdateLogPopup()" },
                { tag: "headset receiver", page: "headset", manager: "hp_settings_manager", index: 43, wired: false,
                  card: "hpWirelessVersionPanel", title: "Dongle Firmware Update", icon: "dongle_firmware_update",
                  versions: { curDongleVersion: "3.1" }, line: "Current Version: 3.1",
                  changed: { curDongleVersion: "3.2" }, changedLine: "Current Version: 3.2",
                  flag: "dongleUpdated", update: "getRemoteDongleVersion()", log: "openDongleUpdateLogPopup()" },
                // The station's mark follows the receiver flag of the version check.
                { tag: "station with a screen", page: "station", manager: "st_setting_manager", index: 28, wired: true,
                  card: "stFirmwareUpdatePanel", title: "Firmware Update", icon: "device_firmware_update",
                  versions: { curFWVersion: "0.13", curTransFWVersion: "1.0" }, line: "Current Version: 0.13 - 1.0",
                  changed: { curScreenVersion: "3.0" }, changedLine: "Current Version: 0.13 - 1.0 - 3.0",
                  flag: "dongleUpdated", update: "getRemoteFWVersion()", log: "openFirmwareUpdateLogPopup()" },
            ]
        }

        // What makes the card look as it does, all kinds alike.
        function look(card) {
            var update = findChild(card, "updateButton")
            var log = findChild(card, "updateLogButton")
            var title = findChild(card, "firmwareTitle")
            var line = findChild(card, "versionText")
            return [card.height, card.radius, String(card.color), findChild(card, "firmwareIcon").width,
                    title.font.pixelSize, title.font.bold, String(title.color), line.font.pixelSize, String(line.color),
                    update.height, String(update.plateColor), String(update.textColor), String(update.hoverPlateColor),
                    String(update.hoverTextColor), log.height, String(log.plateColor), String(log.textColor),
                    String(log.hoverPlateColor), String(log.hoverTextColor)]
        }

        function test_card(data) {
            if (data.page === "station")
                st_setting_manager = createTemporaryObject(stationComponent, host)
            var manager = host[data.manager]
            manager.isWired = data.wired
            var fields = ["curFWVersion", "curTransFWVersion", "curDongleVersion", "curDongleTransVersion",
                          "curScreenVersion"]
            fields.forEach(function (field) { manager[field] = data.versions[field] || "" })
            device_manager_HL.pages.pageIndex = data.index
            mouseMove(host, host.width - 1, host.height - 1)
            var page = createTemporaryObject(pages[data.page], plate)
            verify(page)
            waitForRendering(page)
            manager.calls = []

            var card = findChild(page, data.card)
            verify(card.visible)
            var right = card.mapToItem(page, card.width, 0).x
            verify(right <= page.width, "the card ends at " + right + ", past the page's " + page.width)
            compare(look(card), look(createTemporaryObject(referenceCard, plate)))
            var icon = findChild(card, "firmwareIcon")
            compare(String(icon.source), Theme[data.icon])
            compare(icon.status, Image.Ready)
            compare(findChild(card, "firmwareTitle").text, data.title)
            compare(card.Accessible.name, data.title)
            var line = findChild(card, "versionText")
            compare(line.text, data.line)
            verify(!line.truncated)
            for (var field in data.changed)
                manager[field] = data.changed[field]
            compare(line.text, data.changedLine)

            var update = findChild(card, "updateButton")
            var log = findChild(card, "updateLogButton")
            // The version check finds a newer firmware, then the device has it.
            var badge = findChild(card, "updateBadge")
            verify(!badge.visible)
            compare(update.Accessible.description, "")
            device_manager_HL.firmwareCheck[data.flag] = true
            verify(badge.visible)
            compare(String(update.label.color), String(Theme.accentText))
            compare(update.Accessible.description, "New version")
            device_manager_HL.firmwareCheck[data.flag] = false
            verify(!badge.visible)
            compare(String(update.label.color), String(Theme.color1))

            // Named with their card, as a page may show two; pointer, then keyboard: Tab goes from
            // "Update log" to "Update", Space and Enter click.
            compare(update.Accessible.name, data.title + ": Update")
            compare(log.Accessible.name, data.title + ": Update log")
            mouseClick(update)
            mouseClick(log)
            log.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(update.activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Backtab)
            verify(log.activeFocus)
            keyClick(Qt.Key_Return)
            compare(manager.calls, [data.update, data.log, data.update, data.log])
        }
    }

    TestCase {
        name: "FirmwareProgress"
        when: windowShown

        function init() {
            st_setting_manager = createTemporaryObject(stationComponent, host)
            progress.visible = true
            tryVerify(function () { return progress.opened })
            closes.clear()
        }

        function cleanup() {
            progress.visible = false
            progress.currentValue = 0
            progress.failed = false
            compare(qmlWarnings.take(), [])
        }

        function family(name) {
            return host[name]
        }

        function fill() {
            return findChild(progress, "progressFill")
        }

        function families() {
            return [
                { tag: "keyboard", manager: "kb_set_manager" },
                { tag: "mouse", manager: "ms_set_manager" },
                { tag: "headset", manager: "hp_settings_manager" },
                { tag: "station", manager: "st_setting_manager" },
            ]
        }

        function test_runsToTheEnd_data() { return families() }

        function test_runsToTheEnd(data) {
            var track = fill().parent
            family(data.manager).progressNum(50)
            compare(progress.currentValue, 50)
            compare(fill().width, track.width / 2)
            compare(closes.count, 0)
            family(data.manager).progressNum(100)
            compare(closes.count, 1)
            compare(progress.currentValue, 0)
            compare(fill().width, 0)
            verify(!progress.visible)
        }

        function test_negativeProgressDrawsNothing_data() { return families() }

        function test_negativeProgressDrawsNothing(data) {
            family(data.manager).progressNum(-5)
            compare(progress.currentValue, 0)
            compare(fill().width, 0)
            verify(progress.visible)
        }

        function test_failureWaitsForTheCloseButton_data() { return families() }

        function test_failureWaitsForTheCloseButton(data) {
            var failure = findChild(progress, "failureText")
            var closeButton = findChild(progress, "closeButton")
            var wait = findChild(progress, "waitText")
            verify(!failure.visible)
            verify(!closeButton.visible)
            family(data.manager).progressNum(70)
            verify(wait.visible)
            family(data.manager).updateError()
            compare(progress.currentValue, 0)
            compare(fill().width, 0)
            verify(failure.visible)
            verify(closeButton.visible)
            // No "please wait" under a failure.
            verify(!wait.visible)
            keyClick(Qt.Key_Escape)
            mouseClick(host, 20, 20)
            verify(progress.visible)
            compare(closes.count, 0)
            mouseClick(closeButton)
            compare(closes.count, 1)
            verify(!failure.visible)
            verify(!closeButton.visible)
            verify(!progress.visible)
        }

        // A download the manager refused names the reason; without one the plain failure shows,
        // also after a failure that had one.
        function test_failureSaysWhy_data() {
            return [
                { tag: "keyboard, archive over its budget", manager: "kb_set_manager",
                  refusal: "The firmware download is larger than its limit of 128 MiB.",
                  text: "Upgrade failed. The firmware download is larger than its limit of 128 MiB." },
                { tag: "station, disk full", manager: "st_setting_manager",
                  refusal: "The download could not be saved: No space left on device",
                  text: "Upgrade failed. The download could not be saved: No space left on device" },
                { tag: "mouse, no reason", manager: "ms_set_manager", refusal: "",
                  text: "Upgrade failed, please close the window and try again." },
            ]
        }

        function test_failureSaysWhy(data) {
            var failure = findChild(progress, "failureText")
            family(data.manager).refusal = data.refusal
            family(data.manager).updateError()
            compare(failure.text, data.text)
            mouseClick(findChild(progress, "closeButton"))
            family(data.manager).refusal = ""
            progress.visible = true
            family(data.manager).updateError()
            compare(failure.text, "Upgrade failed, please close the window and try again.")
        }

        function test_aManagerGoingAwayIsHarmless() {
            st_setting_manager = null
            kb_set_manager.progressNum(30)
            compare(progress.currentValue, 30)
        }
    }
}
