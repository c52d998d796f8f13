import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// One channel gain of the surround panner, -13 to 4 dB.
AccessibleSlider {
    id: slider
    property int dirIndex: 0
    width: 90 * scaleFactor
    height: 24 * scaleFactor
    from: -13
    to: 4
    stepSize: 1
    snapMode: Slider.SnapAlways

    FocusRing { controlRadius: 4 * scaleFactor }

    // The shared track (its fill stands out from it at 3:1, the track from the card) and a handle
    // the size of the other headset sliders' in this narrow place: the former fill in the theme's
    // pale blue stood at 1.4:1 on its grey track.
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: 14 * scaleFactor
        height: width
        radius: width / 2
        color: Theme.sliderHandle
        border.color: Theme.sliderFill
        border.width: 2 * scaleFactor
    }
}
