import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../../Component"
import "../../Controls/ColorText.js" as ColorText

// The colour panel: palette and hue bar, the three channels, the current colour (or the gradient's
// two ends) and eight presets. Dragging only previews; letting go or a finished field applies.
LightingPanel {
    id: panel
    objectName: "customRGBPanel"

    property var lighting: null
    property bool side_lights: false
    property bool rgb_indicator: false
    readonly property var presets: [Theme.lightPresetRed, Theme.lightPresetOrange, Theme.lightPresetYellow,
                                    Theme.lightPresetGreen, Theme.lightPresetCyan, Theme.lightPresetSky,
                                    Theme.lightPresetBlue, Theme.lightPresetViolet]
    readonly property bool ready: lighting !== null
    readonly property string latest: ready ? lighting.latestColor : ""
    readonly property bool configRainbow: ready && lighting.configType === 3 && lighting.type === 2
                                          && lighting.gradientType === 1 && lighting.lightModeName === "Rainbow"
    readonly property bool gradient: ready && lighting.type === 2 && (lighting.gradientType === 2 || lighting.gradientType === 3)
    readonly property bool fixedRow: ready && lighting.index < lighting.countOfNonDeletableElements
    readonly property bool masked: ready && ((lighting.type === 1 && !lighting.hasChangeableColor)
                                             || (lighting.type === 2 && lighting.gradientType === 1 && fixedRow && !configRainbow))

    title: qsTr("RGB")

    // Palette value (HSV) to the colour text the manager keeps (HSL on the way, as the palette draws).
    function hsvToText(h, s, v) {
        var l = (2 - s) * v / 2
        var sl = 0
        if (l > 0 && l < 1)
            sl = l <= 0.5 ? s * v / (2 * l) : s * v / (2 - 2 * l)
        return colorText(Qt.hsla(h >= 1 ? 0 : h, Math.min(1, sl), l, 1))
    }

    function colorText(c) {
        return ColorText.ofColor(c)
    }

    // The fields, the palette and the hue bar show latestColor through their bindings.
    function previewFromPalette() {
        if (!ready)
            return
        var text = hsvToText(hue_slider.hue, palette.saturation, palette.brightness)
        if (text !== latest.toUpperCase())
            lighting.setLatestColor(text)
    }

    function saveZone() {
        return side_lights ? lighting.saveSideLightMode() : lighting.saveLightMode()
    }

    function applyColor() {
        if (!ready)
            return
        if (rgb_indicator) {
            lighting.setMonochromeColor(lighting.latestColor)
            if (lighting.chargeLight)
                lighting.saveChargeLightMode()
            else if (lighting.atmosphereLight)
                lighting.saveAtmosphereLightMode()
        }
        if (lighting.type === 3) {
            lighting.setColorType(1)
            lighting.setMonochromeColor(lighting.latestColor)
            lighting.saveSideLightMode()
        }
        if (lighting.type === 1) {
            lighting.setColorType(1)
            lighting.setMonochromeColor(lighting.latestColor)
            lighting.saveLightMode()
        } else if (configRainbow) {
            lighting.saveLightMode()
        } else if (lighting.type === 2 && lighting.gradientType === 1) {
            lighting.setLightingMatrix()
        } else if (lighting.type === 2) {
            if (lighting.endColorSet)
                lighting.setEndColor(lighting.latestColor)
            else
                lighting.setStartColor(lighting.latestColor)
            saveZone()
        }
    }

    function released() {
        if (!ready)
            return
        if (configRainbow) {
            lighting.setColorType(1)
            lighting.setMonochromeColor(lighting.latestColor)
        }
        applyColor()
    }

    function presetClicked(i) {
        if (!ready)
            return
        var colour = colorText(presets[i])
        if (lighting.type === 1 && i === 0) {
            lighting.setColorType(0)
            if (saveZone())
                lighting.setLatestColor("Rainbow")
        } else if (configRainbow && i === 0) {
            lighting.setColorType(0)
            lighting.setLatestColor("Rainbow")
            applyColor()
        } else if (configRainbow) {
            lighting.setColorType(1)
            lighting.setMonochromeColor(colour)
            lighting.setLatestColor(colour)
            applyColor()
        } else {
            lighting.setLatestColor(colour)
            applyColor()
        }
    }

    // A manager without a colour yet starts from the palette's.
    Component.onCompleted: if (!ColorText.isColorText(latest)) previewFromPalette()

    Row {
        id: picker
        spacing: 16 * panel.ui
        // Under the mask it is inactive: out of the Tab order and read as unavailable.
        enabled: !panel.masked

        ColorPalette {
            id: palette
            objectName: "colorPalette"
            width: 200 * panel.ui
            height: 150 * panel.ui
            hueColor: hue_slider.hueColor
            colour: panel.latest
            onMoved: panel.previewFromPalette()
            onM_release: panel.released()
        }

        Column {
            spacing: 10 * panel.ui

            HueSlider {
                id: hue_slider
                objectName: "hueSlider"
                width: 200 * panel.ui
                height: 24 * panel.ui
                colour: panel.latest
                onMoved: panel.previewFromPalette()
                onM_release: panel.released()
            }

            Row {
                id: fields
                objectName: "rgbFields"
                spacing: 6 * panel.ui
                // "Rainbow" has no channels to edit.
                enabled: panel.latest !== "Rainbow"
                RGBTextField {
                    id: red_field
                    objectName: "redField"
                    // The channel it sets, apart from the preset colour of the same name.
                    accessibleName: qsTr("Red channel")
                    channel: 0
                    width: 58 * panel.ui
                    value: ColorText.channel(panel.latest, 0, 255)
                    onM_editingFinished: fields.finished()
                }
                RGBTextField {
                    id: green_field
                    objectName: "greenField"
                    // The channel it sets, apart from the preset colour of the same name.
                    accessibleName: qsTr("Green channel")
                    channel: 1
                    width: 58 * panel.ui
                    value: ColorText.channel(panel.latest, 1, 255)
                    onM_editingFinished: fields.finished()
                }
                RGBTextField {
                    id: blue_field
                    objectName: "blueField"
                    // The channel it sets, apart from the preset colour of the same name.
                    accessibleName: qsTr("Blue channel")
                    channel: 2
                    width: 58 * panel.ui
                    value: ColorText.channel(panel.latest, 2, 255)
                    onM_editingFinished: fields.finished()
                }

                function finished() {
                    if (!panel.ready)
                        return
                    panel.lighting.setLatestColor("#" + ColorText.hex2(red_field.typedValue)
                                                  + ColorText.hex2(green_field.typedValue)
                                                  + ColorText.hex2(blue_field.typedValue))
                    panel.applyColor()
                }
            }

            Row {
                spacing: 8 * panel.ui
                Text {
                    text: qsTr("Current")
                    font.pixelSize: 13 * panel.ui
                    color: Theme.color5
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    id: swatch
                    objectName: "currentSwatch"
                    visible: !panel.gradient
                    width: 40 * panel.ui
                    height: 20 * panel.ui
                    radius: 4 * panel.ui
                    color: panel.latest === "Rainbow" || panel.latest === "" ? Theme.transparent : panel.latest
                    border.color: Theme.color6
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        visible: panel.latest === "Rainbow"
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Theme.rainbowRed }
                            GradientStop { position: 1 / 6; color: Theme.rainbowYellow }
                            GradientStop { position: 2 / 6; color: Theme.rainbowGreen }
                            GradientStop { position: 3 / 6; color: Theme.rainbowCyan }
                            GradientStop { position: 4 / 6; color: Theme.rainbowBlue }
                            GradientStop { position: 5 / 6; color: Theme.rainbowMagenta }
                            GradientStop { position: 1; color: Theme.rainbowRed }
                        }
                    }
                }
                Row {
                    objectName: "gradientEnds"
                    visible: panel.gradient
                    spacing: 6 * panel.ui
                    Repeater {
                        model: 2
                        delegate: Rectangle {
                            readonly property bool isEnd: index === 1
                            objectName: isEnd ? "endColorButton" : "startColorButton"
                            width: 20 * panel.ui
                            height: width
                            radius: width / 2
                            color: panel.ready ? (isEnd ? (panel.lighting.endColorDefined ? panel.lighting.endColor : Theme.color6)
                                                        : panel.lighting.startColor) : Theme.transparent
                            border.width: (panel.ready && panel.lighting.endColorSet === isEnd ? 3 : 1) * panel.ui
                            border.color: Theme.themeOneColor
                            // Which end the colour square edits: one of two, the arrows move between them.
                            ClickArea {
                                objectName: "endArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                accessibleRole: Accessible.RadioButton
                                accessibleName: isEnd ? qsTr("End color") : qsTr("Start color")
                                current: panel.ready && panel.lighting.endColorSet === isEnd
                                ringRadius: parent.radius
                                group: parent.parent
                                onClicked: {
                                    panel.lighting.endColorSet = isEnd
                                    panel.lighting.setLatestColor(isEnd ? panel.lighting.endColor : panel.lighting.startColor)
                                    if (isEnd)
                                        panel.lighting.endColorDefined = true
                                }
                                CustomToolTip {
                                    visible: parent.containsMouse && isEnd && panel.ready && !panel.lighting.endColorDefined
                                    text: qsTr("Select Color from the Left")
                                }
                            }
                        }
                    }
                }
                Text {
                    objectName: "currentColorText"
                    text: panel.latest === "Rainbow" ? qsTr("Rainbow") : panel.latest.toUpperCase()
                    font.pixelSize: 13 * panel.ui
                    color: Theme.color2
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            // The label over its swatches: beside them a longer word would push the last one out
            // of the card.
            Text {
                objectName: "presetLabel"
                text: qsTr("Preset")
                font.pixelSize: 13 * panel.ui
                color: Theme.color5
            }
            Row {
                id: preset_row
                objectName: "presetRow"
                spacing: 6 * panel.ui
                Repeater {
                    model: panel.presets
                    delegate: Rectangle {
                        readonly property bool rainbow: index === 0 && panel.ready
                                                        && (panel.lighting.type === 1 || panel.configRainbow)
                        objectName: "preset_" + index
                        readonly property int presetIndex: index
                        width: 18 * panel.ui
                        height: width
                        radius: width / 2
                        color: modelData
                        gradient: rainbow ? rainbow_gradient : null
                        Gradient {
                            id: rainbow_gradient
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Theme.rainbowRed }
                            GradientStop { position: 0.5; color: Theme.rainbowGreen }
                            GradientStop { position: 1; color: Theme.rainbowBlue }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: panel.presetClicked(index)
                        }
                    }
                }
            }
        }
    }

    // The presets from the keyboard: one Tab stop, the arrows between them, Space takes one.
    RovingFocus {
        objectName: "presetFocus"
        container: preset_row
        label: qsTr("Preset")
        ringRadius: width / 2
        accepts: function(item) { return item.objectName.indexOf("preset_") === 0 }
        nameOf: function(item) { return item.rainbow ? qsTr("Rainbow") : ColorText.presetName(item.presetIndex) }
        onActivated: function(item) { panel.presetClicked(item.presetIndex) }
    }

    // Effects whose colour cannot change take no input here.
    MouseArea {
        objectName: "colorMask"
        anchors.fill: picker
        visible: panel.masked
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        Rectangle {
            anchors.fill: parent
            color: Theme.color7
            opacity: 0.6
        }
    }
}
