import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../Theme"

// The saturation/brightness square of the colour picker, rounded on its left side. The handle
// follows the pointer but never leaves the rounded left edge.
Rectangle {
    id: palette

    property color hueColor: Theme.hueStart
    property real saturation: handle.x / width
    property real brightness: 1 - handle.y / height
    property real mask_rect_radius: 30
    readonly property real cornerRadius: mask_rect_radius * scaleFactor
    property alias handle: handle

    signal m_release

    // Where the handle goes for a pointer at (px, py), kept inside the rounded left edge.
    function handlePosition(px, py) {
        var h = handle.height, w = handle.width, H = height, W = width, R = cornerRadius
        var y = Math.max(-h / 2, Math.min(H, py) - h / 2)
        var x = px - w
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

    Item {
        id: layers
        anchors.fill: parent
        visible: false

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
        y: 7.5
        x: palette.mask_rect_radius - Math.sqrt(Math.pow(palette.mask_rect_radius, 2)
                                                - Math.pow(7.5 - palette.mask_rect_radius, 2))
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        function follow(mouse) {
            var p = palette.handlePosition(mouse.x, mouse.y)
            handle.x = p.x
            handle.y = p.y
        }
        onPressed: follow(mouse)
        onPositionChanged: follow(mouse)
        onReleased: palette.m_release()
    }
}
