import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/SliderKeys.js" as SliderKeys

// A horizontal value slider with its value above the handle. Every new value different from
// currentValue is signalled, and so is every change of currentValue itself: users compare with
// their property before writing. From the keyboard the arrows step it, Page Up and Down by a tenth
// of its range, Home and End to its ends; a screen reader hears accessibleName, its value and range.
Item {
    id: slider

    property int currentValue: 0
    property int minValue: 0
    property int maxValue: 100
    property string accessibleName: title.text
    readonly property int value: currentValue
    readonly property int minimumValue: minValue
    readonly property int maximumValue: maxValue
    readonly property int stepSize: 1
    property bool showTitle: true
    property bool rightVoice: false
    property bool transparentBg: false
    property color highlight: Theme.sliderFill
    readonly property real fraction: maxValue > minValue ? (currentValue - minValue) / (maxValue - minValue) : 0

    signal sliderValueChanged(int value)

    width: 300 * scaleFactor
    height: (showTitle ? 52 : 32) * scaleFactor
    onCurrentValueChanged: sliderValueChanged(currentValue)

    function valueAt(x) {
        var f = Math.max(0, Math.min(1, x / track.width))
        return Math.round(minValue + f * (maxValue - minValue))
    }

    function take(value) {
        if (value !== currentValue)
            sliderValueChanged(value)
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onIncreaseAction: take(Math.min(maxValue, currentValue + 1))
    Accessible.onDecreaseAction: take(Math.max(minValue, currentValue - 1))
    Keys.onPressed: function(event) {
        var to = SliderKeys.target(event.key, currentValue, minValue, maxValue, 1,
                                   Math.max(1, Math.round((maxValue - minValue) / 10)))
        if (to === undefined)
            return
        event.accepted = true
        take(to)
    }

    Text {
        id: title
        objectName: "audioSliderTitle"
        visible: slider.showTitle
        text: slider.rightVoice ? qsTr("Right") : qsTr("Left")
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }

    SliderTrack {
        id: track
        objectName: "audioSliderTrack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * scaleFactor
        height: 6 * scaleFactor
        position: slider.fraction
        fill: slider.highlight
        FocusRing {
            shown: slider.activeFocus
            gap: 9 * scaleFactor
        }
        Rectangle {
            id: handle
            x: slider.fraction * parent.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 14 * scaleFactor
            height: width
            radius: width / 2
            color: Theme.sliderHandle
            border.color: slider.highlight
            border.width: 2 * scaleFactor
            Text {
                anchors.bottom: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                text: slider.currentValue
                color: Theme.color2
                font.pixelSize: 12 * scaleFactor
            }
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8 * scaleFactor
            onPressed: slider.take(slider.valueAt(mouse.x - 8 * scaleFactor))
            onPositionChanged: if (pressed)
                                   slider.take(slider.valueAt(mouse.x - 8 * scaleFactor))
        }
    }
}
