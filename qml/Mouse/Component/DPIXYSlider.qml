import QtQuick 2.15
import "../../Theme"

// Two DPI tracks, X above Y, with the scale marks between them. A released handle sends its own
// axis (1 X, 2 Y); a mark moves both handles and sends both axes at once (type 0).
Item {
    id: xy

    property var values: []
    property int midIndex: 0
    property var scaleIndexList: []
    property int xValue: 0
    property int yValue: 0
    readonly property alias sliderXIndex: xTrack.sliderIndex
    readonly property alias sliderYIndex: yTrack.sliderIndex

    signal setDPIValue(int type, int value)

    width: 972 * scaleFactor
    height: 120 * scaleFactor

    DPISlider {
        id: xTrack
        objectName: "xTrack"
        accessibleName: qsTr("X DPI")
        width: parent.width
        y: 8 * scaleFactor
        values: xy.values
        midIndex: xy.midIndex
        scaleIndexList: xy.scaleIndexList
        value: xy.xValue
        handlePrefix: "handler_x_"
        markSetsValue: false
        onSetDPIValue: xy.setDPIValue(1, value)
        onMarkClicked: {
            yTrack.sliderIndex = sliderIndex
            xy.setDPIValue(0, value)
        }
    }

    DPISlider {
        id: yTrack
        objectName: "yTrack"
        accessibleName: qsTr("Y DPI")
        width: parent.width
        y: xTrack.y + xTrack.height + 40 * scaleFactor
        values: xy.values
        midIndex: xy.midIndex
        value: xy.yValue
        handlePrefix: "handler_y_"
        labelBelow: true
        labelColor: Theme.warnText
        marksVisible: false
        onSetDPIValue: xy.setDPIValue(2, value)
    }
}
