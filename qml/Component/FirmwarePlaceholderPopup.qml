import QtQuick 2.15
import QtQuick.Controls 2.15

// Stands in for a firmware update pop-up of a device family until its own document arrives: a
// card with the name of the document it stands for.
Popup {
    id: popup

    property string name: ""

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
            name: popup.name
            buttonText: "Close"
            onButtonClicked: popup.close()
        }
    }
}
