import QtQuick 2.15

// A minus or a plus drawn in bars: a font's signs are hairlines in a small window.
Item {
    id: sign

    property bool plus: false
    property color color
    // At least 1.5 px, whatever the window's scale.
    property real stroke: 1.5

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: sign.stroke
        color: sign.color
    }
    Rectangle {
        anchors.centerIn: parent
        visible: sign.plus
        width: sign.stroke
        height: parent.height
        color: sign.color
    }
}
