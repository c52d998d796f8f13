import QtQuick 2.15

// A tick drawn in bars: a font's tick is a hairline in a small window.
Item {
    id: tick

    property color color
    // At least 1.5 px, whatever the window's scale.
    property real stroke: 1.5
    readonly property real u: width / 10

    Accessible.role: Accessible.Graphic
    Accessible.name: "✓"

    // From (1, 5.5) down to (4, 8.5), then up to (9, 2.5), in tenths of its width.
    Repeater {
        model: [[1, 5.5, 4, 8.5], [4, 8.5, 9, 2.5]]
        Rectangle {
            readonly property real dx: (modelData[2] - modelData[0]) * tick.u
            readonly property real dy: (modelData[3] - modelData[1]) * tick.u
            x: modelData[0] * tick.u - tick.stroke / 2
            y: modelData[1] * tick.u - tick.stroke / 2
            width: Math.sqrt(dx * dx + dy * dy) + tick.stroke
            height: tick.stroke
            radius: tick.stroke / 2
            transformOrigin: Item.Left
            rotation: Math.atan2(dy, dx) * 180 / Math.PI
            antialiasing: true
            color: tick.color
        }
    }
}
