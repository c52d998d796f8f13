import QtQuick 2.15
import "StSettings"
import "../Component"
import "../Headphones/Settings"
import "../Controls"
import "../Theme"
import "../Controls/Capabilities.js" as Capabilities

// Module 28 of stations, hubs and headsets other than ZW5 and ZW1: firmware, product colour,
// frequency band, screen light and the factory reset.
Item {
    id: page
    objectName: "stSettingPage"

    property int pageIndex: -1

    function loadInfo() {
        if (device_manager_HL && st_setting_manager && device_manager_HL.pages.pageIndex === pageIndex)
            st_setting_manager.loadInfo(pageIndex)
    }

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
        target: st_setting_manager ? st_setting_manager.updateLogs : null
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

    Loader {
        anchors.fill: parent
        active: st_setting_manager !== null
        sourceComponent: content
    }

    Component {
        id: content
        Item {
            id: body
            readonly property real margin: 30 * scaleFactor
            readonly property real gap: 20 * scaleFactor
            readonly property real half: (width - 2 * margin - gap) / 2
            readonly property bool bandShown: st_setting_manager.hasFrequencyBand
            readonly property bool lightShown: st_setting_manager.isHaveScreen
            readonly property bool resetShown: !Capabilities.has(st_setting_manager, "noFactoryReset")
                                               && !(Capabilities.has(st_setting_manager, "resetNeedsBand") && !bandShown)

            FirmwareVersionPanel {
                id: firmware
                objectName: "stFirmwareUpdatePanel"
                x: body.margin
                y: 20 * scaleFactor
                width: body.width - 2 * body.margin
                title: qsTr("Firmware Update")
                updateLabel: st_setting_manager.isRestore ? qsTr("Restore") : qsTr("Update")
                badge: device_manager_HL && device_manager_HL.firmwareCheck.dongleUpdated
                version: {
                    var text = st_setting_manager.curFWVersion
                    if (st_setting_manager.curTransFWVersion !== "")
                        text += " - " + st_setting_manager.curTransFWVersion
                    if (st_setting_manager.curScreenVersion !== "")
                        text += " - " + st_setting_manager.curScreenVersion
                    return text
                }
                onUpdateClicked: st_setting_manager.getRemoteFWVersion()
                onLogClicked: st_setting_manager.updateLogs.openFirmwareUpdateLogPopup()
            }

            ProductColorCard {
                id: colours
                objectName: "stProductColorDisplayPanel"
                x: body.margin
                anchors.top: firmware.bottom
                anchors.topMargin: body.gap
                width: body.width - 2 * body.margin
                manager: st_setting_manager
            }

            StFrequencyBandPanel {
                id: band
                objectName: "stFrequencyBandPanel"
                visible: body.bandShown
                x: body.margin
                anchors.top: colours.bottom
                anchors.topMargin: body.gap
                width: body.half
            }

            StScreenLightSliderPanel {
                id: light
                objectName: "stScreenLightSliderPanel"
                visible: body.lightShown
                x: body.bandShown ? body.margin + body.half + body.gap : body.margin
                anchors.top: colours.bottom
                anchors.topMargin: body.gap
                width: body.half
                onReleased: st_setting_manager.writeScreenLight(value)
            }

            PillButton {
                objectName: "factoryResetButton"
                visible: body.resetShown
                anchors.right: parent.right
                anchors.rightMargin: body.margin
                anchors.top: body.bandShown && body.lightShown ? light.bottom : colours.bottom
                anchors.topMargin: body.gap
                height: 40 * scaleFactor
                text: qsTr("Factory reset")
                plateColor: Theme.neutral10
                hoverPlateColor: Theme.auxiliaryColor
                textColor: Theme.color1
                hoverTextColor: Theme.universalWhite
                border.width: 1
                border.color: Theme.auxiliaryColor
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
        m_leftBtnText: qsTr("Confirm")
        m_rightBtnText: qsTr("Cancel")
        onLeftBtnClicked: {
            st_setting_manager.resetToDeviceDefaults()
            page.closePopups()
        }
        onRightBtnClicked: page.closePopups()
    }
    CustomUpdateLogPopup {
        id: firmwareLog
        objectName: "firmwareUpdateLog"
        parent: dialogs
        anchors.centerIn: parent
        visible: false
        m_model: ListModel { ListElement { name: qsTr("Firmware update log") } }
        onConfirmBtnClicked: page.closePopups()
    }
    CustomUpdateLogPopup {
        id: dongleLog
        objectName: "dongleUpdateLog"
        parent: dialogs
        anchors.centerIn: parent
        visible: false
        m_model: ListModel { ListElement { name: qsTr("Dongle update log") } }
        onConfirmBtnClicked: page.closePopups()
    }
}
