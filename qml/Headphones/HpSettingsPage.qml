import QtQuick 2.15
import "Settings"
import "../Component"
import "../Controls"
import "../Theme"

// Module 43 of the ZW5 and ZW1 headsets: the headset's and its receiver's firmware, the update
// logs and the product colour. Other headsets show the station settings page here.
Item {
    id: page
    objectName: "hpSettingsPage"

    property int pageIndex: -1

    function loadInfo() {
        if (device_manager_HL && hp_settings_manager && device_manager_HL.pages.pageIndex === pageIndex)
            hp_settings_manager.loadInfo(pageIndex)
    }

    function closePopups() {
        mask.visible = false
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
        target: hp_settings_manager ? hp_settings_manager.updateLogs : null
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
        active: hp_settings_manager !== null
        sourceComponent: content
    }

    // The other headsets have no headset settings manager but the station settings one: their
    // settings are the station's page (firmware, product colour, factory reset).
    Loader {
        objectName: "stationSettings"
        anchors.fill: parent
        active: hp_settings_manager === null && typeof st_setting_manager !== "undefined" && st_setting_manager !== null
        Component.onCompleted: setSource("qrc:/Station/STSettingPage.qml", { "pageIndex": page.pageIndex })
    }

    Component {
        id: content
        Item {
            readonly property real margin: 30 * scaleFactor
            readonly property bool wired: hp_settings_manager.isWired

            FirmwareVersionPanel {
                id: devicePanel
                objectName: "hpVersionDisplayPanel"
                x: parent.margin
                y: 20 * scaleFactor
                width: parent.wired ? parent.width - 2 * parent.margin
                                    : (parent.width - 2 * parent.margin - 20 * scaleFactor) / 2
                title: qsTr("Firmware Update")
                badge: device_manager_HL && device_manager_HL.firmwareCheck.firmwareUpdated
                version: {
                    var fw = hp_settings_manager.curFWVersion
                    var trans = hp_settings_manager.curTransFWVersion
                    if (fw === "")
                        return trans
                    if (trans === "")
                        return fw
                    return fw + " - " + trans
                }
                onUpdateClicked: hp_settings_manager.getRemoteFWVersion()
                onLogClicked: hp_settings_manager.updateLogs.openFirmwareUpdateLogPopup()
            }

            FirmwareVersionPanel {
                objectName: "hpWirelessVersionPanel"
                visible: !parent.wired
                anchors.left: devicePanel.right
                anchors.leftMargin: 20 * scaleFactor
                y: devicePanel.y
                width: devicePanel.width
                title: qsTr("Dongle Firmware Update")
                iconSource: Theme.dongle_firmware_update
                updateEnabled: !hp_settings_manager.isWired
                badge: device_manager_HL && device_manager_HL.firmwareCheck.dongleUpdated
                version: hp_settings_manager.curDongleTransVersion === ""
                         ? hp_settings_manager.curDongleVersion
                         : hp_settings_manager.curDongleVersion + " - " + hp_settings_manager.curDongleTransVersion
                onUpdateClicked: hp_settings_manager.getRemoteDongleVersion()
                onLogClicked: hp_settings_manager.updateLogs.openDongleUpdateLogPopup()
            }

            ProductColorCard {
                objectName: "hpProductColorDisplayPanel"
                x: parent.margin
                anchors.top: devicePanel.bottom
                anchors.topMargin: 20 * scaleFactor
                width: parent.width - 2 * parent.margin
                manager: hp_settings_manager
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
