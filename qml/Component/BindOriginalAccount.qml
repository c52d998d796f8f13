import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"

// Binds a password account to a WeChat login. Modal; closes only through its own buttons, whatever
// the reply: the result shows through the manager's message and user data.
Popup {
    id: popup

    signal cancelAction

    modal: true
    dim: false
    // Escape, which the window's own Escape cannot bring past a modal pop-up, cancels.
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: 440 * scaleFactor
    height: 290 * scaleFactor
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    function clear() {
        account.text = ""
        password.text = ""
    }

    function cancel() {
        popup.cancelAction()
        popup.clear()
    }

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.color7
    }

    contentItem: Column {
        focus: true
        Keys.onEscapePressed: popup.cancel()

        topPadding: 24 * scaleFactor
        leftPadding: 50 * scaleFactor
        spacing: 14 * scaleFactor

        Text {
            text: qsTr("Bind original account")
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 18 * scaleFactor
            color: Theme.color1
        }
        AccountField {
            id: account
            objectName: "bindAccount"
            placeholder: qsTr("Account")
            maximumLength: 20
        }
        AccountField {
            id: password
            objectName: "bindPassword"
            placeholder: qsTr("Password")
            maximumLength: 10
            password: true
        }
        Row {
            spacing: 12 * scaleFactor
            PillButton {
                objectName: "cancelButton"
                width: 164 * scaleFactor
                text: qsTr("Cancel")
                hoverPlateColor: Theme.themeOneColor9
                onClicked: popup.cancel()
            }
            PillButton {
                objectName: "confirmButton"
                width: 164 * scaleFactor
                enabled: account.text !== "" && password.text !== ""
                opacity: enabled ? 1 : 0.5
                text: qsTr("confirm")
                plateColor: Theme.auxiliaryColor
                hoverPlateColor: Theme.accent0
                textColor: Theme.universalWhite
                onClicked: {
                    login_manager.wechatBindUser(1, account.text, password.text)
                    popup.cancelAction()
                    popup.clear()
                }
            }
        }
    }
}
