import QtQuick 2.15

// Stands in for the DownloadConfigPopup panel until its own document arrives.
Item {
    id: panel

    property int selectedIndex: 0

    signal cancel
    signal confirm(var nonEmpty)
    signal removeAtIndex(var index)

    anchors.fill: parent

    PendingCard {
        name: "DownloadConfigPopup"
        buttonText: "Close"
        onButtonClicked: panel.cancel()
    }
}
