import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "SliderTrack.js" as Track

// One DPI track over ms_dpi_manager's value list: drag the handle or click a scale mark.
Item {
    id: slider

    property var values: []
    property int midIndex: 0
    property int maxIndex: values.length
    property var scaleIndexList: []
    property int value: 0
    property int sliderIndex: -1
    readonly property bool usable: Track.usable(values.length)
    // The two-track slider reuses this one: its own handle pictures, the Y value under the handle,
    // marks on one track only, and a mark click that it answers itself.
    property string handlePrefix: "handle_"
    property bool labelBelow: false
    property color labelColor: Theme.accentText
    property bool marksVisible: true
    property bool markSetsValue: true

    // What a screen reader calls the track; its value is `value`, its range the list's ends. Not
    // plain "DPI": the page's tab and the value box are DPI too.
    property string accessibleName: qsTr("DPI slider")
    readonly property int minimumValue: values.length ? values[0] : 0
    readonly property int maximumValue: values.length ? values[values.length - 1] : 0

    signal setDPIValue(int value)
    signal markClicked(int value)

    width: 1012 * scaleFactor
    height: 32 * scaleFactor
    enabled: usable

    // From the keyboard: Left and Right (Up and Down) step along the list, Page Up and Page Down
    // ten steps, Home and End to its ends; each step is sent as a finished drag is.
    activeFocusOnTab: activeFocus || usable // Qt refuses to drop a focused one
    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName
    // A screen reader's increase and decrease are the arrows' steps.
    Accessible.onIncreaseAction: moveTo((sliderIndex < 0 ? 0 : sliderIndex) + 1)
    Accessible.onDecreaseAction: moveTo((sliderIndex < 0 ? 0 : sliderIndex) - 1)
    Keys.onPressed: function(event) {
        var from = sliderIndex < 0 ? 0 : sliderIndex
        var to
        switch (event.key) {
        case Qt.Key_Left: case Qt.Key_Down: to = from - 1; break
        case Qt.Key_Right: case Qt.Key_Up: to = from + 1; break
        case Qt.Key_PageDown: to = from - 10; break
        case Qt.Key_PageUp: to = from + 10; break
        case Qt.Key_Home: to = 0; break
        case Qt.Key_End: to = values.length - 1; break
        default: return
        }
        event.accepted = true
        moveTo(to)
    }

    // To a position of the list, kept inside it, sent as a finished drag is; a key past an end sends
    // the end's value again, as a release of the handle where it is does.
    function moveTo(to) {
        if (!usable)
            return
        to = Math.max(0, Math.min(values.length - 1, to))
        sliderIndex = to
        setDPIValue(values[to])
    }

    function indexOfValue(v) {
        for (var i = 0; i < values.length; ++i) {
            if (values[i] === v)
                return i
        }
        return -1
    }
    function place() {
        sliderIndex = indexOfValue(value)
    }
    function xOf(p) {
        return Track.place(p, track.width, values.length, midIndex)
    }

    // The handle follows the index except while the user drags it.
    function syncHandle() {
        if (!drag.drag.active)
            handle.x = sliderIndex < 0 ? -handle.width / 2 : xOf(sliderIndex)
    }

    onValueChanged: place()
    onValuesChanged: place()
    onMidIndexChanged: syncHandle()
    onSliderIndexChanged: syncHandle()
    onWidthChanged: syncHandle()
    Component.onCompleted: {
        place()
        syncHandle()
    }

    FocusRing { controlRadius: 4 * scaleFactor }

    Rectangle {
        id: track
        objectName: "track"
        anchors.verticalCenter: parent.verticalCenter
        x: handle.width / 2
        width: parent.width - handle.width
        height: 8 * scaleFactor
        radius: height / 2
        color: Theme.color6
        opacity: slider.usable ? 1 : 0.4

        Rectangle {
            height: parent.height
            radius: parent.radius
            width: slider.sliderIndex < 0 ? 0 : Math.max(height, handle.x + handle.width / 2 - track.x)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.dpiFillFrom }
                GradientStop { position: 1; color: Theme.dpiFillTo }
            }
        }
    }

    Repeater {
        model: slider.usable && slider.marksVisible ? slider.scaleIndexList.length : 0
        delegate: Text {
            readonly property int position: slider.scaleIndexList[index]
            readonly property string label: position >= 0 && position < slider.values.length
                                            ? String(slider.values[position]) : ""
            visible: label !== ""
            text: label
            x: track.x + slider.xOf(position) - width / 2
            // Below the handle's foot: the handle passes over every mark.
            y: (slider.height + handle.height) / 2 + 4 * scaleFactor
            font.pixelSize: 12 * scaleFactor
            color: markArea.containsMouse ? Theme.accentText : Theme.hintText
            MouseArea {
                id: markArea
                anchors.fill: parent
                anchors.margins: -4 * scaleFactor
                hoverEnabled: true
                onClicked: {
                    slider.sliderIndex = parent.position
                    slider.markClicked(slider.values[parent.position])
                    if (slider.markSetsValue)
                        slider.setDPIValue(slider.values[parent.position])
                }
            }
        }
    }

    Image {
        id: handle
        objectName: "handle"
        visible: slider.usable
        width: 20 * scaleFactor
        height: 48 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/DPI/" + slider.handlePrefix + (drag.pressed ? "clicked" : drag.containsMouse ? "hovered" : "normal") + ".svg"

        Text {
            objectName: "valueLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: slider.labelBelow ? parent.height : -height
            text: slider.sliderIndex < 0 ? "" : slider.values[slider.sliderIndex]
            color: slider.labelColor
            font.bold: slider.labelBelow
            font.pixelSize: 14 * scaleFactor
        }

        MouseArea {
            id: drag
            anchors.fill: parent
            hoverEnabled: true
            drag.target: handle
            drag.axis: Drag.XAxis
            drag.minimumX: 0
            drag.maximumX: track.width
            onPositionChanged: {
                if (drag.active)
                    slider.sliderIndex = Track.nearest(handle.x, track.width, slider.values.length, slider.midIndex)
            }
            onReleased: {
                slider.syncHandle()
                if (slider.sliderIndex >= 0)
                    slider.setDPIValue(slider.values[slider.sliderIndex])
            }
        }
    }
}
