import QtQuick 2.15
import QtTest 1.2
import "qrc:/Controls"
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

        function test_aManagerGoingAwayIsHarmless() {
            st_setting_manager = null
            kb_set_manager.progressNum(30)
            compare(progress.currentValue, 30)
        }
    }
}
