import QtQuick 2.15
import "../../Controls/Capabilities.js" as Capabilities

// The sections of a station (station_overview_manager).
Item {
    id: tab

    readonly property bool noNameplate: Capabilities.has(station_overview_manager, "noNameplateOverview")

    y: 30 * scaleFactor

    OverviewSection {
        x: 30 * scaleFactor
        title: QT_TRANSLATE_NOOP("OverviewSection", "Basic")
        model: station_overview_manager.basicModel
    }
    OverviewSection {
        x: 266 * scaleFactor
        title: QT_TRANSLATE_NOOP("OverviewSection", "Light strip")
        model: station_overview_manager.lightStripModel
    }
    OverviewSection {
        x: 500 * scaleFactor
        visible: station_overview_manager.hasNameplate && !tab.noNameplate
        title: QT_TRANSLATE_NOOP("OverviewSection", "Nameplate light")
        model: station_overview_manager.nameplateLightModel
    }
    OverviewSection {
        x: 500 * scaleFactor
        visible: !station_overview_manager.hasNameplate && !tab.noNameplate
        title: QT_TRANSLATE_NOOP("OverviewSection", "Screen")
        model: station_overview_manager.screenModel
    }
}
