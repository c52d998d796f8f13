import QtQuick 2.15
import "../../qml/support/fakes"

// device_manager_HL: the module shown now.
Recorder {
    property QtObject pages: QtObject { property int pageIndex: -1 }
}
