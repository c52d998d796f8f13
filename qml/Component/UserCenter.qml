import QtQuick 2.15
import "../Controls"
import "../Theme"

// The user centre: account login, registration and QR login, one view at a time, beside a
// banner. The host opens it on the account-login view and closes it on loginExit once a login
// or registration succeeded.
Item {
    id: panel

    property string selectedTab: "login"
    property bool regisVisible: false
    property bool loginVisible: true
    property bool scanLoginVisible: false
    readonly property string accountPattern: "^[a-zA-Z0-9!?@#¥%&*().]*$"

    // The close button was pressed: the owner closes the panel as a click beside it does.
    signal closeRequested
    signal forgetPassword
    signal userExit
    signal loginExit

    anchors.fill: parent
    // A screen reader hears the panel by name; while it is open the page behind is hidden from it
    // (FocusTrap).
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Account")

    onVisibleChanged: login_manager.setRegisterTip("")
    onLoginVisibleChanged: if (loginVisible) { regisVisible = false; scanLoginVisible = false }
    onRegisVisibleChanged: if (regisVisible) { loginVisible = false; scanLoginVisible = false }

    function showLogin() {
        selectedTab = "login"
        loginVisible = true
    }

    function showScan() {
        selectedTab = "scan"
        loginVisible = false
        regisVisible = false
        scanLoginVisible = true
        login_manager.getWechatQRcode()
    }

    function login() {
        if (!loginButton.enabled)
            return
        login_manager.loginUser(loginAccount.text, loginPassword.text)
        panel.loginExit()
    }

    function register() {
        login_manager.registerUser(regAccount.text, regPassword.text, regConfirm.text, regEmail.text)
        panel.loginExit()
    }

    Connections {
        target: login_manager
        function onLoginSuccessChanged() {
            loginAccount.text = ""
            loginPassword.text = ""
        }
        function onRegisSuccessChanged() {
            regAccount.text = ""
            regPassword.text = ""
            regConfirm.text = ""
            regEmail.text = ""
        }
    }

    // Tab goes round the panel's own controls while it is open; it opens on the account field.
    FocusTrap {
        initial: loginAccount.visible ? loginAccount.input : null
    }

    Rectangle {
        id: card
        objectName: "userCenterCard"
        anchors.centerIn: parent
        width: 780 * scaleFactor
        height: 500 * scaleFactor
        radius: 20 * scaleFactor
        color: Theme.color7
        clip: true

        // Keeps clicks on the card from reaching the dimmed surround.
        MouseArea {
            anchors.fill: parent
        }

        OverlayCloseButton {
            objectName: "accountClose"
            anchors.right: parent.right
            anchors.rightMargin: 12 * scaleFactor
            y: 12 * scaleFactor
            z: 2
            onClicked: panel.closeRequested()
        }

        Rectangle {
            id: banner
            width: 330 * scaleFactor
            height: parent.height
            radius: card.radius
            gradient: bannerGradient

            // One gradient for the banner and the square corner below; a Gradient is set once, not bound.
            Gradient {
                id: bannerGradient
                GradientStop { position: 0.0; color: Theme.auxiliaryColor }
                GradientStop { position: 1.0; color: Theme.themeOneColor }
            }

            // Square on the side that meets the form.
            Rectangle {
                anchors.right: parent.right
                width: parent.radius
                height: parent.height
                gradient: bannerGradient
            }

            Text {
                x: 32 * scaleFactor
                y: 48 * scaleFactor
                width: parent.width - 64 * scaleFactor
                text: qsTr(":）Cloud Backup, Easily Manage Your Configuration Files")
                wrapMode: Text.WordWrap
                font.family: fontManager.item.oppoSansB.name
                font.pixelSize: 24 * scaleFactor
                color: Theme.universalWhite
            }

            // Layered cards hint at profiles kept in the cloud.
            Repeater {
                model: 3
                Rectangle {
                    x: (60 + index * 36) * scaleFactor
                    y: (250 + index * 40) * scaleFactor
                    width: 170 * scaleFactor
                    height: 110 * scaleFactor
                    radius: 14 * scaleFactor
                    color: Theme.universalWhite
                    opacity: 0.18 + index * 0.12
                }
            }
        }

        Item {
            id: form
            anchors.left: banner.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 40 * scaleFactor

            Row {
                id: tabs
                spacing: 28 * scaleFactor

                Repeater {
                    model: [
                        { key: "login", label: panel.regisVisible ? qsTr("Account registration") : qsTr("Account login") },
                        { key: "scan", label: qsTr("Scan code") }
                    ]
                    Item {
                        objectName: "tab_" + modelData.key
                        readonly property bool current: panel.selectedTab === modelData.key
                        width: tabText.implicitWidth
                        height: 30 * scaleFactor

                        Text {
                            id: tabText
                            text: modelData.label
                            font.family: fontManager.item.oppoSansB.name
                            font.pixelSize: 16 * scaleFactor
                            color: parent.current ? Theme.accentText : Theme.color5
                        }
                        Rectangle {
                            visible: parent.current
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 3 * scaleFactor
                            radius: height / 2
                            color: Theme.auxiliaryColor
                        }
                        ClickArea {
                            objectName: "tabArea"
                            anchors.fill: parent
                            accessibleRole: Accessible.PageTab
                            accessibleName: modelData.label
                            current: parent.current
                            group: tabs
                            onClicked: {
                                if (modelData.key === "scan")
                                    panel.showScan()
                                else if (!panel.regisVisible)
                                    panel.showLogin()
                                else
                                    panel.selectedTab = "login"
                            }
                        }
                    }
                }
            }

            Text {
                id: heading
                anchors.top: tabs.bottom
                anchors.topMargin: 22 * scaleFactor
                text: panel.regisVisible ? qsTr("Register") : qsTr("Login")
                font.family: fontManager.item.oppoSansB.name
                font.pixelSize: 22 * scaleFactor
                color: Theme.color1
            }

            AccountTip {
                id: tip
                objectName: "registerTip"
                anchors.top: heading.bottom
                anchors.topMargin: 10 * scaleFactor
                width: form.width
                text: login_manager.registerTip
                onVisibleChanged: visible ? tipTimer.restart() : tipTimer.stop()
            }

            Timer {
                id: tipTimer
                objectName: "registerTipTimer"
                interval: 5000
                onTriggered: login_manager.setRegisterTip("")
            }

            Column {
                id: loginView
                objectName: "loginView"
                visible: panel.loginVisible
                anchors.top: tip.visible ? tip.bottom : heading.bottom
                anchors.topMargin: 16 * scaleFactor
                width: form.width
                spacing: 14 * scaleFactor

                AccountField {
                    id: loginAccount
                    objectName: "loginAccount"
                    width: parent.width
                    placeholder: qsTr("Account login/Email login")
                    maximumLength: 50
                    onAccepted: panel.login()
                }
                AccountField {
                    id: loginPassword
                    objectName: "loginPassword"
                    width: parent.width
                    placeholder: qsTr("password")
                    maximumLength: 20
                    password: true
                    onAccepted: panel.login()
                }
                PillButton {
                    id: loginButton
                    objectName: "loginButton"
                    width: parent.width
                    height: 40 * scaleFactor
                    enabled: loginAccount.text !== "" && loginPassword.text !== ""
                    opacity: enabled ? 1 : 0.5
                    text: qsTr("Login")
                    plateColor: Theme.auxiliaryColor
                    hoverPlateColor: Theme.accent0
                    textColor: Theme.universalWhite
                    onClicked: panel.login()
                }
                Item {
                    width: parent.width
                    height: 20 * scaleFactor
                    Text {
                        objectName: "forgotLink"
                        text: qsTr("forgot password")
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 13 * scaleFactor
                        color: Theme.color5
                        ClickArea {
                            anchors.fill: parent
                            accessibleName: parent.text
                            onClicked: panel.forgetPassword()
                        }
                    }
                    Text {
                        objectName: "registerLink"
                        anchors.right: parent.right
                        text: qsTr("Register Now")
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 13 * scaleFactor
                        color: Theme.accentText
                        ClickArea {
                            anchors.fill: parent
                            accessibleName: parent.text
                            onClicked: {
                                panel.selectedTab = "login"
                                panel.regisVisible = true
                            }
                        }
                    }
                }
            }

            Column {
                id: registerView
                objectName: "registerView"
                visible: panel.regisVisible
                anchors.top: tip.visible ? tip.bottom : heading.bottom
                anchors.topMargin: 12 * scaleFactor
                width: form.width
                spacing: 10 * scaleFactor

                AccountField {
                    id: regAccount
                    objectName: "regAccount"
                    width: parent.width
                    placeholder: qsTr("Account")
                    maximumLength: 50
                    validator: RegularExpressionValidator { regularExpression: new RegExp(panel.accountPattern) }
                    onAccepted: panel.register()
                }
                AccountField {
                    id: regPassword
                    objectName: "regPassword"
                    width: parent.width
                    placeholder: qsTr("password")
                    maximumLength: 20
                    password: true
                    validator: RegularExpressionValidator { regularExpression: new RegExp(panel.accountPattern) }
                    onAccepted: panel.register()
                }
                AccountField {
                    id: regConfirm
                    objectName: "regConfirm"
                    width: parent.width
                    placeholder: qsTr("Confirm password")
                    maximumLength: 20
                    password: true
                    validator: RegularExpressionValidator { regularExpression: new RegExp(panel.accountPattern) }
                    onAccepted: panel.register()
                }
                AccountField {
                    id: regEmail
                    objectName: "regEmail"
                    width: parent.width
                    placeholder: qsTr("email")
                    maximumLength: 50
                    validator: RegularExpressionValidator { regularExpression: new RegExp(panel.accountPattern) }
                    onAccepted: panel.register()
                }
                PillButton {
                    objectName: "registerButton"
                    width: parent.width
                    height: 40 * scaleFactor
                    text: qsTr("Register Now")
                    plateColor: Theme.auxiliaryColor
                    hoverPlateColor: Theme.accent0
                    textColor: Theme.universalWhite
                    onClicked: panel.register()
                }
                Text {
                    objectName: "returnLink"
                    text: qsTr("Return to login")
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 13 * scaleFactor
                    color: Theme.accentText
                    ClickArea {
                        anchors.fill: parent
                        accessibleName: parent.text
                        onClicked: panel.showLogin()
                    }
                }
            }

            Column {
                id: scanView
                objectName: "scanView"
                visible: panel.scanLoginVisible && !panel.loginVisible && !panel.regisVisible
                anchors.top: tip.visible ? tip.bottom : heading.bottom
                anchors.topMargin: 20 * scaleFactor
                width: form.width
                spacing: 16 * scaleFactor

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8 * scaleFactor
                    WeChatMark {
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Use WeChat scan to log in and bind")
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 14 * scaleFactor
                        color: Theme.color4
                    }
                }
                Image {
                    objectName: "qrImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: login_manager.wechatQRUrl !== ""
                    source: login_manager.wechatQRUrl
                    width: 163 * scaleFactor
                    height: 163 * scaleFactor
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(width, height)
                    cache: false
                }
                Text {
                    objectName: "qrNotice"
                    width: parent.width
                    visible: login_manager.wechatQRUrl === "" && login_manager.qrNotice !== ""
                    text: login_manager.qrNotice
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.color4
                }
            }
        }
    }

    FocusTrap {
        atEnd: true
    }
}
