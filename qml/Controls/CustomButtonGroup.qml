import QtQuick 2.15
import "../Theme"

// A bar of eight equal segments; the owner moves currentIndex_ on clicked_.
Item {
    id: group

    property real scaleFactor: window.scale
    property int currentIndex_: 0

    signal clicked_(int index)

    width: 652 * scaleFactor
    height: 10 * scaleFactor

    Row {
        anchors.fill: parent

        Repeater {
            model: [1, 2, 3, 4, 5, 6, 7, 8]

            delegate: Rectangle {
                objectName: "segment" + index
                width: group.width / 8
                height: group.height
                radius: height / 2
                color: index === group.currentIndex_ ? Theme.auxiliaryColor : Theme.transparent

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: group.clicked_(index)
                }
            }
        }
    }
}
