import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// Lift-off heights as a column of choices; highlighted is the choice whose index equals the
// height index (the last one for any other index).
ParamCard {
    id: panel
    title: qsTr("Lift-off distance(mm)")
    height: 260 * scaleFactor

    // [{label, send, index}] top to bottom.
    property var choices: []
    readonly property int index: ms_parameter_manager ? ms_parameter_manager.liftOff.silentHeight : -1

    function highlighted(i) {
        for (var k = 0; k < choices.length - 1; ++k)
            if (choices[k].index === index)
                return k === i
        return i === choices.length - 1
    }

    Column {
        id: column
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 16 * scaleFactor
        spacing: 10 * scaleFactor
        Repeater {
            model: panel.choices
            Rectangle {
                objectName: "liftOff_" + modelData.label
                readonly property bool on: panel.highlighted(index)
                width: 160 * scaleFactor
                height: 40 * scaleFactor
                radius: height / 2
                color: on ? Theme.auxiliaryColor : Theme.transparent
                border.width: on ? 0 : 1
                border.color: Theme.universalBlack2
                Text {
                    anchors.centerIn: parent
                    text: modelData.label
                    color: parent.on ? Theme.universalWhite : Theme.color1
                    font.pixelSize: 14 * scaleFactor
                }
                ClickArea {
                    anchors.fill: parent
                    accessibleName: modelData.label
                    accessibleRole: Accessible.RadioButton
                    group: column
                    current: parent.on
                    ringRadius: parent.radius
                    onClicked: ms_parameter_manager.wirteSlientHeight(modelData.send)
                }
            }
        }
    }
}
