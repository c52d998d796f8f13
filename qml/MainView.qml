import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15
import "Controls"
import "Component"
import "Theme"
import "Headphones" as Headphones
import "Station" as Station
import "Controls/Capabilities.js" as Capabilities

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
            if (popup.popupName === objectName)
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


        OnDemand {
            id: audioDriverRestartDialog
            overlay: Component {
                RestartInfo {
                    objectName: "audioDriverRestartDialog"
                    onConfirmAction: visible = false
                    onCancelAction: {
                        visible = false
                        if (device_list_HL)
                            device_list_HL.restartComputer()
                    }
                }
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
                user.visible = true
                user.item.selectedTab = "login"
                user.item.regisVisible = false
                user.item.loginVisible = true
            }
            onNodifyPassword: root.showNotice(passwordUpdate, hahah2)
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
                        configure_Manager.device.currentDeviceID = device_list_HL.currentIndex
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
        OnDemand {
            id: rootConfigure
            overlay: Component {
                UserConfigure {
                    objectName: "rootConfigure"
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
                    onAddKeyBoard: root.showNotice(addProfileDialog, hahah2)
                    onReName: root.showNotice(reNameKeyBoard, hahah2)
                    onAddGame: root.showNotice(appInfo, hahah2)
                    onDetailsBtnClicked: root.showNotice(appDetailsPopup, hahah2)
                    onUploadProfile: {
                        uploadConfigPopup.profileName = configure_Manager
                                ? qsTranslate("ConfigureManager", configure_Manager.selection.curConfigName) : ""
                        root.showNotice(uploadConfigPopup, hahah2)
                    }
                    onDownloadProfile: {
                        root.showNotice(downloadConfigPopup, hahah2)
                    }
                }
            }
        }

        OnDemand {
            id: configSet
            overlay: Component {
                ConfigSetting {
                    objectName: "configSet"
                    onCloseRequested: hahah3.dismissed()
                    onPairSuccess: root.showNotice(pair, hahah2)
                    onUserConfirm: root.showNotice(scaleConfirm, hahah2)
                    onWeixin: root.showNotice(qrCode, hahah2)
                }
            }
        }

        OnDemand {
            id: user
            overlay: Component {
                UserCenter {
                    objectName: "user"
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
                passwordUpdate.visible = false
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

        OnDemand {
            id: appDetailsPopup
            z: 2
            overlay: Component {
                AppDetailsPopup {
                    objectName: "appDetailsPopup"
                    onHide: root.hideNotice(appDetailsPopup, hahah2)
                }
            }
        }

        OnDemand {
            id: uploadConfigPopup
            // The name the field starts with.
            property string profileName
            z: 2
            overlay: Component {
                UploadConfigPopup {
                    objectName: "uploadConfigPopup"
                    textFieldText: uploadConfigPopup.profileName
                    onCancel: root.hideNotice(uploadConfigPopup, hahah2)
                    onConfirm: {
                        // Read before the card goes with its holder.
                        var name = textFieldText
                        uploadConfigPopup.visible = false
                        customProgressBarPopup.visible = true
                        if (configure_Manager)
                            configure_Manager.cloud.readDeviceProfile(name)
                    }
                }
            }
        }

        OnDemand {
            id: downloadConfigPopup
            z: 2
            overlay: Component {
                DownloadConfigPopup {
                    objectName: "downloadConfigPopup"
                    onCancel: root.hideNotice(downloadConfigPopup, hahah2)
                    onConfirm: {
                        if (nonEmpty) {
                            var chosen = selectedIndex
                            downloadConfigPopup.visible = false
                            customProgressBarPopup.visible = true
                            if (configure_Manager)
                                configure_Manager.cloud.downloadConfig(chosen)
                        } else {
                            root.hideNotice(downloadConfigPopup, hahah2)
                        }
                    }
                    onRemoveAtIndex: {
                        deleteCloudProfilePopup.cloudIndex = index
                        root.showNotice(deleteCloudProfilePopup, secondaryMask)
                    }
                }
            }
        }

        OnDemand {
            id: customProgressBarPopup
            z: 2
            overlay: Component {
                CustomProgressBarPopup {
                    objectName: "customProgressBarPopup"
                    onClose: root.hideNotice(customProgressBarPopup, hahah2)
                }
            }
        }

        Connections {
            target: configure_Manager ? configure_Manager.cloud : null
            function onProgressChanged(progress) { root.followProgress(progress) }
        }

        Connections {
            target: configure_Manager ? configure_Manager.apps : null
            function onRepeatAddGame() { root.showNotice(appAddtip, hahah2) }
        }

        Connections {
            target: configure_Manager
            ignoreUnknownSignals: true
            function onCloseConfigureUI() {
                hahah2.visible = false
                rootDeleteKeyboard.visible = false
                rootDeleteMouse.visible = false
                rootDeleteApp.visible = false
                addProfileDialog.visible = false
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
            function onEmitFailNumber(failNumber) { root.showNotice(popUp, mask) }
            function onInitFailed() { root.showNotice(initFailed, mask) }
        }
        Connections {
            target: device_manager_HL ? device_manager_HL.firmwareCheck : null
            ignoreUnknownSignals: true
            function onCommunicationFailure() { root.showNotice(communicationFailure, hahah) }
        }

        OnDemand {
            id: forget
            z: 1
            overlay: Component {
                ForgetPassword {
                    objectName: "forget"
                    onCancelAction: root.hideNotice(forget, hahah2)
                    onConfirmAction: {
                        forget.visible = false
                        passwordUpdate.visible = true
                    }
                }
            }
        }

        OnDemand {
            id: passwordUpdate
            z: 1
            overlay: Component {
                UpdatePassword {
                    objectName: "update"
                    onCancelAction: root.hideNotice(passwordUpdate, hahah2)
                }
            }
        }

        OnDemand {
            id: bindWeixin
            z: 1
            overlay: Component {
                BindWeixinImage {
                    objectName: "bindWeixin"
                }
            }
        }

        OnDemand {
            id: deleteCloudProfilePopup
            property int cloudIndex: -1
            z: 3
            overlay: Component {
                CustomPopup {
                    objectName: "deleteCloudProfilePopup"
                    property int m_index: deleteCloudProfilePopup.cloudIndex
                    m_title: qsTr("Delete cloud profile")
                    m_prompt: qsTr("Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.")
                    m_rightBtnText: qsTr("Confirm")
                    onRightBtnClicked: {
                        if (configure_Manager)
                            configure_Manager.cloud.deleteConfig(m_index)
                        root.hideNotice(deleteCloudProfilePopup, secondaryMask)
                    }
                    onLeftBtnClicked: root.hideNotice(deleteCloudProfilePopup, secondaryMask)
                }
            }
        }

        OnDemand {
            id: rootDeleteKeyboard
            z: 2
            overlay: Component {
                CustomPopup {
                    objectName: "rootDeleteKeyboard"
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
            }
        }

        OnDemand {
            id: rootDeleteMouse
            z: 2
            overlay: Component {
                CustomPopup {
                    objectName: "rootDeleteMouse"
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
            }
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

        OnDemand {
            id: popUp
            overlay: Component {
                CustomPopup {
                    objectName: "popUp"
                    leftBtnVisible: false
                    m_title: qsTr("Prompt")
                    m_prompt: qsTr("The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.")
                    m_rightBtnText: qsTr("Confrim")
                    onRightBtnClicked: root.hideNotice(popUp, mask)
                }
            }
        }

        OnDemand {
            id: updateLog_popup
            // The update log as it arrives, shown or not.
            property string content
            overlay: Component {
                CustomUpdateLogPopup {
                    objectName: "updateLog_popup"
                    m_content: updateLog_popup.content
                    anchors.centerIn: parent
                    onConfirmBtnClicked: root.hideNotice(updateLog_popup, mask)
                }
            }
        }

        OnDemand {
            id: softwareUpdate_popup
            overlay: Component {
                SoftwareUpdatePopup {
                    objectName: "softwareUpdate_popup"
                    onCancelBtnClicked: root.hideNotice(softwareUpdate_popup, mask)
                    onConfirmBtnClicked: {
                        root.hideNotice(softwareUpdate_popup, mask)
                        config_set_HL.softwareUpdate.performUpdate()
                    }
                }
            }
        }

        Connections {
            target: config_set_HL.releaseNotes
            function onDriverUpdateLogPopupOpened() { root.showNotice(updateLog_popup, mask) }
            function onDriverUpdateLogCleared() { updateLog_popup.content = "" }
            function onDriverUpdateLogAppended(str) { updateLog_popup.content += str }
        }

        Connections {
            target: config_set_HL.softwareUpdate
            function onLowVersion() { root.showNotice(softwareUpdate_popup, mask) }
            function onNoVersion() { root.showNotice(noVersionSoft, hahah2) }
            function onFailUpdate() { root.showNotice(failUpGrade, hahah2) }
        }

        OnDemand {
            id: initFailed
            objectName: "initFailedHolder"
            overlay: Component {
                CustomPopup {
                    objectName: "initFailed"
                    leftBtnVisible: false
                    m_title: qsTr("Prompt")
                    m_prompt: qsTr("Device initialization failed. Please try again later.")
                    m_rightBtnText: qsTr("Confrim")
                    onRightBtnClicked: root.hideNotice(initFailed, mask)
                }
            }
        }

        WelcomePage {
            id: welcomePage
            objectName: "welcomePage"
            anchors.fill: parent
            visible: config_set_HL.releaseNotes.welcomePageVisible
        }

        // Pop-ups: drawn above the whole scene.
        OnDemand {
            id: commouncity
            overlay: Component {
                DeleteInfo {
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
            }
        }

        OnDemand {
            id: lastVersion
            overlay: Component {
                DeleteInfo {
                    objectName: "lastVersion"
                    showCancel: false
                    titleText: qsTr("Firmware update")
                    titleText2: qsTr("The current firmware is already the latest version")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: root.hideNotice(lastVersion, hahah)
                }
            }
        }

        OnDemand {
            id: noVersion
            overlay: Component {
                DeleteInfo {
                    objectName: "noVersion"
                    showCancel: false
                    titleText: qsTr("Firmware update")
                    titleText2: qsTr("No updates available")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: root.hideNotice(noVersion, hahah)
                }
            }
        }

        OnDemand {
            id: noVersionSoft
            overlay: Component {
                DeleteInfo {
                    objectName: "noVersionSoft"
                    showCancel: false
                    titleText: qsTr("Software updates")
                    titleText2: qsTr("No updates available")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: root.hideNotice(noVersionSoft, hahah2)
                }
            }
        }

        OnDemand {
            id: failUpGrade
            overlay: Component {
                DeleteInfo {
                    objectName: "failUpGrade"
                    showCancel: false
                    titleText: qsTr("Software updates")
                    titleText2: {
                        switch (config_set_HL.softwareUpdate.updateFailure) {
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
            }
        }

        OnDemand {
            id: deviceKey
            overlay: Component {
                DeleteInfo {
                    objectName: "deviceKey"
                    showCancel: false
                    titleText: qsTr("Button settings")
                    titleText2: qsTr("Please click the button that needs to be set first")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: root.hideNotice(deviceKey, hahah)
                }
            }
        }

        Connections {
            target: kb_travelDistance_manager
            ignoreUnknownSignals: true
            function onNoDeviceKeyClicked() { root.showNotice(deviceKey, hahah) }
        }

        OnDemand {
            id: communicationFailure
            overlay: Component {
                DeleteInfo {
                    objectName: "communicationFailure"
                    showCancel: false
                    titleText: qsTr("Device communication")
                    titleText2: qsTr("Device communication failed, please re-plug the device or re-code")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: root.hideNotice(communicationFailure, hahah)
                }
            }
        }

        OnDemand {
            id: upGradeConnectWiredTip
            overlay: Component {
                DeleteInfo {
                    objectName: "upGradeConnectWiredTip"
                    showCancel: false
                    titleText: qsTr("Firmware update")
                    titleText2: device_list_HL && device_list_HL.productSeries === "Zizivivaz"
                                ? qsTr("New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.")
                                : qsTr("Please connect to wired mode when upgrading firmware")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: root.hideNotice(upGradeConnectWiredTip, hahah)
                }
            }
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
            delegate: OnDemand {
                id: placeholder
                readonly property string popupName: modelData.objectName
                parent: root_item
                overlay: Component {
                    FirmwarePlaceholderPopup {
                        objectName: modelData.objectName
                        name: modelData.name
                        onCancelAction: visible = false
                        onClose: root.hideNotice(placeholder, hahah3)
                        onStartUpGrade: root.openFirmwareStart()
                    }
                }
            }
        }

        // The headset's and the station's update offers.
        OnDemand {
            id: hsFwUpGrade
            overlay: Component {
                Headphones.HsFwUpGrade {
                    onCancelAction: visible = false
                    onClose: root.hideNotice(hsFwUpGrade, hahah3)
                    onStartUpGrade: root.openFirmwareStart()
                }
            }
        }
        OnDemand {
            id: dongleHsUpGrade
            overlay: Component {
                Headphones.DongleHsUpGrade {
                    onCancelAction: visible = false
                    onClose: root.hideNotice(dongleHsUpGrade, hahah3)
                    onStartUpGrade: root.openFirmwareStart()
                }
            }
        }
        OnDemand {
            id: stUpGrade
            overlay: Component {
                Station.StFwUpGrade {
                    onCancelAction: visible = false
                    onClose: root.hideNotice(stUpGrade, hahah3)
                    onStartUpGrade: root.openFirmwareStart()
                }
            }
        }
        OnDemand {
            id: dongleStUpGrade
            overlay: Component {
                Station.DongleStUpGrade {
                    onCancelAction: visible = false
                    onClose: root.hideNotice(dongleStUpGrade, hahah3)
                    onStartUpGrade: root.openFirmwareStart()
                }
            }
        }

        OnDemand {
            id: start
            overlay: Component {
                FwStartUp {
                    objectName: "start"
                    onClose: root.hideNotice(start, hahah3)
                }
            }
        }

        OnDemand {
            id: bindOriginal
            overlay: Component {
                BindOriginalAccount {
                    objectName: "bindOriginal"
                    onCancelAction: root.hideNotice(bindOriginal, hahah2)
                }
            }
        }

        OnDemand {
            id: pair
            overlay: Component {
                PairInfo {
                    objectName: "pair"
                    onCancelAction: {
                        root.hideNotice(pair, hahah2)
                        if (configSet.item)
                            configSet.item.pairInfoClosed()
                    }
                }
            }
        }

        OnDemand {
            id: pair_jx
            overlay: Component {
                PairInfo_JX {
                    objectName: "pair_jx"
                    onCancelAction: {
                        root.hideNotice(pair_jx, hahah2)
                        if (configSet.item)
                            configSet.item.pairInfoClosed()
                    }
                }
            }
        }

        Connections {
            target: pairmanager
            ignoreUnknownSignals: true
            function onPairingResultChanged() {
                if (pairmanager.deviceType === 1 && Capabilities.has(pairmanager, "multiDevicePairing"))
                    root.showNotice(pair_jx, hahah2)
            }
        }

        OnDemand {
            id: scaleConfirm
            overlay: Component {
                DeleteInfo {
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
            }
        }

        OnDemand {
            id: qrCode
            overlay: Component {
                QrCodeWeixin {
                    objectName: "qrCode"
                    onCancelAction: root.hideNotice(qrCode, hahah2)
                }
            }
        }

        OnDemand {
            id: appInfo
            overlay: Component {
                AppInfo {
                    objectName: "appInfo"
                    onCancelAction: root.hideNotice(appInfo, hahah2)
                }
            }
        }

        OnDemand {
            id: zeroInput
            overlay: Component {
                DeleteInfo {
                    objectName: "zeroInput"
                    showCancel: false
                    titleText: qsTr("Input is empty")
                    titleText2: qsTr("Name cannot be empty")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: root.hideNotice(zeroInput, hahah2)
                }
            }
        }

        OnDemand {
            id: stopDelete
            overlay: Component {
                DeleteInfo {
                    objectName: "stopDelete"
                    showCancel: false
                    titleText: qsTr("Delete keyboard configuration")
                    titleText2: qsTr("Cannot delete default configuration")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: root.hideNotice(stopDelete, hahah2)
                }
            }
        }

        OnDemand {
            id: rootDeleteApp
            overlay: Component {
                DeleteInfo {
                    objectName: "rootDeleteApp"
                    titleText: qsTr("Delete game/app configuration")
                    titleText2: qsTr("Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: {
                        if (configure_Manager)
                            configure_Manager.apps.deleteGameAppConfigInfo(root.selectedIndex)
                        root.hideNotice(rootDeleteApp, hahah2)
                    }
                    onCancelAction: root.hideNotice(rootDeleteApp, hahah2)
                }
            }
        }

        OnDemand {
            id: addProfileDialog
            overlay: Component {
                AddConfigure {
                    objectName: "addKeyBoard"
                    titleText: qsTr("Add new configuration package")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: {
                        if (configure_Manager)
                            configure_Manager.addDeviceConfigInfo({ "Name": name })
                        root.hideNotice(addProfileDialog, hahah2)
                    }
                    onCancelAction: root.hideNotice(addProfileDialog, hahah2)
                    onTextIsZero: root.showNotice(zeroInput, hahah2)
                }
            }
        }

        OnDemand {
            id: reNameKeyBoard
            overlay: Component {
                AddConfigure {
                    objectName: "reNameKeyBoard"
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
            }
        }

        OnDemand {
            id: appAddtip
            overlay: Component {
                DeleteInfo {
                    objectName: "appAddtip"
                    showCancel: false
                    titleText: qsTr("Add app")
                    titleText2: qsTr("The application already exists")
                    titleText3: qsTr("Confirm")
                    onConfirmAction: root.hideNotice(appAddtip, hahah2)
                }
            }
        }
    }

    Connections {
        target: login_manager
        function onLogStateChanged(permission, state) {
            if (window.appInfo.productSeries === "Zizivivaz" && (permission === 1 || permission === 2))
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
            // A pop-up made for this very report missed it.
            customProgressBarPopup.item.progress = progress
            hahah2.visible = true
        }
    }
}
