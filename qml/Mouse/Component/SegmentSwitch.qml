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

    // Where the segments meet: the middle while both labels fit their halves, else each label
    // gets the room it needs (shared in proportion when both cannot), so a long label is not cut
    // while its neighbour has room to spare.
    readonly property real labelPadding: 12 * scaleFactor
    readonly property real leftNeed: labelFont.advanceWidth(leftText) + labelPadding
    readonly property real rightNeed: labelFont.advanceWidth(rightText) + labelPadding
    readonly property real split: {
        if (leftNeed <= width / 2 && rightNeed <= width / 2)
            return width / 2
        if (leftNeed + rightNeed >= width)
            return width * leftNeed / (leftNeed + rightNeed)
        return leftNeed + (width - leftNeed - rightNeed) / 2
    }

    FontMetrics {
        id: labelFont
        font.pixelSize: 13 * scaleFactor
    }

    Rectangle {
        objectName: "highlight"
        width: (segments.selected === 1 ? segments.width - segments.split : segments.split) - 4 * scaleFactor
        height: parent.height - 4 * scaleFactor
        y: 2 * scaleFactor
        x: segments.selected === 1 ? segments.split + 2 * scaleFactor : 2 * scaleFactor
        radius: height / 2
        color: Style.accent(segments.m_theme, Theme)
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    Repeater {
        model: [segments.leftText, segments.rightText]
        delegate: Item {
            objectName: "segment_" + index
            x: index === 0 ? 0 : segments.split
            width: index === 0 ? segments.split : segments.width - segments.split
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
