import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Controls"
import "../../Theme"

// The wheel's line counter; an emptied field sends 0 at once.
Row {
    id: counter
    objectName: "wheelLineCounter"
    // The lines per notch to show, bound to the manager.
    property int value: 1
    spacing: 6 * scaleFactor
    opacity: enabled ? 1 : 0.4

    // Out of 0-100 goes as a pair (101 then 100, -1 then 0) so that the field shows the clamped
    // number again.
    function typed(v) {
        if (v > 100) {
            ms_parameter_manager.pointer.setWheelScrollLine(101)
            ms_parameter_manager.pointer.setWheelScrollLine(100)
        } else if (v < 0) {
            ms_parameter_manager.pointer.setWheelScrollLine(-1)
            ms_parameter_manager.pointer.setWheelScrollLine(0)
        } else {
            ms_parameter_manager.pointer.setWheelScrollLine(v)
        }
    }

    StepButton {
        objectName: "wheelLineMinus"
        label: "-"
        onClicked: if (counter.value >= 1 && counter.value <= 100) ms_parameter_manager.pointer.setWheelScrollLine(counter.value - 1)
    }
    // To a screen reader a spin box with its value and range. TextField keeps its own editable-text
    // role whatever role it is given, so the role is this item's: the focus it takes goes to the field.
    FocusScope {
        objectName: "wheelLineSpin"
        readonly property int value: counter.value
        readonly property int minimumValue: 0
        readonly property int maximumValue: 100
        width: field.width
        height: field.height
        activeFocusOnTab: true
        Accessible.role: Accessible.SpinBox
        Accessible.name: qsTr("Lines per scroll")
        Accessible.focusable: true
        // The field gave up the focus when an edit was finished: Tab back in types again.
        onActiveFocusChanged: if (activeFocus && !field.activeFocus) field.forceActiveFocus()

        NumberField {
            id: field
            objectName: "wheelLineField"
            // The spin box around it is the Tab stop.
            focus: true
            activeFocusOnTab: false
            Accessible.name: qsTr("Lines per scroll")
            value: counter.value
            from: -1
            to: 101
            color: Theme.color1
            background: Rectangle {
                radius: 6 * scaleFactor
                color: Theme.insetPlate
                border.color: parent.activeFocus ? Theme.auxiliaryColor : Theme.neutral7
            }
            width: 56 * scaleFactor
            height: 28 * scaleFactor
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 13 * scaleFactor
            maximumLength: 4
            validator: IntValidator { bottom: -9999; top: 9999 }
            // The device's answer shows even while the field is being typed into.
            text: String(counter.value)
            // The validator holds back editingFinished for an empty field.
            onTextEdited: if (text.length === 0) ms_parameter_manager.pointer.setWheelScrollLine(0)
            onCommitted: counter.typed(number)
        }
    }
    StepButton {
        objectName: "wheelLinePlus"
        label: "+"
        onClicked: if (counter.value >= -1 && counter.value <= 99) ms_parameter_manager.pointer.setWheelScrollLine(counter.value + 1)
    }
}
