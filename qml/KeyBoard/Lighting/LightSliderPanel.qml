import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// One value of the effect on a slider; moved is sent once the user lets go on a new value.
LightingPanel {
    id: panel

    property int value: 0
    property int from: 0
    property int to: 100
    property string suffix: ""
    property string leftIcon: ""
    property string rightIcon: ""
    // The effect's values have not been read (or the read failed): no made-up value is shown.
    property bool reading: false
    property string failure: ""

    signal moved(int value)

    ReadingPlaceholder {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 13 * panel.ui
        waiting: panel.reading
        failure: panel.reading ? panel.failure : ""
    }

    Row {
        visible: !panel.reading
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * panel.ui

        Image {
            visible: panel.leftIcon !== ""
            source: panel.leftIcon
            width: 20 * panel.ui
            height: 20 * panel.ui
            sourceSize: Qt.size(width, height)
            anchors.verticalCenter: parent.verticalCenter
        }

        AccessibleSlider {
            id: slider
            objectName: "lightSlider"
            FocusRing {}
            Accessible.name: panel.title
            width: parent.width - (panel.leftIcon !== "" ? 36 : 0) * panel.ui
                   - (panel.rightIcon !== "" ? 36 : 0) * panel.ui - value_text.width - 8 * panel.ui
            from: panel.from
            to: panel.to
            stepSize: 1
            value: panel.value
            // Let go (of the mouse or a key): send the new value, then show what the device holds,
            // which is the old one if the device refused it.
            onPressedChanged: {
                if (pressed)
                    return
                if (Math.round(value) !== panel.value)
                    panel.moved(Math.round(value))
                value = Qt.binding(function () { return panel.value })
            }
        }

        Image {
            visible: panel.rightIcon !== ""
            source: panel.rightIcon
            width: 20 * panel.ui
            height: 20 * panel.ui
            sourceSize: Qt.size(width, height)
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            id: value_text
            width: 44 * panel.ui
            anchors.verticalCenter: parent.verticalCenter
            text: Math.round(slider.value) + panel.suffix
            font.pixelSize: 13 * panel.ui
            color: Theme.color2
        }
    }
}
