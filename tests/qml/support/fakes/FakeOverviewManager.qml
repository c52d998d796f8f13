import QtQuick 2.15
import "CapabilityTable.js" as CapabilityTable

// overview_manager with the models its panels read; a test fills the rows it looks at.
QtObject {
    signal errorOccured
    property string deviceName: "Y45"
    readonly property var capabilities: CapabilityTable.ofModel(deviceName)
    property ListModel basicModel: ListModel {}
    property ListModel underSwitchLightModel: ListModel {}
    property ListModel sideLightModel: ListModel {}
    property ListModel decorativeLightModel: ListModel {}
    property ListModel chargingLightModel: ListModel {}
    property ListModel remapModel: ListModel {
        ListElement { key: "Volume"; value: "Mute"; state: "multimedia"; url: "mute" }
        ListElement { key: "A"; value: "C"; state: "remap"; url: "" }
    }
    property ListModel oledSettingsModel: ListModel {}
    property ListModel dpiModel: ListModel {}
    property ListModel parameterModel: ListModel {}
    property ListModel softwareSettingsModel: ListModel {}
}
