import QtQuick 2.15
import "../Theme"

// A slider's track, filled from its start to the value: the track stands at 3:1 on the card and
// the fill at 3:1 on the track, in both themes.
Rectangle {
    id: track

    // How much of it is filled, 0..1: from the left, or from the bottom when it stands.
    property real position: 0
    property bool vertical: false
    property color fill: Theme.sliderFill

    radius: Math.min(width, height) / 2
    color: Theme.sliderTrack

    Rectangle {
        objectName: "sliderFill"
        y: track.vertical ? track.height - height : 0
        width: track.vertical ? track.width : Math.max(0, Math.min(1, track.position)) * track.width
        height: track.vertical ? Math.max(0, Math.min(1, track.position)) * track.height : track.height
        radius: track.radius
        color: track.fill
    }
}
