import QtQuick 2.15
import "../../Theme"
import "PerformanceStyle.js" as Style

// The radio packet type ("communication protocol").
Rectangle {
    id: control

    property string m_theme: "Office"
    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null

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
            text: qsTr("Communication protocol")
            color: Style.text(control.m_theme, Theme)
            font.pixelSize: 16 * scaleFactor
        }
        SegmentSwitch {
            objectName: "protocolSwitch"
            width: parent.width
            m_theme: control.m_theme
            leftText: qsTr("Efficient protocol turbo")
            rightText: qsTr("Initial protocol")
            selected: control.hasManager ? ms_performance_manager.sendPackageType : 0
            onLeftClicked: ms_performance_manager.setSendPackageType(0, true)
            onRightClicked: ms_performance_manager.setSendPackageType(1, true)
        }
    }
}
