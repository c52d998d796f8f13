import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The text composer's colour picker; the chosen swatch follows latestColorString.
Row {
    id: panel
    objectName: "srRGBPanel"

    property real ui: window.scale
    property var manager: null
    readonly property string latestColorString: manager ? String(manager.latestColor).toUpperCase() : ""
    readonly property var presets: [Theme.lightPresetRed, Theme.lightPresetOrange, Theme.lightPresetYellow,
                                    Theme.lightPresetGreen, Theme.lightPresetCyan, Theme.lightPresetSky,
                                    Theme.lightPresetBlue, Theme.lightPresetViolet]

    function colorText(c) {
        function hex(x) {
            var t = Math.round(x * 255).toString(16)
            return t.length < 2 ? "0" + t : t
        }
        return ("#" + hex(c.r) + hex(c.g) + hex(c.b)).toUpperCase()
    }
    function fillFields(text) {
        if (!/^#[0-9A-Fa-f]{6}$/.test(text))
            return
        red_field.text = parseInt(text.substr(1, 2), 16)
        green_field.text = parseInt(text.substr(3, 2), 16)
        blue_field.text = parseInt(text.substr(5, 2), 16)
    }
    function picked() {
        if (!manager)
            return
        var s = palette.saturation, b = palette.brightness
        var l = (2 - s) * b / 2
        var sl = l <= 0 || l >= 1 ? 0 : s * b / (l <= 0.5 ? 2 * l : 2 - 2 * l)
        var text = colorText(Qt.hsla(hue_slider.hue >= 1 ? 0 : hue_slider.hue, Math.min(1, sl), l, 1))
        if (text !== latestColorString) {
            manager.setLatestColor(text)
            fillFields(text)
        }
    }
    function finished() {
        function hex(t) {
            var v = Math.max(0, Math.min(255, parseInt(t === "" ? "0" : t, 10)))
            var s = v.toString(16)
            return s.length < 2 ? "0" + s : s
        }
        manager.setLatestColor("#" + hex(red_field.text) + hex(green_field.text) + hex(blue_field.text))
    }

    Component.onCompleted: picked()
    spacing: 16 * ui

    ColorPalette {
        id: palette
        width: 180 * panel.ui
        height: 120 * panel.ui
        hueColor: hue_slider.hueColor
        onSaturationChanged: panel.picked()
        onBrightnessChanged: panel.picked()
        onM_release: panel.finished()
    }

    Column {
        spacing: 10 * panel.ui
        HueSlider {
            id: hue_slider
            width: 240 * panel.ui
            height: 20 * panel.ui
            onHueChanged: panel.picked()
        }
        Row {
            spacing: 6 * panel.ui
            Text { text: "RGB"; font.pixelSize: 12 * panel.ui; color: Theme.color5; anchors.verticalCenter: parent.verticalCenter }
            RGBTextField { id: red_field; width: 60 * panel.ui; onM_editingFinished: panel.finished() }
            RGBTextField { id: green_field; width: 60 * panel.ui; onM_editingFinished: panel.finished() }
            RGBTextField { id: blue_field; width: 60 * panel.ui; onM_editingFinished: panel.finished() }
        }
        Row {
            spacing: 6 * panel.ui
            Text { text: qsTr("latest"); font.pixelSize: 12 * panel.ui; color: Theme.color5; anchors.verticalCenter: parent.verticalCenter }
            Rectangle { width: 40 * panel.ui; height: 18 * panel.ui; radius: 4 * panel.ui; color: panel.latestColorString === "" ? Theme.transparent : panel.latestColorString; border.color: Theme.color6 }
            Text { text: panel.latestColorString; font.pixelSize: 12 * panel.ui; color: Theme.color2; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 6 * panel.ui
            Text { text: qsTr("Preset"); font.pixelSize: 12 * panel.ui; color: Theme.color5; anchors.verticalCenter: parent.verticalCenter }
            Repeater {
                model: panel.presets
                delegate: Rectangle {
                    width: 20 * panel.ui
                    height: width
                    radius: width / 2
                    color: modelData
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            panel.manager.setLatestColor(panel.colorText(modelData))
                            panel.fillFields(panel.latestColorString)
                        }
                    }
                }
            }
        }
    }
}
