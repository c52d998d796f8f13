import QtQuick 2.15
import "../../Theme"

// The direction of a two-colour gradient effect.
StPanel {
    id: panel
    objectName: "stGradientDirectionPanel"

    property var manager: null
    readonly property bool ready: manager !== null

    Image {
        id: icon
        x: 20 * panel.ui
        y: 16 * panel.ui
        width: 24 * panel.ui
        height: width
        sourceSize: Qt.size(width, height)
        source: Theme.lightDirection
    }
    Text {
        anchors.left: icon.right
        anchors.leftMargin: 8 * panel.ui
        anchors.verticalCenter: icon.verticalCenter
        text: qsTr("Light Direction")
        font.pixelSize: 14 * panel.ui
        color: Theme.color2
    }
    Rectangle {
        objectName: "directionSwatch"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * panel.ui
        width: 340 * panel.ui
        height: 59 * panel.ui
        radius: 8 * panel.ui
        gradient: Gradient {
            orientation: panel.ready && panel.manager.gradientType === 3 ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: panel.ready ? panel.manager.startColor : Theme.transparent }
            GradientStop { position: 1; color: panel.ready ? panel.manager.endColor : Theme.transparent }
        }
    }
}
