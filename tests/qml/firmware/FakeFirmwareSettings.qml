import QtQuick 2.15
import "../support/fakes"
import "../support/fakes/CapabilityTable.js" as CapabilityTable

// The settings manager of any device kind, as far as its settings page and the firmware pop-ups use
// it: the versions, the update calls and logs, and what the page's other panels read.
FakeSettingsManager {
    id: fake

    readonly property var capabilities: CapabilityTable.ofModel(deviceName)
    property string connectType: "wired"
    property string curFWVersion: ""
    property string curTransFWVersion: ""
    property string curDongleVersion: ""
    property string curDongleTransVersion: ""
    property string curScreenVersion: ""
    property bool isRestore: false
    property bool isHaveScreen: false
    property bool hasFrequencyBand: false
    property bool noVisibleJX: false
    property bool permission: false
    property int channel: 0
    property int screenLight: 50
    property int lowBatteryWarn: 0
    property int usbReport: -1
    property int sleepTime: 10
    property int filterLevel: 3
    property int wasdSwitchState: 0
    property int winLockState: 0
    property int fullKeyLockState: 0
    property int evaluationMode: 0
    property int prodColorType: 0
    property var productColorModel: null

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
    function getRemoteFWVersion() { record("getRemoteFWVersion", arguments) }
    function getRemoteDongleVersion() { record("getRemoteDongleVersion", arguments) }
    function downloadFWUpgradeFile() { record("downloadFWUpgradeFile", arguments) }
    function downloadDongleUpgradeFile() { record("downloadDongleUpgradeFile", arguments) }
}
