import QtQuick 2.15
import "Performance"

// Module 1: the keyboard's performance mode.
Item {
    id: page
    objectName: "kbPerformancePage"

    property int pageIndex: -1
    readonly property var performance: typeof kb_performance_manager !== "undefined" ? kb_performance_manager : null

    width: 1392 * scaleFactor
    height: 716 * scaleFactor

    function loadInfo() {
        if (!performance || device_manager_HL.pages.pageIndex !== pageIndex)
            return
        if (typeof kb_travelDistance_manager !== "undefined" && kb_travelDistance_manager)
            kb_travelDistance_manager.exitCalibOrDemoMode()
        performance.loadInfo(pageIndex)
    }

    Component.onCompleted: loadInfo()

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: typeof configure_Manager !== "undefined" ? configure_Manager : null
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }

    // One page, no pages to swipe: its controls are the page's own for Tab and a screen reader.
    Item {
        anchors.fill: parent
        clip: true
        visible: page.performance !== null

        UltraFastScanningPage {
            anchors.fill: parent
            manager: page.performance
        }
    }
}
