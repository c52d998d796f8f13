import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Controls"
import "../../Theme"
import "ParameterRules.js" as Rules

// Wireless sleep time 2-120 minutes; 255 never sleeps. Only chips with the switch can choose
// "never"; elsewhere the slider stays usable and shows 120 for 255 until it is moved.
ParamCard {
    id: panel
    objectName: "sleepTimePanel"
    title: qsTr("Wireless Sleep Time")
    description: qsTr("The mouse will enter sleep mode if not used within the specified time")
    height: 170 * scaleFactor

    readonly property int sleepTime: ms_set_manager ? ms_set_manager.sleepTime : 10
    readonly property bool switchShown: Rules.sleepSwitchShown(device_manager_HL.capabilities)
    readonly property bool never: sleepTime === 255

    CustomToggleButton {
        id: sleepSwitch
        objectName: "sleepSwitch"
        // The switch and the slider are two stops: each is named by what it changes.
        accessibleName: qsTr("%1 on/off").arg(panel.title)
        visible: panel.switchShown
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        y: 18 * scaleFactor
        checked: !panel.never
        onClicked: {
            var on = panel.never
            checked = Qt.binding(function() { return !panel.never })
            ms_set_manager.writeSleepTime(on ? 10 : 255)
        }
        CustomToolTip {
            visible: parent.hovered
            text: qsTr("After turning off, the mouse will no longer automatically enter sleep mode")
        }
    }
    TextMetrics {
        id: longestValue
        font.pixelSize: 13 * scaleFactor
        text: "120" + qsTr("min")
    }
    AccessibleSlider {
        id: slider
        objectName: "sleepSlider"
        FocusRing {}
        Accessible.name: qsTr("%1 level").arg(panel.title)
        x: 20 * scaleFactor
        y: 96 * scaleFactor
        // The value stands beside the end, clear of the handle there and inside the card.
        width: parent.width - x - longestValue.advanceWidth - 36 * scaleFactor
        from: 2
        to: 120
        stepSize: 1
        snapMode: Slider.SnapAlways
        enabled: !panel.switchShown || !panel.never
        value: Math.min(120, panel.sleepTime)
        onPressedChanged: {
            if (pressed)
                return
            var v = Math.round(value)
            value = Qt.binding(function() { return Math.min(120, panel.sleepTime) })
            ms_set_manager.writeSleepTime(v)
        }
        ToolTip {
            parent: slider.handle
            visible: slider.pressed
            text: Math.round(slider.value) + qsTr("min")
        }
    }
    Text {
        anchors.left: slider.left
        anchors.top: slider.bottom
        anchors.topMargin: 4 * scaleFactor
        text: "2" + qsTr("min")
        color: Theme.neutral4
        font.pixelSize: 11 * scaleFactor
    }
    Text {
        id: maxLabel
        anchors.right: slider.right
        anchors.top: slider.bottom
        anchors.topMargin: 4 * scaleFactor
        text: "120" + qsTr("min")
        color: Theme.neutral4
        font.pixelSize: 11 * scaleFactor
    }
    Text {
        objectName: "sleepValue"
        anchors.left: slider.right
        anchors.leftMargin: 16 * scaleFactor
        anchors.verticalCenter: slider.verticalCenter
        text: Math.round(slider.value) + qsTr("min")
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }
    Image {
        id: hint
        // Beside the scale's end, clear of its labels in every language.
        anchors.left: maxLabel.right
        anchors.leftMargin: 8 * scaleFactor
        anchors.verticalCenter: maxLabel.verticalCenter
        width: 15 * scaleFactor
        height: width
        sourceSize: Qt.size(width, height)
        source: Theme.infoSign
        Accessible.role: Accessible.Graphic
        Accessible.name: "ⓘ"
        MouseArea {
            id: hintArea
            anchors.fill: parent
            hoverEnabled: true
        }
        CustomToolTip {
            visible: hintArea.containsMouse
            text: qsTr("Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.")
        }
    }
}
