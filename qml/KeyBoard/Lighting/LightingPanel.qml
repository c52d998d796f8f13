import QtQuick 2.15
import "../../Theme"

// The rounded card every lighting panel sits on, with its title.
Rectangle {
    id: card

    property real ui: 1
    property string title: ""
    default property alias content: body.data

    radius: 16 * ui
    color: Theme.color7

    Text {
        id: title_text
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 16 * card.ui
        anchors.topMargin: 12 * card.ui
        text: card.title
        font.pixelSize: 15 * card.ui
        font.bold: true
        color: Theme.color2
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: 16 * card.ui
        anchors.topMargin: (card.title !== "" ? 40 : 16) * card.ui
    }
}
