import QtQuick 2.15
import "../../Controls"
import "../../Theme"
import "../../Controls/SliderKeys.js" as SliderKeys

// A 0-100 slider with - and + buttons, an optional title and switch. Only the user's changes are
// signalled, never a change of currentValue from a binding. From the keyboard -, the slider and + are
// three Tab stops (the slider's arrows step it, Page Up and Down by ten, Home and End to its ends); a
// screen reader hears accessibleName, its value and range, and "Decrease"/"Increase" accessibleName.
Rectangle {
    id: card

    property int currentValue: 0
    property string title: ""
    // With its switch beside the title, the slider is the title's level and the switch its on/off.
    property string accessibleName: switchShow ? qsTr("%1 level").arg(title) : title
    property bool volumn: false
    property bool switchShow: false
    property bool m_checked: false
    // False: the slider and its buttons take no input (drawn faded, skipped by Tab, told disabled);
    // the switch in the title still does.
    property bool sliderEnabled: true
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
            accessibleName: qsTr("%1 on/off").arg(card.title)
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

    // The - and + buttons: Tab stops of their own beside the slider, named after what they step.
    component StepSign: Item {
        id: step
        property int direction: 1
        function press() {
            if (enabled)
                card.offer(card.currentValue + direction)
        }
        anchors.verticalCenter: parent.verticalCenter
        width: 12 * scaleFactor
        height: width
        // In bars: the font's signs are hairlines in a small window.
        BarSign {
            anchors.centerIn: parent
            width: 10 * scaleFactor
            height: width
            plus: step.direction > 0
            stroke: Math.max(1.5, 1.6 * scaleFactor)
            color: Theme.color1
        }
        activeFocusOnTab: activeFocus || enabled // Qt refuses to drop a focused one
        Accessible.role: Accessible.Button
        Accessible.name: direction < 0 ? qsTr("Decrease %1").arg(card.accessibleName)
                                       : qsTr("Increase %1").arg(card.accessibleName)
        Accessible.focusable: true
        Accessible.onPressAction: press()
        Keys.onSpacePressed: press()
        Keys.onReturnPressed: press()
        Keys.onEnterPressed: press()
        FocusRing {
            controlRadius: 4 * scaleFactor
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6 * scaleFactor
            onClicked: step.press()
        }
    }

    // The - button, the slider and the + button, in that order for Tab.
    Item {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12 * scaleFactor
        height: 32 * scaleFactor
        enabled: card.sliderEnabled
        // Out of use, the row is drawn faded as a disabled control is.
        opacity: enabled ? 1 : 0.4

        StepSign {
            id: minus
            objectName: "micSliderMinus"
            anchors.left: parent.left
            direction: -1
        }

        Item {
            id: slider
            objectName: "micSlider"
            anchors.left: minus.right
            anchors.right: plus.left
            anchors.leftMargin: 8 * scaleFactor
            anchors.rightMargin: 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height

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
                id: low
                anchors.left: parent.left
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
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "100"
                color: Theme.neutral4
                font.pixelSize: 12 * scaleFactor
            }
        }

        StepSign {
            id: plus
            objectName: "micSliderPlus"
            anchors.right: parent.right
            direction: 1
        }
    }
}
