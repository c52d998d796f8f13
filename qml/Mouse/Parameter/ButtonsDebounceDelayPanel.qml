import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import "../../Theme"
import "../../Controls"
import "ParameterRules.js" as Rules

// Press and lift debounce, one tab each. A device value the slider has no place for is not shown:
// the slider stays where it was and nothing is written back.
ParamCard {
    id: panel
    objectName: "debouncePanel"
    title: qsTr("Button debounce delay(ms)")
    height: 200 * scaleFactor

    property bool air: false
    property int tab: 0
    readonly property var values: Rules.debounceValues(air)
    readonly property int warnAt: air ? 0 : 1
    readonly property int deviceValue: !ms_parameter_manager ? -1
                                       : tab === 0 ? ms_parameter_manager.buttonPressDelay : ms_parameter_manager.btnLiftDelay
    // The device's value while it is one of the slider's; set by take() only.
    property int shown: 0

    function take() {
        if (values.indexOf(deviceValue) >= 0)
            shown = deviceValue
        else if (deviceValue >= 0)
            console.info("Debounce delay outside the slider's values:", deviceValue)
    }
    function send(v) {
        v = Rules.snapDebounce(v, air)
        // The value shows once the manager has it (deviceValue).
        if (tab === 0)
            ms_parameter_manager.setBtnPressDelay(v)
        else
            ms_parameter_manager.setBtnLiftDelay(v)
    }

    onDeviceValueChanged: take()
    onTabChanged: take()
    Component.onCompleted: {
        shown = values[0]
        take()
    }

    Row {
        id: tabRow
        x: 20 * scaleFactor
        y: 46 * scaleFactor
        spacing: 10 * scaleFactor
        Repeater {
            model: [qsTr("Press debounce delay"), qsTr("Lift debounce delay")]
            Text {
                objectName: "debounceTab" + index
                text: modelData
                color: panel.tab === index ? Theme.accentText : Theme.neutral4
                font.pixelSize: 13 * scaleFactor
                font.underline: panel.tab === index
                ClickArea {
                    anchors.fill: parent
                    accessibleRole: Accessible.PageTab
                    accessibleName: modelData
                    current: panel.tab === index
                    group: tabRow
                    onClicked: panel.tab = index
                }
            }
        }
    }
    // The track runs over the delays themselves: unit steps up to the change, then steps of 2 as
    // wide as two of them. A drag ends on the nearest delay the device takes; the keys go from one
    // delay of the list to the next.
    AccessibleSlider {
        id: slider
        objectName: "debounceSlider"
        FocusRing {}
        Accessible.name: panel.title
        x: 20 * scaleFactor
        y: 74 * scaleFactor
        width: parent.width - 40 * scaleFactor
        from: panel.values[0]
        to: panel.values[panel.values.length - 1]
        stepSize: 1
        stops: panel.values
        snapMode: Slider.SnapAlways
        onPressedChanged: if (!pressed) panel.send(Math.round(value))
    }
    // Where the handle is let go it goes back to the value shown, which the manager's answer sets.
    Binding {
        target: slider
        property: "value"
        value: panel.shown
        when: !slider.pressed
        restoreMode: Binding.RestoreNone
    }
    Text {
        objectName: "debounceValue"
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        y: 18 * scaleFactor
        text: panel.shown + "ms"
        color: Theme.color1
        font.pixelSize: 16 * scaleFactor
    }
    // Every delay under its place on the track, in two staggered rows so that neighbours one unit
    // apart do not touch; a click sends it at once.
    Item {
        id: labels
        anchors.left: slider.left
        anchors.right: slider.right
        anchors.top: slider.bottom
        height: 30 * scaleFactor
        Repeater {
            model: panel.values
            Text {
                objectName: "debounceLabel_" + modelData
                readonly property real place: (modelData - slider.from) / (slider.to - slider.from)
                // Under the handle's centre where the handle stands for it.
                x: Math.max(0, Math.min(labels.width - width, slider.leftPadding + slider.handle.width / 2
                                        + place * (slider.availableWidth - slider.handle.width) - width / 2))
                y: index % 2 === 0 ? 0 : 14 * scaleFactor
                text: modelData
                color: modelData === panel.shown ? Theme.accentText : Theme.neutral4
                font.pixelSize: 11 * scaleFactor
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -2 * scaleFactor
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.send(modelData)
                }
            }
        }
    }
    Text {
        objectName: "debounceWarning"
        anchors.left: slider.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * scaleFactor
        visible: panel.shown === panel.warnAt
        text: qsTr("Low anti-shake delay may bring the risk of automatic triggering")
        color: Theme.errorText
        font.pixelSize: 12 * scaleFactor
    }
}
