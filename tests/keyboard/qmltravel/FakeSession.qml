import QtQuick 2.15

// device_manager_HL with the travel module shown.
QtObject {
    property QtObject pages: QtObject { property int pageIndex: 5 }
}
