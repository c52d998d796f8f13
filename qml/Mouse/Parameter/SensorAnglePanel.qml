import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "ParameterRules.js" as Rules
import "../../Controls/SliderKeys.js" as SliderKeys

// Sensor angle -30 to 30 degrees: a dial to press or drag, and one-degree steps.
ParamCard {
    id: panel
    objectName: "sensorAnglePanel"
    title: qsTr("Sensor angle")
    height: 260 * scaleFactor

    readonly property int angle: ms_parameter_manager ? ms_parameter_manager.sensorAngle : 0

    function send(v) {
        if (!isNaN(v))
            ms_parameter_manager.setSensorAngle(v)
    }

    Item {
        id: dial
        objectName: "sensorAngleDial"
        width: 170 * scaleFactor
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50 * scaleFactor

        // From the keyboard: the arrows turn it a degree, Page Up and Down five, Home and End to
        // its ends. A screen reader hears its value and range.
        readonly property int value: panel.angle
        readonly property int minimumValue: -30
        readonly property int maximumValue: 30
        readonly property int stepSize: 1
        activeFocusOnTab: true
        Accessible.role: Accessible.Dial
        Accessible.name: panel.title
        Accessible.focusable: true
        Keys.onPressed: function(event) {
            var to = SliderKeys.target(event.key, panel.angle, -30, 30, 1, 5)
            if (to === undefined)
                return
            event.accepted = true
            if (to !== panel.angle)
                panel.send(to)
        }
        FocusRing { controlRadius: dial.width / 2 }

        Canvas {
            id: arcs
            anchors.fill: parent
            // Drawn again in the other theme's colours.
            readonly property bool dark: Theme.dark
            onDarkChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var c = width / 2, r = width / 2 - 8 * scaleFactor
                ctx.lineWidth = 6 * scaleFactor
                ctx.strokeStyle = Theme.dialTrack
                ctx.beginPath(); ctx.arc(c, c, r, 0.78 * Math.PI, 1.4 * Math.PI); ctx.stroke()
                ctx.beginPath(); ctx.arc(c, c, r, 1.6 * Math.PI, 2.23 * Math.PI); ctx.stroke()
                ctx.strokeStyle = Theme.auxiliaryColor
                var a = panel.angle
                var at = a < 0 ? 1.4 * Math.PI + (a / 30) * (1.4 - 0.78) * Math.PI
                               : 1.6 * Math.PI + (a / 30) * (2.23 - 1.6) * Math.PI
                ctx.beginPath()
                if (a < 0)
                    ctx.arc(c, c, r, at, 1.4 * Math.PI)
                else if (a > 0)
                    ctx.arc(c, c, r, 1.6 * Math.PI, at)
                ctx.stroke()
                ctx.fillStyle = Theme.auxiliaryColor
                ctx.beginPath(); ctx.arc(c + r * Math.cos(at), c + r * Math.sin(at), 6 * scaleFactor, 0, 2 * Math.PI); ctx.fill()
            }
            Connections {
                target: ms_parameter_manager
                ignoreUnknownSignals: true
                function onSensorAngleChanged() { arcs.requestPaint() }
            }
        }
        Rectangle {
            objectName: "sensorAnglePointer"
            width: 2 * scaleFactor
            height: dial.height / 3
            color: Theme.color1
            x: dial.width / 2 - width / 2
            y: dial.height / 2 - height
            transformOrigin: Item.Bottom
            rotation: panel.angle * 4.1
        }
        Text {
            objectName: "sensorAngleValue"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: 8 * scaleFactor
            text: panel.angle + "°"
            color: Theme.color1
            font.pixelSize: 20 * scaleFactor
        }
        MouseArea {
            anchors.fill: parent
            onPressed: panel.send(Rules.dialAngle(mouse.x - width / 2, mouse.y - height / 2))
            onPositionChanged: panel.send(Rules.dialAngle(mouse.x - width / 2, mouse.y - height / 2))
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * scaleFactor
        spacing: 16 * scaleFactor
        Repeater {
            model: [-30, -15, 0, 15, 30]
            Text {
                text: modelData + "°"
                color: modelData === panel.angle ? Theme.accentText : Theme.neutral4
                font.pixelSize: 12 * scaleFactor
            }
        }
    }
    StepButton {
        objectName: "sensorAngleLeft"
        label: "<"
        what: panel.title
        anchors.left: parent.left
        anchors.leftMargin: 20 * scaleFactor
        anchors.verticalCenter: dial.verticalCenter
        onClicked: if (panel.angle > -30) ms_parameter_manager.setSensorAngle(panel.angle - 1)
    }
    StepButton {
        objectName: "sensorAngleRight"
        label: ">"
        what: panel.title
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        anchors.verticalCenter: dial.verticalCenter
        onClicked: if (panel.angle < 30) ms_parameter_manager.setSensorAngle(panel.angle + 1)
    }
}
