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
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.tab = index
                }
            }
        }
    }
    AccessibleSlider {
        id: slider
        objectName: "debounceSlider"
        FocusRing {}
        Accessible.name: panel.title
        x: 20 * scaleFactor
        y: 80 * scaleFactor
        width: parent.width - 40 * scaleFactor
        from: 0
        to: panel.values.length - 1
        stepSize: 1
        snapMode: Slider.SnapAlways
        onPressedChanged: if (!pressed) panel.send(panel.values[Math.round(value)])
    }
    // Where the handle is let go it goes back to the value shown, which the manager's answer sets.
    Binding {
        target: slider
        property: "value"
        value: Math.max(0, panel.values.indexOf(panel.shown))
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
    // The first, middle and last values under the slider, each under its own step.
    Item {
        anchors.left: slider.left
        anchors.right: slider.right
        anchors.top: slider.bottom
        height: 16 * scaleFactor
        Repeater {
            model: [0, Math.floor(panel.values.length / 2), panel.values.length - 1]
            Text {
                readonly property real step: panel.values.length > 1 ? modelData / (panel.values.length - 1) : 0
                x: Math.max(0, Math.min(parent.width - width,
                                        slider.leftPadding + step * slider.availableWidth - width / 2))
                text: panel.values[modelData]
                color: Theme.neutral4
                font.pixelSize: 12 * scaleFactor
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.send(panel.values[modelData])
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
