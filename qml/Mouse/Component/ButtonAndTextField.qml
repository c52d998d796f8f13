import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// A value box: "−", an editable number and "+". The number takes 1 to 5 digits, clamped to
// min_value..max_value: Return sends it and keeps the focus in the box, which then shows the
// manager's answer; leaving the box sends it only when it differs from the value shown. An empty
// box sends nothing.
Rectangle {
    id: box

    property string title: ""
    property int text_value: 800
    property int min_value: 800
    property int max_value: 800
    property bool secondary: false

    signal reduceBtnClicked
    signal addBtnClicked
    signal inputValue(int value)

    readonly property string pictures: "qrc:/Image/Function/DPI/"
    // What the number is ("DPI", "X DPI"): a screen reader hears the box as its value and the
    // steppers as what they step.
    property string what: qsTr("DPI")
    readonly property string setName: secondary ? "_sec_" : "_"

    width: 220 * scaleFactor
    height: 44 * scaleFactor
    radius: height / 2
    color: Theme.color6

    function picture(name, button) {
        var state = button.pressed ? "pressed" : button.hovered ? "hovered" : "normal"
        return pictures + name + setName + state + ".svg"
    }

    Button {
        id: reduce
        objectName: "reduceButton"
        // Named after what it steps, as every stepper of the window.
        Accessible.name: qsTr("Decrease %1").arg(box.what)
        anchors.left: parent.left
        anchors.leftMargin: 6 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * scaleFactor
        height: 32 * scaleFactor
        // The picture fills the button: the style's padding drew it at half its size.
        padding: 0
        hoverEnabled: true
        background: null
        contentItem: Image {
            source: box.picture("reduceBtn", reduce)
            sourceSize: Qt.size(width, height)
        }
        FocusRing { controlRadius: 16 * scaleFactor }
        onClicked: box.reduceBtnClicked()
    }

    Row {
        anchors.centerIn: parent
        spacing: 4 * scaleFactor
        Text {
            visible: box.title !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: box.title
            color: Theme.color5
            font.pixelSize: 16 * scaleFactor
        }
        // Shows text_value (bound to the manager) while not typed into; an empty box sends nothing.
        NumberField {
            id: field
            objectName: "valueField"
            Accessible.name: qsTr("%1 value").arg(box.what)
            keepsFocus: true
            value: box.text_value
            from: box.min_value
            to: box.max_value
            width: 80 * scaleFactor
            height: 36 * scaleFactor
            maximumLength: 5
            validator: RegularExpressionValidator { regularExpression: /^([0-9]{1,5})$/ }
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.color1
            font.pixelSize: 18 * scaleFactor
            background: null
            onPressed: selectAll()
            onActiveFocusChanged: if (activeFocus) selectAll()
            onCommitted: box.inputValue(number)
        }
    }

    Button {
        id: add
        objectName: "addButton"
        Accessible.name: qsTr("Increase %1").arg(box.what)
        anchors.right: parent.right
        anchors.rightMargin: 6 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * scaleFactor
        height: 32 * scaleFactor
        // The picture fills the button: the style's padding drew it at half its size.
        padding: 0
        hoverEnabled: true
        background: null
        contentItem: Image {
            source: box.picture("addBtn", add)
            sourceSize: Qt.size(width, height)
        }
        FocusRing { controlRadius: 16 * scaleFactor }
        onClicked: box.addBtnClicked()
    }
}
