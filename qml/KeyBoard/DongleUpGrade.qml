import QtQuick 2.15
import "../Component"

// The update offer of the keyboard's receiver.
FirmwareOfferCard {
    manager: typeof kb_set_manager !== "undefined" ? kb_set_manager : null
    title: qsTr("Dongle update")
    text: qsTr("Do not unplug the dongle or close the software during the update.")
    picture: "qrc:/Image/Function/Version/dongleDevice.png"
    cancelFirst: false
    lastVersion: qsTr("Last Version: ") + (manager ? manager.lastDongleVersion : "")
}
