import QtQuick 2.15

// config_set_HL: the application settings and the self-update.
Recorder {
    property bool startUpAuto: false
    property bool minimizeOnStartUp: false
    property bool minimizeOnClose: true
    property bool popWindow: false
    property bool orvanePopup: true
    property bool windowsPopup: false
    property int trayIconColor: 0
    property bool homepageAdDisplay: true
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
    property bool updated: false
    property string softwareVersion: "1.0.3"
    property string latestUpdateLog: "• Faster start"
    property bool welcomePageVisible: false
    property string welcomePageContent1: "• Faster start"
    property string welcomePageContent2: "• "
    property string welcomePageContent3: "• "
    property string date: "2026/07/01"
    property bool updateToolAvailable: true
    property int updateFailure: 0

    signal hide
    signal noVersion
    signal lowVersion
    signal failUpdate
    signal driverUpdateLogCleared
    signal driverUpdateLogAppended(string str)
    signal driverUpdateLogPopupOpened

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
        showContactUs = false
        netBarSeries = false
        trayIconColorShow = true
        updated = false
        welcomePageVisible = false
        updateToolAvailable = true
        updateFailure = 0
        redUrl = ""
        dyUrl = ""
        bilibiliUrl = ""
        websiteUrl = ""
        copyRightUrl = ""
        weChatCode = ""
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
    function checkForUpdates() { record("checkForUpdates", arguments) }
    function performUpdate() { record("performUpdate", arguments) }
    function getRemoteDriverUpdateLog() { record("getRemoteDriverUpdateLog", arguments) }
    function openDriverUpdateLogPopup() { record("openDriverUpdateLogPopup", arguments) }
    function setDisplayed() { record("setDisplayed", arguments) }
}
