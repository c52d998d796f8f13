import QtQuick 2.15
import "../Component"
import "../../Controls"
import "../../Theme"

// Report rates up to 4000 Hz with the OTA 8000 Hz switch below them.
Column {
    objectName: "pollingRateZkOldPanel"
    spacing: 8 * scaleFactor
    RateBar {
        width: parent.width
        // On a page card, not over a performance picture: the light look only in the light theme.
        m_theme: Theme.dark ? "HyperCore" : "Office"
        labels: ["125HZ", "250HZ", "500HZ", "1000HZ", "2000HZ", "4000HZ"]
        current: ms_parameter_manager ? ms_parameter_manager.returnRate : -1
        onChosen: ms_parameter_manager.setReturnRate(index)
    }
    ParamTogglePanel {
        objectName: "wireless8kPanel"
        width: parent.width
        height: 110 * scaleFactor
        title: qsTr("OTA type 8000HZ")
        description: qsTr("Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)")
        value: ms_parameter_manager && ms_parameter_manager.wireless8kSwitch ? 1 : 0
        onToggled: ms_parameter_manager.setWireless8kSwitch(state)
    }
}
