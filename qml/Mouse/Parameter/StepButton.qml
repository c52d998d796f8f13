import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// A small round button with a sign on it. Tab reaches it, Space or Enter clicks it; a screen reader
// hears "Decrease"/"Increase" and what it steps (`what`), or accessibleName.
Rectangle {
    id: button
    property string label
    // The setting it steps, as its panel names it.
    property string what
    readonly property bool lowers: label === "-" || label === "<"
    property string accessibleName: lowers ? (what ? qsTr("Decrease %1").arg(what) : qsTr("Decrease"))
                                           : (what ? qsTr("Increase %1").arg(what) : qsTr("Increase"))
    signal clicked()

    function press() {
        if (enabled)
            button.clicked()
    }

    width: 28 * scaleFactor
    height: width
    radius: width / 2
    color: area.containsMouse ? Theme.universalBlack2 : Theme.transparent
    // The ring shows where the button is: the dial track's grey stands at 3:1 on the card in either
    // theme, and at 2 px a whole pixel of it is drawn wherever a small window puts the button.
    border.width: 2
    border.color: Theme.dialTrack
    opacity: enabled ? 1 : 0.4

    activeFocusOnTab: activeFocus || enabled // Qt refuses to drop a focused one
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    FocusRing { controlRadius: button.radius }

    readonly property bool barSign: label === "-" || label === "+"
    Text {
        anchors.centerIn: parent
        visible: !button.barSign
        text: button.label
        color: Theme.color1
        font.pixelSize: 16 * scaleFactor
    }
    BarSign {
        objectName: "stepSign"
        anchors.centerIn: parent
        visible: button.barSign
        width: 10 * scaleFactor
        height: width
        plus: button.label === "+"
        stroke: Math.max(1.5, 1.6 * scaleFactor)
        color: Theme.color1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
