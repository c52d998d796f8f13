import QtQuick 2.15
import "../../qml/support/fakes"

// kb_lighting_manager: its properties, plain setters that store, and every device action recorded.
Recorder {
    property ListModel lightModeModel: ListModel {
        function rowCount() { return count }
        Component.onCompleted: {
            append({ "id": -1, "name": "", "type": -1 })
            append({ "id": 100, "name": "Static", "type": 1 })
            append({ "id": 0, "name": "Rainbow", "type": 2 })
            append({ "id": 4, "name": "Mine", "type": 2 })
        }
    }
    property ListModel sideLightModeModel: ListModel {}
    property int type: 1
    property var submoduleNameList: ["UnderShaft"]
    property string moduleName: ""
    property bool hasSpeed: true
    property bool hasBrightness: true
    property bool hasChangeableColor: true
    property int brightness: 80
    // True: brightness and speed writes are refused, as a device may answer.
    property bool refuse: false
    property int speed: 60
    property int colorType: 0
    property string monochromeColor: ""
    property int gradientType: 1
    property bool endColorDefined: true
    property string startColor: "#FF0000"
    property string endColor: "#0000FF"
    property string latestColor: ""
    property int index: 1
    property int countOfNonDeletableElements: 3
    property bool endColorSet: false
    property int chargeLight: 0
    property int atmosphereLight: 0
    property int sideLight: 1
    property bool backlightSwitch: true
    property int configType: 0
    property string lightModeName: ""
    property bool addResult: true
    property bool nameValid: true
    property string readFailure: ""

    function reset() {
        calls = []
        type = 1
        hasChangeableColor = true
        latestColor = ""
        moduleName = ""
        index = 1
        gradientType = 1
        nameValid = true
    }

    function showKeyboard() { record("showKeyboard", arguments) }
    function loadInfo(i) { record("loadInfo", arguments) }
    function setModuleName(n) { moduleName = n; record("setModuleName", arguments) }
    function setCurrentLightMode(i) { record("setCurrentLightMode", arguments) }
    function saveLightMode() { record("saveLightMode", arguments); return true }
    function saveSideLightMode() { record("saveSideLightMode", arguments); return true }
    function saveChargeLightMode() { record("saveChargeLightMode", arguments); return true }
    function saveAtmosphereLightMode() { record("saveAtmosphereLightMode", arguments); return true }
    function setLightingMatrix() { record("setLightingMatrix", arguments) }
    function writeBacklightSwitch() { record("writeBacklightSwitch", arguments) }
    function setSideCurrentLightMode(i) { record("setSideCurrentLightMode", arguments) }
    function setSideLightSwitch(v) { record("setSideLightSwitch", arguments); return true }
    function initChargeDynamicLightMode() { record("initChargeDynamicLightMode", arguments) }
    function initAtmosphereDynamicLightMode() { record("initAtmosphereDynamicLightMode", arguments) }
    function deleteCustomLightMode(i) { record("deleteCustomLightMode", arguments) }
    function isInvalidString(s) { record("isInvalidString", arguments); return s.trim() !== "" }
    function addCustomLightMode(n, t) { record("addCustomLightMode", arguments); return addResult }
    function setBrightness(v) { if (!refuse) brightness = v; record("setBrightness", arguments) }
    function setSpeed(v) { if (!refuse) speed = v; record("setSpeed", arguments) }
    function setColorType(v) { colorType = v; record("setColorType", arguments) }
    function setGradientType(v) { gradientType = v; record("setGradientType", arguments) }
    function setMonochromeColor(v) { monochromeColor = v; record("setMonochromeColor", arguments) }
    function setStartColor(v) { startColor = v; record("setStartColor", arguments) }
    function setEndColor(v) { endColor = v; record("setEndColor", arguments) }
    function setLatestColor(v) { latestColor = v; record("setLatestColor", arguments) }
}
