import QtQuick 2.15
import "../Parameter/ParameterRules.js" as Rules

// Internet-café devices of chip kind 6 or 11: RF strategy, battery life, the high report rates and
// three modes.
Item {
    id: page
    objectName: "zizivivaz54PerformancePage"

    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
    readonly property int mode: hasManager ? ms_performance_manager.modeID : 0
    readonly property string theme: mode === 5 ? "FuryGaming" : mode === 4 ? "GamingHyperCore" : "HyperCore"

    Image {
        // A backdrop behind the panels: it carries no setting of its own.
        property bool decorative: true
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/mousePerformance/"
                + (page.mode === 5 ? "eSportsMode" : page.mode === 4 ? "furyGamingMode" : "gamingHyperCodeMode")
                + "_background.png"
    }

    Column {
        anchors.fill: parent
        anchors.margins: 30 * scaleFactor
        spacing: 14 * scaleFactor

        Row {
            spacing: 16 * scaleFactor
            RfStrategyControl { m_theme: page.theme }
            BatteryLifeCalculatorControl { m_theme: "HyperCore" }
        }

        KeyScanRatePanel {
            width: parent.width
            visible: Rules.has(device_manager_HL.capabilities, "editionKeyScanRate")
            m_theme: page.theme
            currentIndex: page.hasManager ? ms_performance_manager.keyScanRate - 3 : -1
        }

        PollingRatePanel_zizivivaz54 {
            width: parent.width
            m_theme: page.theme
        }

        Row {
            id: modes
            width: parent.width
            spacing: 12 * scaleFactor
            readonly property real cell: (width - 2 * spacing) / 3
            ModeButton {
                width: modes.cell; m_theme: page.theme; alwaysEnabled: true
                modeId: 5; title: qsTr("Fury gaming"); labelIndex: 5
                description: qsTr("≥20K engine rate\nBlazing-fast scanning, extreme performance")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme; alwaysEnabled: true
                modeId: 4; title: qsTr("Gaming hyper core"); labelIndex: 4
                description: Rules.has(device_manager_HL.capabilities, "editionEngineRate13K") ? qsTr("≥13K engine rate\nFull-throttle esports, power unlocked")
                                                                 : qsTr("≥10K engine rate\nFull-throttle esports, power unlocked")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme; alwaysEnabled: true
                modeId: 3; title: qsTr("Hyper core"); labelIndex: 3
                textsShown: device_manager_HL.pages.pageIndex === 22
                description: qsTr("Hypercore gaming,\nprecision response")
            }
        }
    }
}
