import QtQuick 2.15
import "../../Theme"
import "PerformanceStyle.js" as Style

// The RF strategy: adaptive or maximum power.
Rectangle {
    id: control

    property string m_theme: "Office"
    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
    readonly property int rfState: hasManager ? ms_performance_manager.rfStrengthSwitch : 0

    visible: hasManager && !ms_performance_manager.hideRFStrength
    width: 320 * scaleFactor
    height: 150 * scaleFactor
    radius: 16 * scaleFactor
    color: Style.card(m_theme, Theme)

    Column {
        anchors.fill: parent
        anchors.margins: 18 * scaleFactor
        spacing: 12 * scaleFactor
        Text {
            text: qsTr("RF strategy")
            color: Style.text(control.m_theme, Theme)
            font.pixelSize: 16 * scaleFactor
        }
        SegmentSwitch {
            objectName: "rfSwitch"
            width: parent.width
            m_theme: control.m_theme
            leftText: qsTr("Adaptive")
            rightText: qsTr("Maximum RF")
            selected: control.rfState
            onLeftClicked: ms_performance_manager.setRfStrengthSwitch(0)
            onRightClicked: ms_performance_manager.setRfStrengthSwitch(1)
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: control.rfState === 0 ? qsTr("Intelligently adjust RF power according to signal strength to save energy")
                                      : qsTr("Full-bar RF signal with boosted power output")
            color: Style.secondary(control.m_theme, Theme)
            font.pixelSize: 12 * scaleFactor
        }
    }
}
