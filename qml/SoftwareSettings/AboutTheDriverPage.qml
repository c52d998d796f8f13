import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"

// Settings: version and update, start-up, notifications, closing, tray colour, contact and rights.
// Every check follows config_set_HL, so a change made elsewhere shows at once.
Rectangle {
    id: page

    readonly property real cardWidth: width - 40 * scaleFactor

    signal weixin

    color: Theme.color7
    radius: 20 * scaleFactor

    component CardTitle: Row {
        property alias icon: icon.source
        property alias text: label.text
        x: 20 * scaleFactor
        y: 16 * scaleFactor
        spacing: 8 * scaleFactor
        Image {
            id: icon
            width: 24 * scaleFactor
            height: 24 * scaleFactor
            sourceSize: Qt.size(width, height)
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 16 * scaleFactor
            color: Theme.color1
        }
    }

    component CardText: Text {
        property bool dimmed: false
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: dimmed ? Theme.color5 : Theme.color1
    }

    component LinkText: Text {
        signal activated
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 16 * scaleFactor
        font.underline: true
        color: Theme.accentText
        ClickArea {
            anchors.fill: parent
            accessibleName: parent.text
            onClicked: parent.activated()
        }
    }

    component Card: Rectangle {
        x: 20 * scaleFactor
        width: page.cardWidth
        height: 48 * scaleFactor
        radius: 14 * scaleFactor
        color: Theme.backgroundColor
    }

    Card {
        id: updateCard
        y: 20 * scaleFactor
        height: 96 * scaleFactor

        CardTitle {
            icon: Theme.updateImage
            text: qsTr("Driver software update")
        }

        PillButton {
            id: updateButton
            objectName: "updateButton"
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            y: 10 * scaleFactor
            height: 28 * scaleFactor
            padding: 12 * scaleFactor
            text: qsTr("Update")
            plateColor: Theme.color7
            hoverPlateColor: Theme.themeOneColor9
            enabled: config_set_HL.softwareUpdate.updateToolAvailable
            disabledTextColor: Theme.color5
            onClicked: config_set_HL.softwareUpdate.checkForUpdates()

            Image {
                objectName: "updateBadge"
                visible: config_set_HL.softwareUpdate.updated
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: -9 * scaleFactor
                anchors.topMargin: -9 * scaleFactor
                width: 18 * scaleFactor
                height: 18 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: "qrc:/Image/Function/Version/updated.svg"
            }
        }

        CardText {
            objectName: "updateUnavailableText"
            visible: !config_set_HL.softwareUpdate.updateToolAvailable
            anchors.right: updateButton.left
            anchors.rightMargin: 12 * scaleFactor
            anchors.verticalCenter: updateButton.verticalCenter
            font.pixelSize: 12 * scaleFactor
            text: qsTr("No update tool installed: updates come through your package manager.")
            color: Theme.color5
        }

        PillButton {
            objectName: "updateLogButton"
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            y: 58 * scaleFactor
            height: 28 * scaleFactor
            padding: 12 * scaleFactor
            text: qsTr("Update log")
            plateColor: Theme.color7
            hoverPlateColor: Theme.color7
            textColor: Theme.color4
            hoverTextColor: Theme.accentText
            pressedTextColor: Theme.accentText
            onClicked: config_set_HL.releaseNotes.openDriverUpdateLogPopup()
        }

        CardText {
            objectName: "versionText"
            x: 20 * scaleFactor
            y: 62 * scaleFactor
            text: qsTr("Current version V") + window.appInfo.currentVersion + window.appInfo.versionType + " (" + window.appInfo.buildTime + ")"
            color: Theme.color4
        }
    }

    Card {
        id: startCard
        y: 124 * scaleFactor

        CustomToggleButton {
            id: startToggle
            objectName: "startUpToggle"
            accessibleName: qsTr("Start automatically at boot")
            x: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            checked: config_set_HL.startUpAuto
            onToggled: {
                config_set_HL.setStartUpAuto(checked)
                if (!config_set_HL.startUpAuto)
                    config_set_HL.setMinimizeOnStartUp(false)
            }
        }

        CardText {
            id: startText
            anchors.left: startToggle.right
            anchors.leftMargin: 12 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Start automatically at boot")
        }

        CustomRadioButton2 {
            id: silentCheck
            objectName: "silentCheck"
            accessibleName: qsTr("Silent background since startup")
            anchors.left: startText.right
            anchors.leftMargin: 40 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            size: 24
            noEnabled: "qrc:/Image/Function/Remap/rBtn_noEnabled.svg"
            enabled: config_set_HL.startUpAuto
            checkable: config_set_HL.startUpAuto
            checked: config_set_HL.minimizeOnStartUp
            onClicked: if (config_set_HL.startUpAuto)
                           config_set_HL.setMinimizeOnStartUp(!config_set_HL.minimizeOnStartUp)
        }

        CardText {
            anchors.left: silentCheck.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Silent background since startup")
            dimmed: !config_set_HL.startUpAuto
        }
    }

    Card {
        id: noticeCard
        anchors.top: startCard.bottom
        anchors.topMargin: 8 * scaleFactor

        CustomToggleButton {
            id: noticeToggle
            objectName: "notificationToggle"
            accessibleName: qsTr("Notification")
            x: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            checked: config_set_HL.popWindow
            onToggled: config_set_HL.setPopWindow(checked)
        }

        CardText {
            id: noticeText
            anchors.left: noticeToggle.right
            anchors.leftMargin: 12 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Notification")
        }

        ButtonGroup {
            id: popupStyles
        }

        CustomRadioButton2 {
            id: orvaneCheck
            objectName: "orvanePopupCheck"
            accessibleName: qsTr("Use an Orvane pop-up")
            Accessible.role: Accessible.RadioButton
            anchors.left: noticeText.right
            anchors.leftMargin: 40 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            ButtonGroup.group: popupStyles
            enabled: config_set_HL.popWindow
            checkable: config_set_HL.popWindow
            checked: config_set_HL.orvanePopup
            onClicked: config_set_HL.setOrvanePopup(!config_set_HL.orvanePopup)
        }

        CardText {
            id: orvaneText
            anchors.left: orvaneCheck.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Use an Orvane pop-up")
            dimmed: !config_set_HL.popWindow
        }

        CustomRadioButton2 {
            id: windowsCheck
            objectName: "windowsPopupCheck"
            accessibleName: qsTr("Use a Windows pop-up window")
            Accessible.role: Accessible.RadioButton
            anchors.left: orvaneText.right
            anchors.leftMargin: 40 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            ButtonGroup.group: popupStyles
            enabled: config_set_HL.popWindow
            checkable: config_set_HL.popWindow
            checked: config_set_HL.windowsPopup
            onClicked: config_set_HL.setWindowsPopup(!config_set_HL.windowsPopup)
            Accessible.description: windowsTip.text
        }

        CardText {
            anchors.left: windowsCheck.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Use a Windows pop-up window")
            dimmed: !config_set_HL.popWindow

            HoverHandler {
                id: windowsHover
            }
            // The name is the setting's own; what it does on this desktop is said here.
            ToolTip {
                id: windowsTip
                objectName: "windowsPopupTip"
                visible: windowsHover.hovered || windowsCheck.activeFocus
                text: qsTr("Shows a desktop notification from the tray icon")
            }
        }
    }

    Card {
        id: closeCard
        objectName: "closeCard"
        anchors.top: noticeCard.bottom
        anchors.topMargin: 8 * scaleFactor

        CustomRadioButton2 {
            id: closeCheck
            objectName: "minimizeOnCloseCheck"
            accessibleName: qsTr("Minimize to system tray on close")
            x: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            checked: config_set_HL.minimizeOnClose
            onClicked: config_set_HL.minimizeOnClose = !config_set_HL.minimizeOnClose
        }

        CardText {
            id: closeText
            anchors.left: closeCheck.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Minimize to system tray on close")
        }

        CardText {
            objectName: "noTrayHint"
            visible: !window.trayAvailable
            anchors.left: closeText.right
            anchors.leftMargin: 16 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("No system tray on this desktop: closing minimizes the window instead.")
            color: Theme.color5
        }
    }

    Card {
        id: trayCard
        objectName: "trayColorCard"
        visible: config_set_HL.about.trayIconColorShow
        anchors.top: closeCard.bottom
        anchors.topMargin: 8 * scaleFactor

        CardText {
            id: trayText
            x: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("System tray battery icon color")
        }

        ButtonGroup {
            id: trayColours
        }

        CustomRadioButton2 {
            id: blackCheck
            objectName: "blackTrayCheck"
            accessibleName: qsTr("Black")
            Accessible.role: Accessible.RadioButton
            anchors.left: trayText.right
            anchors.leftMargin: 40 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            ButtonGroup.group: trayColours
            checked: config_set_HL.trayIconColor === 1
            onClicked: config_set_HL.setTrayIconColor(1)
        }

        CardText {
            id: blackText
            anchors.left: blackCheck.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Black")
        }

        CustomRadioButton2 {
            id: whiteCheck
            objectName: "whiteTrayCheck"
            accessibleName: qsTr("White")
            Accessible.role: Accessible.RadioButton
            anchors.left: blackText.right
            anchors.leftMargin: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            ButtonGroup.group: trayColours
            checked: config_set_HL.trayIconColor === 0
            onClicked: config_set_HL.setTrayIconColor(0)
        }

        CardText {
            anchors.left: whiteCheck.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("White")
        }
    }

    Card {
        id: contactCard
        objectName: "contactCard"
        visible: config_set_HL.about.showContactUs
        anchors.top: closeCard.bottom
        anchors.topMargin: 8 * scaleFactor
        height: 96 * scaleFactor

        CardTitle {
            icon: Theme.contactImage
            text: qsTr("Contact us")
        }

        CardText {
            x: 20 * scaleFactor
            y: 58 * scaleFactor
            width: 757 * scaleFactor
            wrapMode: Text.WordWrap
            text: qsTranslate("ConfigSetManager", config_set_HL.about.contractText)
            color: Theme.color4
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            y: 58 * scaleFactor
            spacing: 8 * scaleFactor
            layoutDirection: Qt.RightToLeft

            Repeater {
                // An icon with nowhere to go is not shown.
                model: [
                    { icon: "qrc:/Image/TitleView/weixin.svg", link: "", address: config_set_HL.about.weChatCode, name: qsTr("WeChat") },
                    { icon: "qrc:/Image/TitleView/douyin.svg", link: "dy", address: config_set_HL.about.dyUrl, name: qsTr("Douyin") },
                    { icon: "qrc:/Image/TitleView/bilibili.svg", link: "bilibili", address: config_set_HL.about.bilibiliUrl,
                      name: qsTr("Bilibili") },
                    { icon: "qrc:/Image/TitleView/redbook.svg", link: "red", address: config_set_HL.about.redUrl,
                      name: qsTr("Xiaohongshu") }
                ]
                delegate: Image {
                    objectName: "contactIcon_" + (modelData.link || "weixin")
                    visible: modelData.address !== ""
                    width: 28 * scaleFactor
                    height: 28 * scaleFactor
                    sourceSize: Qt.size(width, height)
                    source: modelData.icon
                    ClickArea {
                        anchors.fill: parent
                        accessibleRole: Accessible.Button
                        accessibleName: modelData.name
                        ringRadius: width / 2
                        onClicked: {
                            switch (modelData.link) {
                            case "dy":
                                config_set_HL.openWebsite(config_set_HL.about.dyUrl)
                                break
                            case "bilibili":
                                config_set_HL.openWebsite(config_set_HL.about.bilibiliUrl)
                                break
                            case "red":
                                config_set_HL.openWebsite(config_set_HL.about.redUrl)
                                break
                            default:
                                page.weixin()
                            }
                        }
                    }
                }
            }
        }
    }

    Card {
        id: rightsCard
        objectName: "rightsCard"
        anchors.top: contactCard.visible ? contactCard.bottom : trayCard.visible ? trayCard.bottom : closeCard.bottom
        anchors.topMargin: 8 * scaleFactor
        height: 96 * scaleFactor

        CardTitle {
            icon: Theme.aboutImage
            text: qsTr("All rights reserved")
        }

        CardText {
            id: rightsText
            x: 20 * scaleFactor
            y: 62 * scaleFactor
            text: qsTranslate("ConfigSetManager", config_set_HL.about.copyRightText)
            color: Theme.color4
        }

        LinkText {
            objectName: "licenceLink"
            visible: config_set_HL.about.copyRightUrl !== ""
            anchors.left: rightsText.right
            anchors.leftMargin: 10 * scaleFactor
            anchors.baseline: rightsText.baseline
            text: qsTranslate("ConfigSetManager", config_set_HL.about.copyRightClickText)
            onActivated: config_set_HL.openWebsite(config_set_HL.about.copyRightUrl)
        }
    }

    LinkText {
        objectName: "websiteLink"
        visible: config_set_HL.about.websiteUrl !== ""
        x: 20 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 * scaleFactor
        width: (lang_HL.optLanguageName === "中文(简体)" ? 64 : 168) * scaleFactor
        text: qsTranslate("ConfigSetManager", config_set_HL.about.websiteText)
        onActivated: config_set_HL.openWebsite(config_set_HL.about.websiteUrl)
    }
}
