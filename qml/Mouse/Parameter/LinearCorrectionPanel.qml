import QtQuick 2.15

ParamTogglePanel {
    objectName: "linearCorrectionPanel"
    title: qsTr("Linear correction")
    description: qsTr("Adjust the track deviation and eliminate offset jitter during linear mouse movement")
    value: ms_parameter_manager ? ms_parameter_manager.linearCorrection : 0
    onToggled: ms_parameter_manager.setLinearCorrection(state)
}
