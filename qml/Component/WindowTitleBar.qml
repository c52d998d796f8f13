import QtQuick 2.15
import "../Controls"
import "../Theme"

// The top strip of the main window: Homepage and My profile at the left; new version, user,
// theme, settings, minimise and close at the right. Its empty middle drags the window.
Item {
    id: titleBar

    property string sysos: Qt.platform.os
    property var win: null
    property int titleType: Qt.Window
    property int flags: Qt.WindowCloseButtonHint | Qt.WindowMinMaxButtonsHint | Qt.WindowTitleHint
    property int winType: 0
    property alias closeMouseArea: close_btn.mouseArea
    property bool isEnabledCloseEvent: true
    property int indexID: -1
    property bool loginSuccess: login_manager.loginSuccess
    property bool reigsSuccess: login_manager.regisSuccess
    readonly property bool hasMinimize: (flags & Qt.WindowMinimizeButtonHint) !== 0
    readonly property bool hasClose: (flags & Qt.WindowCloseButtonHint) !== 0
    readonly property bool lightTheme: themeManager.currentTheme === "LightTheme.qml"
    readonly property real popupX: width - rightRow.width - 24 * scaleFactor

    signal myConfigure
    signal myUser
    signal myConfigSet
    signal calibrationPage
    signal nodifyPassword
    signal bindOriPopup
    signal bindWeixin

    function releaseHome() { home_btn.clicked = false }
    // However the home page comes back (an unplugged device, a log-in), its button is marked.
    onIndexIDChanged: if (indexID === 0)
                          home_btn.clicked = true
    function releaseConfigure() {
        profile_btn.clicked = false
        setting_btn.clicked = false
    }
    function releaseUser() { user_btn.clicked = false }

    // Hides to the tray (minimises when there is none), closes, or (a dialog's title) empties the window.
    function closeWindow() {
        if (config_set_HL.minimizeOnClose) {
            win.hideToTray()
        } else if (!isEnabledCloseEvent) {
            return
        } else if (winType === 0) {
            win.close()
        } else {
            win.active = false
            win.source = ""
        }
    }

    function toggleTheme() {
        if (themeManager.currentTheme === "LightTheme.qml") {
            themeManager.currentTheme = "DarkTheme.qml"
            window.skinMode = 1
        } else if (themeManager.currentTheme === "DarkTheme.qml") {
            themeManager.currentTheme = "LightTheme.qml"
            window.skinMode = 0
        }
    }

    width: parent ? parent.width : 0
    height: (titleType === Qt.Dialog ? 48 : 94) * scaleFactor

    onLoginSuccessChanged: if (loginSuccess)
                               loginTip.visible = true
    onReigsSuccessChanged: if (reigsSuccess)
                               loginTip.visible = true

    Row {
        id: leftRow
        anchors.left: parent.left
        anchors.leftMargin: 24 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * scaleFactor

        PushButton {
            id: home_btn
            objectName: "homeButton"
            height: 48 * scaleFactor
            width: textView.implicitWidth + imageView.width + 40 * scaleFactor
            enableHoverState: true
            clicked: true
            color: clicked ? Theme.auxiliaryColor : hoverd ? Theme.themeOneColor9 : Theme.color7
            imageView.source: clicked ? Theme.homePage_clicked
                                      : hoverd ? Theme.homePage_hover : Theme.homePage_normal
            textView.text: qsTr("Homepage")
            textView.font.pixelSize: 18 * scaleFactor
            textView.color: clicked ? Theme.universalWhite : Theme.color1
            mouseArea.onClicked: titleBar.homeClicked()
        }

        PushButton {
            id: profile_btn
            objectName: "profileButton"
            height: 48 * scaleFactor
            width: textView.implicitWidth + imageView.width + 40 * scaleFactor
            enableHoverState: true
            color: clicked ? Theme.auxiliaryColor : hoverd ? Theme.themeOneColor9 : Theme.color7
            imageView.source: clicked ? Theme.profile_clicked
                                      : hoverd ? Theme.profile_hover : Theme.profile_normal
            textView.text: configure_Manager && configure_Manager.selection.curConfigName !== ""
                           ? qsTr("My profile: ") + qsTranslate("ConfigureManager", configure_Manager.selection.curConfigName)
                           : qsTr("My profile")
            textView.font.pixelSize: 18 * scaleFactor
            textView.color: clicked ? Theme.universalWhite : Theme.color1
            mouseArea.onClicked: titleBar.profileClicked()
        }
    }

    function homeClicked() {
        switch_view.currentIndexID = 0
        if (device_manager_HL)
            device_manager_HL.pages.pageIndex = -1
        setting_btn.clicked = false
    }

    function profileClicked() {
        titleBar.myConfigure()
        home_btn.clicked = false
    }

    Row {
        id: rightRow
        anchors.right: parent.right
        anchors.rightMargin: 24 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 24 * scaleFactor

        Rectangle {
            id: newVersion_btn
            objectName: "newVersionButton"
            readonly property bool hovered: newVersionArea.containsMouse
            visible: config_set_HL.softwareUpdate.updated
            enabled: !updateLog.visible
            anchors.verticalCenter: parent.verticalCenter
            width: newVersionText.implicitWidth + 64 * scaleFactor
            height: 42 * scaleFactor
            radius: 30 * scaleFactor
            border.width: 1
            border.color: updateLog.visible ? Theme.themeOneColor8 : Theme.themeOneColor9
            color: updateLog.visible ? Theme.themeOneColor9 : Theme.color7

            Image {
                x: 16 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * scaleFactor
                height: 24 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: newVersion_btn.hovered ? "qrc:/Image/TitleView/newVersion_hover.svg"
                                               : "qrc:/Image/TitleView/newVersion_normal.svg"
            }

            Text {
                id: newVersionText
                x: 48 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("New version")
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 16 * scaleFactor
                color: newVersion_btn.hovered ? Theme.themeOneColor4 : Theme.accentText
            }

            MouseArea {
                id: newVersionArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onPressed: {
                    if (!updateLog.visible) {
                        config_set_HL.releaseNotes.getRemoteDriverUpdateLog()
                        updateLog.visible = true
                    }
                }
            }
        }

        ImageButton {
            id: user_btn
            objectName: "userButton"
            visible: titleBar.hasMinimize
            width: close_btn.width
            height: close_btn.height
            imageView.source: titleBar.loginSuccess
                              ? (clicked ? "qrc:/Image/TitleView/user_loggedin_clicked.svg"
                                         : hoverd ? "qrc:/Image/TitleView/user_loggedin_hover.svg"
                                                  : Theme.user_loggedin_normal)
                              : (clicked ? "qrc:/Image/TitleView/user_loggedout_clicked.svg"
                                         : hoverd ? "qrc:/Image/TitleView/user_loggedout_hover.svg"
                                                  : Theme.user_loggedout_normal)
            mouseArea.anchors.margins: 4 * scaleFactor
            toolTipText: qsTr("user")
            toolTipDelay: 600
            mouseArea.onClicked: {
                if (titleBar.loginSuccess) {
                    userPopup.visible = true
                } else {
                    titleBar.myUser()
                }
            }
        }

        ImageButton {
            id: theme_btn
            objectName: "themeButton"
            accessibleName: titleBar.lightTheme ? qsTr("Dark theme") : qsTr("Light theme")
            visible: titleBar.hasMinimize
            width: close_btn.width
            height: close_btn.height
            imageView.source: titleBar.lightTheme ? Theme.light_hover : Theme.moon_normal
            mouseArea.anchors.margins: 4 * scaleFactor
            mouseArea.onClicked: titleBar.toggleTheme()
        }

        ImageButton {
            id: setting_btn
            objectName: "settingButton"
            visible: titleBar.hasMinimize
            width: close_btn.width
            height: close_btn.height
            imageView.source: clicked ? Theme.setting_clicked
                                      : hoverd ? Theme.setting_hover : Theme.setting_normal
            mouseArea.anchors.margins: 4 * scaleFactor
            toolTipText: qsTr("Setting")
            // The device page's module tab is "Settings" too: this one changes the program's.
            accessibleName: qsTr("Software settings")
            mouseArea.onClicked: {
                titleBar.myConfigSet()
                if (pairmanager)
                    pairmanager.init()
            }
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 13 * scaleFactor
            color: Theme.titleDivider
        }

        ImageButton {
            id: min_btn
            objectName: "minimizeButton"
            visible: titleBar.hasMinimize
            width: 42 * scaleFactor
            height: 42 * scaleFactor
            imageView.source: hoverd ? Theme.minus_hover : Theme.minus_normal
            mouseArea.anchors.margins: 4 * scaleFactor
            toolTipText: qsTr("Minimize")
            mouseArea.onClicked: titleBar.win.showMinimized()
        }

        ImageButton {
            id: close_btn
            objectName: "closeButton"
            visible: titleBar.hasClose
            width: 42 * scaleFactor
            height: 42 * scaleFactor
            imageView.source: mouseArea.pressed ? Theme.close_clicked
                                                : hoverd ? Theme.close_hover : Theme.close_normal
            mouseArea.anchors.margins: 4 * scaleFactor
            toolTipText: qsTr("Close")
            mouseArea.onClicked: titleBar.closeWindow()
        }
    }

    // The three pop-ups exist only while open: made with the title bar, they held back the window's
    // first frame. Each opens under its button.
    OnDemand {
        id: updateLog
        source: "UpdateLogPopup.qml"
        properties: ({ objectName: "updateLogPopup", x: titleBar.popupX + newVersion_btn.x, y: 74 * scaleFactor })
    }

    OnDemand {
        id: userPopup
        source: "UserPopup.qml"
        properties: ({ objectName: "userPopup", x: titleBar.popupX + user_btn.x, y: 74 * scaleFactor })

        Connections {
            target: userPopup.instance
            function onExitWindow() {
                titleBar.releaseUser()
                if (userPopup.item)
                    userPopup.item.close()
            }
            function onNodifyPassword() {
                titleBar.releaseUser()
                titleBar.nodifyPassword()
            }
            function onBindOriPopup() { titleBar.bindOriPopup() }
            function onBindWeixin() { titleBar.bindWeixin() }
        }
    }

    OnDemand {
        id: loginTip
        source: "LoginTipPopup.qml"
        properties: ({
            objectName: "loginTipPopup",
            x: Qt.binding(function () { return titleBar.popupX + user_btn.x }),
            y: Qt.binding(function () { return 74 * scaleFactor }),
            regis: Qt.binding(function () { return login_manager.regisSuccess })
        })

        Connections {
            target: loginTip.instance
            function onOpened() { loginTipTimer.restart() }
            function onClosed() {
                loginTipTimer.stop()
                login_manager.setRegisSuccess(false)
            }
        }
    }

    Timer {
        id: loginTipTimer
        objectName: "loginTipTimer"
        interval: 1000
        onTriggered: if (loginTip.item)
                         loginTip.item.close()
    }
}
