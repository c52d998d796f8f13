import QtQuick 2.15
import "../../qml/support/fakes"

// kb_performance_manager.
Recorder {
    property int mode: 3
    property bool autoSupernucleus: false
    property bool wired: false
    property bool charged: false

    function loadInfo(index) { record("loadInfo", arguments) }
    function setPerformanceMode(value) { record("setPerformanceMode", arguments); mode = value }
    function writeAutoSupernucleus(value) { record("writeAutoSupernucleus", arguments) }
}
