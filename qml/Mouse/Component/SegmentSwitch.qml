import QtQuick 2.15
import "../../Theme"
import "PerformanceStyle.js" as Style
import "../../Controls"

// Two segments with a highlight that slides to the selected one.
Rectangle {
    id: segments

    property string m_theme: "Office"
    property string leftText: ""
    property string rightText: ""
    property int selected: 0

    signal leftClicked
    signal rightClicked

    height: 36 * scaleFactor
    radius: height / 2
    color: Style.track(m_theme, Theme)

    Rectangle {
        objectName: "highlight"
        width: parent.width / 2 - 4 * scaleFactor
        height: parent.height - 4 * scaleFactor
        y: 2 * scaleFactor
        x: segments.selected === 1 ? parent.width / 2 + 2 * scaleFactor : 2 * scaleFactor
        radius: height / 2
        color: Style.accent(segments.m_theme, Theme)
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    Repeater {
        model: [segments.leftText, segments.rightText]
        delegate: Item {
            objectName: "segment_" + index
            x: index * segments.width / 2
            width: segments.width / 2
            height: segments.height
            ElidedText {
                anchors.fill: parent
                anchors.leftMargin: 6 * scaleFactor
                anchors.rightMargin: 6 * scaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: modelData
                color: index === segments.selected ? Theme.universalWhite : Style.text(segments.m_theme, Theme)
                font.pixelSize: 13 * scaleFactor
            }
            ClickArea {
                anchors.fill: parent
                accessibleRole: Accessible.RadioButton
                accessibleName: modelData
                current: index === segments.selected
                ringRadius: segments.radius
                group: segments
                onClicked: index === 0 ? segments.leftClicked() : segments.rightClicked()
            }
        }
    }
}
