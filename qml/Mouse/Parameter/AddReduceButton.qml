import QtQuick 2.15
import QtQml 2.15
import "../../Controls"
import "../../Theme"

// The wheel's line counter; an emptied field sends 0 at once.
Row {
    id: counter
    objectName: "wheelLineCounter"
    // The lines per notch to show, bound to the manager.
    property int value: 1
    readonly property string name: qsTr("Lines per scroll")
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

    // One line fewer or more, inside 0-100; a step past an end writes nothing.
    function step(delta) {
        var to = counter.value + delta
        if (to >= 0 && to <= 100)
            ms_parameter_manager.pointer.setWheelScrollLine(to)
    }

    StepButton {
        objectName: "wheelLineMinus"
        label: "-"
        what: counter.name
        onClicked: counter.step(-1)
    }
    // The number itself: one Tab stop that takes typing, Up and Down, and that a screen reader hears
    // as a spin box with its value and range (a TextField would insist on being a plain edit field).
    Rectangle {
        width: 56 * scaleFactor
        height: 28 * scaleFactor
        radius: 6 * scaleFactor
        color: Theme.insetPlate
        border.color: field.activeFocus ? Theme.auxiliaryColor : Theme.neutral7

        FocusRing { control: field; controlRadius: 6 * scaleFactor }

        TextInput {
            id: field
            objectName: "wheelLineField"
            readonly property int value: counter.value
            readonly property int minimumValue: 0
            readonly property int maximumValue: 100
            // While the user types, the field shows what is typed; else the manager's number.
            property bool editing: false

            anchors.fill: parent
            leftPadding: 4 * scaleFactor
            rightPadding: 4 * scaleFactor
            clip: true
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.color1
            selectionColor: Theme.auxiliaryColor
            selectedTextColor: Theme.universalWhite
            font.pixelSize: 13 * scaleFactor
            selectByMouse: true
            maximumLength: 4
            validator: IntValidator { bottom: -9999; top: 9999 }

            activeFocusOnTab: true
            Accessible.role: Accessible.SpinBox
            Accessible.name: counter.name
            Accessible.focusable: true
            Accessible.onIncreaseAction: counter.step(1)
            Accessible.onDecreaseAction: counter.step(-1)
            Keys.onUpPressed: {
                editing = false
                counter.step(1)
            }
            Keys.onDownPressed: {
                editing = false
                counter.step(-1)
            }

            // The validator holds back editingFinished for an empty field.
            // An emptied field has sent its 0: the manager's number shows again at once.
            onTextEdited: {
                editing = text.length > 0
                if (text.length === 0)
                    ms_parameter_manager.pointer.setWheelScrollLine(0)
            }
            // Enter or leaving sends a number that differs; the manager's answer shows then.
            function commit() {
                if (!editing)
                    return
                // Read before the manager's number comes back into the field.
                var typedNumber = acceptableInput ? parseInt(text, 10) : NaN
                editing = false
                if (!isNaN(typedNumber) && typedNumber !== counter.value)
                    counter.typed(typedNumber)
            }
            onEditingFinished: commit()
            onActiveFocusChanged: if (!activeFocus) commit()

            Binding {
                target: field
                property: "text"
                value: String(counter.value)
                when: !field.editing
                restoreMode: Binding.RestoreNone
            }
        }
    }
    StepButton {
        objectName: "wheelLinePlus"
        label: "+"
        what: counter.name
        onClicked: counter.step(1)
    }
}
