import QtQuick 2.15
import QtQuick.Controls 2.15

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
        var step = stepSize > 0 ? stepSize : (maximumValue - minimumValue) / 100
        var page = Math.max(step, Math.round((maximumValue - minimumValue) / 10 / step) * step)
        var across = orientation === Qt.Horizontal ? [Qt.Key_Up, Qt.Key_Down] : [Qt.Key_Right, Qt.Key_Left]
        var delta
        switch (event.key) {
        case across[0]: delta = step; break
        case across[1]: delta = -step; break
        case Qt.Key_PageUp: delta = page; break
        case Qt.Key_PageDown: delta = -page; break
        case Qt.Key_Home: delta = minimumValue - value; break
        case Qt.Key_End: delta = maximumValue - value; break
        default: return
        }
        event.accepted = true
        moveBy(delta)
    }
}
