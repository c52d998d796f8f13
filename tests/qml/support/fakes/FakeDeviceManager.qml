import QtQuick 2.15

// device_manager_HL.
Recorder {
    property int pageIndex: 20

    signal progressChanged(int progress)
    signal communicationFailure
    signal emitFailNumber(int failNumber)
    signal initFailed
}
