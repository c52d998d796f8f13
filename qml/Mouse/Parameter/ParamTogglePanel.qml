import QtQuick 2.15
import "../../Controls"

// An on/off parameter: the toggle shows value, a click asks for the other state.
ParamCard {
    id: panel

    property int value: 0
    signal toggled(int state)

    CustomToggleButton {
        objectName: panel.objectName + "Toggle"
        accessibleName: panel.title
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        y: 18 * scaleFactor
        checked: panel.value === 1
        onClicked: {
            var wanted = panel.value === 1 ? 0 : 1
            checked = Qt.binding(function() { return panel.value === 1 })
            panel.toggled(wanted)
        }
    }
}
