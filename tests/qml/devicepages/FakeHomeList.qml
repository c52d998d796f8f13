import QtQuick 2.15
import "../support/fakes"

// device_list_HL over the real rows of rowsUnderTest.
Recorder {
    property var deviceModel: rowsUnderTest.model
    property int currentIndex: -1
    property string productSeries: ""
    // device_list_HL.ads
    property QtObject ads: QtObject {
        property int adCount: 0
        function fetch() { record("ads.fetch", arguments) }
        function clear() { record("ads.clear", arguments) }
    }

    signal deviceListChanged
    signal deviceImgChanged

    function reset() {
        calls = []
        currentIndex = -1
        productSeries = ""
        ads.adCount = 0
    }

    function setCurrentPath(path) { record("setCurrentPath", arguments) }
    function getDeviceImg(name) { return name.replace(/ /g, "-") }
}
