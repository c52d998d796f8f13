import "../Headphones/Settings"

// The firmware update of the station's receiver.
UpdateOfferPopup {
    objectName: "dongleStUpGrade"
    manager: st_setting_manager
    title: qsTr("Dongle update")
    message: qsTr("Do not unplug the dongle or close the software during the update.")
    extraMessage: device_list_HL && device_list_HL.productSeries === "Zizivivaz"
                  ? qsTr("New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.")
                  : ""
    picture: "qrc:/Image/Function/Version/dongleDevice.png"
    versionLine: qsTr("Last Version: ") + (st_setting_manager ? st_setting_manager.lastDongleVersion : "")
}
