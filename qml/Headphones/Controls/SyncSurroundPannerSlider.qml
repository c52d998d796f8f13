import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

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

    // What a screen reader calls the slider; its buttons are "Decrease" and "Increase" it.
    readonly property string accessibleName: qsTr("Gain of every channel")

    signal slideArtificialMoved

    // The - and + buttons: Tab stops of their own, named after what they step.
    component StepSign: Text {
        id: step
        property int direction: 1
        function press() {
            if (enabled)
                control.nudged = Math.max(slider.from, Math.min(slider.to, Math.round(slider.value) + direction))
        }
        anchors.verticalCenter: parent.verticalCenter
        text: direction < 0 ? "−" : "+"
        color: Theme.color1
        font.pixelSize: 18 * scaleFactor
        activeFocusOnTab: activeFocus || enabled // Qt refuses to drop a focused one
        Accessible.role: Accessible.Button
        Accessible.name: direction < 0 ? qsTr("Decrease %1").arg(control.accessibleName)
                                       : qsTr("Increase %1").arg(control.accessibleName)
        Accessible.focusable: true
        Accessible.onPressAction: press()
        Keys.onSpacePressed: press()
        Keys.onReturnPressed: press()
        Keys.onEnterPressed: press()
        FocusRing {
            controlRadius: 4 * scaleFactor
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6 * scaleFactor
            onClicked: step.press()
        }
    }

    onSlideValue_Changed: nudged = NaN

    spacing: 10 * scaleFactor
    height: 32 * scaleFactor

    StepSign {
        objectName: "syncMinus"
        direction: -1
    }
    SurroundPannerSlider {
        id: slider
        objectName: "syncSlider"
        Accessible.name: control.accessibleName
        width: 300 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        value: isNaN(control.nudged) ? control.slideValue_ : control.nudged
        onPressedChanged: if (!pressed)
                              control.slideArtificialMoved()
    }
    StepSign {
        objectName: "syncPlus"
        direction: 1
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: Math.round(slider.value)
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }
}
