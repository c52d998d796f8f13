import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "ButtonKeys.js" as ButtonKeys

// The "x" at the top right of an overlay or panel; the owner closes what it belongs to on clicked.
AbstractButton {
    id: button
    objectName: "overlayCloseButton"

    property real scaleFactor: typeof window !== "undefined" && window ? window.scale : 1

    width: 32 * scaleFactor
    height: 32 * scaleFactor
    hoverEnabled: true
    // Tab reaches it; a click leaves the focus where it was.
    focusPolicy: Qt.TabFocus
    Accessible.name: qsTr("Close")
    Keys.onReturnPressed: ButtonKeys.activate(button)
    Keys.onEnterPressed: ButtonKeys.activate(button)

    FocusRing { controlRadius: button.width / 2 }

    background: Rectangle {
        radius: width / 2
        color: button.hovered ? Theme.themeOneColor9 : Theme.transparent
    }

    contentItem: Image {
        sourceSize: Qt.size(20 * button.scaleFactor, 20 * button.scaleFactor)
        fillMode: Image.Pad
        source: button.hovered ? Theme.overlayClose_hover : Theme.overlayClose_normal
    }

    ToolTip.visible: hovered
    ToolTip.delay: 500
    ToolTip.text: qsTr("Close")
}
