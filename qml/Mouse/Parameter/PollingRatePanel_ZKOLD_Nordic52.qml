import QtQuick 2.15
import "../Component"

RateBar {
    objectName: "pollingRateNordicPanel"
    m_theme: "Office"
    labels: ["125HZ", "250HZ", "500HZ", "1000HZ"]
    current: ms_parameter_manager ? ms_parameter_manager.returnRate : -1
    onChosen: ms_parameter_manager.setReturnRate(index)
}
