import QtQuick 2.15
import "../../Controls/Capabilities.js" as Capabilities

// The overview of a keyboard (overview_manager's sections).
Item {
    id: panel

    readonly property bool extraLights: Capabilities.has(overview_manager, "extraLightsOverview")

    OverviewSection {
        id: basic
        x: 30 * scaleFactor
        y: 30 * scaleFactor
        title: QT_TRANSLATE_NOOP("OverviewSection", "Basic")
        model: overview_manager.basicModel
    }
    RemapGrid {
        x: 30 * scaleFactor
        anchors.top: basic.bottom
        anchors.topMargin: 14 * scaleFactor
        model: overview_manager.remapModel
    }
    OverviewSection {
        id: underSwitch
        x: 265 * scaleFactor
        y: 30 * scaleFactor
        title: QT_TRANSLATE_NOOP("OverviewSection", "Under-switch Light")
        model: overview_manager.underSwitchLightModel
    }
    OverviewSection {
        id: decorative
        x: 265 * scaleFactor
        anchors.top: underSwitch.bottom
        anchors.topMargin: 14 * scaleFactor
        visible: panel.extraLights
        height: visible ? implicitHeight : 0
        title: QT_TRANSLATE_NOOP("OverviewSection", "Decorative light")
        model: overview_manager.decorativeLightModel
    }
    OverviewSection {
        x: 265 * scaleFactor
        anchors.top: decorative.bottom
        anchors.topMargin: 14 * scaleFactor
        title: QT_TRANSLATE_NOOP("OverviewSection", "Software settings")
        model: overview_manager.softwareSettingsModel
    }
    OverviewSection {
        id: side
        x: 500 * scaleFactor
        y: 30 * scaleFactor
        visible: panel.extraLights
        title: QT_TRANSLATE_NOOP("OverviewSection", "Side Light")
        model: overview_manager.sideLightModel
    }
    OverviewSection {
        x: 500 * scaleFactor
        anchors.top: side.bottom
        anchors.topMargin: 14 * scaleFactor
        visible: panel.extraLights
        title: QT_TRANSLATE_NOOP("OverviewSection", "Charging light")
        model: overview_manager.chargingLightModel
    }
}
