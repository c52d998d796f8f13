import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/TextSize.js" as TextSize

// One vertical band slider, -20 to 20 dB.
Item {
    id: band

    property string bandName: ""
    property int bandIndex: 0
    property int value: 0

    signal eqValueChanged(string bandName, int bandIndex, int value)
    signal bandSwitched(int bandIndex)

    width: 48 * scaleFactor
    height: 230 * scaleFactor

    AccessibleSlider {
        id: slider
        objectName: "eqSlider_" + band.bandIndex
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: label.top
        anchors.bottomMargin: 6 * scaleFactor
        width: 30 * scaleFactor
        orientation: Qt.Vertical
        from: -20
        to: 20
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: band.value
        // Up and Down step the band from the keyboard (the Slider's own keys).
        Accessible.name: qsTr("Equaliser band %1").arg(band.bandName)
        // Only the user's change is sent: the headset's own value coming back through the binding
        // is not written to it again.
        onValueChanged: {
            if (Math.round(value) !== band.value)
                band.eqValueChanged(band.bandName, band.bandIndex, Math.round(value))
            if (pressed || activeFocus)
                band.bandSwitched(band.bandIndex)
        }

        FocusRing { controlRadius: 4 * scaleFactor }

        background: SliderTrack {
            x: (slider.width - width) / 2
            width: 4 * scaleFactor
            height: slider.availableHeight
            y: slider.topPadding
            vertical: true
            position: 1 - slider.visualPosition
        }
        handle: Rectangle {
            x: (slider.width - width) / 2
            y: slider.topPadding + slider.visualPosition * (slider.availableHeight - height)
            width: 40 * scaleFactor
            height: 18 * scaleFactor
            radius: 4 * scaleFactor
            // The pill stands at 3:1 on the card in both themes, its white value at 4.5:1 on it.
            color: Theme.auxiliaryColor
            Text {
                anchors.centerIn: parent
                text: Math.round(slider.value) + " dB"
                color: Theme.universalWhite
                // The value keeps 9 px in a small window.
                font.pixelSize: TextSize.scaled(10, scaleFactor)
            }
        }
    }

    Text {
        id: label
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: band.bandName
        color: Theme.color1
        font.pixelSize: 12 * scaleFactor
    }
}
