import QtQuick 2.15
import "../Controls"
import "../Theme"

// Password change of the logged-in account. Stays open after confirm so the result shows in its
// message box.
Rectangle {
    id: panel

    signal cancelAction

    anchors.centerIn: parent
    width: 440 * scaleFactor
    height: column.implicitHeight + 30 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.color7

    function clear() {
        origin.text = ""
        fresh.text = ""
        again.text = ""
    }

    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: column
        x: 50 * scaleFactor
        topPadding: 24 * scaleFactor
        spacing: 14 * scaleFactor

        Text {
            text: qsTr("update password")
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 18 * scaleFactor
            color: Theme.color1
        }
        AccountTip {
            objectName: "poPupTip"
            text: login_manager.poPupTip
            success: login_manager.tureTip
        }
        AccountField {
            id: origin
            objectName: "originPassword"
            placeholder: qsTr("Please enter the original password")
            maximumLength: 20
            password: true
            validator: RegularExpressionValidator { regularExpression: /^\S*$/ }
        }
        AccountField {
            id: fresh
            objectName: "newPassword"
            placeholder: qsTr("Please enter the newPassword")
            maximumLength: 20
            password: true
            validator: RegularExpressionValidator { regularExpression: /^\S*$/ }
        }
        AccountField {
            id: again
            objectName: "rePassword"
            placeholder: qsTr("Please confirm the newPassword")
            maximumLength: 20
            password: true
            validator: RegularExpressionValidator { regularExpression: /^\S*$/ }
        }
        Row {
            spacing: 12 * scaleFactor
            PillButton {
                objectName: "cancelButton"
                width: 164 * scaleFactor
                text: qsTr("Cancel")
                hoverPlateColor: Theme.themeOneColor9
                onClicked: {
                    panel.cancelAction()
                    panel.clear()
                    login_manager.setPoPupTip("")
                }
            }
            PillButton {
                objectName: "confirmButton"
                width: 164 * scaleFactor
                enabled: origin.text !== "" && fresh.text !== "" && again.text !== ""
                opacity: enabled ? 1 : 0.5
                text: qsTr("confirm")
                plateColor: Theme.auxiliaryColor
                hoverPlateColor: Theme.accent0
                textColor: Theme.universalWhite
                onClicked: {
                    login_manager.updatePassword(origin.text, fresh.text, again.text)
                    panel.clear()
                }
            }
        }
    }
}
