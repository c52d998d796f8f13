import QtQuick 2.15
import "../../qml/support/fakes"

// kb_set_manager, as far as the settings page uses it.
Recorder {
    id: fake

    property bool isWired: true
    property string deviceName: "Y45"
    property string curFWVersion: "V1.0.2"
    property string curTransFWVersion: ""
    property string curDongleVersion: ""
    property string curDongleTransVersion: ""
    property int usbReport: -1
    property int sleepTime: 10
    property int filterLevel: 3
    property int wasdSwitchState: 0
    property int winLockState: 0
    property int fullKeyLockState: 0
    property int evaluationMode: 0
    property int prodColorType: 0
    property var productColorModel: null
    property bool resetAnswer: true

    // The update logs, recorded with the manager's calls.
    property QtObject updateLogs: QtObject {
        signal firmwareUpdateLogCleared
        signal firmwareUpdateLogAppended(string str)
        signal firmwareUpdateLogPopupOpened
        signal dongleUpdateLogCleared
        signal dongleUpdateLogAppended(string str)
        signal dongleUpdateLogPopupOpened

        function openFirmwareUpdateLogPopup() { fake.record("openFirmwareUpdateLogPopup", arguments) }
        function openDongleUpdateLogPopup() { fake.record("openDongleUpdateLogPopup", arguments) }
    }

    function loadInfo(index) { record("loadInfo", arguments) }
    function setUsbRp(index) { record("setUsbRp", arguments); return true }
    function writeSleepTime(value) { record("writeSleepTime", arguments); return true }
    function resetToDeviceDefaults() { record("resetToDeviceDefaults", arguments); return resetAnswer }
    function getRemoteFWVersion() { record("getRemoteFWVersion", arguments) }
    function getRemoteDongleVersion() { record("getRemoteDongleVersion", arguments) }
}
