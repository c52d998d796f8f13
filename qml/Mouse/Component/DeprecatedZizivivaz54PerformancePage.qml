import QtQuick 2.15

// The test device "XUW368MAXTest": its RF strategy is shown but cannot be changed.
Item {
    id: page
    objectName: "deprecatedZizivivaz54PerformancePage"

    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
    readonly property int mode: hasManager ? ms_performance_manager.modeID : 0
    readonly property string theme: mode >= 2 && mode <= 4 ? "HyperCore" : mode === 1 ? "FirePower" : "Office"

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/mousePerformance/"
                + (page.mode >= 2 && page.mode <= 4 ? "eSportsMode" : page.mode === 1 ? "fireMode" : "equilibriumMode")
                + "_background.png"
    }

    Column {
        anchors.fill: parent
        anchors.margins: 30 * scaleFactor
        spacing: 14 * scaleFactor

        Row {
            spacing: 16 * scaleFactor
            RfStrategyControl {
                m_theme: page.theme
                MouseArea {
                    objectName: "rfShield"
                    anchors.fill: parent
                    hoverEnabled: true
                }
            }
            BatteryLifeCalculatorControl { m_theme: page.theme }
        }

        PollingRatePanel_zizivivaz54 {
            width: parent.width
            m_theme: page.theme
        }

        Row {
            id: modes
            width: parent.width
            spacing: 12 * scaleFactor
            readonly property real cell: (width - 4 * spacing) / 5
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 4; title: qsTr("Fury gaming"); enabledAt: [3, 4, 5, 6]; labelIndex: 4
                description: qsTr("≥20K engine rate\nBlazing-fast scanning, extreme performance")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 3; title: qsTr("Gaming hyper core"); enabledAt: [3, 4, 5, 6]; labelIndex: 3
                description: qsTr("Full-speed competition,\nperformance unleashed")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 2; title: qsTr("Hyper core"); enabledAt: []; labelIndex: 2
                description: qsTr("Hypercore gaming,\nprecision response")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 1; title: qsTr("Fire"); enabledAt: []; labelIndex: 1
                description: qsTr("Master esports with ease")
            }
            ModeButton {
                width: modes.cell; m_theme: page.theme
                modeId: 0; title: qsTr("Office"); enabledAt: [0, 1, 2]; labelIndex: 0
                description: qsTr("Gaming & work,\nperfect balance")
            }
        }
    }
}
