import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"

// The one gain of the synchronised panner. - and + move it without a signal; the headset gets the
// value at the next release of the slider.
Row {
    id: control

    property alias slideValue_: slider.value

    signal slideArtificialMoved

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
            onClicked: slider.value = Math.max(slider.from, slider.value - 1)
        }
    }
    SurroundPannerSlider {
        id: slider
        objectName: "syncSlider"
        width: 300 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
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
            onClicked: slider.value = Math.min(slider.to, slider.value + 1)
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: Math.round(slider.value)
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }
}
