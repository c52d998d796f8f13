import QtQuick 2.15
import "../Theme"

// A bar of eight equal segments; the owner moves currentIndex_ on clicked_. Tab reaches the bar, the
// arrows ask for the segment beside the current one, and a screen reader hears tabs "1" to "8".
Item {
    id: group

    property real scaleFactor: window.scale
    property int currentIndex_: 0
    property string accessibleName: qsTr("Frequency band")

    signal clicked_(int index)

    width: 652 * scaleFactor
    height: 10 * scaleFactor

    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName
    Accessible.focusable: true
    Keys.onLeftPressed: if (currentIndex_ > 0) clicked_(currentIndex_ - 1)
    Keys.onRightPressed: if (currentIndex_ < 7) clicked_(currentIndex_ + 1)

    FocusRing { controlRadius: group.height / 2 }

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
                Accessible.role: Accessible.PageTab
                Accessible.name: String(index + 1)
                Accessible.checkable: true
                Accessible.checked: index === group.currentIndex_
                Accessible.onPressAction: group.clicked_(index)

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: group.clicked_(index)
                }
            }
        }
    }
}
