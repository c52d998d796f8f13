import QtQuick 2.15
import "../support/fakes"

// hp_surround_manager that keeps what it is sent, as the manager does once the headset has
// answered. The switches and the submodule bar set the sync flag and the submodule themselves;
// those are recorded as "sync(on)" and "submodule(index)".
Recorder {
    id: fake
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

    readonly property var channelKeys: ["l", "r", "c", "w", "ls", "rs", "lb", "rb"]

    function loadInfo() {}
    function writeSyncSurroundPanner(v) { record("writeSyncSurroundPanner", arguments); syncSurroundPanner = v }
    function setSurroundOnOffValue(v) { record("setSurroundOnOffValue", arguments); surroundSoundOn = v === 1 }
    function setSurroundValue(v, i) { record("setSurroundValue", arguments); fake[channelKeys[i]] = v }
    function setRoomTypeValue(v) { record("setRoomTypeValue", arguments); spatialAudioOption = v }
    function setXearSurroundMode(v) { record("setXearSurroundMode", arguments); currentZw5SubmoduleIndex = v }
    function setGfsControlOn(on) { record("setGfsControlOn", arguments); gfsControlOn = on }

    onSyncChanged: record("sync", [sync])
    onCurrentSubmoduleIndexChanged: record("submodule", [currentSubmoduleIndex])
}
