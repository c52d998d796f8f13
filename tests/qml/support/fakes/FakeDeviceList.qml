import QtQuick 2.15

// device_list_HL.
Recorder {
    property int currentIndex: 0
    property string productSeries: "Audio"
    property ListModel deviceModel: ListModel {
        ListElement { deviceName: "Y45"; devicePath: "/dev/virtual/1" }
    }

    signal deviceDisconnection
    signal audioDriverNeedRestart

    function setIsFilterDevices(on) { record("setIsFilterDevices", arguments) }
    function restartComputer() { record("restartComputer", arguments) }
}
