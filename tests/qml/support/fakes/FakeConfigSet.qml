import QtQuick 2.15

// config_set_HL: the application settings; the About texts, the self-update and its release notes
// hang off it. Every call, on it or on a part, is recorded in its calls.
Recorder {
    id: fake

    property bool startUpAuto: false
    property bool minimizeOnStartUp: false
    property bool minimizeOnClose: true
    property bool popWindow: false
    property bool orvanePopup: true
    property bool windowsPopup: false
    property int trayIconColor: 0
    property bool homepageAdDisplay: true

    readonly property QtObject about: QtObject {
        property string contractText: ""
        property string redUrl: ""
        property string dyUrl: ""
        property string wxPicText: ""
        property string copyRightText: "© 2024 Tolvo"
        property string websiteText: "Website"
        property string websiteUrl: ""
        property string bilibiliUrl: ""
        property string copyRightClickText: "Licence"
        property string copyRightUrl: ""
        property string weChatCode: ""
        property string translateText: "Translation"
        property string weChatCodeDark: ""
        property bool showContactUs: false
        property bool netBarSeries: false
        property bool trayIconColorShow: true
    }

    readonly property QtObject softwareUpdate: QtObject {
        property bool updated: false
        property bool updateToolAvailable: true
        property int updateFailure: 0

        signal noVersion
        signal lowVersion
        signal failUpdate

        function checkForUpdates() { fake.record("checkForUpdates", arguments) }
        function performUpdate() { fake.record("performUpdate", arguments) }
    }

    readonly property QtObject releaseNotes: QtObject {
        property string softwareVersion: "1.0.3"
        property string latestUpdateLog: "• Faster start"
        property bool welcomePageVisible: false
        property string welcomePageContent1: "• Faster start"
        property string welcomePageContent2: "• "
        property string welcomePageContent3: "• "
        property string date: "2026/07/01"

        signal driverUpdateLogCleared
        signal driverUpdateLogAppended(string str)
        signal driverUpdateLogPopupOpened

        function getRemoteDriverUpdateLog() { fake.record("getRemoteDriverUpdateLog", arguments) }
        function openDriverUpdateLogPopup() { fake.record("openDriverUpdateLogPopup", arguments) }
        function setDisplayed() { fake.record("setDisplayed", arguments) }
    }

    signal hide

    function reset() {
        calls = []
        startUpAuto = false
        minimizeOnStartUp = false
        minimizeOnClose = true
        popWindow = false
        orvanePopup = true
        windowsPopup = false
        trayIconColor = 0
        homepageAdDisplay = true
        about.showContactUs = false
        about.netBarSeries = false
        about.trayIconColorShow = true
        softwareUpdate.updated = false
        releaseNotes.welcomePageVisible = false
        softwareUpdate.updateToolAvailable = true
        softwareUpdate.updateFailure = 0
        about.redUrl = ""
        about.dyUrl = ""
        about.bilibiliUrl = ""
        about.websiteUrl = ""
        about.copyRightUrl = ""
        about.weChatCode = ""
    }

    function setStartUpAuto(b) { record("setStartUpAuto", arguments); startUpAuto = b }
    function setMinimizeOnStartUp(b) { record("setMinimizeOnStartUp", arguments); minimizeOnStartUp = b }
    function setPopWindow(b) { record("setPopWindow", arguments); popWindow = b }
    function setOrvanePopup(b) { record("setOrvanePopup", arguments); orvanePopup = b }
    function setWindowsPopup(b) { record("setWindowsPopup", arguments); windowsPopup = b }
    function setTrayIconColor(c) { record("setTrayIconColor", arguments); trayIconColor = c }
    function writeHomepageAdDisplay(b) { record("writeHomepageAdDisplay", arguments); homepageAdDisplay = b }
    function openWebsite(url) { record("openWebsite", arguments) }
    function openLog() { record("openLog", arguments) }
}
