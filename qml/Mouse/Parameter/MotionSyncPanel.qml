import QtQuick 2.15

ParamTogglePanel {
    objectName: "motionSyncPanel"
    title: qsTr("Motion sync")
    description: qsTr("The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability")
    value: ms_parameter_manager ? ms_parameter_manager.motionSync : 0
    onToggled: ms_parameter_manager.setMotionSync(state)
}
