import QtQuick 2.15
import "../support/fakes"

// kb_remap_manager's RS and SOCD editor with the W-S pair on: an actuation height written while a
// pair is on goes to the keys, recorded as "rsHeight(h)" or "socdHeight(h)". The MT and TGL editors
// write their key with writer.setKeyInfo(), recorded with the long-press time it sends. In the DKS editor a
// held character dropped on a point takes that point, and a slider snapped to a point moves that
// point's release there, recorded by point number.
Recorder {
    id: remap
    property QtObject pairs: QtObject {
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

        function levelToHeight(level) { return Math.round(level / 255 * physicalTravel) }

        onRsActuationHeightChanged: remap.record("rsHeight", [rsActuationHeight])
        onSocdActuationHeightChanged: remap.record("socdHeight", [socdActuationHeight])
    }
    // The tabs: the editors write while enabled.
    property QtObject tabs: QtObject { property bool enabled: true }
    // The MT and TGL editors. With `refuse` they decline a long-press time: it is recorded as
    // "mtInterval(t)" or "tglInterval(t)", and the time they hold stays, with no change signalled.
    property bool refuse: false
    readonly property var tapHold: refuse ? decliningTapHold : times
    readonly property QtObject times: QtObject {
        property int mtInterval: 1000
        property int tglInterval: 1000
        property bool clickBtnSelected: false
        property bool longPressBtnSelected: false
    }
    readonly property var decliningTapHold: new Proxy(times, {
        set: function (target, name, value) {
            if (name === "mtInterval" || name === "tglInterval")
                remap.record(name, [value])
            else
                target[name] = value
            return true
        }
    })
    // The character in hand.
    property QtObject held: QtObject {
        property bool displayed: false
        property int x: 0
        property int y: 0
    }
    property string heldName: ""
    // The DKS editor.
    property QtObject dks: QtObject {
        property bool roundBtn1Activated: false
        property bool roundBtn2Activated: false
        property bool roundBtn3Activated: false
        property bool roundBtn4Activated: false
        property int releasePosition1: 1
        property int releasePosition2: 2
        property int releasePosition3: 3
        property int releasePosition4: 4
        // Each point's four name places.
        property var names: [[], ["", "", "", ""], ["", "", "", ""], ["", "", "", ""], ["", "", "", ""]]

        function setNames(position, four) {
            var copy = names.slice()
            copy[position] = four
            names = copy
        }
    }

    // What the DKS, MT and TGL editors do with the character in hand.
    property QtObject editors: QtObject {
        signal resetSlider(int position, int releasePosition, string text1, string text2, string text3, string text4)
        // A loaded key's names are the point's before the panel hears of it.
        onResetSlider: remap.dks.setNames(position, [text1, text2, text3, text4])

        function onMtControlClicked() {}
        function dragSlider(position, point) {
            remap.record("dragSlider", [position, point])
            remap.dks["releasePosition" + position] = point
        }
        function onRoundBtnClicked(position) {
            remap.record("onRoundBtnClicked", [position])
            if (!remap.held.displayed)
                return
            remap.held.displayed = false
            remap.dks.setNames(position, [remap.heldName, "", "", ""])
            remap.dks["roundBtn" + position + "Activated"] = true
        }
        function removeCharacter(position, index) { remap.record("removeCharacter", [position, index]) }
    }
    // The key write.
    property QtObject writer: QtObject {
        property int type: 0

        function setKeyInfo() {
            remap.record("setKeyInfo", [type, type === 10 ? remap.tapHold.mtInterval : remap.tapHold.tglInterval])
        }
    }

    function translate(text) { return text }
}
