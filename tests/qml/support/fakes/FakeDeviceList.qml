import QtQuick 2.15

// device_list_HL.
Recorder {
    property int currentIndex: 0
    property string productSeries: "Audio"
    // device_list_HL.ads
    property QtObject ads: QtObject {
        property int adCount: 0
        function fetch() { record("ads.fetch", arguments) }
        function clear() { record("ads.clear", arguments) }
    }
    // The rows as DeviceModel::get answers them; the model's roles carry a "_" in front.
    property var rows: [
        { deviceName: "Y45", devicePath: "/dev/virtual/1", deviceType: 0, connectType: "wired",
          batteryValue: "", batteryStatus: 0, typeImageSource: "qrc:/Image/Icon/kb_wired_",
          imageSource: "", imageSourceDark: "", oldDeviceName: "", oldDeviceType: -1, subTitle: "" },
    ]
    property ListModel deviceModel: ListModel {
        function get(index) { return index >= 0 && index < rows.length ? rows[index] : ({}) }
        function setCurrentIndex(index) {}
        Component.onCompleted: {
            for (var i = 0; i < rows.length; ++i) {
                var roles = {}
                for (var key in rows[i])
                    roles["_" + key] = rows[i][key]
                append(roles)
            }
        }
    }

    signal deviceDisconnection
    signal audioDriverNeedRestart
    signal deviceListChanged
    signal deviceImgChanged

    function setIsFilterDevices(on) { record("setIsFilterDevices", arguments) }
    function restartComputer() { record("restartComputer", arguments) }
    function setCurrentPath(path) { record("setCurrentPath", arguments) }
    function getDeviceImg(name) { return name.replace(/ /g, "-") }
}
