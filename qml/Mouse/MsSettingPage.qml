import QtQuick 2.15
import "../Component"
import "../Controls"
import "../Theme"
import "Parameter"
import "Setting"
import "Parameter/ParameterRules.js" as Rules

// Module 24: firmware and receiver versions with their updates, product colour, wireless sleep
// time, the low-battery warning and the factory reset.
Item {
    id: page
    objectName: "msSettingPage"

    property int pageIndex: -1
    readonly property bool hasManager: typeof ms_set_manager !== "undefined" && ms_set_manager !== null
    readonly property var capabilities: device_manager_HL.capabilities
    readonly property string series: device_list_HL ? device_list_HL.productSeries : ""
    readonly property bool sleepShown: hasManager && Rules.sleepPanelShown(ms_set_manager.noVisibleJX, capabilities)
    readonly property bool batteryShown: hasManager && Rules.lowBatteryShown(capabilities, series)
    readonly property bool resetShown: hasManager && Rules.resetShown(series, ms_set_manager.permission, ms_set_manager.connectType,
                                                                      ms_set_manager.isWired, capabilities)

    function loadInfo() {
        if (!hasManager || device_manager_HL.pages.pageIndex !== pageIndex)
            return
        ms_set_manager.loadInfo(pageIndex)
    }

    readonly property bool firmwareButtons: !Rules.has(capabilities, "noFirmwareButtons")

    function closePopups() {
        mask.visible = false
        resetPopup.visible = false
        firmwareLog.visible = false
        dongleLog.visible = false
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
        target: page.hasManager ? ms_set_manager.updateLogs : null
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

    Column {
        anchors.fill: parent
        anchors.margins: 24 * scaleFactor
        spacing: 16 * scaleFactor
        visible: page.hasManager

        Row {
            id: firmwareRow
            // Over a receiver two cards side by side, each no wider than half the row.
            readonly property real half: Math.min(692 * scaleFactor, (width - spacing) / 2)
            width: parent.width
            spacing: 8 * scaleFactor

            FirmwareVersionPanel {
                objectName: "msFirmwareUpdatePanel"
                width: page.hasManager && ms_set_manager.isWired ? firmwareRow.width : firmwareRow.half
                title: qsTr("Firmware Update")
                version: {
                    if (!page.hasManager)
                        return ""
                    if (ms_set_manager.curFWVersion === "")
                        return ms_set_manager.curTransFWVersion
                    return ms_set_manager.curFWVersion + (ms_set_manager.curTransFWVersion !== ""
                                                          ? " - " + ms_set_manager.curTransFWVersion : "")
                }
                badge: device_manager_HL.firmwareCheck.firmwareUpdated === true
                buttonsShown: page.firmwareButtons
                onUpdateClicked: ms_set_manager.getRemoteFWVersion()
                onLogClicked: ms_set_manager.updateLogs.openFirmwareUpdateLogPopup()
            }
            FirmwareVersionPanel {
                objectName: "msDongleFirmwareUpdatePanel"
                visible: page.hasManager && !ms_set_manager.isWired
                width: firmwareRow.half
                title: qsTr("Dongle Firmware Update")
                iconSource: Theme.dongle_firmware_update
                version: !page.hasManager ? ""
                         : ms_set_manager.curDongleVersion + (ms_set_manager.curDongleTransVersion !== ""
                                                              ? " - " + ms_set_manager.curDongleTransVersion : "")
                badge: device_manager_HL.firmwareCheck.dongleUpdated === true
                buttonsShown: page.firmwareButtons
                onUpdateClicked: ms_set_manager.getRemoteDongleVersion()
                onLogClicked: ms_set_manager.updateLogs.openDongleUpdateLogPopup()
            }
        }
        MsProductColorDisplayPanel {
            width: Math.min(parent.width, 820 * scaleFactor)
            manager: page.hasManager ? ms_set_manager : null
        }
        MsWirelessSleepTimePanel {
            width: Math.min(parent.width, 820 * scaleFactor)
            visible: page.sleepShown
        }
        MsLowBatteryWarningPanel {
            width: Math.min(parent.width, 820 * scaleFactor)
            visible: page.batteryShown
        }
        Rectangle {
            id: resetButton
            objectName: "factoryResetButton"
            visible: page.resetShown
            width: Math.max(160 * scaleFactor, resetText.implicitWidth + 40 * scaleFactor)
            height: 40 * scaleFactor
            radius: height / 2
            color: resetArea.containsMouse ? Theme.auxiliaryColor : Theme.color7
            border.width: 1
            border.color: Theme.auxiliaryColor
            Text {
                id: resetText
                anchors.centerIn: parent
                text: qsTr("Factory reset")
                color: resetArea.containsMouse ? Theme.universalWhite : Theme.color1
                font.pixelSize: 14 * scaleFactor
            }
            ClickArea {
                id: resetArea
                anchors.fill: parent
                accessibleName: resetText.text
                accessibleRole: Accessible.Button
                ringRadius: parent.radius
                hoverEnabled: true
                onClicked: {
                    mask.visible = true
                    resetPopup.visible = true
                }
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
        objectName: "factoryResetPopup"
        parent: dialogs
        visible: false
        m_title: qsTr("Factory reset")
        m_prompt: qsTr("All personalized settings will be deleted. Are you sure you want to factory reset?")
        m_leftBtnText: qsTr("Cancel")
        m_rightBtnText: qsTr("Confirm")
        onLeftBtnClicked: page.closePopups()
        onRightBtnClicked: {
            ms_set_manager.resetToDeviceDefaults()
            page.closePopups()
        }
    }
    CustomUpdateLogPopup {
        id: firmwareLog
        objectName: "msFirmwareUpdateLogPopup"
        parent: dialogs
        visible: false
        anchors.centerIn: parent
        m_model: ListModel { ListElement { name: qsTr("Firmware update log") } }
        onConfirmBtnClicked: page.closePopups()
    }
    CustomUpdateLogPopup {
        id: dongleLog
        objectName: "msDongleUpdateLogPopup"
        parent: dialogs
        visible: false
        anchors.centerIn: parent
        m_model: ListModel { ListElement { name: qsTr("Dongle update log") } }
        onConfirmBtnClicked: page.closePopups()
    }
}
