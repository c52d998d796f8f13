import QtQuick 2.15
import "../../Controls"

// The speed of the current effect; every step of a drag writes the device.
LightSpeedSlider {
    id: panel
    objectName: "stLightSpeedPanel"

    property var manager: null
    readonly property bool ready: manager !== null
    // Covered, it takes no input: the keys no more than the mouse.
    readonly property bool covered: ready && (manager.lightOff !== 0 || !manager.hasSpeed)

    enabled: !covered

    sliderValue: ready ? manager.speed : 0
    onM_move: {
        manager.speed = Math.round(sliderValue)
        manager.updateCurrentLightMode()
    }
    // Let go (of the mouse or a key): show what the station holds, the old value if it declined.
    onPressedChanged: {
        if (!pressed)
            sliderValue = Qt.binding(function () { return panel.ready ? panel.manager.speed : 0 })
    }

    StCover {
        anchors.fill: parent
        visible: panel.covered
    }
}
