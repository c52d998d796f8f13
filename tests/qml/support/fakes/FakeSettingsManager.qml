import QtQuick 2.15

// One device family's settings manager, as far as the firmware pop-ups use it.
Recorder {
    property bool isWired: true
    property string deviceName: "Y45"
    property string refusal: ""

    signal lowFwVersionTip
    signal lowFwVersionDeviceTip
    signal needWiredTip
    signal lastFwVersionTip
    signal noFwVersionTip
    signal progressNum(int num)
    signal updateError
}
