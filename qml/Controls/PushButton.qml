import QtQuick 2.15
import "../Theme"

// A pill with a square picture at the left and a text; the owner colours the plate. A screen reader
// names it by its text.
Rectangle {
    id: button

    property alias imageView: image
    property alias textView: label
    property alias mouseArea: area
    // The tip shown while the pointer rests on the button; none when empty.
    property string toolTipText: ""
    property int toolTipDelay: 0
    // The tip, made at the first hover: most buttons never show theirs.
    property QtObject tip: null
    property bool enableHoverState: false
    property bool hoverd: false
    property bool clicked: false
    property string accessibleName: label.text

    radius: 73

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

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        opacity: 0.2
        visible: button.enableHoverState && button.hoverd && button.enabled
        color: button.clicked ? Theme.auxiliaryColor
                              : button.hoverd ? Theme.themeOneColor9 : Theme.color7
    }

    Image {
        id: image
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: height
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(width, height)
    }

    Text {
        id: label
        anchors.left: image.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        horizontalAlignment: Text.AlignHCenter
        text: "Text"
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 20
        color: Theme.color1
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
