import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The wallpapers of the home page; the chosen one carries a veil and a check.
Row {
    id: panel
    objectName: "srParameterPanel"

    property real ui: window.scale
    property var manager: null

    x: 20 * ui
    y: 16 * ui
    spacing: 16 * ui

    Repeater {
        model: panel.manager ? panel.manager.wallpapers : []
        delegate: Rectangle {
            readonly property bool chosen: panel.manager.homeBackground === index
            objectName: "wallpaper_" + index
            width: 192 * panel.ui
            height: 108 * panel.ui
            radius: 8 * panel.ui
            color: Theme.transparent
            border.width: chosen ? 2 : 0
            border.color: Theme.universalWhite
            clip: true
            Image { anchors.fill: parent; anchors.margins: 2; source: "qrc:/Image/Function/screenDevice/" + modelData + ".png"; fillMode: Image.PreserveAspectCrop; sourceSize: Qt.size(width, height) }
            // Light enough to show the choice, not so light that a dark picture fades into its white edge.
            Rectangle { anchors.fill: parent; visible: chosen; color: Theme.universalWhite1; opacity: 0.15 }
            Image {
                visible: chosen
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6 * panel.ui
                width: 20 * panel.ui
                height: width
                sourceSize: Qt.size(width, height)
                source: "qrc:/Image/Function/screenDevice/true.svg"
            }
            ClickArea {
                anchors.fill: parent
                accessibleName: qsTr("Wallpaper %1").arg(index + 1)
                accessibleRole: Accessible.RadioButton
                group: panel
                current: parent.chosen
                ringRadius: parent.radius
                onClicked: {
                    if (!parent.chosen)
                        panel.manager.setHomeBackground(index, true)
                }
            }
        }
    }
}
