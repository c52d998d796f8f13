import QtQuick 2.15
import "../support/fakes"
import "../support/fakes/CapabilityTable.js" as CapabilityTable

// pairmanager with the state the pairing pages read; every call is recorded.
Recorder {
    id: fake

    property int pairState: 0
    property bool pairingResult: false
    property int deviceType: 1
    property int chipType: 2
    property string deviceName: "M1"
    readonly property var capabilities: CapabilityTable.of(deviceName, chipType)
    property var deviceIdList: []
    property int deviceId: 0
    property bool firstPair: false
    property QtObject deviceModel: QtObject {
        property var rows: []
        property int count: rows.length
        function get(i) { return rows[i] !== undefined ? rows[i] : ({}) }
        function setCurrentIndex(i) { fake.record("setCurrentIndex", arguments) }
    }

    signal pairManyDongle
    signal pairOneDongle

    function reset(rows) {
        calls = []
        pairState = 0
        pairingResult = false
        deviceType = 1
        chipType = 2
        deviceName = "M1"
        deviceIdList = []
        firstPair = false
        deviceModel.rows = rows
    }

    // Like the manager: every write is signalled, an unchanged one too.
    function setPairState(state) {
        record("setPairState", arguments)
        if (pairState === state)
            pairStateChanged()
        else
            pairState = state
    }
    function setDeviceId(id) { record("setDeviceId", arguments); deviceId = id }
    function setCurrentPath(path) { record("setCurrentPath", arguments) }
    function devicePairing(map) { record("devicePairing", [map.deviceName]) }
    function init() { record("init", arguments) }
    function setIsFilterDevices(on) { record("setIsFilterDevices", arguments) }
}
