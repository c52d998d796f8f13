import QtQuick 2.15
import "../../../Controls"

// How many times the macro being edited plays in mode 1: the spin box shows the editor's count and
// hands it every change the user makes.
CustomSpinBox {
    id: spin
    objectName: "cycleSpinBox"

    // The playback settings of the macro being edited (its editor's playback part).
    property QtObject editor: null

    // The count of the "Times of cycle" mode beside it, named apart from the mode's radio button.
    accessibleName: qsTr("Number of repeats")
    from: 1
    to: 65533
    onValueChanged: if (editor && editor.timesOfCycle !== value) editor.setTimesOfCycle(value)
    Connections {
        target: spin.editor
        function onTimesOfCycleChanged() { spin.value = spin.editor.timesOfCycle }
    }
    Component.onCompleted: if (editor) value = editor.timesOfCycle
}
