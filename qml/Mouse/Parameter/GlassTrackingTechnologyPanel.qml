import QtQuick 2.15
import "../../Theme"
import "ParameterRules.js" as Rules

// Only mice that support glass mode take clicks here.
ParamTogglePanel {
    id: panel
    objectName: "glassOverPanel"
    // Inactive, under its cover, on mice without glass mode.
    enabled: !!ms_parameter_manager && ms_parameter_manager.identity.supGlassOver
    readonly property bool sensor3955: Rules.has(device_manager_HL.capabilities, "sensor3955")
    title: qsTr("Glass tracking technology")
    description: sensor3955
                 ? qsTr("Enhance stability of mouse with PAW3955 sensor on glass surface\nIt is recommended to disable it on non-glass surface")
                 : qsTr("Enhance stability of mouse with PAW3950 sensor on glass surface\nIt is recommended to disable it on non-glass surface")
    value: ms_parameter_manager ? ms_parameter_manager.glassOver : 0
    onToggled: ms_parameter_manager.setGlassOver(state)

    Rectangle {
        objectName: "glassOverCover"
        anchors.fill: parent
        radius: panel.radius
        // The card's own colour: the panel fades as a disabled control does, in either theme.
        color: Theme.coverVeil
        visible: !ms_parameter_manager || !ms_parameter_manager.identity.supGlassOver
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
        }
    }
}
