import QtQuick 2.15
import "../Component"
import "../Controls"
import "../Theme"
import "Setting"

// Module 4: firmware and receiver versions with their updates, product colour, report rate, wireless
// sleep time and the factory reset.
Item {
    id: page
    objectName: "kbSettingPage"

    property int pageIndex: -1
    property int filterPosition: 0
    readonly property var settings: typeof kb_set_manager !== "undefined" ? kb_set_manager : null
    readonly property string model: settings ? settings.deviceName : ""
    readonly property bool wired: settings !== null && settings.isWired
    readonly property real half: (width - 48 * scaleFactor - 8 * scaleFactor) / 2
    readonly property bool reportShown: ["N200diy-75", "N200diy-87", "N200diy-98", "N200diy-98 WJZ"].indexOf(model) >= 0
    readonly property bool sleepShown: ["XUB700-98RT", "XUB700-83RT", "XUB700-75RT"].indexOf(model) < 0

    width: 1392 * scaleFactor
    height: 716 * scaleFactor

    // The filter bar's position for a level: 6 is -3, 3 is 0, 0 is 3.
    function positionOf(level) {
        return level >= 0 && level <= 6 ? 3 - level : 0
    }

    function loadInfo() {
        if (!settings || device_manager_HL.pages.pageIndex !== pageIndex)
            return
        if (typeof kb_travelDistance_manager !== "undefined" && kb_travelDistance_manager)
            kb_travelDistance_manager.exitCalibOrDemoMode()
        settings.loadInfo(pageIndex)
        filterPosition = positionOf(settings.filterLevel)
    }

    function closePopups() {
        mask.visible = false
        resetPopup.visible = false
        firmwareLog.visible = false
        dongleLog.visible = false
    }

    function resetKeyboard() {
        // The bindings of the first three profiles go only once the keyboard has reset.
        if (settings.resetToDeviceDefaults() && typeof configure_Manager !== "undefined" && configure_Manager) {
            for (var id = 1; id <= 3; ++id)
                configure_Manager.apps.deleteGameConfigById(id)
        }
        closePopups()
    }

    Component.onCompleted: loadInfo()

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: typeof configure_Manager !== "undefined" ? configure_Manager : null
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }
    Connections {
        target: page.settings ? page.settings.updateLogs : null
        ignoreUnknownSignals: true
        function onFirmwareUpdateLogCleared() { firmwareLog.m_content = "" }
        function onFirmwareUpdateLogAppended(str) { firmwareLog.m_content += str }
        function onFirmwareUpdateLogPopupOpened() {
            mask.visible = true
            firmwareLog.visible = true
        }
        function onDongleUpdateLogCleared() { dongleLog.m_content = "" }
        function onDongleUpdateLogAppended(str) { dongleLog.m_content += str }
        function onDongleUpdateLogPopupOpened() {
            mask.visible = true
            dongleLog.visible = true
        }
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 24 * scaleFactor
        anchors.rightMargin: 24 * scaleFactor
        anchors.topMargin: 24 * scaleFactor
        visible: page.settings !== null

        Row {
            id: firmwareRow
            width: parent.width
            spacing: 8 * scaleFactor

            FirmwareVersionPanel {
                objectName: "firmwareUpdatePanel"
                width: page.wired ? firmwareRow.width : page.half
                title: qsTr("Firmware Update")
                version: !page.settings ? ""
                         : page.settings.curFWVersion + (page.settings.curTransFWVersion !== ""
                                                         ? " - " + page.settings.curTransFWVersion : "")
                badge: device_manager_HL.firmwareCheck.firmwareUpdated === true
                onUpdateClicked: page.settings.getRemoteFWVersion()
                onLogClicked: page.settings.updateLogs.openFirmwareUpdateLogPopup()
            }
            FirmwareVersionPanel {
                objectName: "dongleFirmwareUpdatePanel"
                visible: !page.wired
                width: page.half
                title: qsTr("Dongle Firmware Update")
                iconSource: Theme.dongle_firmware_update
                version: !page.settings ? ""
                         : page.settings.curDongleVersion + (page.settings.curDongleTransVersion !== ""
                                                             ? " - " + page.settings.curDongleTransVersion : "")
                badge: device_manager_HL.firmwareCheck.dongleUpdated === true
                updateEnabled: !page.wired
                onUpdateClicked: page.settings.getRemoteDongleVersion()
                onLogClicked: page.settings.updateLogs.openDongleUpdateLogPopup()
            }
        }

        Column {
            id: leftHalf
            anchors.top: firmwareRow.bottom
            anchors.topMargin: 8 * scaleFactor
            width: page.half
            spacing: 8 * scaleFactor

            ProductColorDisplayPanel {
                width: parent.width
                manager: page.settings
            }
            UsbReportPanel {
                width: parent.width
                visible: page.reportShown
                manager: page.settings
            }
        }

        Column {
            id: rightHalf
            anchors.top: firmwareRow.bottom
            anchors.topMargin: 8 * scaleFactor
            anchors.right: parent.right
            width: page.half
            spacing: 8 * scaleFactor

            WirelessSleepTimePanel {
                width: parent.width
                visible: page.sleepShown
                manager: page.settings
            }
            Item {
                width: parent.width
                height: resetButton.height
                PillButton {
                    id: resetButton
                    objectName: "factoryResetButton"
                    anchors.right: parent.right
                    width: implicitWidth
                    height: 34 * scaleFactor
                    padding: 12 * scaleFactor
                    text: qsTr("Factory reset")
                    plateColor: Theme.color7
                    hoverPlateColor: Theme.auxiliaryColor
                    textColor: Theme.color1
                    hoverTextColor: Theme.universalWhite
                    onClicked: {
                        mask.visible = true
                        resetPopup.visible = true
                    }
                }
            }

            // Present on the keyboards, not offered on this page.
            SettingSwitchPanel {
                visible: false
                title: qsTr("Swap WASD")
                description: qsTr("When Swap WASD is enabled, the WASD keys and arrow keys will be switched")
                on: page.settings !== null && page.settings.wasdSwitchState === 1
                onToggled: page.settings.setWASDSwitch(value)
            }
            SettingSwitchPanel {
                visible: false
                title: qsTr("Win Key Lock")
                description: qsTr("When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay")
                on: page.settings !== null && page.settings.winLockState === 1
                onToggled: page.settings.setWinLock(value)
            }
            SettingSwitchPanel {
                visible: false
                title: qsTr("Switch to 6-Key Rollover")
                description: qsTr("When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios")
                on: page.settings !== null && page.settings.fullKeyLockState === 1
                onToggled: page.settings.setFullKeyLock(value)
            }
            SettingSwitchPanel {
                visible: false
                title: qsTr("Travel measurement mode")
                description: qsTr("Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.")
                on: page.settings !== null && page.settings.evaluationMode !== 0
                onToggled: page.settings.setEvlMode(value)
            }
            SettingCard {
                visible: false
                title: qsTr("filter")
            }
        }
    }

    // The mask and its dialogs dim the whole window, as the scene's notices do.
    SceneLayer {
        id: dialogs
        owner: page
    }
    DismissMask {
        id: mask
        parent: dialogs
        // Under its dialogs, whatever order they are moved to the layer in.
        z: -1
        onDismissed: page.closePopups()
    }
    CustomPopup {
        id: resetPopup
        objectName: "kbFactoryResetPopup"
        parent: dialogs
        visible: false
        m_title: qsTr("Factory reset")
        m_prompt: qsTr("All personalized settings will be deleted. Are you sure you want to factory reset?")
        m_leftBtnText: qsTr("Cancel")
        m_rightBtnText: qsTr("Confirm")
        onLeftBtnClicked: page.closePopups()
        onRightBtnClicked: page.resetKeyboard()
    }
    CustomUpdateLogPopup {
        id: firmwareLog
        objectName: "firmwareUpdateLogPopup"
        parent: dialogs
        visible: false
        anchors.centerIn: parent
        m_model: ListModel { ListElement { name: qsTr("Firmware update log") } }
        onConfirmBtnClicked: page.closePopups()
    }
    CustomUpdateLogPopup {
        id: dongleLog
        objectName: "dongleUpdateLogPopup"
        parent: dialogs
        visible: false
        anchors.centerIn: parent
        m_model: ListModel { ListElement { name: qsTr("Dongle update log") } }
        onConfirmBtnClicked: page.closePopups()
    }
}
