import QtQuick 2.15
import "../../qml/support/fakes"

// device_manager_HL with the lighting module shown.
Recorder {
    property QtObject pages: QtObject { property int pageIndex: 0 }
    property string deviceName: "Y45"

    function clearSelectedKey() { record("clearSelectedKey", arguments) }
}
