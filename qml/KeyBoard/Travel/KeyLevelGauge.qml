import QtQuick 2.15
import "../../Theme"

// The live depth of the key being pressed: a half ring filled up to the level (in the warning
// colour once the key has actuated) and a needle. Ring and fill stand at 3:1 on the card.
Item {
    id: gauge
    objectName: "keyLevelGauge"

    property real ui: 1
    property int level: 0
    property real physicalTravel: 350
    property int ttTravel: 0
    readonly property real triggerLevel: physicalTravel > 0
                                         ? Math.round(255 * ttTravel / physicalTravel * 100) / 100 : 255
    readonly property real needleAngle: level === 0 ? 261 : (275 + level / 255 * 184) % 360

    onLevelChanged: ring.requestPaint()
    onTriggerLevelChanged: ring.requestPaint()

    Connections {
        target: Theme
        function onDarkChanged() { ring.requestPaint() }
    }

    Canvas {
        id: ring
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var cx = width / 2
            var cy = height - 0.12 * width
            var r = 0.34 * width
            ctx.lineWidth = 27 * gauge.ui
            ctx.lineCap = "round"
            ctx.strokeStyle = Theme.dialTrack
            ctx.beginPath()
            ctx.arc(cx, cy, r, Math.PI, 2 * Math.PI)
            ctx.stroke()
            if (gauge.level > 0) {
                ctx.strokeStyle = gauge.level < gauge.triggerLevel ? Theme.auxiliaryColor : Theme.warnText
                ctx.beginPath()
                ctx.arc(cx, cy, r, Math.PI, Math.PI + gauge.level / 255 * Math.PI)
                ctx.stroke()
            }
        }
    }

    Rectangle {
        id: needle
        objectName: "gaugeNeedle"
        width: 2 * gauge.ui
        height: Math.min(135 * gauge.ui, 0.34 * gauge.width)
        color: Theme.color4
        x: gauge.width / 2 - width / 2
        y: gauge.height - 0.12 * gauge.width - height
        transform: Rotation {
            origin.x: needle.width / 2
            origin.y: needle.height
            // Upright at 0 degrees, clockwise: 270 points along the ring's left end.
            angle: gauge.needleAngle
        }
    }
}
