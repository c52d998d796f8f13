import QtQuick 2.15

// The main window as the scene sees it.
Recorder {
    property int width: 1446
    property int height: 906
    property real scale: 1.0
    property int radius: 20
    property int shadowWeight: 3
    property int sysSkinType: 0
    property int skinMode: 0
    property bool isUserControlScale: false
    property real userScale: 1.0
    property real previousScale: 1.0
    readonly property QtObject appInfo: QtObject {
        property string currentVersion: "1.0.2"
        property string versionType: ""
        property string buildTime: "20260701"
        property string productSeries: "Audio"
        property string appIcon: ""
    }
    // Who is signed in: nothing known unless a test says.
    property QtObject login: QtObject {}
    readonly property QtObject switchTip: QtObject {
        property string deviceName: ""
        property string popupTextOne: ""
        property string popupTextTwo: ""
        property string popupTextThree: ""
    }
    property bool active: true
    property string source: "qrc:/MainView.qml"
    property bool trayAvailable: true

    function reset() {
        calls = []
        scale = 1.0
        sysSkinType = 0
        skinMode = 0
        isUserControlScale = false
        userScale = 1.0
        previousScale = 1.0
        appInfo.productSeries = "Audio"
        active = true
        source = "qrc:/MainView.qml"
        trayAvailable = true
    }

    function setScale(x) { record("setScale", arguments); scale = x }
    function setUserScale(x) { record("setUserScale", arguments); userScale = x }
    function setIsUserControlScale(b) { record("setIsUserControlScale", arguments); isUserControlScale = b }
    function showMinimized() { record("showMinimized", arguments) }
    function close() { record("close", arguments) }
    function hide() { record("hide", arguments) }
    function hideToTray() { record("hideToTray", arguments) }
    function getProductName(name) { return name }
    function getProdColorType(name) { return 1 }
}
