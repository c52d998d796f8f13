import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "Capabilities.js" as Capabilities

// The brightness of a light as a panel that is itself the slider: the part left of the value is lit.
AccessibleSlider {
    id: slider

    property real scaleFactor: window.scale
    property alias sliderValue: slider.value
    readonly property bool fromOne: typeof st_lighting_manager !== "undefined"
                                    && Capabilities.has(st_lighting_manager, "brightnessFromOne")

    signal m_move

    width: 376 * scaleFactor
    height: 131 * scaleFactor
    from: fromOne ? 1 : 0
    to: 100
    stepSize: 1
    padding: 0
    onMoved: m_move()
    // The arrows move it (the slider reports them as moves).
    Accessible.name: qsTr("Light Brightness")

    FocusRing { controlRadius: 8 * slider.scaleFactor }

    // The plate lights up to the value, too pale to read on the card in either theme: the track
    // under it shows the value at 3:1.
    background: Item {
        Rectangle {
            id: plate
            property bool decorative: true
            width: parent.width
            height: parent.height - 12 * slider.scaleFactor
            radius: 8 * slider.scaleFactor
            color: Theme.insetPlate
            clip: true

            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: parent.radius
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.brightnessFrom }
                    GradientStop { position: 1; color: Theme.brightnessTo }
                }
            }
        }

        SliderTrack {
            objectName: "brightnessTrack"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 6 * slider.scaleFactor
            position: slider.visualPosition
        }

        Image {
            id: icon
            x: 20 * slider.scaleFactor
            y: 20 * slider.scaleFactor
            width: 24 * slider.scaleFactor
            height: width
            sourceSize: Qt.size(width, height)
            source: Theme.dark ? "qrc:/Image/Function/Lighting/light_brightness_dark.svg"
                               : "qrc:/Image/Function/Lighting/light_brightness_day.svg"
        }

        Text {
            anchors.left: icon.right
            anchors.leftMargin: 8 * slider.scaleFactor
            anchors.verticalCenter: icon.verticalCenter
            text: qsTr("Light Brightness")
            font.pixelSize: 14 * slider.scaleFactor
            color: Theme.color2
        }

        Text {
            objectName: "brightnessValue"
            x: 20 * slider.scaleFactor
            anchors.bottom: plate.bottom
            anchors.bottomMargin: 16 * slider.scaleFactor
            text: Math.round(slider.value) + "%"
            font.bold: true
            font.pixelSize: 28 * slider.scaleFactor
            color: Theme.color2
        }
    }

    handle: Item {}
}
