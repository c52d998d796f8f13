import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// The keyboard's wireless sleep time, 2 to 120 minutes, written at every step of the slider.
SettingCard {
    id: panel
    objectName: "kbSleepTimePanel"

    property var manager: null

    title: qsTr("Wireless Sleep Time")
    description: qsTr("The keyboard will enter sleep mode if not used within the specified time")
    height: 170 * scaleFactor

    TextMetrics {
        id: longestValue
        font.pixelSize: 13 * scaleFactor
        text: "120" + qsTr("min")
    }
    AccessibleSlider {
        id: slider
        objectName: "kbSleepSlider"
        FocusRing {}
        // "<title> level", as the slider of a card with a switch of the same title is named.
        Accessible.name: qsTr("%1 level").arg(panel.title)
        x: 20 * scaleFactor
        y: 96 * scaleFactor
        // The value stands beside the end, clear of the handle there and inside the card.
        width: parent.width - x - longestValue.advanceWidth - 36 * scaleFactor
        from: 2
        to: 120
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: panel.manager ? Math.max(2, Math.min(120, panel.manager.sleepTime)) : 10
        onMoved: {
            if (panel.manager && Math.round(value) !== panel.manager.sleepTime)
                panel.manager.writeSleepTime(Math.round(value))
        }
        onPressedChanged: {
            if (!pressed)
                value = Qt.binding(function () {
                    return panel.manager ? Math.max(2, Math.min(120, panel.manager.sleepTime)) : 10
                })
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
        anchors.right: slider.right
        anchors.top: slider.bottom
        anchors.topMargin: 4 * scaleFactor
        text: "120" + qsTr("min")
        color: Theme.neutral4
        font.pixelSize: 11 * scaleFactor
    }
    Text {
        objectName: "kbSleepValue"
        anchors.left: slider.right
        anchors.leftMargin: 16 * scaleFactor
        anchors.verticalCenter: slider.verticalCenter
        text: Math.round(slider.value) + qsTr("min")
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }
}
