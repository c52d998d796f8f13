import QtQuick 2.15
import "CapabilityTable.js" as CapabilityTable

// station_overview_manager with the models of the station panel.
QtObject {
    property string deviceName: "NQF4 PLUS"
    readonly property var capabilities: CapabilityTable.ofModel(deviceName)
    property bool hasNameplate: true
    property ListModel basicModel: ListModel {}
    property ListModel lightStripModel: ListModel {}
    property ListModel nameplateLightModel: ListModel {}
    property ListModel screenModel: ListModel {}
}
