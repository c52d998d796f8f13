import QtQuick 2.15

// themeManager: the current theme document.
Recorder {
    property string currentTheme: "LightTheme.qml"

    function reset() {
        calls = []
        currentTheme = "LightTheme.qml"
    }

    function setCurrentTheme(name) { record("setCurrentTheme", arguments); currentTheme = name }
    function detectSystemTheme() { record("detectSystemTheme", arguments) }
    function detectMacSystemTheme() { record("detectMacSystemTheme", arguments) }
    function watchSystemTheme() { record("watchSystemTheme", arguments) }
}
