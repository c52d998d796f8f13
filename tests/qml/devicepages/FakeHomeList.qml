import QtQuick 2.15
import "../support/fakes"

// device_list_HL over the real rows of rowsUnderTest.
Recorder {
    property var deviceModel: rowsUnderTest.model
    property int currentIndex: -1
    property string productSeries: ""
    property int adCount: 0

    signal deviceListChanged
    signal deviceImgChanged

    function reset() {
        calls = []
        currentIndex = -1
        productSeries = ""
        adCount = 0
    }

    function setCurrentPath(path) { record("setCurrentPath", arguments) }
    function getDeviceImg(name) { return name.replace(/ /g, "-") }
    function getHomeAdInfo() { record("getHomeAdInfo", arguments) }
    function clearHomeAdInfo() { record("clearHomeAdInfo", arguments) }
}
