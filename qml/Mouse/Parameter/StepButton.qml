import QtQuick 2.15
import "../../Theme"

// A small round button with a sign on it.
Rectangle {
    id: button
    property string label
    signal clicked()
    width: 28 * scaleFactor
    height: width
    radius: width / 2
    color: area.containsMouse ? Theme.universalBlack2 : Theme.transparent
    border.width: 1
    border.color: Theme.universalBlack2
    opacity: enabled ? 1 : 0.4
    Text {
        anchors.centerIn: parent
        text: button.label
        color: Theme.color1
        font.pixelSize: 16 * scaleFactor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
