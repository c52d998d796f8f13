import QtQuick 2.15
import "../Theme"

// A picture button of the title bar. The owner picks the picture from hoverd and clicked;
// clicked stays set once the button was clicked until the owner clears it. A screen reader names it
// by accessibleName (its tool tip unless the owner gives another).
Rectangle {
    id: button

    property alias imageView: image
    property alias mouseArea: area
    // The tip shown while the pointer rests on the button; none when empty.
    property string toolTipText: ""
    property int toolTipDelay: 0
    // The tip, made at the first hover: most buttons never show theirs.
    property QtObject tip: null
    property bool enableHoverState: false
    property bool hoverd: false
    property bool clicked: false
    property real zoomin: 1
    property string accessibleName: toolTipText

    color: Theme.transparent
    radius: 30

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    // What the keyboard and a screen reader click: the owner's handlers of mouseArea see a click
    // without a mouse event.
    function press() {
        if (enabled)
            area.clicked(null)
    }

    FocusRing { controlRadius: Math.min(button.radius, button.height / 2) }

    Image {
        id: image
        anchors.fill: parent
        anchors.margins: button.enableHoverState && button.hoverd ? -button.zoomin : 0
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(button.width, button.height)
        smooth: true
        opacity: button.enabled ? 1 : 0.2
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            button.hoverd = true
            if (button.toolTipText === "")
                return
            if (!button.tip) {
                var tips = Qt.createComponent("CustomToolTip.qml", Component.PreferSynchronous, button)
                button.tip = tips.createObject(button, {
                    text: Qt.binding(function () { return button.toolTipText }),
                    delay: Qt.binding(function () { return button.toolTipDelay })
                })
            }
            if (button.tip)
                button.tip.visible = true
        }
        onExited: {
            button.hoverd = false
            if (button.tip)
                button.tip.visible = false
        }
        onClicked: button.clicked = true
    }
}
