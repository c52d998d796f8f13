import QtQuick 2.15
import "../Component"

// The mouse's own firmware update offer.
FirmwareOfferCard {
    readonly property string deviceName: manager ? manager.deviceName : ""

    manager: typeof ms_set_manager !== "undefined" ? ms_set_manager : null
    title: qsTr("Firmware update")
    text: qsTr("Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.")
    picture: deviceName === "" ? ""
             : "qrc:/Image/Device/" + device_list_HL.getDeviceImg(deviceName) + "_" + window.getProdColorType(deviceName) + ".png"
    pictureWidth: 100 * scaleFactor
    pictureHeight: 185 * scaleFactor
    lastVersion: qsTr("Last version: ") + (manager ? manager.lastFWVersion : "")
}
