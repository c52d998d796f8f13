import QtQuick 2.15
import "../Theme"
import "../Controls"

// The colour picker's square, reachable from the keyboard: Left and Right change the saturation,
// Up and Down the brightness, each step as one finished move of the handle. A screen reader hears
// the colour it shows.
ColorPalette {
    id: square

    // The colour shown, as a screen reader reads the square's value.
    readonly property string value: colour
    readonly property real keyStep: 0.05

    function step(ds, dv) {
        saturation = Math.max(0, Math.min(1, saturation + ds))
        brightness = Math.max(0, Math.min(1, brightness + dv))
        moved()
        m_release()
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Colour square")
    // The colour is also its description: the accessibility bridge gives a slider's value as a number.
    Accessible.description: qsTr("%1. Left and Right change the saturation, Up and Down the brightness").arg(colour)

    Keys.onPressed: function(event) {
        switch (event.key) {
        case Qt.Key_Left: step(-keyStep, 0); break
        case Qt.Key_Right: step(keyStep, 0); break
        case Qt.Key_Up: step(0, keyStep); break
        case Qt.Key_Down: step(0, -keyStep); break
        default: return
        }
        event.accepted = true
    }

    FocusRing { controlRadius: square.cornerRadius }
}
