import QtQuick 2.15
import "CapabilityTable.js" as CapabilityTable

// pairmanager: receiver pairing.
Recorder {
    property int deviceType: 1
    property int chipType: 7
    readonly property var capabilities: CapabilityTable.of("", chipType)

    signal pairingResultChanged

    function init() { record("init", arguments) }
    function setPairState(state) { record("setPairState", arguments) }
    function setIsFilterDevices(on) { record("setIsFilterDevices", arguments) }
}
