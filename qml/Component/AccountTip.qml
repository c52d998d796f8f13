import QtQuick 2.15
import "../Theme"

// The message box of the account forms: red with a cross for an error, green with a tick for a
// success. Shown only while there is a text.
Rectangle {
    id: tip

    property string text: ""
    property bool success: false

    visible: text !== ""
    width: 340 * scaleFactor
    height: Math.max(34 * scaleFactor, label.implicitHeight + 12 * scaleFactor)
    radius: 8 * scaleFactor
    color: success ? Theme.green3 : Theme.red3
    border.width: 1
    border.color: success ? Theme.green : Theme.red1

    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 10 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * scaleFactor
        height: width
        radius: width / 2
        color: tip.success ? Theme.green : Theme.red0

        Text {
            anchors.centerIn: parent
            text: tip.success ? "✓" : "!"
            font.family: "DejaVu Sans"
            font.bold: true
            font.pixelSize: 11 * scaleFactor
            color: Theme.universalWhite
        }
    }

    Text {
        id: label
        objectName: "tipText"
        anchors.left: badge.right
        anchors.leftMargin: 8 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 10 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: tip.text
        wrapMode: Text.WordWrap
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 13 * scaleFactor
        color: tip.success ? Theme.color4 : Theme.errorText
    }
}
