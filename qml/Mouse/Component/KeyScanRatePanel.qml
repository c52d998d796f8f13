import QtQuick 2.15

// Key scan rates 1000 to 8000 Hz; option i sets keyScanRate i + 3.
RateBar {
    id: panel
    objectName: "keyScanRatePanel"
    property int currentIndex: -1
    title: qsTr("Key scan rate")
    labels: ["1000HZ", "2000HZ", "4000HZ", "8000HZ"]
    current: currentIndex
    onChosen: ms_performance_manager.keyScanRate = index + 3
}
