import QtQuick 2.15
import "../support/fakes"
import "../support/fakes/CapabilityTable.js" as CapabilityTable

// hp_microphone_manager and hp_audio_manager in one: every value the headset takes comes back in
// the properties, as the managers do once the headset has answered. The audio manager's volume part
// is this one object; its equaliser, effect presets and ZW5 enhancements keep the values they are sent.
// With `refuse` the headset refuses the microphone input and monitoring, the main volume and the bass level.
Recorder {
    id: fake
    property bool refuse: false
    readonly property QtObject volume: fake
    property string deviceName: ""
    readonly property var capabilities: CapabilityTable.ofModel(deviceName)
    property int micInputVal: 50
    property int micSenVal: 50
    property int micSenState: 1
    property int mainVolVal: 50
    property int leftVolVal: 50
    property int rightVolVal: 50
    property int lockState: 0
    property int magicState: 1
    property int magicType: 0
    readonly property QtObject equalizer: QtObject {
        id: eq
        property int eqVal0: 0
        property int eqVal1: 0
        property int eqVal2: 0
        property int eqVal3: 0
        property int eqVal4: 0
        property int eqVal5: 0
        property int eqVal6: 0
        property int eqVal7: 0
        property int eqVal8: 0
        property int eqVal9: 0
        function setEqValue(index, value) {
            fake.record("setEqValue", arguments)
            eq["eqVal" + index] = value
        }
    }
    readonly property QtObject effects: QtObject {
        id: effects
        property int currentCategory: 0
        property int currentEffectIndex: 0
        property var esportsEffectsNames: ["FPS", "MOBA", "Racing"]
        property var standardEffectsNames: ["Pop", "Rock", "Jazz"]
        property var customEffectsNames: []
        function setCurrentCategory(i) { fake.record("setCurrentCategory", arguments); effects.currentCategory = i }
        function loadEffectEqValues(category, i) { fake.record("loadEffectEqValues", arguments) }
        function deleteCustomEffect(i) { fake.record("deleteCustomEffect", arguments) }
    }
    readonly property QtObject enhancements: QtObject {
        id: enhancements
        property int virtualBassCutOffFrequency: 100
        property int virtualBassState: 0
        property int virtualBassLevel: 5
        property int audioBrilliantState: 0
        property int audioBrilliantLevel: 5
        function setVirtualBassCutOffFrequencyValue(v) {
            fake.record("setVirtualBassCutOffFrequencyValue", arguments)
            enhancements.virtualBassCutOffFrequency = v
        }
        function setVirtualBassStateValue(v) { fake.record("setVirtualBassStateValue", arguments); enhancements.virtualBassState = v }
        function setVirtualBassLevelValue(v) {
            fake.record("setVirtualBassLevelValue", arguments)
            if (!fake.refuse)
                enhancements.virtualBassLevel = v
        }
        function setAudioBrilliantStateValue(v) {
            fake.record("setAudioBrilliantStateValue", arguments)
            enhancements.audioBrilliantState = v
        }
        function setAudioBrilliantLevelValue(v) {
            fake.record("setAudioBrilliantLevelValue", arguments)
            enhancements.audioBrilliantLevel = v
        }
    }

    function setMicInputValue(v) { record("setMicInputValue", arguments); if (!refuse) micInputVal = v }
    function setMicSensitivityValue(v) { record("setMicSensitivityValue", arguments); if (!refuse) micSenVal = v }
    function setMicSensitivityOnOffValue(v) { record("setMicSensitivityOnOffValue", arguments); if (!refuse) micSenState = v }
    function setMainVolumnValue(v) { record("setMainVolumnValue", arguments); if (!refuse) mainVolVal = v }
    function setLeftVolumnValue(v) { record("setLeftVolumnValue", arguments); leftVolVal = v }
    function setRightVolumnValue(v) { record("setRightVolumnValue", arguments); rightVolVal = v }
    function setLockVolStateValue(v) { record("setLockVolStateValue", arguments); lockState = v }
    function setMagicOnOffValue(v) { record("setMagicOnOffValue", arguments); magicState = v }
    function writeMagicType(v) { record("writeMagicType", arguments); magicType = v }
}
