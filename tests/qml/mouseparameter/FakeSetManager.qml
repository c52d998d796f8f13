import QtQuick 2.15
import "../support/fakes"

// ms_set_manager.
Recorder {
    property string deviceName: ""
    property string connectType: "wireless"
    property int sleepTime: 10
    property bool isWired: false
    property int lowBatteryWarn: 0
    property bool noVisibleJX: true
    property int chipType: 0
    property bool permission: false
    property int prodColorType: 1
    property QtObject updateLogs: QtObject {}

    function loadInfo(page) { record("loadInfo", arguments) }
    function writeSleepTime(v) { record("writeSleepTime", arguments); sleepTime = v; return true }
    function writeLowBatteryWarn(v) { record("writeLowBatteryWarn", arguments); lowBatteryWarn = v; return true }
    function resetToDeviceDefaults() { record("resetToDeviceDefaults", arguments); return true }
}
