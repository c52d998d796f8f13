import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/TextSize.js" as TextSize

// The trigger-travel slider: the first 25 pixels of handle travel move 0.01 mm per pixel for fine
// settings near the top, the rest of the track steps 0.05 mm. Values are millimetres. From the
// keyboard the arrows take the next value of that scale, Page Up and Down ten, Home and End its
// ends, and send it even at an end, as a click there would; a screen reader hears accessibleName,
// the value and the range.
Item {
    id: slider
    objectName: "travelSlider"

    property real ui: 1
    property real from: 0.05
    property real to: 3.3
    // The travel to show, bound by the page to its manager.
    property real value: from
    property bool fineOnly: false
    // On "Zizivivaz" keyboards the track takes no clicks and the handle stays right of 20 pixels.
    property bool zizivivaz: false
    readonly property bool dragging: handle_mouse.pressed
    // While the handle is held it follows the pointer; otherwise it shows the bound value.
    property real dragX: 0
    readonly property real shownValue: dragging ? valueAt(dragX / ui) : value
    readonly property real trackWidth: 253
    readonly property real handleWidth: 16

    property string accessibleName
    readonly property real minimumValue: from
    readonly property real maximumValue: to
    readonly property real stepSize: 0.01

    // The travel chosen: on a released handle or a click on the track.
    signal moved(real value)

    // The value `steps` marks of the scale away: 0.01 mm within the fine start, 0.05 mm beyond.
    function stepFrom(v, steps) {
        var fineEnd = from + 0.25
        for (var i = 0; i < Math.abs(steps); ++i) {
            if (steps > 0)
                v = v < fineEnd - 1e-6 ? v + 0.01 : v + 0.05
            else
                v = v <= fineEnd + 1e-6 ? v - 0.01 : v - 0.05
            v = Math.max(from, Math.min(to, Math.round(v * 100) / 100))
        }
        return v
    }

    activeFocusOnTab: activeFocus || enabled // Qt refuses to drop a focused one
    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onIncreaseAction: moved(stepFrom(value, 1))
    Accessible.onDecreaseAction: moved(stepFrom(value, -1))
    Keys.onPressed: function(event) {
        var steps = { [Qt.Key_Up]: 1, [Qt.Key_Right]: 1, [Qt.Key_Down]: -1, [Qt.Key_Left]: -1,
                      [Qt.Key_PageUp]: 10, [Qt.Key_PageDown]: -10 }[event.key]
        var to = steps !== undefined ? stepFrom(value, steps)
               : event.key === Qt.Key_Home ? from : event.key === Qt.Key_End ? slider.to : undefined
        if (to === undefined)
            return
        event.accepted = true
        moved(to)
    }

    width: trackWidth * ui
    height: 40 * ui

    function stepWidth() {
        return (trackWidth - handleWidth - 25) / ((to - (from + 0.25)) / 0.05)
    }

    // x: the handle's left edge at scale 1.
    function valueAt(x) {
        if (x <= 25)
            return Math.max(from, Math.round((from + x * 0.01) * 100) / 100)
        var v = from + 0.25 + Math.round((x - 25) / stepWidth()) * 0.05
        return Math.min(to, Math.round(v * 100) / 100)
    }

    function positionOf(v) {
        if (v <= from + 0.25)
            return Math.max(0, (v - from) / 0.01)
        return Math.min(trackWidth - handleWidth, 25 + (v - from - 0.25) / 0.05 * stepWidth())
    }

    SliderTrack {
        id: track
        anchors.left: parent.left
        anchors.right: parent.right
        y: 4 * slider.ui
        height: 8 * slider.ui
        position: width > 0 ? (handle.x + handle.width / 2) / width : 0

        FocusRing {
            shown: slider.activeFocus
            gap: 6 * slider.ui
        }

        MouseArea {
            objectName: "travelTrack"
            anchors.fill: parent
            anchors.topMargin: -6 * slider.ui
            anchors.bottomMargin: -6 * slider.ui
            enabled: !slider.zizivivaz
            onClicked: function(mouse) {
                var x = Math.max(0, Math.min(slider.trackWidth - slider.handleWidth,
                                             mouse.x / slider.ui - slider.handleWidth / 2))
                slider.moved(slider.valueAt(x))
            }
        }
    }

    Rectangle {
        id: handle
        objectName: "travelHandle"
        width: slider.handleWidth * slider.ui
        height: width
        radius: width / 2
        anchors.verticalCenter: track.verticalCenter
        color: Theme.color7
        border.color: Theme.sliderFill
        border.width: 3 * slider.ui
        x: slider.dragging ? slider.dragX : slider.positionOf(slider.value) * slider.ui

        MouseArea {
            id: handle_mouse
            anchors.fill: parent
            anchors.margins: -4 * slider.ui
            property real pressX: 0
            property real startX: 0
            function sliderX(mouse) {
                return mapToItem(slider, mouse.x, mouse.y).x
            }
            onPressed: function(mouse) {
                pressX = sliderX(mouse)
                startX = handle.x
                slider.dragX = startX
            }
            // The handle follows the pointer pixel for pixel from where it was taken.
            onPositionChanged: function(mouse) {
                var low = (slider.zizivivaz ? 20 : 0) * slider.ui
                var high = (slider.trackWidth - slider.handleWidth) * slider.ui
                slider.dragX = Math.max(low, Math.min(high, startX + sliderX(mouse) - pressX))
            }
            onReleased: slider.moved(slider.valueAt(slider.dragX / slider.ui))
        }
    }

    Text {
        objectName: "travelValueText"
        anchors.top: handle.bottom
        anchors.topMargin: 2 * slider.ui
        x: Math.max(0, Math.min(slider.width - width, handle.x + handle.width / 2 - width / 2))
        text: slider.shownValue.toFixed(2) + " mm"
        font.pixelSize: TextSize.scaled(11, slider.ui)
        color: Theme.color4
    }
}
