import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Controls"
import "../../Theme"

// The offer of a firmware update: what is updated, the newest version and "Update now", which
// starts the download through the manager. Nothing but its buttons closes it, and Escape, which
// cancels as its Cancel does (the window's own Escape cannot reach past a modal pop-up).
Popup {
    id: popup

    property QtObject manager: null
    property string title: ""
    property string message: ""
    property string extraMessage: ""
    property string picture: ""
    property string versionLine: ""

    signal cancelAction
    signal close
    signal startUpGrade

    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: 480 * scaleFactor
    height: column.implicitHeight + 40 * scaleFactor
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.color7
    }

    contentItem: Item {
        focus: true
        Keys.onEscapePressed: popup.close()

        Column {
            id: column
            x: 30 * scaleFactor
            y: 20 * scaleFactor
            width: popup.width - 60 * scaleFactor
            spacing: 14 * scaleFactor

            Text {
                objectName: "titleText"
                text: popup.title
                color: Theme.color1
                font.family: fontManager.item.oppoSansB.name
                font.pixelSize: 16 * scaleFactor
            }
            Image {
                objectName: "picture"
                visible: popup.picture !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160 * scaleFactor
                height: visible ? 120 * scaleFactor : 0
                fillMode: Image.PreserveAspectFit
                // Width only: with both, a fitted picture is decoded to cover its place.
                sourceSize.width: width
                source: popup.picture
            }
            Text {
                objectName: "messageText"
                width: parent.width
                wrapMode: Text.WordWrap
                text: popup.message
                color: Theme.color4
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
            }
            Text {
                visible: popup.extraMessage !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: popup.extraMessage
                color: Theme.color4
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
            }
            Text {
                objectName: "versionLine"
                text: popup.versionLine
                color: Theme.accentText
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20 * scaleFactor
                PillButton {
                    objectName: "cancelButton"
                    width: 160 * scaleFactor
                    height: 40 * scaleFactor
                    text: qsTr("Cancel")
                    textColor: Theme.color1
                    onClicked: popup.close()
                }
                PillButton {
                    objectName: "updateNowButton"
                    width: 160 * scaleFactor
                    height: 40 * scaleFactor
                    text: qsTr("Update now")
                    plateColor: Theme.themeOneColor
                    hoverPlateColor: Theme.themeOneColor3
                    pressedPlateColor: Theme.auxiliaryColor
                    textColor: Theme.inkOnPrimary
                    pressedTextColor: Theme.universalWhite
                    onClicked: {
                        popup.startUpGrade()
                        if (popup.manager)
                            popup.manager.downloadFWUpgradeFile()
                        popup.cancelAction()
                    }
                }
            }
        }
    }
}
