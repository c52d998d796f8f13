import QtQuick 2.15
import "../../Theme"
import "../Parameter/ParameterRules.js" as Rules

// The general performance page: RF strategy, battery life and protocol, key scan rate, report
// rate and six modes.
Item {
    id: page
    objectName: "gamePerformancePage"

    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
    readonly property int mode: hasManager ? ms_performance_manager.modeID : 0
    readonly property bool scanShown: Rules.has(device_manager_HL.capabilities, "keyScanRate")
    readonly property bool strongCore: Rules.has(device_manager_HL.capabilities, "engineRate13K")
    readonly property string theme: ["Office", "Balance", "FirePower", "HyperCore", "GamingHyperCore", "FuryGaming"][Math.max(0, Math.min(5, mode))]
    readonly property string batteryTheme: mode >= 3 ? "HyperCore" : ["Office", "Balance", "FirePower"][Math.max(0, mode)]
    readonly property var backgrounds: ["equilibriumMode", "balanceMode", "fireMode", "gamingHyperCodeMode", "furyGamingMode", "eSportsMode"]

    Image {
        objectName: "performanceBackground"
        // A backdrop behind the panels: it carries no setting of its own.
        property bool decorative: true
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/mousePerformance/" + page.backgrounds[Math.max(0, Math.min(5, page.mode))] + "_background.png"
    }

    Column {
        anchors.fill: parent
        anchors.margins: 30 * scaleFactor
        spacing: 14 * scaleFactor

        Row {
            spacing: 16 * scaleFactor
            RfStrategyControl { m_theme: page.theme }
            BatteryLifeCalculatorControl { m_theme: page.batteryTheme }
            GeneralProtocalSettings {
                objectName: "protocolControl"
                m_theme: page.theme
                visible: page.hasManager && ms_performance_manager.visiblePackageType
            }
        }

        KeyScanRatePanel {
            width: parent.width
            visible: page.scanShown
            m_theme: page.theme
            currentIndex: page.hasManager ? ms_performance_manager.keyScanRate - 3 : -1
        }

        PollingRatePanel {
            width: parent.width
            m_theme: page.theme
            modeID: page.mode
        }

        Row {
            id: modes
            width: parent.width
            spacing: 12 * scaleFactor
            readonly property real cell: (width - 5 * spacing) / 6
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 5; title: qsTr("Fury gaming"); enabledAt: [3, 4, 5, 6]; labelIndex: 5
                description: qsTr("≥20K engine rate\nBlazing-fast scanning, extreme performance")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 4; title: qsTr("Gaming hyper core"); enabledAt: [3, 4, 5, 6]; labelIndex: 4
                description: page.strongCore ? qsTr("≥13K engine rate\nFull-throttle esports, power unlocked")
                                             : qsTr("≥10K engine rate\nFull-throttle esports, power unlocked")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 3; title: qsTr("Hyper core"); enabledAt: [3, 4, 5, 6]; labelIndex: 3
                textsShown: device_manager_HL.pages.pageIndex === 22
                description: qsTr("Hypercore gaming,\nprecision response")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 2; title: qsTr("Fire"); enabledAt: [2, 3, 4]; labelIndex: 2
                description: qsTr("Master esports with ease")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 1; title: qsTr("Balance"); enabledAt: [0, 1, 2, 3]; labelIndex: 1
                description: qsTr("Gaming & entertainment,\njoy without worries")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 0; title: qsTr("Office"); enabledAt: [0, 1, 2]; labelIndex: 0
                description: qsTr("Easy work, long-lasting battery")
            }
        }
    }
}
