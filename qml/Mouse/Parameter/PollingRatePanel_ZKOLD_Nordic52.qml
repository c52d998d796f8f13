import QtQuick 2.15
import "../Component"
import "../../Theme"

RateBar {
    objectName: "pollingRateNordicPanel"
    // On a page card, not over a performance picture: the light look only in the light theme.
    m_theme: Theme.dark ? "HyperCore" : "Office"
    labels: ["125HZ", "250HZ", "500HZ", "1000HZ"]
    current: ms_parameter_manager ? ms_parameter_manager.returnRate : -1
    onChosen: ms_parameter_manager.setReturnRate(index)
}
