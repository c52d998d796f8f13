import QtQuick 2.15
import "../../Theme"

// A boxed option of the RS and SOCD panels: an icon, a title and an explanation, with room for
// controls below.
Rectangle {
    id: box

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    property string icon: ""
    property string title: ""
    property string explanation: ""
    property real textWidth: width - 80 * ui
    default property alias content: extra.data

    radius: 16 * ui
    color: Theme.backgroundColor

    Image {
        x: 16 * box.ui
        y: 12 * box.ui
        width: 28 * box.ui
        height: 28 * box.ui
        sourceSize: Qt.size(width, height)
        source: box.icon
    }
    Text {
        id: titleText
        x: 54 * box.ui
        y: 12 * box.ui
        font.pixelSize: 14 * box.ui
        font.bold: true
        color: Theme.color2
        text: box.title
    }
    Text {
        objectName: "optionExplanation"
        x: 54 * box.ui
        anchors.top: titleText.bottom
        anchors.topMargin: 4 * box.ui
        width: box.textWidth
        wrapMode: Text.WordWrap
        font.pixelSize: 11 * box.ui
        color: Theme.color5
        text: box.explanation
    }
    Item {
        id: extra
        anchors.fill: parent
    }
}
