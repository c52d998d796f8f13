import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"

// The logged-in user's pop-up under the title bar's user button: account data, binding,
// password change and logout. Closes on a press outside and then says exitWindow.
Popup {
    id: popup

    signal exitWindow
    signal nodifyPassword
    signal bindOriPopup
    signal bindWeixin

    modal: false
    dim: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    // Kept clear of the window's edge whatever x the title bar gives.
    margins: 16 * scaleFactor
    width: 340 * scaleFactor
    height: (login_manager.weixinBind ? 216 : 256) * scaleFactor
    onClosed: popup.exitWindow()

    background: Rectangle {
        radius: 16 * scaleFactor
        color: Theme.color7
        border.width: 1
        border.color: Theme.themeOneColor8
    }

    contentItem: Column {
        topPadding: 18 * scaleFactor
        leftPadding: 20 * scaleFactor
        rightPadding: 20 * scaleFactor
        spacing: 8 * scaleFactor

        Repeater {
            model: [
                { key: "nickName", label: qsTr("Nickname:"), value: login_manager.nickName },
                { key: "account", label: qsTr("Account:"), value: login_manager.userAccount },
                { key: "email", label: qsTr("Email:"), value: login_manager.useEmail }
            ]
            Row {
                objectName: "row_" + modelData.key
                spacing: 6 * scaleFactor
                Text {
                    id: rowLabel
                    text: modelData.label
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.color5
                }
                ElidedText {
                    objectName: "value"
                    width: 300 * scaleFactor - rowLabel.width - 6 * scaleFactor
                    text: modelData.value
                    elide: Text.ElideRight
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.color1
                }
            }
        }

        Item {
            width: 1
            height: 6 * scaleFactor
        }

        PillButton {
            id: bindButton
            objectName: "bindButton"
            visible: !login_manager.weixinBind
            width: 300 * scaleFactor
            text: login_manager.weixinLogin ? qsTr("Bind Original Account") : qsTr("Bind WeChat")
            hoverPlateColor: Theme.themeOneColor9
            onClicked: {
                if (login_manager.weixinLogin) {
                    popup.bindOriPopup()
                } else {
                    login_manager.setScanBind(true)
                    popup.bindWeixin()
                    login_manager.getWechatQRcode()
                }
                popup.exitWindow()
            }
        }

        PillButton {
            id: passwordButton
            objectName: "passwordButton"
            width: 300 * scaleFactor
            enabled: login_manager.weixinBind || !login_manager.weixinLogin
            text: enabled ? qsTr("Change Password") : qsTr("Change password (requires account binding)")
            label.width: Math.min(label.implicitWidth, width - 16 * scaleFactor)
            label.font.pixelSize: (enabled ? 14 : 11) * scaleFactor
            label.elide: Text.ElideRight
            hoverPlateColor: Theme.themeOneColor9
            disabledTextColor: Theme.color5
            onClicked: {
                popup.nodifyPassword()
                popup.exitWindow()
            }
        }

        PillButton {
            objectName: "logoutButton"
            width: 300 * scaleFactor
            text: qsTr("Log Out")
            textColor: Theme.errorText
            hoverPlateColor: Theme.red3
            onClicked: {
                login_manager.logOutSign()
                popup.exitWindow()
            }
        }
    }
}
