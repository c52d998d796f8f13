import QtQuick 2.15
import "../Component"
import "../../Theme"
import "ParameterRules.js" as Rules

// JX report rates; over Bluetooth the panel is dimmed.
RateBar {
    id: bar
    objectName: "pollingRateJxPanel"
    // On a page card, not over a performance picture: the light look only in the light theme.
    m_theme: Theme.dark ? "HyperCore" : "Office"
    labels: Rules.jxRates(device_manager_HL.capabilities)
    current: ms_parameter_manager ? ms_parameter_manager.returnRate : -1
    onChosen: ms_parameter_manager.setReturnRate(index)
    Rectangle {
        anchors.fill: parent
        radius: bar.radius
        color: Theme.universalBlack3
        visible: typeof ms_set_manager !== "undefined" && ms_set_manager !== null && ms_set_manager.connectType === "ble"
    }
}
