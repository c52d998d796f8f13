import QtQuick 2.15
import "qrc:/Controls"

// The overview of a mouse, with a switch to the station it sits on.
Item {
    id: panel

    property alias selectIndex_: segments.selectedIndex_
    property bool isSingleModule_: false
    // How tall the shown tab's sections are, with the card's margin below them.
    // childrenRect is read whether the tab shows or not: read for the first time once the page is
    // complete, it reports its change while this binding runs (a binding loop).
    readonly property real contentHeight: {
        var tabHeight = mouseTab.childrenRect.height
        return mouseTab.visible ? mouseTab.y + tabHeight + 30 * scaleFactor : 0
    }

    CustomSegmentedControl {
        id: segments
        x: 198 * scaleFactor
        y: 16 * scaleFactor
        visible: !panel.isSingleModule_
        titles: [qsTr("Mouse"), qsTr("Station")]
        accessibleName: qsTr("Overview")
        onSegmentClicked: {
            if (index === 0)
                device_manager_HL.overviews.initDeviceOverviewInfo()
            else
                device_manager_HL.overviews.initStationOverviewInfo()
        }
    }

    Item {
        id: mouseTab
        objectName: "mouseTab"
        y: (panel.isSingleModule_ ? 30 : 64) * scaleFactor
        width: parent.width
        visible: segments.selectedIndex_ === 0

        readonly property real rowSpacing: (panel.isSingleModule_ ? 10 : 5) * scaleFactor

        OverviewSection {
            id: basic
            x: 30 * scaleFactor
            title: QT_TRANSLATE_NOOP("OverviewSection", "Basic")
            model: overview_manager.basicModel
            rowSpacing: mouseTab.rowSpacing
        }
        OverviewSection {
            id: dpi
            x: 30 * scaleFactor
            anchors.top: basic.bottom
            anchors.topMargin: 20 * scaleFactor
            title: QT_TRANSLATE_NOOP("OverviewSection", "DPI")
            model: overview_manager.dpiModel
            rowSpacing: mouseTab.rowSpacing
        }
        OverviewSection {
            x: 30 * scaleFactor
            anchors.top: dpi.bottom
            anchors.topMargin: 20 * scaleFactor
            title: QT_TRANSLATE_NOOP("OverviewSection", "Software settings")
            model: overview_manager.softwareSettingsModel
            rowSpacing: mouseTab.rowSpacing
        }
        OverviewSection {
            id: oled
            objectName: "oledSection"
            x: 30 * scaleFactor
            y: 292 * scaleFactor
            visible: oled.rowCount > 0
            title: QT_TRANSLATE_NOOP("OverviewSection", "OLED settings")
            model: overview_manager.oledSettingsModel
            rowSpacing: mouseTab.rowSpacing
        }
        RemapGrid {
            x: 264 * scaleFactor
            columns: 1
            rows: 24
            // Up to the parameter column, 10 before it.
            cellWidth: 226 * scaleFactor
            model: overview_manager.remapModel
        }
        OverviewSection {
            x: 500 * scaleFactor
            title: QT_TRANSLATE_NOOP("OverviewSection", "Parameter")
            model: overview_manager.parameterModel
            // "Communication" of the packet-type key is one word of 110 px in English.
            keyWidth: 112 * scaleFactor
            valueWidth: 98 * scaleFactor
            translateValues: true
            rowSpacing: mouseTab.rowSpacing
        }
    }

    StOverviewTab {
        objectName: "stationTab"
        y: 64 * scaleFactor
        width: parent.width
        visible: segments.selectedIndex_ === 1
    }
}
