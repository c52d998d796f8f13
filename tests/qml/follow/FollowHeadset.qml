import QtQuick 2.15
import "../support/fakes"

// hp_microphone_manager and hp_audio_manager in one: every value the headset takes comes back in
// the properties, as the managers do once the headset has answered. The audio manager's volume part
// is this one object; its equaliser keeps the band values it is sent.
Recorder {
    id: fake
    readonly property QtObject volume: fake
    property int micInputVal: 50
    property int micSenVal: 50
    property int micSenState: 1
    property int mainVolVal: 50
    property int leftVolVal: 50
    property int rightVolVal: 50
    property int lockState: 0
    readonly property QtObject equalizer: QtObject {
        id: eq
        property int eqVal0: 0
        property int eqVal1: 0
        property int eqVal2: 0
        property int eqVal3: 0
        function setEqValue(index, value) {
            fake.record("setEqValue", arguments)
            eq["eqVal" + index] = value
        }
    }

    function setMicInputValue(v) { record("setMicInputValue", arguments); micInputVal = v }
    function setMicSensitivityValue(v) { record("setMicSensitivityValue", arguments); micSenVal = v }
    function setMicSensitivityOnOffValue(v) { record("setMicSensitivityOnOffValue", arguments); micSenState = v }
    function setMainVolumnValue(v) { record("setMainVolumnValue", arguments); mainVolVal = v }
    function setLeftVolumnValue(v) { record("setLeftVolumnValue", arguments); leftVolVal = v }
    function setRightVolumnValue(v) { record("setRightVolumnValue", arguments); rightVolVal = v }
    function setLockVolStateValue(v) { record("setLockVolStateValue", arguments); lockState = v }
}
