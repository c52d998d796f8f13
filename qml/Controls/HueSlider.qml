import QtQuick 2.15
import "../Theme"
import "ColorText.js" as ColorText

// The hue bar of the colour picker: hue 0..1 where the user put the handle, or the hue of
// `colour`; hueColor the pure colour of it.
Item {
    id: slider

    // The colour to show ("#RRGGBB"), bound to the manager; greys and other texts keep the hue.
    property string colour: ""
    property real hue: 0
    readonly property color hueColor: colorOfHue(hue)
    readonly property real visualPosition: (handle.x + handle.width / 2) / width
    readonly property bool dragging: drag_area.pressed
    property alias handle: handle
    // The hue in degrees and its range, for a screen reader.
    readonly property int value: Math.round(hue * 360)
    readonly property int from: 0
    readonly property int to: 360
    readonly property int minimumValue: from
    readonly property int maximumValue: to

    // The user moved the handle (hue holds where to).
    signal moved()
    signal m_release

    // A colour whose hue is, within rounding, the one shown leaves the handle where it is.
    function follow() {
        if (dragging || !ColorText.isColorText(colour))
            return
        var hsv = ColorText.hsvOf(colour)
        if (hsv.chroma === 0)
            return
        var d = Math.abs(hsv.h - hue)
        if (Math.min(d, 1 - d) <= 1 / (3 * hsv.chroma))
            return
        hue = hsv.h
    }

    onColourChanged: follow()
    Component.onCompleted: follow()

    // The pure colour of a hue, by sixths of v = 1 - hue.
    function colorOfHue(h) {
        var v = 1 - h
        if (v < 1 / 6)
            return Qt.rgba(1, 0, 6 * v, 1)
        if (v < 2 / 6)
            return Qt.rgba(1 - 6 * (v - 1 / 6), 0, 1, 1)
        if (v < 3 / 6)
            return Qt.rgba(0, 6 * (v - 2 / 6), 1, 1)
        if (v < 4 / 6)
            return Qt.rgba(0, 1, 1 - 6 * (v - 3 / 6), 1)
        if (v < 5 / 6)
            return Qt.rgba(6 * (v - 4 / 6), 1, 0, 1)
        return Qt.rgba(1, 1 - 6 * (v - 5 / 6), 0, 1)
    }

    function moveHandle(px) {
        var travel = width - handle.width
        hue = travel > 0 ? Math.max(0, Math.min(travel, px)) / travel : 0
        moved()
    }

    // The arrows turn the hue by 5 degrees (Page keys by 30) and finish at once, as a release does.
    function stepBy(degrees) {
        var to = Math.max(0, Math.min(360, value + degrees))
        if (to === value)
            return
        hue = to / 360
        moved()
        m_release()
    }

    width: 310 * scaleFactor
    height: 87 * scaleFactor

    activeFocusOnTab: activeFocus || enabled // Qt refuses to drop a focused one
    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Hue")
    Accessible.focusable: true
    Accessible.onIncreaseAction: stepBy(5)
    Accessible.onDecreaseAction: stepBy(-5)
    Keys.onPressed: function(event) {
        var delta = { [Qt.Key_Left]: -5, [Qt.Key_Down]: -5, [Qt.Key_Right]: 5, [Qt.Key_Up]: 5,
                      [Qt.Key_PageDown]: -30, [Qt.Key_PageUp]: 30, [Qt.Key_Home]: -360, [Qt.Key_End]: 360 }[event.key]
        if (delta === undefined)
            return
        event.accepted = true
        slider.stepBy(delta)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.color7
    }

    // A tint behind the bar, lighter past the handle: the handle on the hue bar shows where it is.
    Image {
        property bool decorative: true
        anchors.fill: parent
        source: "qrc:/Image/Function/Lighting/color_slider_filled_track.png"
    }

    Image {
        property bool decorative: true
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: slider.width * (1 - slider.visualPosition)
        source: "qrc:/Image/Function/Lighting/color_slider_unfilled_track.png"
        fillMode: Image.Stretch
    }

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 8 * scaleFactor
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: slider.colorOfHue(0) }
            GradientStop { position: 1 / 6; color: slider.colorOfHue(1 / 6) }
            GradientStop { position: 2 / 6; color: slider.colorOfHue(2 / 6) }
            GradientStop { position: 3 / 6; color: slider.colorOfHue(3 / 6) }
            GradientStop { position: 4 / 6; color: slider.colorOfHue(4 / 6) }
            GradientStop { position: 5 / 6; color: slider.colorOfHue(5 / 6) }
            GradientStop { position: 1; color: slider.colorOfHue(1) }
        }
    }

    Rectangle {
        id: handle
        objectName: "hueHandle"
        width: 16 * scaleFactor
        height: 16 * scaleFactor
        y: bar.y + (bar.height - height) / 2
        radius: width / 2
        color: Theme.transparent
        border.width: 2 * scaleFactor
        border.color: Theme.color9
        x: slider.hue * (slider.width - width)

        Rectangle {
            anchors.centerIn: parent
            width: 12 * scaleFactor
            height: 12 * scaleFactor
            radius: width / 2
            color: slider.hueColor
            // A dark ring inside the light one: one of the two stands at 3:1 on any hue.
            border.width: 2 * scaleFactor
            border.color: Theme.universalBlack
        }
    }

    MouseArea {
        id: drag_area
        anchors.fill: parent
        onPressed: slider.moveHandle(mouse.x)
        onPositionChanged: slider.moveHandle(mouse.x)
        onReleased: slider.m_release()
    }

    FocusRing { controlRadius: 0 }
}
