import QtQuick 2.15

// Stands in for the ForgetPassword panel until its own document arrives.
Item {
    id: panel

    signal cancelAction
    signal confirmAction

    anchors.fill: parent

    PendingCard {
        name: "ForgetPassword"
        buttonText: "Close"
        onButtonClicked: panel.cancelAction()
    }
}
