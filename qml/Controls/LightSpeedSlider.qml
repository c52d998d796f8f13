import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "Capabilities.js" as Capabilities

// The speed of a light effect. Some models count the other way: 20 at the slow end, 1 at the fast end.
Rectangle {
    id: panel

    property real scaleFactor: window.scale
    property alias sliderValue: slider.value
    readonly property alias pressed: slider.pressed
    readonly property var manager: typeof st_lighting_manager !== "undefined" ? st_lighting_manager : null
    readonly property bool reversed: Capabilities.has(manager, "reversedLightSpeed")

    signal m_move

    width: 376 * scaleFactor
    height: 131 * scaleFactor
    radius: 8 * scaleFactor
    color: Theme.insetPlate

    Image {
        id: icon
        x: 20 * panel.scaleFactor
        y: 20 * panel.scaleFactor
        width: 24 * panel.scaleFactor
        height: width
        sourceSize: Qt.size(width, height)
        source: Theme.light_speed
    }

    Text {
        anchors.left: icon.right
        anchors.leftMargin: 8 * panel.scaleFactor
        anchors.verticalCenter: icon.verticalCenter
        text: qsTr("Light Speed")
        font.pixelSize: 14 * panel.scaleFactor
        color: Theme.color2
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28 * panel.scaleFactor
        spacing: 8 * panel.scaleFactor

        Image {
            width: 16 * panel.scaleFactor
            height: width
            sourceSize: Qt.size(width, height)
            anchors.verticalCenter: parent.verticalCenter
            source: Theme.slow
        }

        AccessibleSlider {
            id: slider
            objectName: "speedSlider"
            width: 296 * panel.scaleFactor
            height: 16 * panel.scaleFactor
            padding: 0
            from: panel.reversed ? 20 : (Capabilities.has(panel.manager, "lightSpeedFromOne") ? 1 : 0)
            to: panel.reversed ? 1 : 100
            stepSize: 1
            onMoved: panel.m_move()
            // The arrows move it (the slider reports them as moves).
            Accessible.name: qsTr("Light Speed")

            FocusRing { controlRadius: height / 2 }

            background: SliderTrack {
                y: (slider.height - height) / 2
                width: slider.width
                height: 10 * panel.scaleFactor
                position: slider.visualPosition
            }

            handle: Rectangle {
                x: slider.visualPosition * (slider.width - width)
                y: (slider.height - height) / 2
                width: 16 * panel.scaleFactor
                height: width
                radius: width / 2
                color: Theme.sliderHandle
                border.color: Theme.sliderFill
                border.width: 2
            }
        }

        Image {
            width: 16 * panel.scaleFactor
            height: width
            sourceSize: Qt.size(width, height)
            anchors.verticalCenter: parent.verticalCenter
            source: Theme.fast
        }
    }
}
