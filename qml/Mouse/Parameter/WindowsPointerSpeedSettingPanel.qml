import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// The system pointer speed 1-20: sent when the slider is let go or a number is clicked.
ParamCard {
    id: panel
    objectName: "pointerSpeedPanel"
    title: qsTr("Windows pointer speed setting")
    height: 150 * scaleFactor

    readonly property int speed: ms_parameter_manager ? ms_parameter_manager.pointer.mouseSpeed : 1

    AccessibleSlider {
        id: slider
        objectName: "pointerSpeedSlider"
        FocusRing {}
        Accessible.name: panel.title
        x: 20 * scaleFactor
        y: 50 * scaleFactor
        width: parent.width - 40 * scaleFactor
        from: 1
        to: 20
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: panel.speed
        onPressedChanged: {
            if (pressed)
                return
            var v = Math.round(value)
            value = Qt.binding(function() { return panel.speed })
            ms_parameter_manager.pointer.setMouseSpeed(v)
        }
    }
    Row {
        id: labels
        anchors.left: slider.left
        anchors.right: slider.right
        anchors.top: slider.bottom
        readonly property real cell: width / 20
        Repeater {
            model: 20
            Text {
                objectName: "pointerSpeed_" + (index + 1)
                width: labels.cell
                horizontalAlignment: Text.AlignHCenter
                text: index + 1
                color: index + 1 === panel.speed ? Theme.accentText : Theme.neutral4
                font.pixelSize: 11 * scaleFactor
                // The slider's keys reach every number; the numbers are for the mouse.
                MouseArea {
                    anchors.fill: parent
                    Accessible.ignored: true
                    onClicked: ms_parameter_manager.pointer.setMouseSpeed(index + 1)
                }
            }
        }
    }
}
