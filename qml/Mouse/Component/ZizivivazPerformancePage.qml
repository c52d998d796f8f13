import QtQuick 2.15

// Internet-café devices other than chip kind 6: the report rate is shown, not chosen.
Item {
    id: page
    objectName: "zizivivazPerformancePage"

    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
    readonly property int mode: hasManager ? ms_performance_manager.modeID : 0
    readonly property string extra: lang_HL.optLanguageName === "日本語" ? ""
                                    : lang_HL.optLanguageName === "中文(简体)" ? qsTr("(Corded Gaming)") : qsTr("(Corded\nGaming)")

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/mousePerformance/"
                + (page.mode >= 0 && page.mode <= 3 ? ["equilibriumMode", "mode1", "fireMode", "mode3"][page.mode] : "eSportsMode")
                + "_background.png"
    }

    Column {
        anchors.fill: parent
        anchors.margins: 30 * scaleFactor
        spacing: 14 * scaleFactor

        ZizivivazPollingRatePanel {
            width: parent.width
            m_theme: "HyperCore"
            MouseArea {
                objectName: "rateShield"
                anchors.fill: parent
            }
        }

        Row {
            id: modes
            width: parent.width
            spacing: 12 * scaleFactor
            readonly property real cell: (width - 4 * spacing) / 5
            ModeButton {
                width: modes.cell; m_theme: "GamingHyperCore"; extraLabel: page.extra
                modeId: 4; title: qsTr("Gaming hyper core"); enabledAt: [3]
                description: qsTr("Full-speed competition,\nperformance unleashed")
            }
            ModeButton {
                width: modes.cell; m_theme: "HyperCore"
                modeId: 3; title: qsTr("Hyper core"); enabledAt: [3]
                description: qsTr("Hypercore gaming,\nprecision response")
            }
            ModeButton {
                width: modes.cell; m_theme: "FirePower"
                modeId: 2; title: qsTr("Fire"); enabledAt: [2]
                description: qsTr("Master esports with ease")
            }
            ModeButton {
                width: modes.cell; m_theme: "Balance"
                modeId: 1; title: qsTr("Balance"); enabledAt: [1]
                description: qsTr("Esports games mastered with ease")
            }
            ModeButton {
                width: modes.cell; m_theme: "Office"
                modeId: 0; title: qsTr("Office"); enabledAt: [0]
                description: qsTr("Gaming & work,\nperfect balance")
            }
        }
    }
}
