import QtQuick 2.15
import "../Theme"

// The ring around a control that has the keyboard focus. A control of QtQuick.Controls shows it
// for Tab and shortcut focus only (visualFocus); other items take focus from the keyboard alone.
Rectangle {
    id: ring
    objectName: "focusRing"

    property Item control: parent
    // Room between the control's edge and the ring, and the control's own corner radius.
    property real gap: 3
    property real controlRadius: control && control.radius !== undefined ? control.radius : 8
    property bool shown: control !== null && control.visible
                                  && (control.visualFocus !== undefined ? control.visualFocus : control.activeFocus)

    anchors.fill: control
    anchors.margins: -gap
    radius: controlRadius + gap
    color: Theme.transparent
    border.width: 2
    border.color: Theme.focusRing
    visible: shown
    z: 100
}
