import "Settings"

// The firmware update of the headset's receiver.
UpdateOfferPopup {
    objectName: "dongleHsUpGrade"
    manager: hp_settings_manager
    title: qsTr("Dongle update")
    message: qsTr("Do not unplug the dongle or close the software during the update.")
    picture: "qrc:/Image/Function/Version/dongleDevice.png"
    versionLine: qsTr("Last Version: ") + (hp_settings_manager ? hp_settings_manager.lastDongleVersion : "")
}
