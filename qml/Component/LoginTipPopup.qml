import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// The success tip under the user button after a login or a registration; the title bar hides it
// after 1000 ms and on a press outside.
Popup {
    id: popup

    property bool regis: false

    modal: false
    dim: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: 270 * scaleFactor
    height: 150 * scaleFactor

    background: Rectangle {
        radius: 16 * scaleFactor
        color: Theme.color7
        border.width: 1
        border.color: Theme.themeOneColor8
    }

    contentItem: Column {
        topPadding: 20 * scaleFactor
        spacing: 10 * scaleFactor

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44 * scaleFactor
            height: width
            radius: width / 2
            color: Theme.green

            Text {
                anchors.centerIn: parent
                text: "✓"
                font.family: "DejaVu Sans"
                font.bold: true
                font.pixelSize: 24 * scaleFactor
                color: Theme.universalWhite
            }
        }
        Text {
            objectName: "tipText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: popup.regis ? qsTr("registered successfully！") : qsTr("Login succeeded！")
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 16 * scaleFactor
            color: Theme.color1
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cloud configuration file management")
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 12 * scaleFactor
            color: Theme.color5
        }
    }
}
