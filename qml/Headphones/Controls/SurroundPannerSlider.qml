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

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: 4 * scaleFactor
        radius: height / 2
        color: Theme.color8
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: Theme.themeOneColor
        }
    }
}
