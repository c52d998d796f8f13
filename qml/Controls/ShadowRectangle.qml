import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../Theme"

// A white card with an inner shadow and an outer glow. Sizes are unscaled.
Item {
    width: 100
    height: 100

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 8
        color: Theme.universalWhite
        visible: false
    }

    Glow {
        anchors.fill: card
        source: card
        color: Theme.universalBlack5
        radius: 15
        samples: 34
    }

    InnerShadow {
        anchors.fill: card
        anchors.margins: 2
        source: card
        color: Theme.universalBlack5
        radius: 15
        samples: 42
        spread: 0.4
    }
}
