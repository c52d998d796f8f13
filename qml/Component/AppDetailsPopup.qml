import QtQuick 2.15

// Stands in for the AppDetailsPopup panel until its own document arrives.
Item {
    id: panel

    signal hide

    anchors.fill: parent

    PendingCard {
        name: "AppDetailsPopup"
        buttonText: "Close"
        onButtonClicked: panel.hide()
    }
}
