import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The MT sub-module: one character on a tap, another on a long press, and the long-press time.
Rectangle {
    id: panel
    objectName: "mtSettingPanel"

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
            text: qsTr("Single-click for one key function, long press for another key function")
        }
    }

    Row {
        x: 60 * panel.ui
        y: 60 * panel.ui
        spacing: 96 * panel.ui
        EditorDropButton {
            objectName: "mtClickButton"
            title: qsTr("Click")
            checked: panel.tapHold !== null && panel.tapHold.clickBtnSelected
            onClicked: {
                panel.tapHold.clickBtnSelected = true
                panel.tapHold.longPressBtnSelected = false
                panel.editors.onMtControlClicked()
            }
        }
        EditorDropButton {
            objectName: "mtLongPressButton"
            title: qsTr("Long press")
            checked: panel.tapHold !== null && panel.tapHold.longPressBtnSelected
            onClicked: {
                panel.tapHold.longPressBtnSelected = true
                panel.tapHold.clickBtnSelected = false
                panel.editors.onMtControlClicked()
            }
        }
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
            objectName: "mtSlider"
            value: panel.tapHold ? panel.tapHold.mtInterval : 1000
            onM_moved: panel.tapHold.mtInterval = Math.round(value)
            // Let go (of the mouse or a key): show the time the editor holds, the old one if it declined.
            onPressedChanged: {
                if (!pressed)
                    value = Qt.binding(function () { return panel.tapHold ? panel.tapHold.mtInterval : 1000 })
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 12 * panel.ui
            color: Theme.color2
            text: (panel.tapHold ? panel.tapHold.mtInterval : 1000) + "ms"
        }
    }

    PillButton {
        objectName: "mtApply"
        x: parent.width - width - 20 * panel.ui
        y: parent.height - height - 16 * panel.ui
        text: qsTr("Apply")
        enabled: panel.remap !== null && panel.remap.tabs.enabled
        onClicked: {
            panel.writer.type = 10
            panel.writer.setKeyInfo()
        }
    }
}
