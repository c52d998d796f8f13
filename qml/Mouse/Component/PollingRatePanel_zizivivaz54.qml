import QtQuick 2.15

// 1000 Hz to 8000 Hz: bar i stands for index i + 3.
RateBar {
    objectName: "pollingRatePanel54"
    labels: ["1000Hz", "2000Hz", "4000Hz", "8000Hz"]
    first: 3
    current: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
             ? ms_performance_manager.returnRate : -1
    onChosen: ms_performance_manager.setReturnRate(index)
}
