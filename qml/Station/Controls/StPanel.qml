import QtQuick 2.15
import "../../Theme"

// The card of a station lighting panel; cover lies over it and takes all input while set.
Rectangle {
    id: card

    property real ui: window.scale
    property bool cover: false
    default property alias content: body.data

    radius: 16 * ui
    color: Theme.color7
    clip: true

    // What the cover lies over takes no input at all: neither the mouse nor the keys reach it.
    Item {
        id: body
        anchors.fill: parent
        enabled: !card.cover
    }

    MouseArea {
        objectName: "cover"
        anchors.fill: parent
        visible: card.cover
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: Theme.color10
            opacity: 0.6
        }
    }
}
