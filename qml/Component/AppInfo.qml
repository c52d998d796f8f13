import QtQuick 2.15
import QtQuick.Controls 2.15

// Stands in for the AppInfo pop-up until its own document arrives.
Popup {
    id: popup

    signal cancelAction

    modal: true
    dim: false
    // Escape, which the window's own Escape cannot bring past a modal pop-up, closes it.
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: card.width
    height: card.height
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    background: null

    contentItem: Item {
        focus: true
        Keys.onEscapePressed: popup.cancelAction()

        PendingCard {
            id: card
            name: "AppInfo"
            buttonText: "Close"
            onButtonClicked: popup.cancelAction()
        }
    }
}
