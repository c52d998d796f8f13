import QtQuick 2.15
import "../support/fakes"

// device_manager_HL as the home page uses it; notes every call with the row's path.
Recorder {
    id: fake

    // The firmware check, recorded with the session's calls.
    property QtObject firmwareCheck: QtObject {
        property bool firmwareUpdated: false
        property bool dongleUpdated: false
        property bool isForceUpgrade: false
        property bool isDeviceResponsive: true

        function setProductSeries(series) { fake.record("setProductSeries", arguments) }
        function checkForUpdate(row) { fake.record("checkForUpdate", [row.devicePath]) }
        function retryGetDeviceVersion() { fake.record("retryGetDeviceVersion", arguments); return fake.retries }
    }
    property FakeDevicePages pages: FakeDevicePages { recorder: fake; pageIndex: -1; lastModuleID: 4 }
    // The overview readers, recorded with the session's calls.
    property QtObject overviews: QtObject {
        function initDeviceOverviewInfo() { fake.record("initDeviceOverviewInfo", arguments) }
        function initStationOverviewInfo() { fake.record("initStationOverviewInfo", arguments) }
    }
    property bool opens: true
    property bool writes: false
    property bool retries: false

    signal progressChanged(int progress)
    signal errorOccur

    function reset() {
        calls = []
        firmwareCheck.firmwareUpdated = false
        firmwareCheck.dongleUpdated = false
        firmwareCheck.isForceUpgrade = false
        pages.enterModuleID = 0
        opens = true
        writes = false
        retries = false
        firmwareCheck.isDeviceResponsive = true
        pages.visible = false
    }

    function initDevice(row) { record("initDevice", [row.devicePath]); return opens }
    function unbindingSignal() { record("unbindingSignal", arguments) }
    function writeDeviceData() { record("writeDeviceData", arguments); return writes }
}
