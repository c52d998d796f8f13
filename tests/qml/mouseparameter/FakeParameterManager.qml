import QtQuick 2.15
import "../support/fakes"

// ms_parameter_manager of a mouse at the default list, 3 lines per notch. The sub-objects' calls
// are recorded on the manager.
Recorder {
    id: fake
    property int motionSync: 0
    property int linearCorrection: 0
    property int rippleCorrection: 0
    property int glassOver: 0
    property int sensorAngle: 0
    property int returnRate: 3
    property int buttonPressDelay: 2
    property int btnLiftDelay: 8
    property bool wireless8kSwitch: false

    property QtObject identity: QtObject {
        property bool wired: false
        property string productSeries: ""
        property int chipType: 0
        property string deviceName: ""
        property bool supGlassOver: true
    }
    property QtObject liftOff: QtObject {
        property int silentHeight: 5
        property bool reported: true
        property var silentHeightList: [1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0]
    }
    property QtObject pointer: QtObject {
        property int wheelScrollLine: 3
        property int mouseSpeed: 10
        property int wheelScrollType: 0
        function setMouseSpeed(v) { fake.record("setMouseSpeed", arguments); mouseSpeed = v }
        function setWheelScrollType(v) { fake.record("setWheelScrollType", arguments); wheelScrollType = v }
        // A device that refuses keeps its number.
        property bool refuses: false
        function setWheelScrollLine(v) {
            fake.record("setWheelScrollLine", arguments)
            if (!refuses)
                wheelScrollLine = v
        }
    }

    function loadInfo(page) { record("loadInfo", arguments) }
    function setMotionSync(v) { record("setMotionSync", arguments) }
    function setLinearCorrection(v) { record("setLinearCorrection", arguments) }
    function setRippleCorrection(v) { record("setRippleCorrection", arguments) }
    function setGlassOver(v) { record("setGlassOver", arguments) }
    function setSensorAngle(v) { record("setSensorAngle", arguments); sensorAngle = v }
    function setBtnPressDelay(v) { record("setBtnPressDelay", arguments); buttonPressDelay = v }
    function setBtnLiftDelay(v) { record("setBtnLiftDelay", arguments); btnLiftDelay = v }
    function setReturnRate(v) { record("setReturnRate", arguments); returnRate = v }
    function setWireless8kSwitch(v) { record("setWireless8kSwitch", arguments) }
    function wirteSlientHeight(v) { record("wirteSlientHeight", arguments) }
}
