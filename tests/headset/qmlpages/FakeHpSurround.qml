import QtQuick 2.15
import "../../qml/support/fakes"

// hp_surround_manager.
Recorder {
    property int currentSubmoduleIndex: 0
    property int currentZw5SubmoduleIndex: 0
    property bool gfsControlOn: false
    property int l: 0
    property int r: 0
    property int c: 0
    property int w: 0
    property int ls: 0
    property int rs: 0
    property int lb: 0
    property int rb: 0
    property bool sync: false
    property bool surroundSoundOn: true
    property int syncSurroundPanner: 0
    property int spatialAudioOption: 1
    property bool doNotRemindAgain: false

    function loadInfo() { record("loadInfo", arguments) }
    function writeSyncSurroundPanner(v) { record("writeSyncSurroundPanner", arguments) }
    function setSurroundOnOffValue(v) { record("setSurroundOnOffValue", arguments) }
    function setSurroundValue(v, i) { record("setSurroundValue", arguments) }
    function setRoomTypeValue(v) { record("setRoomTypeValue", arguments); spatialAudioOption = v }
    function setXearSurroundMode(v) { record("setXearSurroundMode", arguments) }
    function setGfsControlOn(on) { record("setGfsControlOn", arguments) }
}
