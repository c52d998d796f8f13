import QtQuick 2.15
import "../Controls"
import "../Theme"

// Password recovery by e-mail: send a code, check it, then set the new password. The countdown
// belongs to the page and runs on while it is hidden.
Rectangle {
    id: panel

    property int countdown: 60

    signal cancelAction
    signal confirmAction

    anchors.centerIn: parent
    width: 440 * scaleFactor
    height: column.implicitHeight + 30 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.color7

    // Each opening starts at the code check again.
    onVisibleChanged: if (visible) login_manager.setVerifySuccess(false)

    MouseArea {
        anchors.fill: parent
    }

    Timer {
        id: countdownTimer
        objectName: "countdownTimer"
        interval: 1000
        repeat: true
        onTriggered: {
            panel.countdown -= 1
            if (panel.countdown <= 0) {
                stop()
                panel.countdown = 60
            }
        }
    }

    Column {
        id: column
        x: 50 * scaleFactor
        topPadding: 24 * scaleFactor
        spacing: 14 * scaleFactor

        Text {
            text: qsTr("forget password")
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
            id: email
            objectName: "email"
            placeholder: qsTr("Please enter your email address")
            maximumLength: 35
        }
        Item {
            width: 340 * scaleFactor
            height: 40 * scaleFactor
            AccountField {
                id: code
                objectName: "code"
                width: 230 * scaleFactor
                placeholder: qsTr("Please enter the verification code")
                maximumLength: 10
            }
            PillButton {
                id: sendButton
                objectName: "sendButton"
                anchors.right: parent.right
                width: 100 * scaleFactor
                height: parent.height
                enabled: !countdownTimer.running
                text: countdownTimer.running ? qsTr("Resend(") + panel.countdown + "s)" : qsTr("Send Code")
                label.font.pixelSize: (countdownTimer.running ? 12 : 14) * scaleFactor
                textColor: email.text !== "" ? Theme.accentText : Theme.color5
                disabledTextColor: Theme.color5
                onClicked: {
                    panel.countdown = 60
                    countdownTimer.start()
                    login_manager.receiveCode(email.text)
                }
            }
        }
        AccountField {
            id: newPassword
            objectName: "newPassword"
            visible: login_manager.verifySuccess
            placeholder: qsTr("Please enter the new password")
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
                onClicked: {
                    login_manager.setPoPupTip("")
                    login_manager.setVerifySuccess(false)
                    panel.cancelAction()
                }
            }
            PillButton {
                objectName: "confirmButton"
                width: 164 * scaleFactor
                enabled: email.text !== "" && code.text !== ""
                opacity: enabled ? 1 : 0.5
                text: qsTr("confirm")
                plateColor: Theme.auxiliaryColor
                hoverPlateColor: Theme.accent0
                textColor: Theme.universalWhite
                onClicked: {
                    if (!login_manager.verifySuccess) {
                        login_manager.vaildateCode(email.text, code.text)
                    } else {
                        login_manager.findPassword(email.text, code.text, newPassword.text)
                        panel.cancelAction()
                    }
                }
            }
        }
    }
}
