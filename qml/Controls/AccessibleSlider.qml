import QtQuick 2.15
import QtQuick.Controls 2.15
import "SliderKeys.js" as SliderKeys

// A Slider whole from the keyboard and to a screen reader. Qt 5.15's accessibility bridge reads a
// slider's range from minimumValue and maximumValue, which Slider does not have. Slider's own keys
// are the arrows along it; Up and Down (Right and Left when it stands) step it too, Page Up and Down
// move a tenth of the range, Home and End go to its least and greatest value. Each key is one
// move, pressed and released as the arrows are, so owners that send on release or on moved() see
// it as a drag; the value stays bound to its owner.
Slider {
    id: slider

    readonly property real minimumValue: Math.min(from, to)
    readonly property real maximumValue: Math.max(from, to)

    // One move by delta (a change of the value), as a step of the slider.
    function moveBy(delta) {
        if (delta === 0)
            return
        var step = stepSize
        stepSize = Math.abs(delta)
        pressed = true
        if (delta > 0)
            increase()
        else
            decrease()
        stepSize = step
        moved()
        pressed = false
    }

    Keys.onPressed: function(event) {
        // The arrows along it are the Slider's own.
        var along = orientation === Qt.Horizontal ? [Qt.Key_Left, Qt.Key_Right] : [Qt.Key_Up, Qt.Key_Down]
        if (along.indexOf(event.key) >= 0)
            return
        var step = stepSize > 0 ? stepSize : (maximumValue - minimumValue) / 100
        var page = Math.max(1, Math.round((maximumValue - minimumValue) / 10 / step))
        var to = SliderKeys.target(event.key, value, minimumValue, maximumValue, step, page)
        if (to === undefined)
            return
        event.accepted = true
        moveBy(to - value)
    }
}
