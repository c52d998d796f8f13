import QtQuick 2.15
import "../Theme"

// The title bar over the current page: the home page (0) or the device page (1). A change of
// page cross-fades through a cover; the new page is made while the cover hides it.
Item {
    id: switcher

    property int currentIndexID: -1
    property alias titleBar: titleBar
    property alias pageLoader: loader
    readonly property var pages: ["qrc:/DeviceList.qml", "qrc:/DeviceManager.qml"]

    signal configure
    signal configset
    signal userCerten
    signal nodifyPassword
    signal bindOriPopup
    signal bindWeixin
    signal calibratinPage_windowTitle
    signal convertTheme
    signal convertPage
    signal convertPage_windowTitle
    signal resetConfigure
    signal loginSuccess
    signal exitUser

    clip: true

    onCurrentIndexIDChanged: {
        fadeOut.stop()
        fadeIn.restart()
        swapTimer.restart()
    }
    onConvertPage: convertPage_windowTitle()
    onConvertPage_windowTitle: titleBar.releaseHome()
    onResetConfigure: titleBar.releaseConfigure()
    onExitUser: titleBar.releaseUser()

    Connections {
        target: device_list_HL
        ignoreUnknownSignals: true
        function onDeviceDisconnection() {
            switcher.currentIndexID = 0
            if (device_manager_HL)
                device_manager_HL.pages.pageIndex = -1
        }
    }

    WindowTitleBar {
        id: titleBar
        objectName: "titleBar"
        anchors.top: parent.top
        win: window
        indexID: switcher.currentIndexID
        flags: Qt.WindowMinimizeButtonHint | Qt.WindowCloseButtonHint
        onMyConfigure: switcher.configure()
        onMyConfigSet: switcher.configset()
        onMyUser: switcher.userCerten()
        onNodifyPassword: switcher.nodifyPassword()
        onBindOriPopup: switcher.bindOriPopup()
        onBindWeixin: switcher.bindWeixin()
        onCalibrationPage: switcher.calibratinPage_windowTitle()
    }

    Loader {
        id: loader
        objectName: "pageLoader"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    Rectangle {
        id: cover
        objectName: "pageCover"
        anchors.fill: loader
        color: Theme.backgroundColor
        radius: window.radius * scaleFactor
        opacity: 0
    }

    NumberAnimation {
        id: fadeIn
        target: cover
        property: "opacity"
        from: 0
        to: 1
        duration: 350
        easing.type: Easing.OutQuint
    }

    NumberAnimation {
        id: fadeOut
        target: cover
        property: "opacity"
        from: 1
        to: 0
        duration: 350
        easing.type: Easing.InQuint
    }

    // The page shown goes, and its script objects with it, before the next is made: made first, the
    // next would sit beside it until the event loop deleted it, and the heaps and the bindings' pool
    // would keep the mark of both. The event loop deletes it, never a call from here: a screen
    // reader's bridge may still be reading its items.
    property Item leaving: null
    property string nextPage: ""

    function showNext() {
        if (leaving)
            return
        gc()
        loader.source = nextPage
        fadeIn.stop()
        fadeOut.restart()
    }

    // Cleared as the page is deleted: the next one is made on a later turn of the event loop.
    onLeavingChanged: if (!leaving)
                          Qt.callLater(showNext)

    Timer {
        id: swapTimer
        interval: 350
        onTriggered: {
            var page = switcher.pages[switcher.currentIndexID]
            switcher.nextPage = page !== undefined ? page : ""
            if (loader.item && String(loader.source) !== switcher.nextPage) {
                switcher.leaving = loader.item
                loader.source = ""
            } else {
                switcher.showNext()
            }
        }
    }
}
