import QtQuick 2.15
import "../Component"

// Stands in for the receiver pairing tab until its own document arrives.
Rectangle {
    color: theme.item.color7
    radius: 30 * scaleFactor

    PendingCard {
        name: "ReceiverPairingPage"
        color: theme.item.backgroundColor
    }
}
