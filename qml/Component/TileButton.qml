import QtQuick 2.15
import "../Controls"

// A small picture button on a profile tile. Tab stops on it, Space or Enter clicks it. A refused
// button is greyed and disabled: Tab skips it, a screen reader hears it disabled, with why as its
// description, and the pointer resting on it shows why.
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

    // Over a refused button, in place of its area: the pointer resting on it shows why, and a click
    // stays on it (the tile under it would take it and choose its profile again).
    MouseArea {
        id: refusedArea
        anchors.fill: parent
        visible: !button.allowed
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }

    // Disabled as an item (a MouseArea's own enabled only stops the mouse): Tab skips the area, a
    // screen reader hears it disabled, and the greyed picture is an inactive one.
    Item {
        anchors.fill: parent
        enabled: button.allowed

        // Greyed alone: the focus ring over it keeps its strength.
        Image {
            id: picture
            anchors.fill: parent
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
            onClicked: button.clicked()
        }
    }

    CustomToolTip {
        objectName: "tip"
        visible: refusedArea.containsMouse && button.tip !== ""
        text: button.tip
    }
}
