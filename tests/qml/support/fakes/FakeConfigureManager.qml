import QtQuick 2.15

// configure_Manager: the configuration profiles.
Recorder {
    property string curConfigName: ""
    property int currentDeviceID: -1
    // The profile and program pages.
    property int selectedIndex: -1
    property int defaultIndex: -1
    property int maxConfigNum: 0
    property int configType: 0
    property int deviceType: 0
    property string deviceName: ""
    property string connectType: ""
    property bool isReadyToRead: true
    property string error: ""
    property int appID: -1
    property var subConfigModel: null
    property ListModel cloudProfileModel: ListModel {}
    // Rows of appName, appIcon, appPath, windowTitle and config (deviceName, deviceType, configID,
    // configName).
    property ListModel appModel: ListModel {}

    signal progressChanged(int progress)
    signal repeatAddGame
    signal closeConfigureUI
    signal changeConfigureTip
    signal errorOccur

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
    function setDeviceDefaultConfig(index) { record("setDeviceDefaultConfig", arguments); selectedIndex = index; return true }
    function getCloudProfileList() { record("getCloudProfileList", arguments) }
    function renameConfig(index, name) { record("renameConfig", arguments) }
    function addGameAppFromFile() { record("addGameAppFromFile", arguments) }
    function updateGameAppConfigure(index, id, name) { record("updateGameAppConfigure", arguments) }
    function deleteBindingConfig(row) {
        record("deleteBindingConfig", arguments)
        if (subConfigModel)
            subConfigModel.remove(row)
    }
}
