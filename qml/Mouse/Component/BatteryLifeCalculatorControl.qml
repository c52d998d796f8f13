import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "PerformanceStyle.js" as Style

// The device library's battery-life estimate for the chosen values.
Rectangle {
    id: control

    property string m_theme: "Office"
    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null

    visible: hasManager && !ms_performance_manager.hideRFStrength
    width: 320 * scaleFactor
    height: 150 * scaleFactor
    radius: 16 * scaleFactor
    color: Style.card(m_theme, Theme)

    Row {
        x: 18 * scaleFactor
        y: 18 * scaleFactor
        spacing: 8 * scaleFactor
        Text {
            text: qsTr("Battery life calculator")
            color: Style.text(control.m_theme, Theme)
            font.pixelSize: 16 * scaleFactor
        }
        Rectangle {
            objectName: "batteryHelp"
            width: 18 * scaleFactor
            height: 18 * scaleFactor
            radius: width / 2
            color: Theme.transparent
            border.width: 1
            border.color: Style.secondary(control.m_theme, Theme)
            Text {
                anchors.centerIn: parent
                text: "?"
                color: Style.secondary(control.m_theme, Theme)
                font.pixelSize: 12 * scaleFactor
            }
            MouseArea {
                id: help
                anchors.fill: parent
                hoverEnabled: true
            }
            CustomToolTip {
                visible: help.containsMouse
                text: qsTr("The battery life is a reference value for continuous use of this performance mode when fully charged,\n and may vary depending on individual usage environments and other factors!")
            }
        }
    }

    Text {
        x: 18 * scaleFactor
        y: 64 * scaleFactor
        width: parent.width - 36 * scaleFactor
        wrapMode: Text.WordWrap
        text: qsTr("Under the current configuration, the battery life can reach")
        color: Style.secondary(control.m_theme, Theme)
        font.pixelSize: 12 * scaleFactor
    }

    Text {
        objectName: "batteryLife"
        anchors.right: parent.right
        anchors.rightMargin: 18 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14 * scaleFactor
        text: "~" + (control.hasManager ? ms_performance_manager.battery.batteryLife : "")
        color: Style.light(control.m_theme) ? Theme.performanceAccentText : Theme.universalWhite
        font.pixelSize: 22 * scaleFactor
        font.bold: true
    }
}
