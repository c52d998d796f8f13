import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Component"

// Stands in for the DongleUpGrade pop-up until its own document arrives.
Popup {
    id: popup

    signal cancelAction
    signal close
    signal startUpGrade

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
            name: "DongleUpGrade"
            buttonText: "Close"
            onButtonClicked: popup.close()
        }
    }
}
