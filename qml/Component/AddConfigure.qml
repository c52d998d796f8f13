import QtQuick 2.15
import QtQuick.Controls 2.15

// Stands in for the AddConfigure pop-up until its own document arrives.
Popup {
    id: popup

    property string titleText: ""
    property string titleText3: ""

    signal confirmAction(string name)
    signal cancelAction
    signal textIsZero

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
            name: "AddConfigure"
            buttonText: "Close"
            onButtonClicked: popup.cancelAction()
        }
    }
}
