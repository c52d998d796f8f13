import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"
import "ProfileText.js" as ProfileText

// Names the current profile for its upload to the cloud; the main window uploads on confirm.
Rectangle {
    id: card

    property alias textFieldText: field.text
    // The cloud keeps 100 bytes of a name.
    readonly property int maxBytes: 100

    signal cancel
    signal confirm

    anchors.centerIn: parent
    width: 460 * scaleFactor
    height: 246 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.color7

    onVisibleChanged: {
        if (visible) {
            field.forceActiveFocus()
            field.selectAll()
        }
    }

    // Clicks on the card stay on it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    ElidedText {
        x: 30 * scaleFactor
        y: 20 * scaleFactor
        width: parent.width - 60 * scaleFactor
        text: qsTr("Upload the current profile")
        elide: Text.ElideRight
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
        color: Theme.color1
    }

    Column {
        x: 30 * scaleFactor
        y: 64 * scaleFactor
        width: parent.width - 60 * scaleFactor
        spacing: 12 * scaleFactor

        Row {
            spacing: 12 * scaleFactor
            height: 36 * scaleFactor

            ElidedText {
                width: 110 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Device model")
                elide: Text.ElideRight
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color5
            }

            ElidedText {
                objectName: "deviceModel"
                width: 278 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: configure_Manager ? configure_Manager.device.deviceName : ""
                elide: Text.ElideRight
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color2
            }
        }

        Row {
            spacing: 12 * scaleFactor
            height: 36 * scaleFactor

            ElidedText {
                width: 110 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Profile name")
                elide: Text.ElideRight
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color5
            }

            TextField {
                id: field
                objectName: "profileName"
                width: 278 * scaleFactor
                height: 36 * scaleFactor
                selectByMouse: true
                leftPadding: 12 * scaleFactor
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color2
                background: Rectangle {
                    radius: 8 * scaleFactor
                    color: Theme.backgroundColor
                    border.width: field.activeFocus ? 1 : 0
                    border.color: Theme.auxiliaryColor
                }
                onTextChanged: {
                    var cut = ProfileText.cutToBytes(text, card.maxBytes)
                    if (cut !== text)
                        text = cut
                }
            }
        }
    }

    PillButton {
        id: confirmButton
        objectName: "confirmButton"
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        text: qsTr("Confirm upload")
        hoverPlateColor: Theme.themeOneColor9
        pressedPlateColor: Theme.auxiliaryColor
        pressedTextColor: Theme.universalWhite
        onClicked: card.confirm()
    }

    PillButton {
        objectName: "cancelButton"
        anchors.right: confirmButton.left
        anchors.rightMargin: 10 * scaleFactor
        anchors.bottom: confirmButton.bottom
        text: qsTr("Cancel")
        textColor: Theme.color5
        hoverPlateColor: Theme.themeOneColor9
        onClicked: card.cancel()
    }
}
