import QtQuick 2.15
import "../../qml/support/fakes"

// kb_travelDistance_manager: the values the pages show and every call they make.
Recorder {
    property int travel: 30
    property real minimumSensitivity: 0.5
    property int maximumSensitivity: 330
    property int actuationSensitivity: 7
    property int resetSensitivity: 7
    property int deadZone: 10
    property int physicalTravel: 350
    property int pressKeyLevel: 0
    property int ttTravel: 30
    property bool conRTriggerSwitch: true
    property bool limitingTriggerSwitch: false
    property bool symmetric: true
    property int globalRTConfigID: 3
    property int globalRT0: 10
    property int globalRT1: 20
    property int globalRT2: 30
    property bool isCalibration: false
    property int wasdShake: 1

    signal noDeviceKeyClicked()

    function reset() {
        calls = []
        travel = 30
        minimumSensitivity = 0.5
        actuationSensitivity = 7
        resetSensitivity = 7
        deadZone = 10
        physicalTravel = 350
        conRTriggerSwitch = true
        limitingTriggerSwitch = false
        symmetric = true
        globalRTConfigID = 3
    }

    function showKeyboard() { record("showKeyboard", arguments) }
    function loadInfo(pageIndex) { record("loadInfo", arguments) }
    function setKeyboardType(type) { record("setKeyboardType", arguments) }
    // Writes the selected keys take come back in the properties, as the manager does.
    function setTriggerTravel(value) { record("setTriggerTravel", arguments); travel = value }
    function setSensitivityForSlider(press, release) { record("setSensitivityForSlider", arguments) }
    function setSensitivity(press, release) {
        record("setSensitivity", arguments)
        actuationSensitivity = press
        resetSensitivity = release
    }
    function setCRTSwitch(on) { record("setCRTSwitch", arguments) }
    function setDeadZone(value) { record("setDeadZone", arguments); deadZone = value }
    function setLimitingSwitch(on) { record("setLimitingSwitch", arguments) }
    function writeGlobalRTConfigID(id) { record("writeGlobalRTConfigID", arguments) }
    function startCalib() { record("startCalib", arguments); return true }
    function saveCalib() { record("saveCalib", arguments); return true }
    function setWasdShake(value) { record("setWasdShake", arguments); return true }
}
