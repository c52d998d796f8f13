import QtQuick 2.15

ParamTogglePanel {
    objectName: "rippleCorrectionPanel"
    title: qsTr("Ripple correction")
    description: qsTr("Adjust the jitter of the mouse under high DPI to smoothly control the movement speed")
    value: ms_parameter_manager ? ms_parameter_manager.rippleCorrection : 0
    onToggled: ms_parameter_manager.setRippleCorrection(state)
}
