import QtQuick 2.15
import "KeyLegends.js" as KeyLegends

// An arrow legend (↑ → ↓ ←) drawn in strokes of its own: a font's arrow is a hairline at a key's
// size. Drawn pointing up, then turned to the arrow asked for.
Item {
    id: arrow

    property string glyph: "\u2191"
    property color color
    property real stroke: 2
    readonly property real head: Math.round(width * 0.42)

    rotation: KeyLegends.isArrow(glyph) ? KeyLegends.arrowTurns[glyph] : 0

    Rectangle {
        x: (parent.width - width) / 2
        y: arrow.stroke / 2
        width: arrow.stroke
        height: parent.height - y
        color: arrow.color
    }
    Repeater {
        model: [45, -45]
        Rectangle {
            x: (arrow.width - width) / 2
            y: 0
            width: arrow.stroke
            height: arrow.head + arrow.stroke / 2
            transformOrigin: Item.Top
            rotation: modelData
            antialiasing: true
            color: arrow.color
        }
    }
}
