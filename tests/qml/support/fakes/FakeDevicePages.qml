import QtQuick 2.15

// device_manager_HL.pages; its calls are noted with the session's (recorder).
QtObject {
    property QtObject recorder: null
    property int pageIndex: 20
    property int enterModuleID: 0
    property bool performanceTest: false
    property bool visible: false
    property int lastModuleID: -1

    function checkIfOverviewBtnVisible(type) { recorder.record("checkIfOverviewBtnVisible", arguments) }
    function setStationEnter(on) { recorder.record("setStationEnter", arguments) }
    function setBarTitleModel(model) { recorder.record("setBarTitleModel", []) }
    function findPageIndex(index) { return -1 }
    function findLastModuleID() { return lastModuleID }
}
