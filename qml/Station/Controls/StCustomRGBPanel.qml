import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../../Component"
import "../../Controls/ColorText.js" as ColorText

// The colour of the current effect: picker, the three channels, the current colour (or the two ends
// of a gradient) and eight presets. Moving the picker only previews; letting go writes.
StPanel {
    id: panel
    objectName: "stCustomRGBPanel"

    property var manager: null
    readonly property bool ready: manager !== null
    readonly property string latestColorString: ready ? String(manager.latestColor).toUpperCase() : ""
    readonly property bool gradient: ready && (manager.gradientType === 2 || manager.gradientType === 3)
    readonly property var presets: [Theme.lightPresetRed, Theme.lightPresetOrange, Theme.lightPresetYellow,
                                    Theme.lightPresetGreen, Theme.lightPresetCyan, Theme.lightPresetSky,
                                    Theme.lightPresetBlue, Theme.lightPresetViolet]

    cover: ready && (manager.lightOff !== 0 || !manager.hasChangeableColor)

    function colorText(c) {
        return ColorText.ofColor(c)
    }

    function picked() {
        if (!ready)
            return
        var s = palette.saturation, b = palette.brightness
        var l = (2 - s) * b / 2
        var sl = l <= 0 || l >= 1 ? 0 : s * b / (l <= 0.5 ? 2 * l : 2 - 2 * l)
        var text = colorText(Qt.hsla(hue_slider.hue >= 1 ? 0 : hue_slider.hue, Math.min(1, sl), l, 1))
        if (text !== latestColorString)
            manager.latestColor = text
    }

    function writeColor() {
        if (!ready)
            return
        manager.updateCurrentLightMode()
        if (gradient) {
            if (manager.endColorSet)
                manager.setEndColor(manager.latestColor)
            else
                manager.setStartColor(manager.latestColor)
        }
    }

    // A manager without a colour yet starts from the palette's.
    Component.onCompleted: if (!ColorText.isColorText(latestColorString)) picked()

    Row {
        x: 20 * panel.ui
        y: 20 * panel.ui
        spacing: 20 * panel.ui

        ColorPalette {
            id: palette
            objectName: "colorPalette"
            width: 260 * panel.ui
            height: 190 * panel.ui
            hueColor: hue_slider.hueColor
            colour: panel.latestColorString
            onMoved: panel.picked()
            onM_release: panel.writeColor()
        }

        Column {
            spacing: 14 * panel.ui

            HueSlider {
                id: hue_slider
                objectName: "hueSlider"
                width: 290 * panel.ui
                height: 24 * panel.ui
                colour: panel.latestColorString
                onMoved: panel.picked()
                onM_release: panel.writeColor()
            }

            Row {
                id: fields
                spacing: 8 * panel.ui
                Text {
                    text: "RGB"
                    font.pixelSize: 13 * panel.ui
                    color: Theme.color5
                    anchors.verticalCenter: parent.verticalCenter
                }
                RGBTextField {
                    id: red_field
                    objectName: "redField"
                    // "Red" alone is the preset's name.
                    accessibleName: qsTr("Red value")
                    channel: 0
                    width: 70 * panel.ui
                    value: ColorText.channel(panel.latestColorString, 0, 255)
                    onM_editingFinished: fields.finished()
                }
                RGBTextField {
                    id: green_field
                    objectName: "greenField"
                    accessibleName: qsTr("Green value")
                    channel: 1
                    width: 70 * panel.ui
                    value: ColorText.channel(panel.latestColorString, 1, 255)
                    onM_editingFinished: fields.finished()
                }
                RGBTextField {
                    id: blue_field
                    objectName: "blueField"
                    accessibleName: qsTr("Blue value")
                    channel: 2
                    width: 70 * panel.ui
                    value: ColorText.channel(panel.latestColorString, 2, 255)
                    onM_editingFinished: fields.finished()
                }

                function finished() {
                    if (!panel.ready)
                        return
                    panel.manager.latestColor = "#" + ColorText.hex2(red_field.typedValue)
                            + ColorText.hex2(green_field.typedValue) + ColorText.hex2(blue_field.typedValue)
                    panel.writeColor()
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
                Item {
                    width: 120 * panel.ui
                    height: 34 * panel.ui
                    Rectangle {
                        objectName: "currentSwatch"
                        width: parent.width
                        height: 18 * panel.ui
                        radius: 4 * panel.ui
                        color: panel.latestColorString === "" ? Theme.transparent : panel.latestColorString
                        border.color: Theme.color6
                    }
                    Rectangle {
                        objectName: "gradientSwatch"
                        visible: panel.gradient
                        width: parent.width
                        height: 18 * panel.ui
                        radius: 4 * panel.ui
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: panel.ready ? panel.manager.startColor : Theme.transparent }
                            GradientStop { position: 1; color: panel.ready ? panel.manager.endColor : Theme.transparent }
                        }
                    }
                    Repeater {
                        model: panel.gradient ? 2 : 0
                        delegate: Rectangle {
                            readonly property bool isEnd: index === 1
                            readonly property bool checked: panel.manager.endColorSet === isEnd
                            objectName: isEnd ? "endColorButton" : "startColorButton"
                            x: isEnd ? parent.width - width : 0
                            y: 20 * panel.ui
                            width: 16 * panel.ui
                            height: width
                            radius: width / 2
                            color: Theme.universalWhite
                            border.width: checked ? 2 : 1
                            border.color: checked ? Theme.auxiliaryColor : Theme.color5
                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width - 6 * panel.ui
                                height: width
                                radius: width / 2
                                color: isEnd ? panel.manager.endColor : panel.manager.startColor
                            }
                            // Which end the colour square edits: one of two, the arrows move between them.
                            ClickArea {
                                objectName: "endArea"
                                anchors.fill: parent
                                accessibleRole: Accessible.RadioButton
                                accessibleName: isEnd ? qsTr("End color") : qsTr("Start color")
                                current: parent.checked
                                ringRadius: parent.radius
                                group: parent.parent
                                onClicked: {
                                    panel.manager.endColorSet = isEnd
                                    panel.manager.latestColor = isEnd ? panel.manager.endColor : panel.manager.startColor
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    width: 80 * panel.ui
                    height: 22 * panel.ui
                    radius: 4 * panel.ui
                    color: Theme.transparent
                    border.color: Theme.color6
                    Text {
                        objectName: "currentColorText"
                        anchors.centerIn: parent
                        text: panel.latestColorString
                        font.pixelSize: 12 * panel.ui
                        color: Theme.color2
                    }
                }
            }

            Row {
                id: preset_row
                spacing: 8 * panel.ui
                Text {
                    text: qsTr("Preset")
                    font.pixelSize: 13 * panel.ui
                    color: Theme.color5
                    anchors.verticalCenter: parent.verticalCenter
                }
                Repeater {
                    model: panel.presets
                    delegate: Rectangle {
                        objectName: "preset_" + index
                        readonly property int presetIndex: index
                        function choose() {
                            panel.manager.latestColor = panel.colorText(modelData)
                            panel.writeColor()
                        }
                        width: 22 * panel.ui
                        height: width
                        radius: width / 2
                        color: modelData
                        MouseArea {
                            anchors.fill: parent
                            onClicked: parent.choose()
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
        nameOf: function(item) { return ColorText.presetName(item.presetIndex) }
        onActivated: function(item) { item.choose() }
    }
}
