import QtQuick 2.15
import "Component"
import "Parameter/ParameterRules.js" as Rules

// Module 22: the variant that fits the device. All four exist; later ones lie on top.
Item {
    id: page
    objectName: "msPerformancePage"

    property int pageIndex: -1
    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
    readonly property bool zizivivaz: device_list_HL !== null && device_list_HL.productSeries === "Zizivivaz"
    readonly property var capabilities: device_manager_HL.capabilities
    readonly property string rowName: {
        var model = device_list_HL ? device_list_HL.deviceModel : null
        if (!model || device_list_HL.currentIndex < 0)
            return ""
        var row = model.get(device_list_HL.currentIndex)
        return row && row.deviceName !== undefined ? row.deviceName : ""
    }

    function loadInfo() {
        if (!hasManager || device_manager_HL.pages.pageIndex !== pageIndex)
            return
        ms_performance_manager.loadInfo(pageIndex)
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

    GamePerformancePage {
        anchors.fill: parent
        visible: !page.zizivivaz
    }
    ZizivivazPerformancePage {
        anchors.fill: parent
        visible: page.zizivivaz && !Rules.has(page.capabilities, "performance54Only")
    }
    DeprecatedZizivivaz54PerformancePage {
        anchors.fill: parent
        visible: page.rowName === "XUW368MAXTest" && Rules.has(page.capabilities, "performance54Only")
    }
    Zizivivaz54PerformancePage {
        anchors.fill: parent
        visible: page.rowName !== "XUW368MAXTest" && page.zizivivaz && Rules.has(page.capabilities, "performance54")
    }
}
