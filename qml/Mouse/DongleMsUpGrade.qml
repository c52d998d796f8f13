import QtQuick 2.15
import "../Component"

// The update offer of the mouse's receiver.
FirmwareOfferCard {
    manager: typeof ms_set_manager !== "undefined" ? ms_set_manager : null
    title: qsTr("Dongle update")
    text: qsTr("Do not unplug the dongle or close the software during the update.")
    secondText: device_list_HL && device_list_HL.productSeries === "Zizivivaz"
                ? qsTr("New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.")
                : ""
    picture: "qrc:/Image/Function/Version/dongleDevice.png"
    cancelFirst: false
    lastVersion: qsTr("Last Version: ") + (manager ? manager.lastDongleVersion : "")
}
