import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "../Controls"
import "Parameter"
import "Parameter/ParameterRules.js" as Rules

// Module 23: the sensor and button parameters in the layout of the mouse's series, with the
// system's pointer and wheel panels.
Item {
    id: page
    objectName: "msParameterPage"

    property int pageIndex: -1
    readonly property bool hasManager: typeof ms_parameter_manager !== "undefined" && ms_parameter_manager !== null
    readonly property var capabilities: device_manager_HL.capabilities
    readonly property string deviceName: device_manager_HL.deviceName
    readonly property string setName: typeof ms_set_manager !== "undefined" && ms_set_manager ? ms_set_manager.deviceName : ""
    readonly property string deviceSeries: Rules.deviceSeries(capabilities, hasManager ? ms_parameter_manager.identity.productSeries : "",
                                                              deviceName)
    readonly property bool jx: deviceSeries === "JX"
    readonly property bool zkNew: deviceSeries === "ZK_NEW"
    readonly property bool netbar: deviceSeries === "NETBAR" || deviceSeries === "NETBAR_S"
    readonly property bool zkOld: deviceSeries === "ZK_OLD"
    readonly property bool telink: deviceSeries === "Telink83"
    readonly property real cell: (flow.width - flow.spacing) / 2
    // The colour the settings manager reports once it changes, else the one stored for the device.
    property int reportedColorType: -1
    readonly property int prodColorType: reportedColorType >= 0 ? reportedColorType
        : window.getProdColorType(typeof ms_dpi_manager !== "undefined" && ms_dpi_manager ? ms_dpi_manager.deviceName : "")

    function loadInfo() {
        if (!hasManager || device_manager_HL.pages.pageIndex !== pageIndex)
            return
        ms_parameter_manager.loadInfo(pageIndex)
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
    Connections {
        target: typeof ms_set_manager !== "undefined" ? ms_set_manager : null
        ignoreUnknownSignals: true
        function onProdColorTypeChanged() { page.reportedColorType = ms_set_manager.prodColorType }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 24 * scaleFactor
        contentHeight: flow.height
        clip: true
        visible: page.hasManager && page.deviceSeries !== ""

        FocusInView { flickable: scroller }
        // In the page's margin, beside the cards rather than over them.
        ScrollBar.vertical: ListScrollBar {
            parent: scroller.parent
            anchors.top: scroller.top
            anchors.bottom: scroller.bottom
            anchors.left: scroller.right
            anchors.leftMargin: 8 * scaleFactor
            target: qsTr("Parameter")
        }

        Flow {
            id: flow
            width: parent.width
            spacing: 16 * scaleFactor

            Image {
                objectName: "telinkPicture"
                visible: page.telink
                width: page.cell
                height: 260 * scaleFactor
                fillMode: Image.PreserveAspectFit
                // Width only: with both, a fitted picture is decoded to cover its place.
                sourceSize.width: width
                source: !page.telink ? "" : "qrc:/Image/Keys/" + device_list_HL.getDeviceImg(ms_dpi_manager.deviceName)
                                            + "/background_" + page.prodColorType + (Theme.dark ? "_dark.png" : "_day.png")
            }
            MotionSyncPanel {
                width: page.cell
                visible: page.zkNew || page.netbar || page.zkOld
            }
            LinearCorrectionPanel {
                width: page.cell
                visible: (page.jx && page.setName.indexOf("JX") < 0) || page.zkNew || page.netbar || page.zkOld
            }
            RippleCorrectionPanel {
                width: page.netbar ? flow.width : page.cell
                visible: (page.jx && page.setName.indexOf("JX") < 0) || page.zkNew || page.netbar || page.zkOld
            }
            SensorAnglePanel {
                width: page.cell
                visible: page.zkNew || page.zkOld
            }
            LiftOffDistancePanel {
                width: page.cell
                visible: page.zkNew || page.deviceSeries === "NETBAR_S"
                         || (page.zkOld && !Rules.has(page.capabilities, "threeLiftOffHeights"))
            }
            LiftOffDistancePanel_NETBAR {
                width: page.cell
                visible: page.deviceSeries === "NETBAR"
            }
            LiftOffDistancePanel_ZKOLD {
                width: page.cell
                visible: page.zkOld && Rules.has(page.capabilities, "threeLiftOffHeights")
            }
            GlassTrackingTechnologyPanel {
                width: page.cell
                visible: page.zkNew || page.zkOld
            }
            ButtonsDebounceDelayPanel {
                width: page.cell
                visible: page.zkOld
            }
            ButtonsDebounceDelayPanel_Air {
                width: page.cell
                visible: page.zkNew
            }
            PollingRatePanel_JX {
                width: flow.width
                visible: page.jx || page.telink
            }
            PollingRatePanel_ZKOLD {
                width: flow.width
                visible: page.zkOld && Rules.has(page.capabilities, "zkOldRatePanel")
            }
            PollingRatePanel_ZKOLD_Nordic52 {
                width: flow.width
                visible: page.zkOld && Rules.has(page.capabilities, "nordicRatePanel")
            }
            WindowsPointerSpeedSettingPanel {
                width: page.cell
                visible: page.jx || page.zkNew || page.netbar
            }
            WindowsPointerSpeedSettingPanel_ZKOLD {
                width: page.cell
                visible: page.zkOld
            }
            WindowsRollerSpeedSettingPanel {
                width: page.cell
                visible: !page.telink
                netbarOrJX: page.jx || page.netbar
                zkOld: page.zkOld
            }
        }
    }
}
