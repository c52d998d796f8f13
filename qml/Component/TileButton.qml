import QtQuick 2.15
import "../Controls"

// A small picture button on a profile tile. A refused button is greyed, ignores clicks and says
// why on hover (to a screen reader, as its description). Tab stops on it, Space or Enter clicks it.
Item {
    id: button

    property bool allowed: true
    property string tip: ""
    property alias source: picture.source
    property alias accessibleName: area.accessibleName
    readonly property alias hovered: area.containsMouse

    signal clicked

    width: 22 * scaleFactor
    height: 22 * scaleFactor

    // Greyed alone: the focus ring over it keeps its strength. A refused button's picture is
    // inactive; the area above still takes the hover that explains why.
    Image {
        id: picture
        anchors.fill: parent
        enabled: button.allowed
        sourceSize: Qt.size(width, height)
        opacity: !button.allowed ? 0.3 : area.pressed ? 0.6 : 1
    }

    ClickArea {
        id: area
        objectName: "buttonArea"
        anchors.fill: parent
        hoverEnabled: true
        accessibleRole: Accessible.Button
        ringRadius: width / 2
        Accessible.description: button.allowed ? "" : button.tip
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
