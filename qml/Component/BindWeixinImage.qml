import QtQuick 2.15

// Stands in for the BindWeixinImage panel until its own document arrives.
Item {
    id: panel

    anchors.fill: parent

    PendingCard {
        name: "BindWeixinImage"
    }
}
