import QtQuick 2.15

// The seven report rates; the bar shown is ms_performance_manager.returnRate.
RateBar {
    objectName: "pollingRatePanel"
    property int modeID: 0
    labels: ["125Hz", "250Hz", "500Hz", "1000Hz", "2000Hz", "4000Hz", "8000Hz"]
    current: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
             ? ms_performance_manager.returnRate : -1
    onChosen: ms_performance_manager.setReturnRate(index)
}
