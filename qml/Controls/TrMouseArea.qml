import QtQuick 2.15

// Learns about hovering but lets every mouse event through to the items beneath.
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    propagateComposedEvents: true
    onClicked: mouse.accepted = false
    onPressed: mouse.accepted = false
    onReleased: mouse.accepted = false
    onDoubleClicked: mouse.accepted = false
    onPositionChanged: mouse.accepted = false
    onPressAndHold: mouse.accepted = false
}
