import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"

// One input of the account forms: a rounded field with its hint, an optional character pattern
// and, for passwords, an eye that shows or hides the text without taking the focus away.
Rectangle {
    id: field

    property alias text: input.text
    property alias placeholder: input.placeholderText
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    property alias input: input
    property bool password: false
    property bool revealed: false

    signal accepted

    width: 340 * scaleFactor
    height: 40 * scaleFactor
    radius: 8 * scaleFactor
    color: Theme.backgroundColor
    border.width: input.activeFocus ? 1 : 0
    border.color: Theme.auxiliaryColor

    TextField {
        id: input
        objectName: "input"
        anchors.left: parent.left
        anchors.right: eye.visible ? eye.left : parent.right
        anchors.leftMargin: 12 * scaleFactor
        anchors.rightMargin: 8 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        background: null
        padding: 0
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.password && !field.revealed ? TextInput.Password : TextInput.Normal
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.color1
        placeholderTextColor: Theme.color5
        // The hint is all that names the field.
        Accessible.name: placeholderText
        onAccepted: field.accepted()
    }

    // The eye: an outline with a pupil, crossed while the text is hidden.
    Item {
        id: eye
        objectName: "eye"
        visible: field.password
        anchors.right: parent.right
        anchors.rightMargin: 10 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 20 * scaleFactor
        height: 20 * scaleFactor

        Rectangle {
            anchors.centerIn: parent
            width: 18 * scaleFactor
            height: 11 * scaleFactor
            radius: height / 2
            color: Theme.universalWhite0
            border.width: Math.max(1, 1.5 * scaleFactor)
            border.color: Theme.color8
        }
        Rectangle {
            anchors.centerIn: parent
            width: 5 * scaleFactor
            height: width
            radius: width / 2
            color: Theme.color8
        }
        Rectangle {
            visible: !field.revealed
            anchors.centerIn: parent
            width: 20 * scaleFactor
            height: Math.max(1, 1.5 * scaleFactor)
            rotation: -35
            color: Theme.color8
        }

        ClickArea {
            objectName: "eyeArea"
            anchors.fill: parent
            accessibleRole: Accessible.CheckBox
            accessibleName: qsTr("Show password")
            current: field.revealed
            ringRadius: width / 2
            onPressed: mouse.accepted = true
            onClicked: {
                field.revealed = !field.revealed
                input.forceActiveFocus()
            }
        }
    }
}
