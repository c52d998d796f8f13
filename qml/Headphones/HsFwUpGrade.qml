import "Settings"

// The headset's own firmware update.
UpdateOfferPopup {
    objectName: "hsFwUpGrade"
    manager: hp_settings_manager
    title: qsTr("Firmware update")
    message: qsTr("Do not disconnect the headset or close the software during the upgrade. Once the update is complete, please reconnect the headset.")
    picture: hp_settings_manager && hp_settings_manager.deviceName !== ""
             ? "qrc:/Image/Device/" + device_list_HL.getDeviceImg(hp_settings_manager.deviceName) + "_"
               + window.getProdColorType(hp_settings_manager.deviceName) + ".png"
             : ""
    versionLine: qsTr("Last version: ") + (hp_settings_manager ? hp_settings_manager.lastFWVersion : "")
}
