import QtQuick 2.15
import "../Theme"

// A dimmed layer over its parent that carries pop-ups: it takes every click and the hover under
// them, so nothing it covers shows a tip while a dialog is open, and a click on it asks its owner to
// close what it covers (dismissed). Hidden until its owner shows it.
Rectangle {
    id: mask

    property alias hoverEnabled: area.hoverEnabled
    // Escape closes the overlay of the top mask as a click on the mask does (MainView).
    readonly property bool dismissesOnEscape: true

    signal dismissed

    anchors.fill: parent
    radius: parent && parent.radius !== undefined ? parent.radius : 0
    color: Theme.universalBlack2
    visible: false

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: mask.dismissed()
    }
}
