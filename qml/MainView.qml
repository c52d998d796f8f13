import QtQuick 2.15
import QtQml 2.15
import QtQuick.Window 2.15
import "Controls"
import "Component"
import "Theme"
import "Controls/Capabilities.js" as Capabilities

// The main scene: the shadowed plate, the page switcher with the title bar, and every overlay
// of the application with the masks that carry them. Sizes are design pixels of the 1440 x 900
// layout times scaleFactor.
Item {
    id: root

    property real scaleFactor: window.scale
    property int selectedIndex: -1
    property int previousId: -1
    // Why the last firmware check found nothing, when a download said why.
    property string firmwareCheckRefusal: ""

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

    // The shortcut comes from its own file, made in the background once the window has shown its
    // first frame: that file brings in the pop-up controls' shortcut rules (a modal pop-up blocks
    // the window's shortcuts), which a shortcut keeps from when it is made, and the scene itself
    // loads no pop-up control.
    Loader {
        id: escapeShortcut
        active: false
        asynchronous: true
        source: "EscapeShortcut.qml"
    }

    Connections {
        target: root.Window.window
        enabled: !escapeShortcut.active
        function onFrameSwapped() { escapeShortcut.active = true }
    }

    Connections {
        target: escapeShortcut.item
        function onActivated() { root.closeTopOverlay() }
        // A tool tip on show also listens for Escape (pop-ups that should close first block this
        // shortcut instead), so a shared press still closes the overlay.
        function onActivatedAmbiguously() { root.closeTopOverlay() }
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

    function showNoFirmwareVersion(manager) {
        firmwareCheckRefusal = manager.refusal || ""
        showNotice(noVersion, hahah)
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
            source: "Controls/RestartInfo.qml"
            properties: ({ objectName: "audioDriverRestartDialog" })

            Connections {
                target: audioDriverRestartDialog.instance
                function onConfirmAction() { audioDriverRestartDialog.instance.visible = false }
                function onCancelAction() {
                    audioDriverRestartDialog.instance.visible = false
                    if (device_list_HL)
                        device_list_HL.restartComputer()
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
            source: "Component/UserConfigure.qml"
            properties: ({ objectName: "rootConfigure" })

            Connections {
                target: rootConfigure.instance
                function onNoDelelteId0() { root.showNotice(stopDelete, hahah2) }
                function onDeleteKeyboardConfirm(index) {
                    root.selectedIndex = index
                    root.showNotice(rootDeleteKeyboard, hahah2)
                }
                function onDeleteMouseConfirm(index) {
                    root.selectedIndex = index
                    root.showNotice(rootDeleteMouse, hahah2)
                }
                function onDeleteGameAppConfirm(index) {
                    root.selectedIndex = index
                    root.showNotice(rootDeleteApp, hahah2)
                }
                function onCloseRequested() { hahah.dismissed() }
                function onAddKeyBoard() { root.showNotice(addProfileDialog, hahah2) }
                function onReName() { root.showNotice(reNameKeyBoard, hahah2) }
                function onAddGame() { root.showNotice(appInfo, hahah2) }
                function onDetailsBtnClicked() { root.showNotice(appDetailsPopup, hahah2) }
                function onUploadProfile() {
                    uploadConfigPopup.profileName = configure_Manager
                            ? qsTranslate("ConfigureManager", configure_Manager.selection.curConfigName) : ""
                    root.showNotice(uploadConfigPopup, hahah2)
                }
                function onDownloadProfile() { root.showNotice(downloadConfigPopup, hahah2) }
            }
        }

        OnDemand {
            id: configSet
            source: "ConfigSetting.qml"
            properties: ({ objectName: "configSet" })

            Connections {
                target: configSet.instance
                function onCloseRequested() { hahah3.dismissed() }
                function onPairSuccess() { root.showNotice(pair, hahah2) }
                function onUserConfirm() { root.showNotice(scaleConfirm, hahah2) }
                function onWeixin() { root.showNotice(qrCode, hahah2) }
            }
        }

        OnDemand {
            id: user
            source: "Component/UserCenter.qml"
            properties: ({ objectName: "user" })

            Connections {
                target: user.instance
                function onCloseRequested() { hahah3.dismissed() }
                function onForgetPassword() { root.showNotice(forget, hahah2) }
                function onUserExit() { root.showNotice(commouncity, hahah2) }
                function onLoginExit() {
                    if (login_manager.loginSuccess || login_manager.regisSuccess) {
                        user.visible = false
                        hahah3.visible = false
                        switch_view.exitUser()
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
            source: "Component/AppDetailsPopup.qml"
            properties: ({ objectName: "appDetailsPopup" })

            Connections {
                target: appDetailsPopup.instance
                function onHide() { root.hideNotice(appDetailsPopup, hahah2) }
            }
        }

        OnDemand {
            id: uploadConfigPopup
            // The name the field starts with.
            property string profileName
            z: 2
            source: "Component/UploadConfigPopup.qml"
            properties: ({
                objectName: "uploadConfigPopup",
                textFieldText: Qt.binding(() => uploadConfigPopup.profileName)
            })

            Connections {
                target: uploadConfigPopup.instance
                function onCancel() { root.hideNotice(uploadConfigPopup, hahah2) }
                function onConfirm() {
                    // Read before the card goes with its holder.
                    var name = uploadConfigPopup.instance.textFieldText
                    uploadConfigPopup.visible = false
                    customProgressBarPopup.visible = true
                    if (configure_Manager)
                        configure_Manager.cloud.readDeviceProfile(name)
                }
            }
        }

        OnDemand {
            id: downloadConfigPopup
            z: 2
            source: "Component/DownloadConfigPopup.qml"
            properties: ({ objectName: "downloadConfigPopup" })

            Connections {
                target: downloadConfigPopup.instance
                function onCancel() { root.hideNotice(downloadConfigPopup, hahah2) }
                function onConfirm(nonEmpty) {
                    if (nonEmpty) {
                        var chosen = downloadConfigPopup.instance.selectedIndex
                        downloadConfigPopup.visible = false
                        customProgressBarPopup.visible = true
                        if (configure_Manager)
                            configure_Manager.cloud.downloadConfig(chosen)
                    } else {
                        root.hideNotice(downloadConfigPopup, hahah2)
                    }
                }
                function onRemoveAtIndex(index) {
                    deleteCloudProfilePopup.cloudIndex = index
                    root.showNotice(deleteCloudProfilePopup, secondaryMask)
                }
            }
        }

        OnDemand {
            id: customProgressBarPopup
            z: 2
            source: "Component/CustomProgressBarPopup.qml"
            properties: ({ objectName: "customProgressBarPopup" })

            Connections {
                target: customProgressBarPopup.instance
                function onClose() { root.hideNotice(customProgressBarPopup, hahah2) }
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
            source: "Component/ForgetPassword.qml"
            properties: ({ objectName: "forget" })

            Connections {
                target: forget.instance
                function onCancelAction() { root.hideNotice(forget, hahah2) }
                function onConfirmAction() {
                    forget.visible = false
                    passwordUpdate.visible = true
                }
            }
        }

        OnDemand {
            id: passwordUpdate
            z: 1
            source: "Component/UpdatePassword.qml"
            properties: ({ objectName: "update" })

            Connections {
                target: passwordUpdate.instance
                function onCancelAction() { root.hideNotice(passwordUpdate, hahah2) }
            }
        }

        OnDemand {
            id: bindWeixin
            z: 1
            source: "Component/BindWeixinImage.qml"
            properties: ({ objectName: "bindWeixin" })
        }

        OnDemand {
            id: deleteCloudProfilePopup
            z: 3
            property int cloudIndex: -1
            source: "Controls/CustomPopup.qml"
            properties: ({
                objectName: "deleteCloudProfilePopup",
                m_title: Qt.binding(() => qsTr("Delete cloud profile")),
                m_prompt: Qt.binding(() => qsTr("Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.")),
                m_rightBtnText: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: deleteCloudProfilePopup.instance
                function onRightBtnClicked() {
                    if (configure_Manager)
                        configure_Manager.cloud.deleteConfig(deleteCloudProfilePopup.cloudIndex)
                    root.hideNotice(deleteCloudProfilePopup, secondaryMask)
                }
                function onLeftBtnClicked() { root.hideNotice(deleteCloudProfilePopup, secondaryMask) }
            }
        }

        OnDemand {
            id: rootDeleteKeyboard
            z: 2
            source: "Controls/CustomPopup.qml"
            properties: ({
                objectName: "rootDeleteKeyboard",
                m_title: Qt.binding(() => qsTr("Delete keyboard configuration")),
                m_prompt: Qt.binding(() => qsTr("Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered")),
                m_rightBtnText: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: rootDeleteKeyboard.instance
                function onRightBtnClicked() {
                    if (configure_Manager)
                        configure_Manager.deleteDeviceConfigInfo(root.selectedIndex)
                    root.hideNotice(rootDeleteKeyboard, hahah2)
                }
                function onLeftBtnClicked() { root.hideNotice(rootDeleteKeyboard, hahah2) }
            }
        }

        OnDemand {
            id: rootDeleteMouse
            z: 2
            source: "Controls/CustomPopup.qml"
            properties: ({
                objectName: "rootDeleteMouse",
                m_title: Qt.binding(() => qsTr("Delete mouse configuration")),
                m_prompt: Qt.binding(() => qsTr("Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered")),
                m_rightBtnText: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: rootDeleteMouse.instance
                function onRightBtnClicked() {
                    if (configure_Manager)
                        configure_Manager.deleteDeviceConfigInfo(root.selectedIndex)
                    root.hideNotice(rootDeleteMouse, hahah2)
                }
                function onLeftBtnClicked() { root.hideNotice(rootDeleteMouse, hahah2) }
            }
        }

        // The toast exists from its showing until it has faded out: made with the scene, it held back
        // the window's first frame.
        OnDemand {
            id: promptPopup
            z: 2
            source: "Controls/PromptPopup.qml"
            properties: ({ objectName: "promptPopup" })

            Connections {
                target: promptManager
                function onDisplayPromptPopup(state, text) {
                    promptPopup.visible = true
                    var toast = promptPopup.item
                    if (!toast)
                        return
                    toast.state = state
                    toast.promptText = text
                    toast.opacity = 1
                }
                function onHidePromptPopup() {
                    if (promptPopup.item)
                        promptPopup.item.opacity = 0
                }
            }
            Connections {
                target: promptPopup.item
                function onOpacityChanged() {
                    if (promptPopup.item.opacity === 0)
                        promptPopup.item.visible = false
                }
            }
        }

        OnDemand {
            id: popUp
            source: "Controls/CustomPopup.qml"
            properties: ({
                objectName: "popUp",
                leftBtnVisible: false,
                m_title: Qt.binding(() => qsTr("Prompt")),
                m_prompt: Qt.binding(() => qsTr("The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.")),
                m_rightBtnText: Qt.binding(() => qsTr("Confrim"))
            })

            Connections {
                target: popUp.instance
                function onRightBtnClicked() { root.hideNotice(popUp, mask) }
            }
        }

        OnDemand {
            id: updateLog_popup
            // The update log as it arrives, shown or not.
            property string content
            source: "Controls/CustomUpdateLogPopup.qml"
            properties: ({
                objectName: "updateLog_popup",
                m_content: Qt.binding(() => updateLog_popup.content),
                "anchors.centerIn": updateLog_popup
            })

            Connections {
                target: updateLog_popup.instance
                function onConfirmBtnClicked() { root.hideNotice(updateLog_popup, mask) }
            }
        }

        OnDemand {
            id: softwareUpdate_popup
            source: "Component/SoftwareUpdatePopup.qml"
            properties: ({ objectName: "softwareUpdate_popup" })

            Connections {
                target: softwareUpdate_popup.instance
                function onCancelBtnClicked() { root.hideNotice(softwareUpdate_popup, mask) }
                function onConfirmBtnClicked() {
                    root.hideNotice(softwareUpdate_popup, mask)
                    config_set_HL.softwareUpdate.performUpdate()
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
            source: "Controls/CustomPopup.qml"
            properties: ({
                objectName: "initFailed",
                leftBtnVisible: false,
                m_title: Qt.binding(() => qsTr("Prompt")),
                m_prompt: Qt.binding(() => qsTr("Device initialization failed. Please try again later.")),
                m_rightBtnText: Qt.binding(() => qsTr("Confrim"))
            })

            Connections {
                target: initFailed.instance
                function onRightBtnClicked() { root.hideNotice(initFailed, mask) }
            }
        }

        // Shown once after a major update, so made only then. The holder hides itself when its
        // overlay does, so it follows the release notes by their signal, not by a binding.
        OnDemand {
            id: welcomePage
            source: "Component/WelcomePage.qml"
            properties: ({
                objectName: "welcomePage",
                width: Qt.binding(() => welcomePage.width),
                height: Qt.binding(() => welcomePage.height)
            })
            Component.onCompleted: visible = config_set_HL.releaseNotes.welcomePageVisible
        }
        Connections {
            target: config_set_HL.releaseNotes
            function onWelcomePageVisibleChanged() {
                welcomePage.visible = config_set_HL.releaseNotes.welcomePageVisible
            }
        }

        // Pop-ups: drawn above the whole scene.
        OnDemand {
            id: commouncity
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "commouncity",
                titleText: Qt.binding(() => qsTr("Log out of community account")),
                titleText2: Qt.binding(() => qsTr("Confirm logout from community account; re-login required.")),
                titleText3: Qt.binding(() => qsTr("exit"))
            })

            Connections {
                target: commouncity.instance
                function onConfirmAction() {
                    login_manager.logOutSign()
                    root.hideNotice(commouncity, hahah2)
                }
                function onCancelAction() { root.hideNotice(commouncity, hahah2) }
            }
        }

        OnDemand {
            id: lastVersion
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "lastVersion",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Firmware update")),
                titleText2: Qt.binding(() => qsTr("The current firmware is already the latest version")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: lastVersion.instance
                function onConfirmAction() { root.hideNotice(lastVersion, hahah) }
            }
        }

        OnDemand {
            id: noVersion
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "noVersion",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Firmware update")),
                titleText2: Qt.binding(() => root.firmwareCheckRefusal !== ""
                                       ? qsTr("Checking for updates failed. %1").arg(root.firmwareCheckRefusal)
                                       : qsTr("No updates available")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: noVersion.instance
                function onConfirmAction() { root.hideNotice(noVersion, hahah) }
            }
        }

        OnDemand {
            id: noVersionSoft
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "noVersionSoft",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Software updates")),
                titleText2: Qt.binding(() => qsTr("No updates available")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: noVersionSoft.instance
                function onConfirmAction() { root.hideNotice(noVersionSoft, hahah2) }
            }
        }

        OnDemand {
            id: failUpGrade
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "failUpGrade",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Software updates")),
                titleText2: Qt.binding(function () {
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
                }),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: failUpGrade.instance
                function onConfirmAction() { root.hideNotice(failUpGrade, hahah2) }
            }
        }

        OnDemand {
            id: deviceKey
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "deviceKey",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Button settings")),
                titleText2: Qt.binding(() => qsTr("Please click the button that needs to be set first")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: deviceKey.instance
                function onConfirmAction() { root.hideNotice(deviceKey, hahah) }
            }
        }

        Connections {
            target: kb_travelDistance_manager
            ignoreUnknownSignals: true
            function onNoDeviceKeyClicked() { root.showNotice(deviceKey, hahah) }
        }

        OnDemand {
            id: communicationFailure
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "communicationFailure",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Device communication")),
                titleText2: Qt.binding(() => qsTr("Device communication failed, please re-plug the device or re-code")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: communicationFailure.instance
                function onConfirmAction() { root.hideNotice(communicationFailure, hahah) }
            }
        }

        OnDemand {
            id: upGradeConnectWiredTip
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "upGradeConnectWiredTip",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Firmware update")),
                titleText2: Qt.binding(() => device_list_HL && device_list_HL.productSeries === "Zizivivaz"
                                   ? qsTr("New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.")
                                   : qsTr("Please connect to wired mode when upgrading firmware")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: upGradeConnectWiredTip.instance
                function onConfirmAction() { root.hideNotice(upGradeConnectWiredTip, hahah) }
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
            function onNoFwVersionTip() { root.showNoFirmwareVersion(kb_set_manager) }
        }
        Connections {
            target: ms_set_manager
            ignoreUnknownSignals: true
            function onLowFwVersionTip() { root.openLowFirmware(ms_set_manager, "msFwUpGrade", "dongleMsUpGrade") }
            function onNeedWiredTip() { root.showNotice(upGradeConnectWiredTip, hahah) }
            function onLastFwVersionTip() { root.showNotice(lastVersion, hahah) }
            function onNoFwVersionTip() { root.showNoFirmwareVersion(ms_set_manager) }
        }
        Connections {
            target: hp_settings_manager
            ignoreUnknownSignals: true
            function onLowFwVersionTip() { root.openLowFirmware(hp_settings_manager, "hsFwUpGrade", "dongleHsUpGrade") }
            function onLowFwVersionDeviceTip() { root.showNotice(root.firmwarePopup("hsFwUpGrade"), hahah3) }
            function onNeedWiredTip() { root.showNotice(upGradeConnectWiredTip, hahah) }
            function onLastFwVersionTip() { root.showNotice(lastVersion, hahah) }
            function onNoFwVersionTip() { root.showNoFirmwareVersion(hp_settings_manager) }
        }
        Connections {
            target: st_setting_manager
            ignoreUnknownSignals: true
            function onLowFwVersionTip() { root.openLowFirmware(st_setting_manager, "stUpGrade", "dongleStUpGrade") }
            function onNeedWiredTip() { root.showNotice(upGradeConnectWiredTip, hahah) }
            function onLastFwVersionTip() { root.showNotice(lastVersion, hahah) }
            function onNoFwVersionTip() { root.showNoFirmwareVersion(st_setting_manager) }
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
                source: "Component/FirmwarePlaceholderPopup.qml"
                properties: ({ objectName: modelData.objectName, name: modelData.name })

                Connections {
                    target: placeholder.instance
                    function onCancelAction() { placeholder.instance.visible = false }
                    function onClose() { root.hideNotice(placeholder, hahah3) }
                    function onStartUpGrade() { root.openFirmwareStart() }
                }
            }
        }

        // The headset's and the station's update offers.
        OnDemand {
            id: hsFwUpGrade
            source: "Headphones/HsFwUpGrade.qml"

            Connections {
                target: hsFwUpGrade.instance
                function onCancelAction() { hsFwUpGrade.instance.visible = false }
                function onClose() { root.hideNotice(hsFwUpGrade, hahah3) }
                function onStartUpGrade() { root.openFirmwareStart() }
            }
        }
        OnDemand {
            id: dongleHsUpGrade
            source: "Headphones/DongleHsUpGrade.qml"

            Connections {
                target: dongleHsUpGrade.instance
                function onCancelAction() { dongleHsUpGrade.instance.visible = false }
                function onClose() { root.hideNotice(dongleHsUpGrade, hahah3) }
                function onStartUpGrade() { root.openFirmwareStart() }
            }
        }
        OnDemand {
            id: stUpGrade
            source: "Station/StFwUpGrade.qml"

            Connections {
                target: stUpGrade.instance
                function onCancelAction() { stUpGrade.instance.visible = false }
                function onClose() { root.hideNotice(stUpGrade, hahah3) }
                function onStartUpGrade() { root.openFirmwareStart() }
            }
        }
        OnDemand {
            id: dongleStUpGrade
            source: "Station/DongleStUpGrade.qml"

            Connections {
                target: dongleStUpGrade.instance
                function onCancelAction() { dongleStUpGrade.instance.visible = false }
                function onClose() { root.hideNotice(dongleStUpGrade, hahah3) }
                function onStartUpGrade() { root.openFirmwareStart() }
            }
        }

        OnDemand {
            id: start
            source: "Controls/FwStartUp.qml"
            properties: ({ objectName: "start" })

            Connections {
                target: start.instance
                function onClose() { root.hideNotice(start, hahah3) }
            }
        }

        OnDemand {
            id: bindOriginal
            source: "Component/BindOriginalAccount.qml"
            properties: ({ objectName: "bindOriginal" })

            Connections {
                target: bindOriginal.instance
                function onCancelAction() { root.hideNotice(bindOriginal, hahah2) }
            }
        }

        OnDemand {
            id: pair
            source: "Component/PairInfo.qml"
            properties: ({ objectName: "pair" })

            Connections {
                target: pair.instance
                function onCancelAction() {
                    root.hideNotice(pair, hahah2)
                    if (configSet.item)
                        configSet.item.pairInfoClosed()
                }
            }
        }

        OnDemand {
            id: pair_jx
            source: "Component/PairInfo_JX.qml"
            properties: ({ objectName: "pair_jx" })

            Connections {
                target: pair_jx.instance
                function onCancelAction() {
                    root.hideNotice(pair_jx, hahah2)
                    if (configSet.item)
                        configSet.item.pairInfoClosed()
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
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "scaleConfirm",
                timerCalcutert: true,
                titleText: Qt.binding(() => qsTr("Save zoom ratio")),
                titleText2: Qt.binding(() => qsTr("Whether to save the zoom ratio")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: scaleConfirm.instance
                function onConfirmAction() { root.hideNotice(scaleConfirm, hahah2) }
                function onCancelAction() {
                    window.setUserScale(window.previousScale)
                    window.setScale(window.previousScale)
                    root.hideNotice(scaleConfirm, hahah2)
                }
            }
        }

        OnDemand {
            id: qrCode
            source: "Controls/QrCodeWeixin.qml"
            properties: ({ objectName: "qrCode" })

            Connections {
                target: qrCode.instance
                function onCancelAction() { root.hideNotice(qrCode, hahah2) }
            }
        }

        OnDemand {
            id: appInfo
            source: "Component/AppInfo.qml"
            properties: ({ objectName: "appInfo" })

            Connections {
                target: appInfo.instance
                function onCancelAction() { root.hideNotice(appInfo, hahah2) }
            }
        }

        OnDemand {
            id: zeroInput
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "zeroInput",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Input is empty")),
                titleText2: Qt.binding(() => qsTr("Name cannot be empty")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: zeroInput.instance
                function onConfirmAction() { root.hideNotice(zeroInput, hahah2) }
            }
        }

        OnDemand {
            id: stopDelete
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "stopDelete",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Delete keyboard configuration")),
                titleText2: Qt.binding(() => qsTr("Cannot delete default configuration")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: stopDelete.instance
                function onConfirmAction() { root.hideNotice(stopDelete, hahah2) }
            }
        }

        OnDemand {
            id: rootDeleteApp
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "rootDeleteApp",
                titleText: Qt.binding(() => qsTr("Delete game/app configuration")),
                titleText2: Qt.binding(() => qsTr("Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: rootDeleteApp.instance
                function onConfirmAction() {
                    if (configure_Manager)
                        configure_Manager.apps.deleteGameAppConfigInfo(root.selectedIndex)
                    root.hideNotice(rootDeleteApp, hahah2)
                }
                function onCancelAction() { root.hideNotice(rootDeleteApp, hahah2) }
            }
        }

        OnDemand {
            id: addProfileDialog
            source: "Component/AddConfigure.qml"
            properties: ({
                objectName: "addKeyBoard",
                titleText: Qt.binding(() => qsTr("Add new configuration package")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: addProfileDialog.instance
                function onConfirmAction(name) {
                    if (configure_Manager)
                        configure_Manager.addDeviceConfigInfo({ "Name": name })
                    root.hideNotice(addProfileDialog, hahah2)
                }
                function onCancelAction() { root.hideNotice(addProfileDialog, hahah2) }
                function onTextIsZero() { root.showNotice(zeroInput, hahah2) }
            }
        }

        OnDemand {
            id: reNameKeyBoard
            source: "Component/AddConfigure.qml"
            properties: ({
                objectName: "reNameKeyBoard",
                titleText: Qt.binding(() => qsTr("rename")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: reNameKeyBoard.instance
                function onConfirmAction(name) {
                    if (configure_Manager)
                        configure_Manager.setDeviceConfigName(name)
                    root.hideNotice(reNameKeyBoard, hahah2)
                }
                function onCancelAction() { root.hideNotice(reNameKeyBoard, hahah2) }
                function onTextIsZero() { root.showNotice(zeroInput, hahah2) }
            }
        }

        OnDemand {
            id: appAddtip
            source: "Controls/DeleteInfo.qml"
            properties: ({
                objectName: "appAddtip",
                showCancel: false,
                titleText: Qt.binding(() => qsTr("Add app")),
                titleText2: Qt.binding(() => qsTr("The application already exists")),
                titleText3: Qt.binding(() => qsTr("Confirm"))
            })

            Connections {
                target: appAddtip.instance
                function onConfirmAction() { root.hideNotice(appAddtip, hahah2) }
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
