import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The TGL sub-module: the character a click toggles and a long press holds, and the long-press time.
Rectangle {
    id: panel
    objectName: "tglSettingPanel"

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property var tapHold: remap && remap.tapHold ? remap.tapHold : null
    readonly property var editors: remap && remap.editors ? remap.editors : null
    readonly property var writer: remap && remap.writer ? remap.writer : null

    radius: 30 * ui
    color: Theme.color7

    Row {
        x: 20 * panel.ui
        y: 16 * panel.ui
        spacing: 6 * panel.ui
        Image {
            width: 16 * panel.ui
            height: 16 * panel.ui
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Function/Performance/prompt.svg"
        }
        Text {
            width: 270 * panel.ui
            wrapMode: Text.WordWrap
            font.pixelSize: 11 * panel.ui
            color: Theme.color2
            text: qsTr("Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released")
        }
    }

    EditorDropButton {
        id: toggle
        objectName: "tglButton"
        x: (parent.width - 58 * panel.ui) / 2
        y: 66 * panel.ui
        module: "TGL"
        title: qsTr("Toggle switch/Continuous trigger")
        checked: true
        highlight: shownText !== "" || shownImage.toString() !== ""
        onClicked: panel.editors.onTglControlClicked()
    }

    Text {
        x: 20 * panel.ui
        y: 170 * panel.ui
        font.pixelSize: 12 * panel.ui
        color: Theme.color2
        text: qsTr("Long press duration")
    }

    Row {
        x: 20 * panel.ui
        y: 194 * panel.ui
        spacing: 10 * panel.ui
        CustomTGLSlider {
            objectName: "tglSlider"
            value: panel.tapHold ? panel.tapHold.tglInterval : 1000
            onM_moved: panel.tapHold.tglInterval = Math.round(value)
            // Let go (of the mouse or a key): show the time the editor holds, the old one if it declined.
            onPressedChanged: {
                if (!pressed)
                    value = Qt.binding(function () { return panel.tapHold ? panel.tapHold.tglInterval : 1000 })
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 12 * panel.ui
            color: Theme.color2
            text: (panel.tapHold ? panel.tapHold.tglInterval : 1000) + "ms"
        }
    }

    PillButton {
        objectName: "tglApply"
        x: parent.width - width - 20 * panel.ui
        y: parent.height - height - 16 * panel.ui
        text: qsTr("Apply")
        enabled: panel.remap !== null && panel.remap.tabs.enabled
        onClicked: {
            panel.writer.type = 11
            panel.writer.setKeyInfo()
        }
    }
}
