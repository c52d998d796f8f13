import QtQuick 2.15
import "../../Theme"

// The left panel of the Common sub-module: how a standard remap is done.
Rectangle {
    id: panel
    objectName: "commonSettingPanel"

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1

    radius: 30 * ui
    color: Theme.color7

    Image {
        x: 110 * panel.ui
        y: 80 * panel.ui
        width: 112 * panel.ui
        height: 77 * panel.ui
        sourceSize: Qt.size(width, height)
        source: Theme.dark ? "qrc:/Image/Function/Remap/common_background_dark.svg"
                           : "qrc:/Image/Function/Remap/common_background_day.svg"
    }

    Text {
        x: 20 * panel.ui
        y: 180 * panel.ui
        width: 293 * panel.ui
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 12 * panel.ui
        color: Theme.color2
        text: qsTr("You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above")
    }
}
