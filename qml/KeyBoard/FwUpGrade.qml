import QtQuick 2.15
import "../Component"

// The keyboard's own firmware update offer.
FirmwareOfferCard {
    readonly property string deviceName: manager ? manager.deviceName : ""

    manager: typeof kb_set_manager !== "undefined" ? kb_set_manager : null
    title: qsTr("Firmware update")
    text: qsTr("Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.")
    picture: deviceName === "" ? ""
             : "qrc:/Image/Device/" + device_list_HL.getDeviceImg(deviceName) + "_" + window.getProdColorType(deviceName) + ".png"
    lastVersion: qsTr("Last version: ") + (manager ? manager.lastFWVersion : "")
}
