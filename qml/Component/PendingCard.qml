import QtQuick 2.15
import "../Controls"
import "../Theme"

// The plain card that stands in for a panel whose own document is still to come: its name and,
// when given, one button.
Rectangle {
    id: card

    property string name: ""
    property string buttonText: ""

    signal buttonClicked

    anchors.centerIn: parent
    width: 408 * scaleFactor
    height: (buttonText !== "" ? 154 : 100) * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.color7
    Accessible.role: Accessible.Dialog
    Accessible.name: card.name

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36 * scaleFactor
        text: card.name
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
        color: Theme.color1
    }

    PillButton {
        objectName: "pendingButton"
        visible: card.buttonText !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30 * scaleFactor
        width: 120 * scaleFactor
        text: card.buttonText
        hoverPlateColor: Theme.themeOneColor9
        onClicked: card.buttonClicked()
    }
}
