import QtQuick 2.15

// Stands in for the UploadConfigPopup panel until its own document arrives.
Item {
    id: panel

    property string textFieldText: ""

    signal cancel
    signal confirm

    anchors.fill: parent

    PendingCard {
        name: "UploadConfigPopup"
        buttonText: "Close"
        onButtonClicked: panel.cancel()
    }
}
