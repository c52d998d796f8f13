import QtQuick 2.15

// Stands in for the UpdatePassword panel until its own document arrives.
Item {
    id: panel

    signal cancelAction

    anchors.fill: parent

    PendingCard {
        name: "UpdatePassword"
        buttonText: "Close"
        onButtonClicked: panel.cancelAction()
    }
}
