import QtQuick 2.15

// device_manager_HL.
Recorder {
    property int pageIndex: 20
    property int enterModuleID: 0
    property bool firmwareUpdated: false
    property bool dongleUpdated: false
    property bool isForceUpgrade: false
    property bool isDeviceResponsive: true
    property bool performanceTest: false
    property bool visible: false

    signal progressChanged(int progress)
    signal errorOccur
    signal communicationFailure
    signal emitFailNumber(int failNumber)
    signal initFailed

    function initDevice(row) { record("initDevice", [row ? row.devicePath : null]); return true }
    function unbindingSignal() { record("unbindingSignal", arguments) }
    function setProductSeries(series) { record("setProductSeries", arguments) }
    function checkForUpdate(row) { record("checkForUpdate", [row ? row.devicePath : null]) }
    function checkIfOverviewBtnVisible(type) { record("checkIfOverviewBtnVisible", arguments) }
    function writeDeviceData() { record("writeDeviceData", arguments); return false }
    function setStationEnter(on) { record("setStationEnter", arguments) }
    function setBarTitleModel(model) { record("setBarTitleModel", []) }
    function findPageIndex(index) { return -1 }
    function findLastModuleID() { return -1 }
    function clearSelectedKey() { record("clearSelectedKey", arguments) }
}
