import QtQuick 2.15
import "../../qml/support/fakes"
import "../../qml/support/fakes/CapabilityTable.js" as CapabilityTable

// st_lighting_manager with the rows of a six-effect strip.
Recorder {
    property string deviceName: "NQF4 PLUS"
    readonly property var capabilities: CapabilityTable.ofModel(deviceName)
    property int imgWidth: 652
    property int imgHeight: 350
    property int lightType: 0
    property string latestColor: "#FF0000"
    property int lightOff: 0
    property string lightStripLatestColor: "#FF0000"
    property bool lightStripHasChangeableColor: true
    property int lightStripGradientType: 0
    property string startColor: "#FF0000"
    property string endColor: "#0000FF"
    property int gradientType: 0
    property bool endColorSet: false
    property bool hasNameplate: true
    property bool hasSpeed: true
    property bool hasBrightness: true
    property bool hasChangeableColor: true
    property int speed: 50
    property int brightness: 80
    property int currentIndex: 1
    property bool lightSwitch: true
    property int lightMode: 1
    property bool backlightSync: false
    property ListModel lightModeModel: ListModel {
        Component.onCompleted: {
            var names = ["Static", "Breathing", "Spectrum", "Wave", "Flow", "Flash"]
            for (var i = 0; i < names.length; ++i)
                append({ "id": i + 1, "name": names[i], "type": i === 0 ? 1 : 2 })
        }
    }

    function loadInfo() { record("loadInfo", arguments) }
    function switchLightType(t) { record("switchLightType", arguments) }
    function switchLightMode(row) { record("switchLightMode", arguments) }
    function updateCurrentLightMode() { record("updateCurrentLightMode", arguments) }
    function setStartColor(c) { record("setStartColor", arguments) }
    function setEndColor(c) { record("setEndColor", arguments) }
    function setLightSwitch(on) { record("setLightSwitch", arguments) }
    function writeBacklightSync() { record("writeBacklightSync", arguments) }
    function setLightMode(mode) { record("setLightMode", arguments) }
}
