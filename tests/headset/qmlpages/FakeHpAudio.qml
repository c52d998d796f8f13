import QtQuick 2.15
import "../../qml/support/fakes"
import "../../qml/support/fakes/CapabilityTable.js" as CapabilityTable

// hp_audio_manager: its parts are this one object, so the page tests keep one list of calls.
Recorder {
    id: fake
    readonly property QtObject volume: fake
    readonly property QtObject equalizer: fake
    readonly property QtObject effects: fake
    readonly property QtObject enhancements: fake
    property string deviceName: "ZW5"
    readonly property var capabilities: CapabilityTable.ofModel(deviceName)
    property int lockState: 0
    property int eqState: 1
    property int mainVolVal: 50
    property int leftVolVal: 50
    property int rightVolVal: 50
    property int eqVal0: 0
    property int eqVal1: 0
    property int eqVal2: 0
    property int eqVal3: 0
    property int eqVal4: 0
    property int eqVal5: 3
    property int eqVal6: 0
    property int eqVal7: 0
    property int eqVal8: 0
    property int eqVal9: 0
    property var standardEffectsNames: ["Rock sound", "Big Screen"]
    property var esportsEffectsNames: ["Valorant", "Delta Ops", "CS"]
    property var customEffectsNames: []
    property int currentCategory: 0
    property int currentEffectIndex: 0
    property bool doNotRemindAgain: false
    property int virtualBassState: 0
    property int virtualBassLevel: 2
    property int virtualBassCutOffFrequency: 100
    property int audioBrilliantState: 0
    property int audioBrilliantLevel: 1

    function loadInfo() { record("loadInfo", arguments) }
    function setEqValue(index, value) { record("setEqValue", arguments); this["eqVal" + index] = value }
    function setEQStateValue(v) { record("setEQStateValue", arguments) }
    function setMainVolumnValue(v) { record("setMainVolumnValue", arguments); mainVolVal = v }
    function setLeftVolumnValue(v) { record("setLeftVolumnValue", arguments); leftVolVal = v }
    function setRightVolumnValue(v) { record("setRightVolumnValue", arguments); rightVolVal = v }
    function setLockVolStateValue(v) { record("setLockVolStateValue", arguments); lockState = v }
    function setVirtualBassStateValue(v) { record("setVirtualBassStateValue", arguments); virtualBassState = v }
    function setVirtualBassLevelValue(v) { record("setVirtualBassLevelValue", arguments); virtualBassLevel = v }
    function setVirtualBassCutOffFrequencyValue(v) { record("setVirtualBassCutOffFrequencyValue", arguments) }
    function setAudioBrilliantStateValue(v) { record("setAudioBrilliantStateValue", arguments); audioBrilliantState = v }
    function setAudioBrilliantLevelValue(v) { record("setAudioBrilliantLevelValue", arguments); audioBrilliantLevel = v }
    function setCurrentCategory(c) { record("setCurrentCategory", arguments); currentCategory = c }
    function loadEffectEqValues(c, i) { record("loadEffectEqValues", arguments) }
    function saveCurrentEffectToCustom(name) { record("saveCurrentEffectToCustom", arguments) }
    function deleteCustomEffect(i) { record("deleteCustomEffect", arguments) }
    function resetCurrentEffect() { record("resetCurrentEffect", arguments) }
}
