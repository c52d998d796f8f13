import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// A panel of the parameter page: a title, an optional description and its controls.
Rectangle {
    id: card

    property string title
    property string description
    default property alias content: body.data

    width: 400 * scaleFactor
    height: 150 * scaleFactor
    radius: 16 * scaleFactor
    color: Theme.color7
    clip: true

    ElidedText {
        id: heading
        x: 20 * scaleFactor
        y: 16 * scaleFactor
        width: parent.width - 100 * scaleFactor
        text: card.title
        color: Theme.color1
        font.pixelSize: 16 * scaleFactor
        font.bold: true
        elide: Text.ElideRight
    }
    ElidedText {
        id: about
        anchors.left: heading.left
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        anchors.top: heading.bottom
        anchors.topMargin: 6 * scaleFactor
        text: card.description
        visible: text.length > 0
        color: Theme.neutral4
        font.pixelSize: 12 * scaleFactor
        wrapMode: Text.WordWrap
        maximumLineCount: 4
        elide: Text.ElideRight
    }
    Item {
        id: body
        anchors.fill: parent
    }
}
