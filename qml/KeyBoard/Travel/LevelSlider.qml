import QtQuick 2.15
import "../../Theme"

// A key-depth slider with step buttons. In level mode it moves over key-depth levels (0..255 of the
// physical travel) and shows the level and its millimetres; in millimetre mode (the "Zizivivaz"
// keyboards) it moves over millimetres in fixed steps. Horizontal or vertical (bottom = low).
Item {
    id: slider

    property real ui: 1
    property bool vertical: false
    property bool millimetreMode: false
    // Level mode.
    property int level: 0
    property int minLevel: 0
    property int maxLevel: 100
    property real physicalTravel: 350
    // Millimetre mode.
    property real mm: 0
    property real minMm: 0
    property real maxMm: 3.3
    property real stepMm: 0.1
    property int mmDecimals: 1
    property real length: 230

    readonly property real ratio: millimetreMode ? (mm - minMm) / (maxMm - minMm)
                                                 : (level - minLevel) / Math.max(1, maxLevel - minLevel)
    readonly property real levelMm: level / 255 * physicalTravel / 100
    readonly property string valueText: millimetreMode ? "≈" + mm.toFixed(mmDecimals) + "mm"
                                                       : level + " (≈" + levelMm.toFixed(2) + "mm)"
    readonly property real handleSize: 16 * ui

    // A finished drag or a step: the new level (level mode) or millimetres.
    signal committed()
    signal stepped(int direction)

    width: vertical ? 70 * ui : (length + 60) * ui
    height: vertical ? (length + 60) * ui : 44 * ui

    function clampLevel(l) {
        return Math.max(minLevel, Math.min(maxLevel, l))
    }

    function setFromRatio(r) {
        r = Math.max(0, Math.min(1, r))
        if (millimetreMode)
            mm = Math.round((minMm + r * (maxMm - minMm)) / stepMm) * stepMm
        else
            level = clampLevel(Math.round(minLevel + r * (maxLevel - minLevel)))
    }

    function step(direction) {
        if (millimetreMode)
            mm = Math.max(minMm, Math.min(maxMm, Math.round((mm + direction * stepMm) * 100) / 100))
        else
            level = clampLevel(level + direction)
        stepped(direction)
        committed()
    }

    Rectangle {
        id: minus
        objectName: "stepDown"
        width: 20 * slider.ui
        height: width
        radius: 4 * slider.ui
        color: minus_mouse.pressed ? Theme.themeOneColor8 : Theme.themeOneColor9
        x: slider.vertical ? (slider.width - width) / 2 : 0
        y: slider.vertical ? slider.height - height : (track_area.height - height) / 2
        Text {
            anchors.centerIn: parent
            text: "−"
            font.pixelSize: 14 * slider.ui
            color: Theme.color2
        }
        MouseArea {
            id: minus_mouse
            anchors.fill: parent
            onClicked: slider.step(-1)
        }
    }

    Rectangle {
        id: plus
        objectName: "stepUp"
        width: 20 * slider.ui
        height: width
        radius: 4 * slider.ui
        color: plus_mouse.pressed ? Theme.themeOneColor8 : Theme.themeOneColor9
        x: slider.vertical ? (slider.width - width) / 2 : slider.width - width
        y: slider.vertical ? 0 : (track_area.height - height) / 2
        Text {
            anchors.centerIn: parent
            text: "+"
            font.pixelSize: 14 * slider.ui
            color: Theme.color2
        }
        MouseArea {
            id: plus_mouse
            anchors.fill: parent
            onClicked: slider.step(1)
        }
    }

    Item {
        id: track_area
        x: slider.vertical ? (slider.width - width) / 2 : 30 * slider.ui
        y: slider.vertical ? 30 * slider.ui : 0
        width: slider.vertical ? slider.handleSize : slider.length * slider.ui
        height: slider.vertical ? slider.length * slider.ui : slider.handleSize + 4 * slider.ui

        Rectangle {
            anchors.centerIn: parent
            width: slider.vertical ? 6 * slider.ui : parent.width
            height: slider.vertical ? parent.height : 6 * slider.ui
            radius: 3 * slider.ui
            color: Theme.travelGaugeTrack
        }

        Rectangle {
            id: handle
            objectName: "levelHandle"
            width: slider.handleSize
            height: width
            radius: width / 2
            color: Theme.color7
            border.color: Theme.themeOneColor
            border.width: 3 * slider.ui
            x: slider.vertical ? 0 : slider.ratio * (track_area.width - width)
            y: slider.vertical ? (1 - slider.ratio) * (track_area.height - height) : (track_area.height - height) / 2
        }

        MouseArea {
            objectName: "levelDragArea"
            anchors.fill: parent
            function ratioAt(mouse) {
                return slider.vertical ? 1 - (mouse.y - slider.handleSize / 2) / (track_area.height - slider.handleSize)
                                       : (mouse.x - slider.handleSize / 2) / (track_area.width - slider.handleSize)
            }
            onPressed: function(mouse) { slider.setFromRatio(ratioAt(mouse)) }
            onPositionChanged: function(mouse) { slider.setFromRatio(ratioAt(mouse)) }
            onReleased: slider.committed()
        }
    }

    Text {
        objectName: "levelValueText"
        x: slider.vertical ? slider.width / 2 + 12 * slider.ui : track_area.x + handle.x + handle.width / 2 - width / 2
        y: slider.vertical ? track_area.y + handle.y : track_area.height + 2 * slider.ui
        text: slider.valueText
        font.pixelSize: 11 * slider.ui
        color: Theme.color4
    }
}
