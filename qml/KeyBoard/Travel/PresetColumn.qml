import QtQuick 2.15
import "../../Theme"

// The global rapid-trigger sets of "Zizivivaz" keyboards: three presets, each labelled with its
// reset sensitivity, and "Customize" for per-key values.
Rectangle {
    id: column

    property real ui: 1
    property var travel: null
    readonly property var fills: [Theme.rtPreset0, Theme.rtPreset1, Theme.rtPreset2, Theme.rtPreset3]

    width: 128 * ui
    height: 254 * ui
    radius: 10 * ui
    color: Theme.themeOneColor9

    function label(id) {
        if (id === 3)
            return qsTr("Customize")
        var values = travel ? [travel.globalRT0, travel.globalRT1, travel.globalRT2] : [0, 0, 0]
        return "≈" + (values[id] / 100).toFixed(1) + "mm"
    }

    function choose(id) {
        if (!travel)
            return
        travel.globalRTConfigID = id
        travel.writeGlobalRTConfigID(id)
        if (id < 3)
            travel.symmetric = true
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4 * column.ui
        text: qsTr("RT toggle key")
        font.pixelSize: 12 * column.ui
        font.bold: true
        color: Theme.color2
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * column.ui
        spacing: 4 * column.ui
        Repeater {
            model: 4
            delegate: Rectangle {
                objectName: "presetButton" + index
                readonly property bool active: column.travel !== null && column.travel.globalRTConfigID === index
                width: 112 * column.ui
                height: 53 * column.ui
                radius: 8 * column.ui
                color: active ? column.fills[index] : Theme.color7
                border.color: column.fills[index]
                border.width: 1.5 * column.ui
                Text {
                    anchors.centerIn: parent
                    text: column.label(index)
                    font.pixelSize: 13 * column.ui
                    font.bold: true
                    color: Theme.color2
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: column.choose(index)
                }
            }
        }
    }
}
