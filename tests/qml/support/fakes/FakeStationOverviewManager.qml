import QtQuick 2.15

// station_overview_manager with the models of the station panel.
QtObject {
    property string deviceName: "NQF4 PLUS"
    property bool hasNameplate: true
    property ListModel basicModel: ListModel {}
    property ListModel lightStripModel: ListModel {}
    property ListModel nameplateLightModel: ListModel {}
    property ListModel screenModel: ListModel {}
}
