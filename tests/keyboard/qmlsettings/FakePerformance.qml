import QtQuick 2.15
import "../../qml/support/fakes"

// kb_performance_manager.
Recorder {
    property int mode: 3
    property bool autoSupernucleus: false
    property bool wired: false
    property bool charged: false
    // Set: the keyboard refuses every mode it is asked for.
    property bool refuse: false

    function loadInfo(index) { record("loadInfo", arguments) }
    function setPerformanceMode(value) { record("setPerformanceMode", arguments); if (!refuse) mode = value }
    function writeAutoSupernucleus(value) { record("writeAutoSupernucleus", arguments) }
}
