import QtQuick 2.15
import "CapabilityTable.js" as CapabilityTable

// device_manager_HL.
Recorder {
    id: fake

    // The flags of the deviceName and chipType a test declares on the fake.
    readonly property var capabilities: CapabilityTable.of(fake["deviceName"], fake["chipType"])
    property FakeDevicePages pages: FakeDevicePages { recorder: fake }
    // The firmware check, recorded with the session's calls.
    property QtObject firmwareCheck: QtObject {
        property bool firmwareUpdated: false
        property bool dongleUpdated: false
        property bool isForceUpgrade: false
        property bool isDeviceResponsive: true

        signal communicationFailure

        function setProductSeries(series) { fake.record("setProductSeries", arguments) }
        function checkForUpdate(row) { fake.record("checkForUpdate", [row ? row.devicePath : null]) }
    }

    signal progressChanged(int progress)
    signal errorOccur
    signal emitFailNumber(int failNumber)
    signal initFailed

    function initDevice(row) { record("initDevice", [row ? row.devicePath : null]); return true }
    function unbindingSignal() { record("unbindingSignal", arguments) }
    function writeDeviceData() { record("writeDeviceData", arguments); return false }
    function clearSelectedKey() { record("clearSelectedKey", arguments) }
}
