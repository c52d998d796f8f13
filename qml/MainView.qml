import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15
import "Controls"
import "Component"
import "Theme"
import "Headphones" as Headphones
import "Station" as Station

// The main scene: the shadowed plate, the page switcher with the title bar, and every overlay
// of the application with the masks that carry them. Sizes are design pixels of the 1440 x 900
// layout times scaleFactor.
Item {
    id: root

    property real scaleFactor: window.scale
    property int selectedIndex: -1
    property int previousId: -1

    signal resetConfigure
    signal appConfigure
    signal configureInfooo
    signal resetConfigSet
    signal loginSuccess

    width: window.width
    height: window.height

    // Pages read colours and pictures as Theme.<name>, fonts as fontManager.item.<name>.
    Binding {
        target: Theme
        property: "name"
        value: themeManager.currentTheme
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
        onLoaded: Qt.application.fontManager = item
    }

    // The shown mask drawn above every other, in the scene's paint order, or null.
    function topMask(item) {
        if (!item || !item.visible)
            return null
        var kids = []
        for (var i = 0; i < item.children.length; ++i)
            kids.push({ item: item.children[i], order: i })
        kids.sort(function (a, b) { return a.item.z - b.item.z || a.order - b.order })
        var top = item.dismissesOnEscape === true ? item : null
        for (var k = 0; k < kids.length; ++k) {
            var found = topMask(kids[k].item)
            if (found)
                top = found
        }
        return top
    }

    // Escape closes the overlay on top, as a click beside it does; pop-ups close themselves. The
    // key reaches the scene as a shortcut, or, when an item in focus saw it first and left it, as a
    // key that rises to the root.
    function closeTopOverlay() {
        var mask = root.topMask(root_item)
        if (mask)
            mask.dismissed()
    }

    focus: true
    Keys.onEscapePressed: closeTopOverlay()

    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: root.closeTopOverlay()
        // A tool tip on show also listens for Escape (pop-ups that should close first block this
        // shortcut instead), so a shared press still closes the overlay.
        onActivatedAmbiguously: root.closeTopOverlay()
    }

    function showNotice(box, mask) {
        mask.visible = true
        box.visible = true
    }

    function hideNotice(box, mask) {
        box.visible = false
        mask.visible = false
    }

    // The firmware stand-in named objectName.
    function firmwarePopup(objectName) {
        var offers = { hsFwUpGrade: hsFwUpGrade, dongleHsUpGrade: dongleHsUpGrade,
                       stUpGrade: stUpGrade, dongleStUpGrade: dongleStUpGrade }
        if (offers[objectName])
            return offers[objectName]
        for (var i = 0; i < firmwarePopups.count; ++i) {
            var popup = firmwarePopups.objectAt(i)
            if (popup.objectName === objectName)
                return popup
        }
        return null
    }

    function openLowFirmware(manager, wired, dongle) {
        hahah3.visible = true
        firmwarePopup(manager.isWired ? wired : dongle).visible = true
    }

    function openFirmwareStart() {
        start.visible = true
    }

    onResetConfigure: switch_view.resetConfigure()
    // Where a few pages read the theme's colours.
    Component.onCompleted: Qt.application.themeManager = Theme

    // The plate's shadow: its shape one pixel down, blurred over 5 px, drawn as one-pixel rings whose
    // strengths follow the blur's fall-off (the first lies under the plate but at its bottom edge).
    // The plate is opaque, so nothing shows through the rings inside it. A blurred copy of the shape
    // would keep several window-sized textures for as long as the window lives.
    Repeater {
        model: [0.68, 0.49, 0.23, 0.1, 0.04]

        Rectangle {
            x: root_item.x - index
            y: root_item.y - index + 1
            width: root_item.width + 2 * index
            height: root_item.height + 2 * index
            radius: root_item.radius + index
            color: Theme.transparent
            border.width: 1
            border.color: Theme.plateShadow
            opacity: modelData
        }
    }

    Rectangle {
        id: root_item
        objectName: "root_item"
        anchors.fill: parent
        anchors.margins: window.shadowWeight
        radius: window.radius * root.scaleFactor
        color: Theme.backgroundColor

        Behavior on color {
            ColorAnimation { duration: 300 }
        }


        RestartInfo {
            id: audioDriverRestartDialog
            objectName: "audioDriverRestartDialog"
            visible: false
            onConfirmAction: visible = false
            onCancelAction: {
                visible = false
                if (device_list_HL)
                    device_list_HL.restartComputer()
            }
        }

        Connections {
            target: device_list_HL
            ignoreUnknownSignals: true
            function onAudioDriverNeedRestart() { audioDriverRestartDialog.visible = true }
        }

        SwitchView {
            id: switch_view
            objectName: "switch_view"
            anchors.fill: parent
            Component.onCompleted: currentIndexID = 0

            onConfigure: {
                hahah.visible = true
                rootConfigure.visible = true
                if (configure_Manager)
                    root.previousId = configure_Manager.getDeviceCurConfig()
            }
            onConfigset: {
                hahah3.visible = true
                configSet.visible = true
            }
            onUserCerten: {
                hahah3.visible = true
                user.selectedTab = "login"
                user.regisVisible = false
                user.loginVisible = true
                user.visible = true
            }
            onNodifyPassword: root.showNotice(update, hahah2)
            onBindOriPopup: root.showNotice(bindOriginal, hahah2)
            onBindWeixin: root.showNotice(bindWeixin, hahah2)
        }

        // Masks: a click on one closes what it covers.
        DismissMask {
            id: hahah
            objectName: "hahah"
            color: Theme.universalBlack5
            onDismissed: {
                hahah.visible = false
                if (rootConfigure.visible) {
                    if (configure_Manager && device_list_HL) {
                        configure_Manager.initDevice(device_list_HL.deviceModel.get(device_list_HL.currentIndex))
                        configure_Manager.currentDeviceID = device_list_HL.currentIndex
                    }
                    rootConfigure.visible = false
                    if (configure_Manager)
                        configure_Manager.changeTip()
                }
                root.resetConfigure()
            }
        }

        DismissMask {
            id: hahah3
            objectName: "hahah3"
            color: Theme.universalBlack5
            onDismissed: {
                hahah3.visible = false
                if (configSet.visible) {
                    configSet.visible = false
                    config_set_HL.hide()
                    if (pairmanager)
                        pairmanager.setPairState(0)
                }
                root.resetConfigure()
                if (device_list_HL)
                    device_list_HL.setIsFilterDevices(true)
                user.visible = false
                switch_view.exitUser()
            }
        }

        // Panels under the light mask.
        UserConfigure {
            id: rootConfigure
            objectName: "rootConfigure"
            visible: false
            onNoDelelteId0: root.showNotice(stopDelete, hahah2)
            onDeleteKeyboardConfirm: {
                root.selectedIndex = index
                root.showNotice(rootDeleteKeyboard, hahah2)
            }
            onDeleteMouseConfirm: {
                root.selectedIndex = index
                root.showNotice(rootDeleteMouse, hahah2)
            }
            onDeleteGameAppConfirm: {
                root.selectedIndex = index
                root.showNotice(rootDeleteApp, hahah2)
            }
            onCloseRequested: hahah.dismissed()
            onAddKeyBoard: root.showNotice(addKeyBoard, hahah2)
            onReName: root.showNotice(reNameKeyBoard, hahah2)
            onAddGame: root.showNotice(appInfo, hahah2)
            onDetailsBtnClicked: root.showNotice(appDetailsPopup, hahah2)
            onUploadProfile: {
                uploadConfigPopup.textFieldText = configure_Manager
                        ? qsTranslate("ConfigureManager", configure_Manager.curConfigName) : ""
                root.showNotice(uploadConfigPopup, hahah2)
            }
            onDownloadProfile: {
                downloadConfigPopup.selectedIndex = 0
                root.showNotice(downloadConfigPopup, hahah2)
            }
        }

        ConfigSetting {
            id: configSet
            objectName: "configSet"
            visible: false
            onCloseRequested: hahah3.dismissed()
            onPairSuccess: root.showNotice(pair, hahah2)
            onUserConfirm: root.showNotice(scaleConfirm, hahah2)
            onWeixin: root.showNotice(qrCode, hahah2)
        }

        UserCenter {
            id: user
            objectName: "user"
            visible: false
            onCloseRequested: hahah3.dismissed()
            onForgetPassword: root.showNotice(forget, hahah2)
            onUserExit: root.showNotice(commouncity, hahah2)
            onLoginExit: {
                if (login_manager.loginSuccess || login_manager.regisSuccess) {
                    user.visible = false
                    hahah3.visible = false
                    switch_view.exitUser()
                }
            }
        }

        // Over the panels: the device and update notices it carries can open while Settings is.
        DismissMask {
            id: mask
            objectName: "mask"
            color: Theme.universalBlack3
            hoverEnabled: true
            onDismissed: {
                communicationFailure.visible = false
                updateLog_popup.visible = false
                softwareUpdate_popup.visible = false
                mask.visible = false
            }
        }

        DismissMask {
            id: hahah2
            objectName: "hahah2"
            z: 1
            onDismissed: {
                if (customProgressBarPopup.visible)
                    return
                appDetailsPopup.visible = false
                uploadConfigPopup.visible = false
                rootDeleteKeyboard.visible = false
                rootDeleteMouse.visible = false
                downloadConfigPopup.visible = false
                if (bindWeixin.visible) {
                    bindWeixin.visible = false
                    login_manager.stopScanPolling()
                }
                update.visible = false
                forget.visible = false
                bindOriginal.visible = false
                hahah2.visible = false
            }
        }

        DismissMask {
            id: secondaryMask
            objectName: "secondaryMask"
            z: 2
            onDismissed: {
                deleteCloudProfilePopup.visible = false
                secondaryMask.visible = false
            }
        }

        AppDetailsPopup {
            id: appDetailsPopup
            objectName: "appDetailsPopup"
            visible: false
            z: 2
            onHide: root.hideNotice(appDetailsPopup, hahah2)
        }

        UploadConfigPopup {
            id: uploadConfigPopup
            objectName: "uploadConfigPopup"
            visible: false
            z: 2
            onCancel: root.hideNotice(uploadConfigPopup, hahah2)
            onConfirm: {
                uploadConfigPopup.visible = false
                customProgressBarPopup.visible = true
                if (configure_Manager)
                    configure_Manager.readDeviceProfile(uploadConfigPopup.textFieldText)
            }
        }

        DownloadConfigPopup {
            id: downloadConfigPopup
            objectName: "downloadConfigPopup"
            visible: false
            z: 2
            onCancel: root.hideNotice(downloadConfigPopup, hahah2)
            onConfirm: {
                if (nonEmpty) {
                    downloadConfigPopup.visible = false
                    customProgressBarPopup.visible = true
                    if (configure_Manager)
                        configure_Manager.downloadConfig(downloadConfigPopup.selectedIndex)
                } else {
                    root.hideNotice(downloadConfigPopup, hahah2)
                }
            }
            onRemoveAtIndex: {
                deleteCloudProfilePopup.m_index = index
                root.showNotice(deleteCloudProfilePopup, secondaryMask)
            }
        }

        CustomProgressBarPopup {
            id: customProgressBarPopup
            objectName: "customProgressBarPopup"
            visible: false
            z: 2
            onClose: root.hideNotice(customProgressBarPopup, hahah2)
        }

        Connections {
            target: configure_Manager
            ignoreUnknownSignals: true
            function onProgressChanged(progress) { root.followProgress(progress) }
            function onRepeatAddGame() { root.showNotice(appAddtip, hahah2) }
            function onCloseConfigureUI() {
                hahah2.visible = false
                rootDeleteKeyboard.visible = false
                rootDeleteMouse.visible = false
                rootDeleteApp.visible = false
                addKeyBoard.visible = false
                reNameKeyBoard.visible = false
                appInfo.visible = false
                hahah.visible = false
                rootConfigure.visible = false
                root.resetConfigure()
            }
        }

        Connections {
            target: device_manager_HL
            ignoreUnknownSignals: true
            function onProgressChanged(progress) { root.followProgress(progress) }
            function onCommunicationFailure() { root.showNotice(communicationFailure, hahah) }
            function onEmitFailNumber(failNumber) { root.showNotice(popUp, mask) }
            function onInitFailed() { root.showNotice(initFailed, mask) }
        }

        ForgetPassword {
            id: forget
            objectName: "forget"
            visible: false
            z: 1
            onCancelAction: root.hideNotice(forget, hahah2)
            onConfirmAction: {
                forget.visible = false
                update.visible = true
            }
        }

        UpdatePassword {
            id: update
            objectName: "update"
            visible: false
            z: 1
            onCancelAction: root.hideNotice(update, hahah2)
        }

        BindWeixinImage {
            id: bindWeixin
            objectName: "bindWeixin"
            visible: false
            z: 1
        }

        CustomPopup {
            id: deleteCloudProfilePopup
            objectName: "deleteCloudProfilePopup"
            property int m_index: -1
            visible: false
            z: 3
            m_title: qsTr("Delete cloud profile")
            m_prompt: qsTr("Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.")
            m_rightBtnText: qsTr("Confirm")
            onRightBtnClicked: {
                if (configure_Manager)
                    configure_Manager.deleteConfig(m_index)
                root.hideNotice(deleteCloudProfilePopup, secondaryMask)
            }
            onLeftBtnClicked: root.hideNotice(deleteCloudProfilePopup, secondaryMask)
        }

        CustomPopup {
            id: rootDeleteKeyboard
            objectName: "rootDeleteKeyboard"
            visible: false
            z: 2
            m_title: qsTr("Delete keyboard configuration")
            m_prompt: qsTr("Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered")
            m_rightBtnText: qsTr("Confirm")
            onRightBtnClicked: {
                if (configure_Manager)
                    configure_Manager.deleteDeviceConfigInfo(root.selectedIndex)
                root.hideNotice(rootDeleteKeyboard, hahah2)
            }
            onLeftBtnClicked: root.hideNotice(rootDeleteKeyboard, hahah2)
        }

        CustomPopup {
            id: rootDeleteMouse
            objectName: "rootDeleteMouse"
            visible: false
            z: 2
            m_title: qsTr("Delete mouse configuration")
            m_prompt: qsTr("Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered")
            m_rightBtnText: qsTr("Confirm")
            onRightBtnClicked: {
                if (configure_Manager)
                    configure_Manager.deleteDeviceConfigInfo(root.selectedIndex)
                root.hideNotice(rootDeleteMouse, hahah2)
            }
            onLeftBtnClicked: root.hideNotice(rootDeleteMouse, hahah2)
        }

        PromptPopup {
            id: promptPopup
            objectName: "promptPopup"
            z: 2

            Component.onCompleted: {
                promptManager.displayPromptPopup.connect(function (state, text) {
                    promptPopup.opacity = 1
                    promptPopup.state = state
                    promptPopup.promptText = text
                })
                promptManager.hidePromptPopup.connect(function () {
                    promptPopup.opacity = 0
                })
            }
        }

        CustomPopup {
            id: popUp
            objectName: "popUp"
            visible: false
            leftBtnVisible: false
            m_title: qsTr("Prompt")
            m_prompt: qsTr("The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.")
            m_rightBtnText: qsTr("Confrim")
            onRightBtnClicked: root.hideNotice(popUp, mask)
        }

        CustomUpdateLogPopup {
            id: updateLog_popup
            objectName: "updateLog_popup"
            anchors.centerIn: parent
            visible: false
            onConfirmBtnClicked: root.hideNotice(updateLog_popup, mask)
        }

        SoftwareUpdatePopup {
            id: softwareUpdate_popup
            objectName: "softwareUpdate_popup"
            visible: false
            onCancelBtnClicked: root.hideNotice(softwareUpdate_popup, mask)
            onConfirmBtnClicked: {
                root.hideNotice(softwareUpdate_popup, mask)
                config_set_HL.performUpdate()
            }
        }

        Connections {
            target: config_set_HL
            function onDriverUpdateLogPopupOpened() { root.showNotice(updateLog_popup, mask) }
            function onDriverUpdateLogCleared() { updateLog_popup.m_content = "" }
            function onDriverUpdateLogAppended(str) { updateLog_popup.m_content += str }
            function onLowVersion() { root.showNotice(softwareUpdate_popup, mask) }
            function onNoVersion() { root.showNotice(noVersionSoft, hahah2) }
            function onFailUpdate() { root.showNotice(failUpGrade, hahah2) }
        }

        CustomPopup {
            id: initFailed
            objectName: "initFailed"
            visible: false
            leftBtnVisible: false
            m_title: qsTr("Prompt")
            m_prompt: qsTr("Device initialization failed. Please try again later.")
            m_rightBtnText: qsTr("Confrim")
            onRightBtnClicked: root.hideNotice(initFailed, mask)
        }

        WelcomePage {
            id: welcomePage
            objectName: "welcomePage"
            anchors.fill: parent
            visible: config_set_HL.welcomePageVisible
        }

        // Pop-ups: drawn above the whole scene.
        DeleteInfo {
            id: commouncity
            objectName: "commouncity"
            titleText: qsTr("Log out of community account")
            titleText2: qsTr("Confirm logout from community account; re-login required.")
            titleText3: qsTr("exit")
            onConfirmAction: {
                login_manager.logOutSign()
                root.hideNotice(commouncity, hahah2)
            }
            onCancelAction: root.hideNotice(commouncity, hahah2)
        }

        DeleteInfo {
            id: lastVersion
            objectName: "lastVersion"
            showCancel: false
            titleText: qsTr("Firmware update")
            titleText2: qsTr("The current firmware is already the latest version")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(lastVersion, hahah)
        }

        DeleteInfo {
            id: noVersion
            objectName: "noVersion"
            showCancel: false
            titleText: qsTr("Firmware update")
            titleText2: qsTr("No updates available")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(noVersion, hahah)
        }

        DeleteInfo {
            id: noVersionSoft
            objectName: "noVersionSoft"
            showCancel: false
            titleText: qsTr("Software updates")
            titleText2: qsTr("No updates available")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(noVersionSoft, hahah2)
        }

        DeleteInfo {
            id: failUpGrade
            objectName: "failUpGrade"
            showCancel: false
            titleText: qsTr("Software updates")
            titleText2: {
                switch (config_set_HL.updateFailure) {
                case 1:
                    return qsTr("Checking for updates failed: the update tool is not installed. Install new versions with your system's package manager.")
                case 2:
                    return qsTr("Checking for updates failed: the update tool did not answer.")
                case 3:
                    return qsTr("Checking for updates failed: the update server could not be reached.")
                case 4:
                    return qsTr("The update could not be started: the update tool is not installed.")
                case 5:
                    return qsTr("The update did not finish: the update tool reported an error.")
                default:
                    return qsTr("Checking for updates failed.")
                }
            }
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(failUpGrade, hahah2)
        }

        DeleteInfo {
            id: deviceKey
            objectName: "deviceKey"
            showCancel: false
            titleText: qsTr("Button settings")
            titleText2: qsTr("Please click the button that needs to be set first")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(deviceKey, hahah)
        }

        Connections {
            target: kb_travelDistance_manager
            ignoreUnknownSignals: true
            function onNoDeviceKeyClicked() { root.showNotice(deviceKey, hahah) }
        }

        DeleteInfo {
            id: communicationFailure
            objectName: "communicationFailure"
            showCancel: false
            titleText: qsTr("Device communication")
            titleText2: qsTr("Device communication failed, please re-plug the device or re-code")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(communicationFailure, hahah)
        }

        DeleteInfo {
            id: upGradeConnectWiredTip
            objectName: "upGradeConnectWiredTip"
            showCancel: false
            titleText: qsTr("Firmware update")
            titleText2: device_list_HL && device_list_HL.productSeries === "Zizivivaz"
                        ? qsTr("New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.")
                        : qsTr("Please connect to wired mode when upgrading firmware")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(upGradeConnectWiredTip, hahah)
        }

        // The four device families share one firmware contract; a family's manager exists only
        // while such a device is open.
        Connections {
            target: kb_set_manager
            ignoreUnknownSignals: true
            function onLowFwVersionTip() { root.openLowFirmware(kb_set_manager, "fwUpGrade", "dongleUpGrade") }
            function onNeedWiredTip() { root.showNotice(upGradeConnectWiredTip, hahah) }
            function onLastFwVersionTip() { root.showNotice(lastVersion, hahah) }
            function onNoFwVersionTip() { root.showNotice(noVersion, hahah) }
        }
        Connections {
            target: ms_set_manager
            ignoreUnknownSignals: true
            function onLowFwVersionTip() { root.openLowFirmware(ms_set_manager, "msFwUpGrade", "dongleMsUpGrade") }
            function onNeedWiredTip() { root.showNotice(upGradeConnectWiredTip, hahah) }
            function onLastFwVersionTip() { root.showNotice(lastVersion, hahah) }
            function onNoFwVersionTip() { root.showNotice(noVersion, hahah) }
        }
        Connections {
            target: hp_settings_manager
            ignoreUnknownSignals: true
            function onLowFwVersionTip() { root.openLowFirmware(hp_settings_manager, "hsFwUpGrade", "dongleHsUpGrade") }
            function onLowFwVersionDeviceTip() { root.showNotice(root.firmwarePopup("hsFwUpGrade"), hahah3) }
            function onNeedWiredTip() { root.showNotice(upGradeConnectWiredTip, hahah) }
            function onLastFwVersionTip() { root.showNotice(lastVersion, hahah) }
            function onNoFwVersionTip() { root.showNotice(noVersion, hahah) }
        }
        Connections {
            target: st_setting_manager
            ignoreUnknownSignals: true
            function onLowFwVersionTip() { root.openLowFirmware(st_setting_manager, "stUpGrade", "dongleStUpGrade") }
            function onNeedWiredTip() { root.showNotice(upGradeConnectWiredTip, hahah) }
            function onLastFwVersionTip() { root.showNotice(lastVersion, hahah) }
            function onNoFwVersionTip() { root.showNotice(noVersion, hahah) }
        }

        // One stand-in for each firmware pop-up: wired and receiver, for each of the four families.
        Instantiator {
            id: firmwarePopups
            model: [
                { objectName: "fwUpGrade", name: "FwUpGrade" },
                { objectName: "dongleUpGrade", name: "DongleUpGrade" },
                { objectName: "msFwUpGrade", name: "MsFwUpGrade" },
                { objectName: "dongleMsUpGrade", name: "DongleMsUpGrade" }
            ]
            delegate: FirmwarePlaceholderPopup {
                id: placeholder
                parent: root_item
                objectName: modelData.objectName
                name: modelData.name
                visible: false
                onCancelAction: visible = false
                onClose: root.hideNotice(placeholder, hahah3)
                onStartUpGrade: root.openFirmwareStart()
            }
        }

        // The headset's and the station's update offers.
        Headphones.HsFwUpGrade {
            id: hsFwUpGrade
            parent: root_item
            visible: false
            onCancelAction: visible = false
            onClose: root.hideNotice(hsFwUpGrade, hahah3)
            onStartUpGrade: root.openFirmwareStart()
        }
        Headphones.DongleHsUpGrade {
            id: dongleHsUpGrade
            parent: root_item
            visible: false
            onCancelAction: visible = false
            onClose: root.hideNotice(dongleHsUpGrade, hahah3)
            onStartUpGrade: root.openFirmwareStart()
        }
        Station.StFwUpGrade {
            id: stUpGrade
            parent: root_item
            visible: false
            onCancelAction: visible = false
            onClose: root.hideNotice(stUpGrade, hahah3)
            onStartUpGrade: root.openFirmwareStart()
        }
        Station.DongleStUpGrade {
            id: dongleStUpGrade
            parent: root_item
            visible: false
            onCancelAction: visible = false
            onClose: root.hideNotice(dongleStUpGrade, hahah3)
            onStartUpGrade: root.openFirmwareStart()
        }

        FwStartUp {
            id: start
            objectName: "start"
            visible: false
            onClose: root.hideNotice(start, hahah3)
        }

        BindOriginalAccount {
            id: bindOriginal
            objectName: "bindOriginal"
            visible: false
            onCancelAction: root.hideNotice(bindOriginal, hahah2)
        }

        PairInfo {
            id: pair
            objectName: "pair"
            visible: false
            onCancelAction: {
                root.hideNotice(pair, hahah2)
                configSet.pairInfoClosed()
            }
        }

        PairInfo_JX {
            id: pair_jx
            objectName: "pair_jx"
            visible: false
            onCancelAction: {
                root.hideNotice(pair_jx, hahah2)
                configSet.pairInfoClosed()
            }
        }

        Connections {
            target: pairmanager
            ignoreUnknownSignals: true
            function onPairingResultChanged() {
                if (pairmanager.deviceType === 1 && (pairmanager.chipType === 7 || pairmanager.chipType === 10))
                    root.showNotice(pair_jx, hahah2)
            }
        }

        DeleteInfo {
            id: scaleConfirm
            objectName: "scaleConfirm"
            timerCalcutert: true
            titleText: qsTr("Save zoom ratio")
            titleText2: qsTr("Whether to save the zoom ratio")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(scaleConfirm, hahah2)
            onCancelAction: {
                window.setUserScale(window.previousScale)
                window.setScale(window.previousScale)
                root.hideNotice(scaleConfirm, hahah2)
            }
        }

        QrCodeWeixin {
            id: qrCode
            objectName: "qrCode"
            visible: false
            onCancelAction: root.hideNotice(qrCode, hahah2)
        }

        AppInfo {
            id: appInfo
            objectName: "appInfo"
            visible: false
            onCancelAction: root.hideNotice(appInfo, hahah2)
        }

        DeleteInfo {
            id: zeroInput
            objectName: "zeroInput"
            showCancel: false
            titleText: qsTr("Input is empty")
            titleText2: qsTr("Name cannot be empty")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(zeroInput, hahah2)
        }

        DeleteInfo {
            id: stopDelete
            objectName: "stopDelete"
            showCancel: false
            titleText: qsTr("Delete keyboard configuration")
            titleText2: qsTr("Cannot delete default configuration")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(stopDelete, hahah2)
        }

        DeleteInfo {
            id: rootDeleteApp
            objectName: "rootDeleteApp"
            titleText: qsTr("Delete game/app configuration")
            titleText2: qsTr("Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered")
            titleText3: qsTr("Confirm")
            onConfirmAction: {
                if (configure_Manager)
                    configure_Manager.deleteGameAppConfigInfo(root.selectedIndex)
                root.hideNotice(rootDeleteApp, hahah2)
            }
            onCancelAction: root.hideNotice(rootDeleteApp, hahah2)
        }

        AddConfigure {
            id: addKeyBoard
            objectName: "addKeyBoard"
            visible: false
            titleText: qsTr("Add new configuration package")
            titleText3: qsTr("Confirm")
            onConfirmAction: {
                if (configure_Manager)
                    configure_Manager.addDeviceConfigInfo({ "Name": name })
                root.hideNotice(addKeyBoard, hahah2)
            }
            onCancelAction: root.hideNotice(addKeyBoard, hahah2)
            onTextIsZero: root.showNotice(zeroInput, hahah2)
        }

        AddConfigure {
            id: reNameKeyBoard
            objectName: "reNameKeyBoard"
            visible: false
            titleText: qsTr("rename")
            titleText3: qsTr("Confirm")
            onConfirmAction: {
                if (configure_Manager)
                    configure_Manager.setDeviceConfigName(name)
                root.hideNotice(reNameKeyBoard, hahah2)
            }
            onCancelAction: root.hideNotice(reNameKeyBoard, hahah2)
            onTextIsZero: root.showNotice(zeroInput, hahah2)
        }

        DeleteInfo {
            id: appAddtip
            objectName: "appAddtip"
            showCancel: false
            titleText: qsTr("Add app")
            titleText2: qsTr("The application already exists")
            titleText3: qsTr("Confirm")
            onConfirmAction: root.hideNotice(appAddtip, hahah2)
        }
    }

    Connections {
        target: login_manager
        function onLogStateChanged(permission, state) {
            if (window.productSeries === "Zizivivaz" && (permission === 1 || permission === 2))
                switch_view.currentIndexID = 0
        }
        function onWeixinLoginSuccess() {
            hahah3.visible = false
            user.visible = false
            switch_view.exitUser()
        }
        function onBindSuccessful() { root.hideNotice(bindWeixin, hahah2) }
    }

    // Progress of a profile upload or download: shown until it reaches 100.
    function followProgress(progress) {
        if (progress === 100) {
            root.hideNotice(customProgressBarPopup, hahah2)
        } else {
            customProgressBarPopup.visible = true
            hahah2.visible = true
        }
    }
}
