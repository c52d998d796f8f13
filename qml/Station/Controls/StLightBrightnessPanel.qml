import QtQuick 2.15
import "../../Controls"

// The brightness of the current effect; every step of a drag writes the device.
LightBrightnessSlider {
    id: panel
    objectName: "stLightBrightnessPanel"

    property var manager: null
    readonly property bool ready: manager !== null
    // Covered, it takes no input: the keys no more than the mouse.
    readonly property bool covered: ready && (manager.lightOff !== 0 || !manager.hasBrightness)

    enabled: !covered

    sliderValue: ready ? manager.brightness : 0
    onM_move: {
        manager.brightness = Math.round(sliderValue)
        manager.updateCurrentLightMode()
    }
    // Let go (of the mouse or a key): show what the station holds, the old value if it declined.
    onPressedChanged: {
        if (!pressed)
            sliderValue = Qt.binding(function () { return panel.ready ? panel.manager.brightness : 0 })
    }

    StCover {
        anchors.fill: parent
        visible: panel.covered
    }
}
