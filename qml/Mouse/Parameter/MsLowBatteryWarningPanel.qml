import QtQuick 2.15
import "../../Controls"

ParamCard {
    id: panel
    objectName: "lowBatteryPanel"
    title: qsTr("Low Battery Warning")
    description: qsTr("The mouse lighting effects will flash frequently to indicate a low battery")
    height: 110 * scaleFactor
    readonly property int warn: ms_set_manager ? ms_set_manager.lowBatteryWarn : 0

    CustomToggleButton {
        objectName: "lowBatteryToggle"
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        y: 18 * scaleFactor
        checked: panel.warn === 1
        onClicked: {
            var wanted = panel.warn === 1 ? 0 : 1
            checked = Qt.binding(function() { return panel.warn === 1 })
            ms_set_manager.writeLowBatteryWarn(wanted)
        }
    }
}
