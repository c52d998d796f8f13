import QtQuick 2.15
import "../../qml/support/fakes"
import "../../qml/support/fakes/CapabilityTable.js" as CapabilityTable

// device_manager_HL with the lighting module shown.
Recorder {
    property QtObject pages: QtObject { property int pageIndex: 0 }
    property string deviceName: "Y45"
    readonly property var capabilities: CapabilityTable.ofModel(deviceName)

    function clearSelectedKey() { record("clearSelectedKey", arguments) }
}
