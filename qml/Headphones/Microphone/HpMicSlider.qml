import QtQuick 2.15
import "../../Controls"
import "../../Theme"
import "../../Controls/SliderKeys.js" as SliderKeys

// A 0-100 slider with - and + buttons, an optional title and switch. Only the user's changes are
// signalled, never a change of currentValue from a binding. From the keyboard the slider is one Tab
// stop (the arrows step it, Page Up and Down by ten, Home and End to its ends); a screen reader hears
// accessibleName, its value and range, and can press - and + by name.
Rectangle {
    id: card

    property int currentValue: 0
    property string title: ""
    property string accessibleName: title
    property bool volumn: false
    property bool switchShow: false
    property bool m_checked: false
    readonly property bool switchTrue: toggle.checked

    signal sliderValueChanged(int value)
    signal volumnToggleSwitchChanged(int on)

    width: 400 * scaleFactor
    height: (title !== "" || switchShow ? 84 : 56) * scaleFactor
    radius: 12 * scaleFactor
    color: volumn ? Theme.transparent : Theme.neutral10

    function offer(value) {
        value = Math.max(0, Math.min(100, Math.round(value)))
        if (value !== currentValue)
            sliderValueChanged(value)
    }

    Row {
        id: header
        x: 16 * scaleFactor
        y: 12 * scaleFactor
        spacing: 10 * scaleFactor
        visible: card.title !== "" || card.switchShow
        Text {
            text: card.title
            color: Theme.color1
            font.pixelSize: 14 * scaleFactor
        }
        CustomToggleButton {
            id: toggle
            objectName: "micSliderSwitch"
            accessibleName: card.title
            visible: card.switchShow
            headphoneToggle: true
            checked: card.m_checked
            // The click flipped the switch: send that, then show what the headset holds.
            onClicked: {
                card.volumnToggleSwitchChanged(checked ? 1 : 0)
                checked = Qt.binding(function () { return card.m_checked })
            }
        }
    }

    Item {
        id: slider
        objectName: "micSlider"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12 * scaleFactor
        height: 32 * scaleFactor

        readonly property int value: card.currentValue
        readonly property int minimumValue: 0
        readonly property int maximumValue: 100
        readonly property int stepSize: 1
        activeFocusOnTab: true
        Accessible.role: Accessible.Slider
        Accessible.name: card.accessibleName
        Accessible.focusable: true
        Accessible.onIncreaseAction: card.offer(card.currentValue + 1)
        Accessible.onDecreaseAction: card.offer(card.currentValue - 1)
        Keys.onPressed: function(event) {
            var to = SliderKeys.target(event.key, card.currentValue, 0, 100, 1, 10)
            if (to === undefined)
                return
            event.accepted = true
            card.offer(to)
        }

        Text {
            id: minus
            objectName: "micSliderMinus"
            anchors.verticalCenter: parent.verticalCenter
            text: "−"
            color: Theme.color1
            font.pixelSize: 18 * scaleFactor
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Decrease %1").arg(card.accessibleName)
            Accessible.onPressAction: card.offer(card.currentValue - 1)
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6 * scaleFactor
                onClicked: card.offer(card.currentValue - 1)
            }
        }
        Text {
            id: low
            anchors.left: minus.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: "0"
            color: Theme.neutral4
            font.pixelSize: 12 * scaleFactor
        }
        SliderTrack {
            id: track
            objectName: "micSliderTrack"
            anchors.left: low.right
            anchors.right: high.left
            anchors.margins: 10 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: 6 * scaleFactor
            position: Math.max(0, Math.min(1, card.currentValue / 100))
            FocusRing {
                shown: slider.activeFocus
                gap: 9 * scaleFactor
            }
            Rectangle {
                x: parent.position * parent.width - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 14 * scaleFactor
                height: width
                radius: width / 2
                color: Theme.sliderHandle
                border.color: Theme.sliderFill
                border.width: 2 * scaleFactor
                Text {
                    anchors.bottom: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: card.currentValue
                    color: Theme.accentText
                    font.pixelSize: 12 * scaleFactor
                }
            }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8 * scaleFactor
                function at(x) {
                    return 100 * (x - 8 * scaleFactor) / track.width
                }
                onPressed: card.offer(at(mouse.x))
                onPositionChanged: if (pressed)
                                       card.offer(at(mouse.x))
                onReleased: card.offer(at(mouse.x))
            }
        }
        Text {
            id: high
            anchors.right: plus.left
            anchors.rightMargin: 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: "100"
            color: Theme.neutral4
            font.pixelSize: 12 * scaleFactor
        }
        Text {
            id: plus
            objectName: "micSliderPlus"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "+"
            color: Theme.color1
            font.pixelSize: 18 * scaleFactor
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Increase %1").arg(card.accessibleName)
            Accessible.onPressAction: card.offer(card.currentValue + 1)
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6 * scaleFactor
                onClicked: card.offer(card.currentValue + 1)
            }
        }
    }
}
