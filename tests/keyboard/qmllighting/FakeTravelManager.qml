import QtQuick 2.15
import "../../qml/support/fakes"

// kb_travelDistance_manager: only the page change that ends demo mode.
Recorder {
    function exitCalibOrDemoMode() { record("exitCalibOrDemoMode", arguments) }
}
