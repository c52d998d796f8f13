import QtQuick 2.15
import QtTest 1.2
import "qrc:/Controls"
import "qrc:/Component"
import "../support/fakes"

Item {
    id: host
    width: 1446
    height: 906

    property real scaleFactor: 1
    property QtObject kb_set_manager: FakeSettingsManager {}
    property QtObject ms_set_manager: FakeSettingsManager {}
    property QtObject hp_settings_manager: FakeSettingsManager {}
    property QtObject st_setting_manager: null
    // What the offers' device pictures ask of the window.
    property QtObject device_list_HL: QtObject {
        function getDeviceImg(name) { return name }
    }
    property QtObject window: QtObject {
        function getProdColorType(name) { return 1 }
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: stationComponent
        FakeSettingsManager {}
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
            verify(!failure.visible)
            verify(!closeButton.visible)
            family(data.manager).progressNum(70)
            family(data.manager).updateError()
            compare(progress.currentValue, 0)
            compare(fill().width, 0)
            verify(failure.visible)
            verify(closeButton.visible)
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
