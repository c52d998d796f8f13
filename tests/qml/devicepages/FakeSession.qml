import QtQuick 2.15
import "../support/fakes"

// device_manager_HL as the home page uses it; notes every call with the row's path.
Recorder {
    property bool firmwareUpdated: false
    property bool dongleUpdated: false
    property bool isForceUpgrade: false
    property bool isDeviceResponsive: true
    property int enterModuleID: 0
    property int pageIndex: -1
    property bool visible: false
    property bool opens: true
    property bool writes: false
    property bool retries: false

    signal progressChanged(int progress)
    signal errorOccur

    function reset() {
        calls = []
        firmwareUpdated = false
        dongleUpdated = false
        isForceUpgrade = false
        enterModuleID = 0
        opens = true
        writes = false
        retries = false
        isDeviceResponsive = true
        visible = false
    }

    function initDevice(row) { record("initDevice", [row.devicePath]); return opens }
    function unbindingSignal() { record("unbindingSignal", arguments) }
    function setProductSeries(series) { record("setProductSeries", arguments) }
    function checkForUpdate(row) { record("checkForUpdate", [row.devicePath]) }
    function checkIfOverviewBtnVisible(type) { record("checkIfOverviewBtnVisible", arguments) }
    function setStationEnter(on) { record("setStationEnter", arguments) }
    function findLastModuleID() { return 4 }
    function writeDeviceData() { record("writeDeviceData", arguments); return writes }
    function retryGetDeviceVersion() { record("retryGetDeviceVersion", arguments); return retries }
    function initDeviceOverviewInfo() { record("initDeviceOverviewInfo", arguments) }
    function initStationOverviewInfo() { record("initStationOverviewInfo", arguments) }
}
