import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// A small tip under its parent, or above it with displayTop.
ToolTip {
    id: tip

    property bool displayTop: false
    property alias tipBackground: plate
    property alias tipTextView: label

    x: parent ? (parent.width - width) / 2 : 0
    y: displayTop ? -height - 2 : (parent ? parent.height : 0) + 2
    padding: 0
    width: label.implicitWidth + 12 * scaleFactor
    height: label.implicitHeight + 16 * scaleFactor

    background: Rectangle {
        id: plate
        radius: 6 * scaleFactor
        border.width: 0
        color: Theme.themeOneColor8
    }

    contentItem: Text {
        id: label
        text: tip.text
        font.family: fontManager.item.oppoSansR.name
        font.pixelSize: 12 * scaleFactor
        color: Theme.universalBlack
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
