import QtQuick 2.15
import "../support/fakes"

// kb_travelDistance_manager with keys selected: every write the keys take comes back in the
// properties, as the manager does. With `refuse` the keys refuse every write.
Recorder {
    property bool refuse: false
    property int travel: 30
    property real minimumSensitivity: 0.5
    property int maximumSensitivity: 330
    property int actuationSensitivity: 10
    property int resetSensitivity: 10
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

    function setTriggerTravel(value) {
        record("setTriggerTravel", arguments)
        if (!refuse)
            travel = value
    }
    function setSensitivityForSlider(press, release) {}
    function setSensitivity(press, release) {
        record("setSensitivity", arguments)
        if (refuse)
            return
        actuationSensitivity = press
        resetSensitivity = release
    }
    function setCRTSwitch(on) { record("setCRTSwitch", arguments); conRTriggerSwitch = on }
    function setDeadZone(value) {
        record("setDeadZone", arguments)
        if (!refuse)
            deadZone = value
    }
    function setLimitingSwitch(on) { record("setLimitingSwitch", arguments) }
    function writeGlobalRTConfigID(id) { record("writeGlobalRTConfigID", arguments) }
    function setWasdShake(value) { record("setWasdShake", arguments); return true }
}
