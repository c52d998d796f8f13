import QtQuick 2.15

// 125 Hz to 1000 Hz (indices 0 to 3).
RateBar {
    objectName: "zizivivazPollingRatePanel"
    labels: ["125Hz", "250Hz", "500Hz", "1000Hz"]
    current: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
             ? ms_performance_manager.returnRate : -1
    onChosen: ms_performance_manager.setReturnRate(index)
}
