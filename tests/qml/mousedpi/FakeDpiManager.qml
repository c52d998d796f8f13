import QtQuick 2.15
import "../support/fakes"

// ms_dpi_manager: four levels, level 2 current, 100..26000 in steps of 100.
Recorder {
    property string deviceName: "JX230"
    property int gridViewIndex: 2
    property QtObject limits: QtObject {
        property int maximumNum: 5
        property bool supDPIXY: true
        property int minValue: 100
        property int maxValue: 26000
        property var optionalValueList: {
            var values = []
            for (var v = 100; v <= 26000; v += 100)
                values.push(v)
            return values
        }
        property int maxIndex: optionalValueList.length
        property int midIndex: 31
        property var scaleIndexList: [0, 31, 259]
    }
    property QtObject axes: QtObject {
        property bool curDpiXYOpen: false
        property int curValue: 800
        property int curYValue: 800
    }
    property bool addResult: true

    property ListModel dpiModel: ListModel {
        ListElement { Id: 0; DpiX: -1; DpiY: -1; OpenXY: false }
        ListElement { Id: 1; DpiX: 400; DpiY: 400; OpenXY: false }
        ListElement { Id: 2; DpiX: 800; DpiY: 800; OpenXY: false }
        ListElement { Id: 3; DpiX: 1600; DpiY: 800; OpenXY: true }
        ListElement { Id: 4; DpiX: 3200; DpiY: 3200; OpenXY: false }
    }
    property ListModel keyModel: ListModel {
        ListElement { type: 50; name: "DPI cycle+"; img: "DPI cycle+"; remapName: "DPI cycle+"; x: 640; y: 180; alignLeft: true }
        ListElement { type: 50; name: "DIY"; img: "DIY"; remapName: "DPI cycle-"; x: 640; y: 235; alignLeft: true }
        ListElement { type: 4; name: "Left"; img: "Left"; remapName: ""; x: 200; y: 40; alignLeft: false }
    }

    function loadInfo() { record("loadInfo", arguments) }
    function setCurrentDpiLevel(i) { record("setCurrentDpiLevel", arguments); gridViewIndex = i; return true }
    function deleteDpiInfo(i) { record("deleteDpiInfo", arguments); return true }
    function addDpiInfo() {
        record("addDpiInfo", arguments)
        if (addResult)
            dpiModel.append({ Id: dpiModel.count, DpiX: 800, DpiY: 800, OpenXY: false })
        return addResult
    }
    function changeDpiXYOpen(i) { record("changeDpiXYOpen", arguments); return true }
    function reduceDpiValue(t) { record("reduceDpiValue", arguments); return true }
    function addDpiValue(t) { record("addDpiValue", arguments); return true }
    function inputDpiValue(t, v) { record("inputDpiValue", arguments); return true }
}
