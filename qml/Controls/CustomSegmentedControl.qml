import QtQuick 2.15
import "../Theme"

// A row of segments of which one is selected. A click on another segment selects it and reports
// it; a click on the selected one does nothing.
Rectangle {
    id: control

    property var titles: []
    property int selectedIndex_: 0
    signal segmentClicked(int index)

    width: row.width + 4 * scaleFactor
    height: 32 * scaleFactor
    radius: height / 2
    color: Theme.color10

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
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: modelData
                    font.pixelSize: 14 * scaleFactor
                    color: index === control.selectedIndex_ ? Theme.universalWhite : Theme.color1
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (index === control.selectedIndex_)
                            return
                        control.selectedIndex_ = index
                        control.segmentClicked(index)
                    }
                }
            }
        }
    }
}
