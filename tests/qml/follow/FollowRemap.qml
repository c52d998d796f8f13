import QtQuick 2.15
import "../support/fakes"

// kb_remap_manager's RS and SOCD editor with the W-S pair on: an actuation height written while a
// pair is on goes to the keys, recorded as "rsHeight(h)" or "socdHeight(h)". The MT and TGL editors
// write their key with setKeyInfo(), recorded with the long-press time it sends.
Recorder {
    property int physicalTravel: 350
    property bool rsBtn1On: true
    property bool rsBtn2On: false
    property bool rsQuickTriggerBtnOn: false
    property int rsActuationHeight: 49
    property int rsLevel: 36
    property bool socdBtn1On: true
    property bool socdBtn2On: false
    property int socdMode: 1
    property bool socdQuickTriggerBtnOn: false
    property bool simultaneousTriggerBtnOn: false
    property int socdActuationHeight: 49
    property int socdLevel: 36
    property int priorityTrigger1: 0
    property int priorityTrigger2: 0
    property bool enabled: true
    property int type: 0
    property int mtInterval: 1000
    property int tglInterval: 1000
    property bool clickBtnSelected: false
    property bool longPressBtnSelected: false

    function levelToHeight(level) { return Math.round(level / 255 * physicalTravel) }
    function translate(text) { return text }
    function onMtControlClicked() {}
    function setKeyInfo() { record("setKeyInfo", [type, type === 10 ? mtInterval : tglInterval]) }

    onRsActuationHeightChanged: record("rsHeight", [rsActuationHeight])
    onSocdActuationHeightChanged: record("socdHeight", [socdActuationHeight])
}
