import QtQuick 2.15

// Stands in for the UserCenter panel until its own document arrives.
Item {
    id: panel

    property string selectedTab: "login"
    property bool regisVisible: false
    property bool loginVisible: true

    signal forgetPassword
    signal userExit
    signal loginExit

    anchors.fill: parent

    PendingCard {
        name: "UserCenter"
    }
}
