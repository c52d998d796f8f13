import QtQuick 2.15
import "CapabilityTable.js" as CapabilityTable

// configure_Manager: the configuration profiles. Its parts record their calls here too.
Recorder {
    id: fake

    // The device shown.
    property QtObject device: QtObject {
        property int currentDeviceID: -1
        property int maxConfigNum: 0
        property int configType: 0
        property int deviceType: 0
        property string deviceName: ""
        readonly property var capabilities: CapabilityTable.ofModel(deviceName)
        property string connectType: ""
    }
    // The on-device slots listed.
    property QtObject selection: QtObject {
        property string curConfigName: ""
        property int selectedIndex: -1
        property int defaultIndex: -1
    }
    property QtObject cloud: QtObject {
        property bool isReadyToRead: true
        property string error: ""
        property ListModel cloudProfileModel: ListModel {}

        signal progressChanged(int progress)
        signal errorOccur

        function deleteConfig(index) { fake.record("deleteConfig", arguments) }
        function readDeviceProfile(name) { fake.record("readDeviceProfile", arguments) }
        function downloadConfig(index) { fake.record("downloadConfig", arguments) }
        function getCloudProfileList() { fake.record("getCloudProfileList", arguments) }
        function renameConfig(index, name) { fake.record("renameConfig", arguments) }
    }
    property QtObject apps: QtObject {
        property int appID: -1
        property var subConfigModel: null
        // Rows of appName, appIcon, appPath, windowTitle and config (deviceName, deviceType,
        // configID, configName).
        property ListModel appModel: ListModel {}

        signal repeatAddGame

        function deleteGameConfigById(id) { fake.record("deleteGameConfigById", arguments) }
        function deleteGameAppConfigInfo(index) { fake.record("deleteGameAppConfigInfo", arguments) }
        function addGameAppFromFile() { fake.record("addGameAppFromFile", arguments) }
        function updateGameAppConfigure(index, id, name) { fake.record("updateGameAppConfigure", arguments) }
        function deleteBindingConfig(row) {
            fake.record("deleteBindingConfig", arguments)
            if (subConfigModel)
                subConfigModel.remove(row)
        }
    }

    signal closeConfigureUI
    signal changeConfigureTip

    function getDeviceCurConfig() { return 0 }
    function initDevice(row) { record("initDevice", [row ? row.deviceName : null]) }
    function changeTip() { record("changeTip", arguments) }
    function deleteDeviceConfigInfo(index) { record("deleteDeviceConfigInfo", arguments); return true }
    function addDeviceConfigInfo(info) { record("addDeviceConfigInfo", [info.Name]); return true }
    function setDeviceConfigName(name) { record("setDeviceConfigName", arguments); return true }
    function setDeviceDefaultConfig(index) {
        record("setDeviceDefaultConfig", arguments)
        selection.selectedIndex = index
        return true
    }
}
