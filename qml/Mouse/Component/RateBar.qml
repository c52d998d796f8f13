import QtQuick 2.15
import "../../Theme"
import "PerformanceStyle.js" as Style
import "../../Controls"

// A row of report-rate options; option i shows labels[i] and stands for index first + i.
Rectangle {
    id: bar

    property var labels: []
    property int first: 0
    property int current: -1
    property string m_theme: "HyperCore"
    property string title: qsTr("Polling rate")

    signal chosen(int index)

    height: 96 * scaleFactor
    radius: 16 * scaleFactor
    color: Style.card(m_theme, Theme)

    Text {
        x: 18 * scaleFactor
        y: 12 * scaleFactor
        text: bar.title
        color: Style.text(bar.m_theme, Theme)
        font.pixelSize: 16 * scaleFactor
    }

    Row {
        id: rates
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14 * scaleFactor
        spacing: 8 * scaleFactor
        Repeater {
            model: bar.labels
            delegate: Rectangle {
                objectName: "rate_" + (bar.first + index)
                readonly property bool current: bar.current === bar.first + index
                width: (parent.width - (bar.labels.length - 1) * 8 * scaleFactor) / bar.labels.length
                height: 36 * scaleFactor
                radius: height / 2
                color: current ? Style.accent(bar.m_theme, Theme) : area.containsMouse ? Style.track(bar.m_theme, Theme) : Theme.transparent
                border.width: current ? 0 : 1
                border.color: Style.track(bar.m_theme, Theme)
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: parent.current ? Theme.universalWhite : Style.text(bar.m_theme, Theme)
                    font.pixelSize: 14 * scaleFactor
                }
                ClickArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    accessibleRole: Accessible.RadioButton
                    // With the bar's title: a mouse shows its key scan rate and polling rate alike.
                    accessibleName: bar.title + " " + modelData
                    current: parent.current
                    ringRadius: parent.radius
                    group: rates
                    onClicked: bar.chosen(bar.first + index)
                }
            }
        }
    }
}
