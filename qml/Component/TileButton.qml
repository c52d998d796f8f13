import QtQuick 2.15
import "../Controls"

// A small picture button on a profile tile. A refused button is greyed, ignores clicks and says
// why on hover.
Image {
    id: button

    property bool allowed: true
    property string tip: ""
    readonly property alias hovered: area.containsMouse

    signal clicked

    width: 22 * scaleFactor
    height: 22 * scaleFactor
    sourceSize: Qt.size(width, height)
    opacity: !allowed ? 0.3 : area.pressed ? 0.6 : 1

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (button.allowed)
                button.clicked()
        }
    }

    CustomToolTip {
        objectName: "tip"
        visible: area.containsMouse && !button.allowed && button.tip !== ""
        text: button.tip
    }
}
