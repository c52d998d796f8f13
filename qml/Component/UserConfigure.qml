import QtQuick 2.15

// Stands in for the UserConfigure panel until its own document arrives.
Item {
    id: panel

    signal noDelelteId0
    signal deleteKeyboardConfirm(int index)
    signal deleteMouseConfirm(int index)
    signal deleteGameAppConfirm(int index)
    signal addKeyBoard
    signal reName
    signal addGame
    signal detailsBtnClicked
    signal uploadProfile
    signal downloadProfile

    anchors.fill: parent

    PendingCard {
        name: "UserConfigure"
    }
}
