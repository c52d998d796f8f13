import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import "../../Theme"
import "../../Controls"

// Lift-off height over the device's list, highest on top.
ParamCard {
    id: panel
    objectName: "liftOffSliderPanel"
    title: qsTr("Lift-off distance(mm)")
    height: 260 * scaleFactor

    readonly property var heights: ms_parameter_manager ? ms_parameter_manager.liftOff.silentHeightList : []
    readonly property real minimum: heights.length ? Math.min.apply(Math, heights) : 0
    readonly property real maximum: heights.length ? Math.max.apply(Math, heights) : 0
    readonly property int index: ms_parameter_manager ? ms_parameter_manager.liftOff.silentHeight : -1
    readonly property real current: index >= 0 && index < heights.length ? heights[index] : minimum

    function send(v) { ms_parameter_manager.wirteSlientHeight(Math.round(v * 10) / 10) }

    AccessibleSlider {
        id: slider
        objectName: "liftOffSlider"
        FocusRing {}
        Accessible.name: panel.title
        orientation: Qt.Vertical
        from: panel.minimum
        to: panel.maximum
        stepSize: 0.1
        snapMode: Slider.SnapAlways
        x: 40 * scaleFactor
        y: 50 * scaleFactor
        height: 180 * scaleFactor
        onPressedChanged: if (!pressed) panel.send(value)
    }
    // Let go, the handle shows the device's height again (a refused write included).
    Binding {
        target: slider
        property: "value"
        value: panel.current
        when: !slider.pressed
        restoreMode: Binding.RestoreNone
    }
    Text {
        anchors.left: slider.right
        anchors.leftMargin: 8 * scaleFactor
        anchors.top: slider.top
        text: panel.maximum.toFixed(1)
        color: Theme.neutral4
        font.pixelSize: 12 * scaleFactor
    }
    Text {
        anchors.left: slider.right
        anchors.leftMargin: 8 * scaleFactor
        anchors.bottom: slider.bottom
        text: panel.minimum.toFixed(1)
        color: Theme.neutral4
        font.pixelSize: 12 * scaleFactor
    }
    Text {
        objectName: "liftOffValue"
        anchors.centerIn: parent
        text: panel.current.toFixed(1)
        color: Theme.color1
        font.pixelSize: 28 * scaleFactor
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12 * scaleFactor
        StepButton {
            objectName: "liftOffUp"
            label: "+"
            what: panel.title
            onClicked: panel.send(Math.min(panel.current + 0.1, panel.maximum))
        }
        StepButton {
            objectName: "liftOffDown"
            label: "-"
            what: panel.title
            onClicked: panel.send(Math.max(panel.current - 0.1, panel.minimum))
        }
    }
}
