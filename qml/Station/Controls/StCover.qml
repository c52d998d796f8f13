import QtQuick 2.15
import "../../Theme"

// A translucent cover that takes all input of the control under it.
MouseArea {
    objectName: "cover"
    hoverEnabled: true
    acceptedButtons: Qt.AllButtons
    Rectangle {
        anchors.fill: parent
        radius: 8 * window.scale
        color: Theme.color10
        opacity: 0.6
    }
}
