import QtQuick 2.15
import "../Controls"
import "../Theme"
import "Parameter"
import "Parameter/ParameterRules.js" as Rules

// Module 24: wireless sleep time, the low-battery warning and the factory reset.
Item {
    id: page
    objectName: "msSettingPage"

    property int pageIndex: -1
    readonly property bool hasManager: typeof ms_set_manager !== "undefined" && ms_set_manager !== null
    readonly property int chipType: device_manager_HL.chipType
    readonly property string series: device_list_HL ? device_list_HL.productSeries : ""
    readonly property bool sleepShown: hasManager && Rules.sleepPanelShown(ms_set_manager.noVisibleJX, chipType)
    readonly property bool batteryShown: hasManager && Rules.lowBatteryShown(chipType, series)
    readonly property bool resetShown: hasManager && Rules.resetShown(series, ms_set_manager.permission,
                                                                      device_manager_HL.deviceName,
                                                                      ms_set_manager.connectType,
                                                                      ms_set_manager.isWired, chipType)

    function loadInfo() {
        if (!hasManager || device_manager_HL.pageIndex !== pageIndex)
            return
        ms_set_manager.loadInfo(pageIndex)
    }

    function closePopups() {
        mask.visible = false
        resetPopup.visible = false
    }

    Component.onCompleted: loadInfo()

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: typeof configure_Manager !== "undefined" ? configure_Manager : null
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 24 * scaleFactor
        spacing: 16 * scaleFactor
        visible: page.hasManager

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
            color: resetArea.containsMouse ? Theme.auxiliaryColor : Theme.universalWhite1
            border.width: 1
            border.color: Theme.auxiliaryColor
            Text {
                id: resetText
                anchors.centerIn: parent
                text: qsTr("Factory reset")
                color: resetArea.containsMouse ? Theme.universalWhite : Theme.universalBlack
                font.pixelSize: 14 * scaleFactor
            }
            MouseArea {
                id: resetArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    mask.visible = true
                    resetPopup.visible = true
                }
            }
        }
    }

    DismissMask {
        id: mask
        onDismissed: page.closePopups()
    }
    CustomPopup {
        id: resetPopup
        objectName: "factoryResetPopup"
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
}
