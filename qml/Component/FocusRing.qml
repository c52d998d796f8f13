import QtQuick 2.15
import "../Theme"

// The ring around a page's own item while it has the keyboard focus.
Rectangle {
    objectName: "focusRing"
    property Item target: parent
    anchors.fill: parent
    anchors.margins: -2
    visible: target !== null && target.activeFocus
    radius: 4
    color: Theme.transparent
    border.width: 2
    border.color: Theme.themeOneColor
}
