import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"

// The one gain of the synchronised panner. - and + move it without a signal; the headset gets the
// value at the next release of the slider. The gain the headset holds shows again when it changes.
Row {
    id: control

    // The headset's gain.
    property int slideValue_: 0
    // The gain shown and sent at the release.
    readonly property alias value: slider.value
    // A step of - or + not sent yet; NaN when there is none.
    property real nudged: NaN

    signal slideArtificialMoved

    onSlideValue_Changed: nudged = NaN

    spacing: 10 * scaleFactor
    height: 32 * scaleFactor

    Text {
        objectName: "syncMinus"
        anchors.verticalCenter: parent.verticalCenter
        text: "−"
        color: Theme.color1
        font.pixelSize: 18 * scaleFactor
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6 * scaleFactor
            onClicked: control.nudged = Math.max(slider.from, slider.value - 1)
        }
    }
    SurroundPannerSlider {
        id: slider
        objectName: "syncSlider"
        width: 300 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        value: isNaN(control.nudged) ? control.slideValue_ : control.nudged
        onPressedChanged: if (!pressed)
                              control.slideArtificialMoved()
    }
    Text {
        objectName: "syncPlus"
        anchors.verticalCenter: parent.verticalCenter
        text: "+"
        color: Theme.color1
        font.pixelSize: 18 * scaleFactor
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6 * scaleFactor
            onClicked: control.nudged = Math.min(slider.to, slider.value + 1)
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: Math.round(slider.value)
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }
}
