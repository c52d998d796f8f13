import QtQuick 2.15

// configure_Manager: the configuration profiles.
Recorder {
    property string curConfigName: ""
    property int currentDeviceID: -1

    signal progressChanged(int progress)
    signal repeatAddGame
    signal closeConfigureUI
    signal changeConfigureTip

    function getDeviceCurConfig() { return 0 }
    function initDevice(row) { record("initDevice", [row ? row.deviceName : null]) }
    function changeTip() { record("changeTip", arguments) }
    function deleteDeviceConfigInfo(index) { record("deleteDeviceConfigInfo", arguments); return true }
    function deleteGameAppConfigInfo(index) { record("deleteGameAppConfigInfo", arguments) }
    function deleteConfig(index) { record("deleteConfig", arguments) }
    function readDeviceProfile(name) { record("readDeviceProfile", arguments) }
    function downloadConfig(index) { record("downloadConfig", arguments) }
    function addDeviceConfigInfo(info) { record("addDeviceConfigInfo", [info.Name]); return true }
    function setDeviceConfigName(name) { record("setDeviceConfigName", arguments); return true }
}
