import QtQuick 2.15

// Stands in for the CustomProgressBarPopup panel until its own document arrives.
Item {
    id: panel

    signal close

    anchors.fill: parent

    PendingCard {
        name: "CustomProgressBarPopup"
        buttonText: "Close"
        onButtonClicked: panel.close()
    }
}
