import QtQuick 2.15
import "../Theme"

// A row of segments of which one is selected. A click on another segment selects it and reports
// it; a click on the selected one does nothing. Tab reaches the row, the arrows select the segment
// beside the selected one, and a screen reader hears a tab bar.
Rectangle {
    id: control

    property var titles: []
    property int selectedIndex_: 0
    signal segmentClicked(int index)

    function choose(index) {
        if (index === selectedIndex_ || index < 0 || index >= titles.length)
            return
        selectedIndex_ = index
        segmentClicked(index)
    }

    width: row.width + 4 * scaleFactor
    height: 32 * scaleFactor
    radius: height / 2
    color: Theme.color10

    // What the segments choose, as a screen reader names the row.
    property string accessibleName

    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName
    Accessible.focusable: true
    Keys.onLeftPressed: choose(selectedIndex_ - 1)
    Keys.onRightPressed: choose(selectedIndex_ + 1)

    FocusRing {}

    Row {
        id: row
        anchors.centerIn: parent
        Repeater {
            model: control.titles
            Rectangle {
                objectName: "segment" + index
                width: Math.max(96 * scaleFactor, label.implicitWidth + 24 * scaleFactor)
                height: 28 * scaleFactor
                radius: height / 2
                color: index === control.selectedIndex_ ? Theme.auxiliaryColor
                                                         : Theme.transparent
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: index === control.selectedIndex_
                Accessible.onPressAction: control.choose(index)
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: modelData
                    font.pixelSize: 14 * scaleFactor
                    color: index === control.selectedIndex_ ? Theme.universalWhite : Theme.color1
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: control.choose(index)
                }
            }
        }
    }
}
