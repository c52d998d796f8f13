import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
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
    // The values the keys go between, in order, when not every step is one the owner takes (a list of
    // delays); empty: every stepSize.
    property var stops: []

    // A key that leads where the slider already is (End at its end): owners that write a step that
    // changes nothing hear it here, as they hear a release.
    signal keptByKey()

    // Qt's own track and handle, in theme colours: its light grey and pale handle fade into the card.
    background: SliderTrack {
        x: slider.leftPadding + (slider.horizontal ? 0 : (slider.availableWidth - width) / 2)
        y: slider.topPadding + (slider.horizontal ? (slider.availableHeight - height) / 2 : 0)
        implicitWidth: slider.horizontal ? 200 : 6
        implicitHeight: slider.horizontal ? 6 : 200
        width: slider.horizontal ? slider.availableWidth : implicitWidth
        height: slider.horizontal ? implicitHeight : slider.availableHeight
        vertical: !slider.horizontal
        position: slider.position
        scale: slider.horizontal && slider.mirrored ? -1 : 1
    }

    handle: Rectangle {
        x: slider.leftPadding + (slider.horizontal ? slider.visualPosition * (slider.availableWidth - width)
                                                   : (slider.availableWidth - width) / 2)
        y: slider.topPadding + (slider.horizontal ? (slider.availableHeight - height) / 2
                                                  : slider.visualPosition * (slider.availableHeight - height))
        implicitWidth: 28
        implicitHeight: 28
        radius: width / 2
        color: Theme.sliderHandle
        border.width: 3
        border.color: Theme.sliderFill
    }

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

    // The stop a key leads to from the value, or undefined for another key.
    function stopFor(key) {
        var at = 0
        for (var i = 1; i < stops.length; ++i) {
            if (Math.abs(stops[i] - value) < Math.abs(stops[at] - value))
                at = i
        }
        var page = Math.max(1, Math.round(stops.length / 10))
        var index = SliderKeys.target(key, at, 0, stops.length - 1, 1, page)
        return index === undefined ? undefined : stops[index]
    }

    Keys.onPressed: function(event) {
        if (stops.length > 0) {
            var stop = stopFor(event.key)
            if (stop === undefined)
                return
            event.accepted = true
            if (stop === value)
                keptByKey()
            else
                moveBy(stop - value)
            return
        }
        // The arrows along it are the Slider's own, unless it counts down from its start: Qt's would
        // then move the handle against them. The keys go by where the handle is, from the start
        // (left, bottom) to the end.
        var reversed = slider.from > slider.to
        var along = orientation === Qt.Horizontal ? [Qt.Key_Left, Qt.Key_Right] : [Qt.Key_Up, Qt.Key_Down]
        if (!reversed && along.indexOf(event.key) >= 0)
            return
        var step = stepSize > 0 ? stepSize : (maximumValue - minimumValue) / 100
        var page = Math.max(1, Math.round((maximumValue - minimumValue) / 10 / step))
        var target = reversed ? -SliderKeys.target(event.key, -value, -maximumValue, -minimumValue, step, page)
                              : SliderKeys.target(event.key, value, minimumValue, maximumValue, step, page)
        if (isNaN(target))
            return
        event.accepted = true
        if (target === value)
            keptByKey()
        else
            moveBy(target - value)
    }
}
