import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The direction of a gradient effect; pressing the direction in force swaps its two colours.
LightingPanel {
    id: panel
    objectName: "gradientDirectionPanel"

    property var lighting: null
    readonly property bool fixedRow: lighting !== null && lighting.index < lighting.countOfNonDeletableElements

    function choose(type) {
        if (!lighting)
            return
        if (lighting.gradientType === type) {
            var start = lighting.startColor
            lighting.setStartColor(lighting.endColor)
            lighting.setEndColor(start)
        } else {
            lighting.setGradientType(type)
        }
        lighting.saveLightMode()
    }

    title: qsTr("Light Direction")

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12 * panel.ui

        Rectangle {
            width: 90 * panel.ui
            height: 24 * panel.ui
            radius: 6 * panel.ui
            gradient: Gradient {
                orientation: panel.lighting && panel.lighting.gradientType === 2 ? Gradient.Vertical : Gradient.Horizontal
                GradientStop { position: 0; color: panel.lighting ? panel.lighting.startColor : Theme.transparent }
                GradientStop { position: 1; color: panel.lighting ? panel.lighting.endColor : Theme.transparent }
            }
        }

        PillButton {
            objectName: "upDownButton"
            text: qsTr("Up/Down")
            visible: !(panel.fixedRow && panel.lighting.gradientType === 3)
            onClicked: panel.choose(2)
        }

        PillButton {
            objectName: "leftRightButton"
            text: qsTr("Left/Right")
            visible: !(panel.fixedRow && panel.lighting.gradientType === 2)
            onClicked: panel.choose(3)
        }
    }
}
