import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// The long-press time of the MT and TGL editors, 10 to 2000 ms.
AccessibleSlider {
    id: control

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    property string accessibleName: qsTr("Long-press time")

    signal m_moved()

    width: 253 * ui
    height: 16 * ui
    from: 10
    to: 2000
    stepSize: 1
    value: 1000
    padding: 0
    onMoved: m_moved()
    // The arrows move it (the slider reports them as moves); a screen reader hears the time.
    Accessible.name: accessibleName

    FocusRing { controlRadius: 4 * control.ui }

    // The track, its fill and the handle's ring stand at 3:1 on the card and on each other.
    background: SliderTrack {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: 8 * control.ui
        position: control.visualPosition
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: 12 * control.ui
        height: 12 * control.ui
        radius: width / 2
        color: Theme.sliderHandle
        border.width: 2 * control.ui
        border.color: Theme.sliderFill
    }
}
