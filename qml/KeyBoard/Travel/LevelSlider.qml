import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/SliderKeys.js" as SliderKeys
import "../../Controls/TextSize.js" as TextSize

// A key-depth slider with step buttons. In level mode it moves over key-depth levels (0..255 of the
// physical travel) and shows the level and its millimetres; in millimetre mode (the "Zizivivaz"
// keyboards) it moves over millimetres in fixed steps. Horizontal or vertical (bottom = low).
// From the keyboard the arrows step it as its buttons do, Page Up and Down ten steps, Home and End
// to its ends; a screen reader hears accessibleName, its value and its range. A key or a step sends
// what it reaches even at an end: the keys take the value again, as a click there would.
Item {
    id: slider

    property real ui: 1
    property bool vertical: false
    property bool millimetreMode: false
    // Level mode: the value to show, bound by the page to its manager.
    property int level: 0
    property int minLevel: 0
    property int maxLevel: 100
    property real physicalTravel: 350
    // Millimetre mode: the value to show, bound by the page to its manager.
    property real mm: 0
    property real minMm: 0
    property real maxMm: 3.3
    property real stepMm: 0.1
    property int mmDecimals: 1
    property real length: 230
    // Texts over the track's two ends (horizontal only); none when empty.
    property string lowLabel: ""
    property string highLabel: ""
    // Millimetre mode: a mark on the track at this value, and the value shown in a box that takes
    // the warning colour below it; none when negative.
    property real markMm: -1
    // False hides the handle and the value: the slider has nothing to show.
    property bool handleShown: true
    readonly property bool boxed: millimetreMode && markMm >= 0
    readonly property bool belowMark: boxed && shownMm < markMm - 1e-6

    // While the handle is held it shows where the pointer is; otherwise the bound value, so a
    // change the manager makes (or refuses) always shows.
    readonly property bool dragging: drag_area.pressed
    property int dragLevel: 0
    property real dragMm: 0
    readonly property int shownLevel: dragging ? dragLevel : level
    readonly property real shownMm: dragging ? dragMm : mm

    readonly property real ratio: millimetreMode ? (shownMm - minMm) / (maxMm - minMm)
                                                 : (shownLevel - minLevel) / Math.max(1, maxLevel - minLevel)
    readonly property real levelMm: shownLevel / 255 * physicalTravel / 100
    readonly property string valueText: boxed ? shownMm.toFixed(mmDecimals) + " mm"
                                      : millimetreMode ? "≈" + shownMm.toFixed(mmDecimals) + "mm"
                                                       : shownLevel + " (≈" + levelMm.toFixed(2) + "mm)"
    readonly property real handleSize: 16 * ui
    // The labels' own band over the track: clear of the focus ring drawn 3 px round the track.
    readonly property real labelRoom: !vertical && (lowLabel !== "" || highLabel !== "")
                                      ? Math.ceil(Math.max(low_label.height, high_label.height)) + 4 : 0

    property string accessibleName
    // What a screen reader reads: the value shown and its range.
    readonly property real value: millimetreMode ? shownMm : shownLevel
    readonly property real minimumValue: millimetreMode ? minMm : minLevel
    readonly property real maximumValue: millimetreMode ? maxMm : maxLevel
    readonly property real stepSize: millimetreMode ? stepMm : 1

    // A finished drag or a step: the level (level mode) or millimetres the user chose.
    signal committed(real value, bool stepped)

    activeFocusOnTab: activeFocus || enabled // Qt refuses to drop a focused one
    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName
    Accessible.description: valueText
    Accessible.focusable: true
    Accessible.onIncreaseAction: step(1)
    Accessible.onDecreaseAction: step(-1)
    Keys.onPressed: function(event) {
        var shown = millimetreMode ? mm : level
        var to = SliderKeys.target(event.key, shown, minimumValue, maximumValue, stepSize, 10)
        if (to === undefined)
            return
        event.accepted = true
        committed(millimetreMode ? clampMm(to) : clampLevel(Math.round(to)), true)
    }

    width: vertical ? 70 * ui : (length + 60) * ui
    height: vertical ? (length + 60) * ui : 44 * ui + labelRoom + (boxed ? 4 * ui : 0)

    function clampLevel(l) {
        return Math.max(minLevel, Math.min(maxLevel, l))
    }

    function clampMm(v) {
        return Math.max(minMm, Math.min(maxMm, Math.round(v * 100) / 100))
    }

    function dragTo(r) {
        r = Math.max(0, Math.min(1, r))
        if (millimetreMode)
            dragMm = clampMm(Math.round((minMm + r * (maxMm - minMm)) / stepMm) * stepMm)
        else
            dragLevel = clampLevel(Math.round(minLevel + r * (maxLevel - minLevel)))
    }

    // A step at an end sends the end again.
    function step(direction) {
        committed(millimetreMode ? clampMm(mm + direction * stepMm) : clampLevel(level + direction), true)
    }

    // The step buttons, Tab stops of their own named after what they change: Space or Enter
    // steps as a click does, and so does a screen reader's press.
    component StepPlate: Rectangle {
        id: plate
        property int direction: 1
        function press() {
            if (enabled)
                slider.step(plate.direction)
        }
        width: 20 * slider.ui
        height: width
        radius: 4 * slider.ui
        color: plate_mouse.pressed ? Theme.themeOneColor8 : Theme.themeOneColor9
        // The edge shows where the button is: the dial track's grey stands at 3:1 on the page in
        // either theme, where the plate's pale fill does not; at 2 px a whole pixel of it is drawn
        // in a small window.
        border.width: 2
        border.color: Theme.dialTrack
        activeFocusOnTab: activeFocus || enabled // Qt refuses to drop a focused one
        Accessible.role: Accessible.Button
        Accessible.name: direction < 0 ? qsTr("Decrease %1").arg(slider.accessibleName)
                                       : qsTr("Increase %1").arg(slider.accessibleName)
        Accessible.focusable: true
        Accessible.onPressAction: press()
        Keys.onSpacePressed: press()
        Keys.onReturnPressed: press()
        Keys.onEnterPressed: press()
        FocusRing { controlRadius: plate.radius }
        BarSign {
            anchors.centerIn: parent
            width: 9 * slider.ui
            height: width
            plus: plate.direction > 0
            stroke: Math.max(1.5, 1.6 * slider.ui)
            color: Theme.color2
        }
        MouseArea {
            id: plate_mouse
            anchors.fill: parent
            onClicked: plate.press()
        }
    }

    StepPlate {
        objectName: "stepDown"
        direction: -1
        x: slider.vertical ? (slider.width - width) / 2 : 0
        y: slider.vertical ? slider.height - height : track_area.y + (track_area.height - height) / 2
    }

    StepPlate {
        objectName: "stepUp"
        direction: 1
        x: slider.vertical ? (slider.width - width) / 2 : slider.width - width
        y: slider.vertical ? 0 : track_area.y + (track_area.height - height) / 2
    }

    Item {
        id: track_area
        x: slider.vertical ? (slider.width - width) / 2 : 30 * slider.ui
        y: slider.vertical ? 30 * slider.ui : slider.labelRoom
        width: slider.vertical ? slider.handleSize : slider.length * slider.ui
        height: slider.vertical ? slider.length * slider.ui : slider.handleSize + 4 * slider.ui

        Rectangle {
            anchors.centerIn: parent
            width: slider.vertical ? 6 * slider.ui : parent.width
            height: slider.vertical ? parent.height : 6 * slider.ui
            radius: 3 * slider.ui
            // Track and handle ring stand at 3:1 on the card in both themes.
            color: Theme.dialTrack
        }

        Rectangle {
            objectName: "levelMark"
            visible: slider.boxed
            readonly property real ratio: (slider.markMm - slider.minMm) / (slider.maxMm - slider.minMm)
            width: 2 * slider.ui
            height: 14 * slider.ui
            anchors.verticalCenter: parent.verticalCenter
            x: slider.handleSize / 2 + ratio * (track_area.width - slider.handleSize) - width / 2
            color: Theme.color5
        }

        FocusRing {
            control: track_area
            shown: slider.activeFocus
            controlRadius: slider.handleSize / 2
        }

        Rectangle {
            id: handle
            objectName: "levelHandle"
            visible: slider.handleShown
            width: slider.handleSize
            height: width
            radius: width / 2
            color: Theme.color7
            border.color: Theme.auxiliaryColor
            border.width: 3 * slider.ui
            x: slider.vertical ? 0 : slider.ratio * (track_area.width - width)
            y: slider.vertical ? (1 - slider.ratio) * (track_area.height - height) : (track_area.height - height) / 2
        }

        MouseArea {
            id: drag_area
            objectName: "levelDragArea"
            anchors.fill: parent
            function ratioAt(mouse) {
                return slider.vertical ? 1 - (mouse.y - slider.handleSize / 2) / (track_area.height - slider.handleSize)
                                       : (mouse.x - slider.handleSize / 2) / (track_area.width - slider.handleSize)
            }
            onPressed: function(mouse) { slider.dragTo(ratioAt(mouse)) }
            onPositionChanged: function(mouse) { slider.dragTo(ratioAt(mouse)) }
            onReleased: slider.committed(slider.millimetreMode ? slider.dragMm : slider.dragLevel, false)
        }
    }

    Text {
        id: low_label
        objectName: "levelLowLabel"
        visible: text !== ""
        x: track_area.x
        text: slider.vertical ? "" : slider.lowLabel
        font.pixelSize: TextSize.scaled(10, slider.ui)
        color: Theme.color5
    }

    Text {
        id: high_label
        objectName: "levelHighLabel"
        visible: text !== ""
        x: track_area.x + track_area.width - width
        text: slider.vertical ? "" : slider.highLabel
        font.pixelSize: TextSize.scaled(10, slider.ui)
        color: Theme.color5
    }

    // Under the handle; in a box, bordered in the warning colour below the mark.
    Rectangle {
        objectName: "levelValueBox"
        visible: slider.boxed && slider.handleShown
        anchors.fill: value_text
        anchors.leftMargin: -4 * slider.ui
        anchors.rightMargin: -4 * slider.ui
        anchors.topMargin: -1 * slider.ui
        anchors.bottomMargin: -1 * slider.ui
        radius: 4 * slider.ui
        color: Theme.color7
        border.width: 1 * slider.ui
        border.color: value_text.color
    }

    Text {
        id: value_text
        objectName: "levelValueText"
        visible: slider.handleShown
        readonly property real centred: track_area.x + handle.x + handle.width / 2 - width / 2
        readonly property real margin: slider.boxed ? 4 * slider.ui : 0
        x: Math.round(slider.vertical ? slider.width / 2 + 12 * slider.ui
                                      : Math.max(margin, Math.min(slider.width - width - margin, centred)))
        // Under the track, clear of the focus ring 3 px round it (its box too).
        y: slider.vertical ? track_area.y + handle.y
                           : track_area.y + track_area.height + Math.max((slider.boxed ? 3 : 2) * slider.ui,
                                                                         slider.boxed ? 4 + slider.ui : 4)
        text: slider.valueText
        font.pixelSize: TextSize.scaled(11, slider.ui)
        color: !slider.boxed ? Theme.color4 : slider.belowMark ? Theme.warnText : Theme.accentText
    }
}
