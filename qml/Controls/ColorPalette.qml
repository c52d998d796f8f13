import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../Theme"
import "ColorText.js" as ColorText

// The saturation/brightness square of the colour picker, rounded on its left side. The handle
// follows the pointer but never leaves the rounded left edge; when not held it shows `colour`.
// From the keyboard Up and Down change the brightness (Page Up and Down more, Home and End to its
// ends), Left and Right the saturation, each step as one finished move of the handle. A screen
// reader hears a slider of the brightness in percent, told the colour and the saturation.
Rectangle {
    id: palette

    property color hueColor: Theme.hueStart
    // The colour to show ("#RRGGBB"), bound to the manager; other texts leave the handle alone.
    property string colour: ""
    // Saturation and brightness (value) under the handle's centre: where the user put it, or
    // those of `colour`.
    property real saturation: 0
    property real brightness: 1
    property real mask_rect_radius: 30
    readonly property real cornerRadius: mask_rect_radius * scaleFactor
    readonly property bool dragging: drag_area.pressed
    property alias handle: handle

    // The user moved the handle (saturation and brightness hold where to).
    signal moved()
    signal m_release

    // What a screen reader reads: the brightness in percent, in its range.
    readonly property int value: Math.round(brightness * 100)
    readonly property int minimumValue: 0
    readonly property int maximumValue: 100
    readonly property int stepSize: Math.round(keyStep * 100)
    readonly property real keyStep: 0.05

    // A step from the keyboard or a screen reader: a move of the handle, finished at once.
    function step(ds, dv) {
        var s = Math.max(0, Math.min(1, saturation + ds))
        var v = Math.max(0, Math.min(1, brightness + dv))
        if (s === saturation && v === brightness)
            return
        saturation = s
        brightness = v
        moved()
        m_release()
    }

    activeFocusOnTab: activeFocus || enabled // Qt refuses to drop a focused one
    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Colour square")
    Accessible.description: qsTr("%1, saturation %2%. Up and Down change the brightness, Left and Right the saturation")
                            .arg(colour).arg(Math.round(saturation * 100))
    Accessible.focusable: true
    Accessible.onIncreaseAction: step(0, keyStep)
    Accessible.onDecreaseAction: step(0, -keyStep)
    Keys.onPressed: function(event) {
        switch (event.key) {
        case Qt.Key_Left: step(-keyStep, 0); break
        case Qt.Key_Right: step(keyStep, 0); break
        case Qt.Key_Up: step(0, keyStep); break
        case Qt.Key_Down: step(0, -keyStep); break
        case Qt.Key_PageUp: step(0, 4 * keyStep); break
        case Qt.Key_PageDown: step(0, -4 * keyStep); break
        case Qt.Key_Home: step(0, -1); break
        case Qt.Key_End: step(0, 1); break
        default: return
        }
        event.accepted = true
    }

    // A colour the handle already stands for (with the hue shown) leaves it where it is.
    function follow() {
        if (dragging || !ColorText.isColorText(colour))
            return
        var hsv = ColorText.hsvOf(colour)
        if (ColorText.sameColor(colour, ColorText.hsvOf(ColorText.ofColor(hueColor)).h, saturation, brightness))
            return
        if (hsv.v > 0)
            saturation = hsv.s
        brightness = hsv.v
    }

    onColourChanged: follow()
    Component.onCompleted: follow()

    // Where the handle goes for a pointer at (px, py), kept inside the rounded left edge.
    function handlePosition(px, py) {
        var h = handle.height, w = handle.width, H = height, W = width, R = cornerRadius
        var y = Math.max(-h / 2, Math.min(H, py) - h / 2)
        var x = px - w / 2
        var top = R - h / 2, bottom = H - R - h / 2
        var minX
        if (y < top)
            minX = top - Math.sqrt(Math.max(0, R * R - Math.pow(y - top, 2)))
        else if (y < bottom)
            minX = -w / 2
        else
            minX = top - Math.sqrt(Math.max(0, R * R - Math.pow(y - bottom, 2)))
        x = Math.max(x, minX)
        x = Math.min(x, W - w / 2)
        return Qt.point(x, y)
    }

    width: 306 * scaleFactor
    height: 270 * scaleFactor
    color: Theme.transparent

    // The software renderer draws no shader effects: there the colours show unmasked, square-cornered,
    // rather than not at all.
    readonly property bool masked: GraphicsInfo.api !== GraphicsInfo.Software

    Item {
        id: layers
        anchors.fill: parent
        visible: !palette.masked

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.universalWhite }
                GradientStop { position: 1; color: palette.hueColor }
            }
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.transparent }
                GradientStop { position: 1; color: Theme.universalBlack }
            }
        }
    }

    // Rounded on the left, square on the right.
    Item {
        id: shape
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            anchors.rightMargin: -palette.cornerRadius
            radius: palette.cornerRadius
        }
    }

    OpacityMask {
        anchors.fill: parent
        visible: palette.masked
        source: layers
        maskSource: shape
    }

    Rectangle {
        id: handle
        objectName: "paletteHandle"
        width: 18 * scaleFactor
        height: 18 * scaleFactor
        radius: width / 2
        color: Theme.transparent
        border.width: 2 * scaleFactor
        border.color: Theme.color9
        readonly property point at: palette.handlePosition(palette.saturation * palette.width,
                                                           (1 - palette.brightness) * palette.height)
        x: at.x
        y: at.y

        // A dark ring inside the light one: one of the two stands at 3:1 on any colour of the square.
        Rectangle {
            anchors.fill: parent
            anchors.margins: handle.border.width
            radius: width / 2
            color: Theme.transparent
            border.width: 2 * scaleFactor
            border.color: Theme.universalBlack
        }
    }

    MouseArea {
        id: drag_area
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        function pick(mouse) {
            var p = palette.handlePosition(mouse.x, mouse.y)
            palette.saturation = Math.max(0, Math.min(1, (p.x + handle.width / 2) / palette.width))
            palette.brightness = Math.max(0, Math.min(1, 1 - (p.y + handle.height / 2) / palette.height))
            palette.moved()
        }
        onPressed: pick(mouse)
        onPositionChanged: pick(mouse)
        onReleased: palette.m_release()
    }

    FocusRing { controlRadius: palette.cornerRadius }
}
