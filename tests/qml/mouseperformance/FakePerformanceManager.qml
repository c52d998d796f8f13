import QtQuick 2.15
import "../support/fakes"

// ms_performance_manager at 1000 Hz, the rate-variant list of mice.json.
Recorder {
    property int returnRate: 3
    property QtObject identity: QtObject {
        property bool wired: false
    }
    property int modeID: 3
    property var modes: [0, 1, 1, 3, 4, 4, 5]
    property int rfStrengthSwitch: 0
    property QtObject battery: QtObject {
        property string batteryLife: "120 hours"
    }
    property bool hideRFStrength: false
    property var sensorModeList: ["Office", "Balance", "Fire", "Hypercore", "Gaming hypercore", "Fury"]
    property int keyScanRate: 3
    property int sendPackageType: 0
    property bool visiblePackageType: true
    property bool sensorModeResult: true
    property bool returnRateResult: true

    signal modeListChanged

    function modeList() { return modes }
    function loadInfo(page) { record("loadInfo", arguments) }
    function setReturnRate(v) { record("setReturnRate", arguments); if (returnRateResult) returnRate = v }
    function setSensorMode(id, mode) { record("setSensorMode", arguments); return sensorModeResult }
    function setModeID(mode) { record("setModeID", arguments); modeID = mode }
    function setRfStrengthSwitch(v) { record("setRfStrengthSwitch", arguments); rfStrengthSwitch = v }
    function setSendPackageType(v, flag) { record("setSendPackageType", arguments); sendPackageType = v }
    onKeyScanRateChanged: record("keyScanRate", [keyScanRate])
}
