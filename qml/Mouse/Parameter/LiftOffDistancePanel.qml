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
    // An index outside the list names no height: the panel shows none rather than a wrong one,
    // as the overview leaves the row out.
    readonly property bool known: index >= 0 && index < heights.length
    readonly property real current: known ? heights[index] : minimum

    // Every step the user asks for is written, one that changes nothing too: "+" at the top
    // sends the top height again, as a release of the handle where it is does.
    function send(v) {
        ms_parameter_manager.wirteSlientHeight(Math.round(v * 10) / 10)
    }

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
        enabled: panel.heights.length > 0
        onPressedChanged: if (!pressed) panel.send(value)
        onKeptByKey: panel.send(value)
    }
    Binding {
        target: slider.handle
        property: "visible"
        value: panel.known || slider.pressed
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
        visible: panel.heights.length > 0
        text: panel.maximum.toFixed(1)
        color: Theme.neutral4
        font.pixelSize: 12 * scaleFactor
    }
    Text {
        anchors.left: slider.right
        anchors.leftMargin: 8 * scaleFactor
        anchors.bottom: slider.bottom
        visible: panel.heights.length > 0
        text: panel.minimum.toFixed(1)
        color: Theme.neutral4
        font.pixelSize: 12 * scaleFactor
    }
    Text {
        objectName: "liftOffValue"
        anchors.centerIn: parent
        width: 120 * scaleFactor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: panel.known ? panel.current.toFixed(1)
            : ms_parameter_manager && !ms_parameter_manager.liftOff.reported
              ? qsTranslate("ReadingPlaceholder", "Reading…") : qsTr("No height reported")
        color: panel.known ? Theme.color1 : Theme.color3
        font.pixelSize: (panel.known ? 28 : 14) * scaleFactor
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12 * scaleFactor
        StepButton {
            objectName: "liftOffUp"
            enabled: panel.heights.length > 0
            label: "+"
            what: panel.title
            onClicked: panel.send(Math.min(panel.current + 0.1, panel.maximum))
        }
        StepButton {
            objectName: "liftOffDown"
            enabled: panel.heights.length > 0
            label: "-"
            what: panel.title
            onClicked: panel.send(Math.max(panel.current - 0.1, panel.minimum))
        }
    }
}
