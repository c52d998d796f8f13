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
    // under it shows the value at 3:1. The title and value lie on both the lit and the unlit part:
    // each is drawn twice, in the light's ink where the light is and in the card's beyond it.
    readonly property real litWidth: visualPosition * width

    // One copy of a text: its own box is the part of the panel the copy draws, from `from` to `to`,
    // its glyphs stay at `at` whichever part it is.
    component InkText: Text {
        property real at: 0
        property real from: 0
        property real to: slider.width
        x: Math.min(Math.max(at, from), at + implicitWidth)
        width: Math.max(0, Math.min(at + implicitWidth, to) - x)
        horizontalAlignment: from > at ? Text.AlignRight : Text.AlignLeft
        visible: width >= 1
        clip: true
    }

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
                width: slider.litWidth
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

        Repeater {
            // The lit part, then the rest.
            model: [true, false]
            delegate: Item {
                id: ink
                readonly property bool lit: modelData
                readonly property real from: lit ? 0 : slider.litWidth
                readonly property real to: lit ? slider.litWidth : slider.width
                anchors.fill: parent

                InkText {
                    objectName: ink.lit ? "brightnessTitleLit" : "brightnessTitle"
                    at: icon_place.x + icon_place.width + 6 * slider.scaleFactor
                    from: ink.from
                    to: ink.to
                    y: icon_place.y + (icon_place.height - height) / 2
                    text: qsTr("Light Brightness")
                    font.pixelSize: 14 * slider.scaleFactor
                    color: ink.lit ? Theme.brightnessInk : Theme.color2
                }

                InkText {
                    objectName: ink.lit ? "brightnessValueLit" : "brightnessValue"
                    at: 20 * slider.scaleFactor
                    from: ink.from
                    to: ink.to
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 12 * slider.scaleFactor + 16 * slider.scaleFactor
                    text: Math.round(slider.value) + "%"
                    font.bold: true
                    font.pixelSize: 28 * slider.scaleFactor
                    color: ink.lit ? Theme.brightnessInk : Theme.color2
                }
            }
        }

        // The icon on a disc of the plate's own colour, over the light and beyond it alike.
        Rectangle {
            id: icon_place
            x: 14 * slider.scaleFactor
            y: 14 * slider.scaleFactor
            width: 36 * slider.scaleFactor
            height: width
            radius: width / 2
            color: Theme.insetPlate
            Image {
                objectName: "brightnessIcon"
                anchors.centerIn: parent
                width: 24 * slider.scaleFactor
                height: width
                sourceSize: Qt.size(width, height)
                source: Theme.dark ? "qrc:/Image/Function/Lighting/light_brightness_dark.svg"
                                   : "qrc:/Image/Function/Lighting/light_brightness_day.svg"
            }
        }
    }

    handle: Item {}
}
