import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "ButtonKeys.js" as ButtonKeys

// Asks for a restart after a headset driver was installed. The signal names run against the
// buttons: cancelAction is "Restart Now", confirmAction is "Later".
Popup {
    id: popup

    signal confirmAction
    signal cancelAction

    modal: true
    dim: true
    focus: true
    closePolicy: Popup.NoAutoClose
    width: 408 * scaleFactor
    height: 176 * scaleFactor
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 20 * scaleFactor

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.color7
        border.color: Theme.color8
    }

    // Escape answers "Later", as the window's own Escape cannot reach past a modal pop-up.
    contentItem: Item {
        focus: true
        // A screen reader reads the box as it opens: its title, then its message.
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
        Accessible.description: message.text
        Keys.onEscapePressed: popup.confirmAction()

        Text {
            id: title
            text: qsTr("Restart Required")
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 16 * scaleFactor
            color: Theme.color1
        }

        Text {
            id: message
            anchors.top: title.bottom
            anchors.topMargin: 8 * scaleFactor
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("To ensure the driver works properly, please restart your computer after installation to use all features. If the issue persists after restart, please contact customer support.")
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: (lang_HL.optLanguageName === "中文(简体)" ? 14 : 12) * scaleFactor
            color: Theme.color4
        }

        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 10 * scaleFactor

            Button {
                id: restartNow
                objectName: "restartNowButton"
                Keys.onReturnPressed: ButtonKeys.activate(restartNow)
                Keys.onEnterPressed: ButtonKeys.activate(restartNow)
                FocusRing { controlRadius: parent.height / 2 }
                text: qsTr("Restart Now")
                width: 100 * scaleFactor
                height: 34 * scaleFactor
                padding: 0
                background: Rectangle {
                    radius: 61 * scaleFactor
                    color: Theme.backgroundColor
                }
                contentItem: Text {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: restartNow.text
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.neutral4
                }
                onClicked: popup.cancelAction()
            }

            Button {
                id: later
                objectName: "laterButton"
                Keys.onReturnPressed: ButtonKeys.activate(later)
                Keys.onEnterPressed: ButtonKeys.activate(later)
                FocusRing { controlRadius: parent.height / 2 }
                text: qsTr("Later")
                width: 90 * scaleFactor
                height: 34 * scaleFactor
                padding: 0
                background: Rectangle {
                    radius: 61 * scaleFactor
                    color: Theme.backgroundColor
                }
                contentItem: Text {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: later.text
                    font.family: fontManager.item.oppoSansB.name
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.accentText
                }
                onClicked: popup.confirmAction()
            }
        }
    }
}
