import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"
import "ProfileText.js" as ProfileText

// The user's cloud profiles: pick one to write to the device, rename one in place (double click)
// or remove one. The main window downloads, confirms removals and closes.
Rectangle {
    id: card

    property int selectedIndex: 0
    readonly property int maxBytes: 100

    signal cancel
    signal confirm(var nonEmpty)
    signal removeAtIndex(var index)

    anchors.centerIn: parent
    width: 560 * scaleFactor
    height: 420 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.color7

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    ElidedText {
        x: 30 * scaleFactor
        y: 20 * scaleFactor
        width: parent.width - 60 * scaleFactor
        text: qsTr("Download selected profile")
        elide: Text.ElideRight
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
        color: Theme.color1
    }

    ListView {
        id: list
        objectName: "cloudList"
        x: 20 * scaleFactor
        y: 60 * scaleFactor
        width: parent.width - 40 * scaleFactor
        height: 280 * scaleFactor
        clip: true
        spacing: 4 * scaleFactor
        model: configure_Manager ? configure_Manager.cloud.cloudProfileModel : null
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ListScrollBar {
            target: qsTr("Cloud profiles")
            policy: ScrollBar.AlwaysOn
        }

        delegate: Rectangle {
            id: row
            objectName: "cloudRow" + index

            readonly property bool selected: index === card.selectedIndex

            width: list.width - 12 * scaleFactor
            height: 40 * scaleFactor
            radius: 8 * scaleFactor
            color: selected ? Theme.themeOneColor9 : rowArea.containsMouse ? Theme.backgroundColor : Theme.transparent

            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: card.selectedIndex = index
                onDoubleClicked: {
                    card.selectedIndex = index
                    editor.text = model.profile
                    editor.visible = true
                    editor.forceActiveFocus()
                    editor.selectAll()
                }
            }

            Text {
                id: deviceText
                x: 12 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: model.device + " "
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color5
            }

            ElidedText {
                id: profileText
                objectName: "profileText"
                anchors.left: deviceText.right
                anchors.right: dateText.left
                anchors.rightMargin: 12 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                visible: !editor.visible
                text: model.profile
                elide: Text.ElideRight
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color2
            }

            TextField {
                id: editor
                objectName: "profileEditor"
                anchors.fill: profileText
                anchors.topMargin: -6 * scaleFactor
                anchors.bottomMargin: -6 * scaleFactor
                visible: false
                padding: 4 * scaleFactor
                selectByMouse: true
                font: profileText.font
                color: Theme.color2
                background: Rectangle {
                    radius: 6 * scaleFactor
                    color: Theme.color7
                    border.width: 1
                    border.color: Theme.auxiliaryColor
                }
                onTextChanged: {
                    var cut = ProfileText.cutToBytes(text, card.maxBytes)
                    if (cut !== text)
                        text = cut
                }
                // Enter and the loss of focus both end an edit: only the first one renames.
                onEditingFinished: {
                    if (!visible)
                        return
                    visible = false
                    if (configure_Manager)
                        configure_Manager.cloud.renameConfig(index, text)
                }
            }

            Text {
                id: dateText
                anchors.right: deleteIcon.left
                anchors.rightMargin: 12 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: model.date
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 12 * scaleFactor
                color: Theme.color5
            }

            Image {
                id: deleteIcon
                objectName: "deleteIcon"
                anchors.right: parent.right
                anchors.rightMargin: 8 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * scaleFactor
                height: 20 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: deleteArea.containsMouse ? "qrc:/Image/Profile/delete_hover.svg"
                                                 : "qrc:/Image/Profile/delete.svg"

                MouseArea {
                    id: deleteArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: card.removeAtIndex(index)
                }
            }
        }
    }

    Text {
        visible: list.count === 0
        anchors.centerIn: list
        text: qsTr("No cloud profiles yet")
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.hintText
    }

    PillButton {
        id: confirmButton
        objectName: "confirmButton"
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        text: qsTr("Confirm download")
        hoverPlateColor: Theme.themeOneColor9
        pressedPlateColor: Theme.auxiliaryColor
        pressedTextColor: Theme.universalWhite
        onClicked: card.confirm(list.count > 0)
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
