import QtQuick 2.15
import QtQuick.Controls 2.15

// Stands in for the PairInfo_JX pop-up until its own document arrives.
Popup {
    id: popup

    signal cancelAction

    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: card.width
    height: card.height
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    background: null

    contentItem: Item {
        PendingCard {
            id: card
            name: "PairInfo_JX"
            buttonText: "Close"
            onButtonClicked: popup.cancelAction()
        }
    }
}
