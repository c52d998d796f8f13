import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../../Component"
import "../../Controls/ColorText.js" as ColorText

// The text composer's colour picker; the chosen swatch follows latestColorString.
Item {
    id: panel
    objectName: "srRGBPanel"

    property real ui: window.scale
    property var manager: null
    readonly property string latestColorString: manager ? String(manager.latestColor).toUpperCase() : ""
    readonly property var presets: [Theme.lightPresetRed, Theme.lightPresetOrange, Theme.lightPresetYellow,
                                    Theme.lightPresetGreen, Theme.lightPresetCyan, Theme.lightPresetSky,
                                    Theme.lightPresetBlue, Theme.lightPresetViolet]

    function colorText(c) {
        return ColorText.ofColor(c)
    }
    function picked() {
        if (!manager)
            return
        var s = palette.saturation, b = palette.brightness
        var l = (2 - s) * b / 2
        var sl = l <= 0 || l >= 1 ? 0 : s * b / (l <= 0.5 ? 2 * l : 2 - 2 * l)
        var text = colorText(Qt.hsla(hue_slider.hue >= 1 ? 0 : hue_slider.hue, Math.min(1, sl), l, 1))
        if (text !== latestColorString)
            manager.setLatestColor(text)
    }
    function finished() {
        if (!manager)
            return
        manager.setLatestColor("#" + ColorText.hex2(red_field.typedValue) + ColorText.hex2(green_field.typedValue)
                               + ColorText.hex2(blue_field.typedValue))
    }

    // A manager without a colour yet starts from the palette's.
    Component.onCompleted: if (!ColorText.isColorText(latestColorString)) picked()
    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    Row {
        id: content
        spacing: 16 * panel.ui

        ColorPalette {
            id: palette
            objectName: "colorPalette"
            width: 180 * panel.ui
            height: 120 * panel.ui
            hueColor: hue_slider.hueColor
            colour: panel.latestColorString
            onMoved: panel.picked()
            onM_release: panel.finished()
        }

        Column {
            spacing: 10 * panel.ui
            HueSlider {
                id: hue_slider
                objectName: "hueSlider"
                width: 240 * panel.ui
                height: 20 * panel.ui
                colour: panel.latestColorString
                onMoved: panel.picked()
            }
            Row {
                spacing: 6 * panel.ui
                Text { text: "RGB"; font.pixelSize: 12 * panel.ui; color: Theme.color5; anchors.verticalCenter: parent.verticalCenter }
                RGBTextField {
                    id: red_field
                    objectName: "redField"
                    // "Red" alone is the preset's name.
                    accessibleName: qsTr("Red value")
                    channel: 0
                    width: 60 * panel.ui
                    value: ColorText.channel(panel.latestColorString, 0, 255)
                    onM_editingFinished: panel.finished()
                }
                RGBTextField {
                    id: green_field
                    objectName: "greenField"
                    accessibleName: qsTr("Green value")
                    channel: 1
                    width: 60 * panel.ui
                    value: ColorText.channel(panel.latestColorString, 1, 255)
                    onM_editingFinished: panel.finished()
                }
                RGBTextField {
                    id: blue_field
                    objectName: "blueField"
                    accessibleName: qsTr("Blue value")
                    channel: 2
                    width: 60 * panel.ui
                    value: ColorText.channel(panel.latestColorString, 2, 255)
                    onM_editingFinished: panel.finished()
                }
            }
            Row {
                spacing: 6 * panel.ui
                Text { text: qsTr("latest"); font.pixelSize: 12 * panel.ui; color: Theme.color5; anchors.verticalCenter: parent.verticalCenter }
                Rectangle { width: 40 * panel.ui; height: 18 * panel.ui; radius: 4 * panel.ui; color: panel.latestColorString === "" ? Theme.transparent : panel.latestColorString; border.color: Theme.color6 }
                Text { text: panel.latestColorString; font.pixelSize: 12 * panel.ui; color: Theme.color2; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                id: preset_row
                spacing: 6 * panel.ui
                Text { text: qsTr("Preset"); font.pixelSize: 12 * panel.ui; color: Theme.color5; anchors.verticalCenter: parent.verticalCenter }
                Repeater {
                    model: panel.presets
                    delegate: Rectangle {
                        objectName: "preset_" + index
                        readonly property int presetIndex: index
                        function choose() {
                            panel.manager.setLatestColor(panel.colorText(modelData))
                        }
                        width: 20 * panel.ui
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
