import "../Headphones/Settings"

// The station's own firmware update.
UpdateOfferPopup {
    objectName: "stUpGrade"
    manager: st_setting_manager
    title: qsTr("Firmware update")
    message: qsTr("Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.")
    picture: st_setting_manager && st_setting_manager.deviceName !== ""
             ? "qrc:/Image/Device/" + device_list_HL.getDeviceImg(st_setting_manager.deviceName) + "_"
               + window.getProdColorType(st_setting_manager.deviceName) + ".png"
             : ""
    versionLine: qsTr("Last version: ") + (st_setting_manager ? st_setting_manager.lastFWVersion : "")
}
