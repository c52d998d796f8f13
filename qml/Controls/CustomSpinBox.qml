import QtQuick 2.15
import "../Theme"

// A whole number from `from` to `to` with minus and plus buttons and a field of at most five digits.
// Text that is no number (an emptied field) falls back to the last number that was valid. Tab reaches
// the field; Up and Down step the number as the buttons do. A screen reader hears the field as a
// spin box with its number and range, and steps it with its increase and decrease.
Item {
    id: box

    property int from: 1
    property int to: 65533
    property int value: 1
    // The box's own state, kept in step with value by onValueChanged and take().
    property string m_text: "1"
    property string lastValidText: "1"
    property string accessibleName: qsTr("Number")

    function step(delta) {
        if (value + delta >= from && value + delta <= to)
            value = value + delta
    }

    implicitWidth: 112 * scaleFactor
    implicitHeight: 28 * scaleFactor

    Component.onCompleted: {
        field.text = String(value)
        m_text = String(value)
        lastValidText = m_text
    }

    onValueChanged: {
        if (!field.activeFocus || field.text !== String(value))
            field.text = String(value)
        m_text = String(value)
        lastValidText = m_text
    }

    // The rule of typing and of finishing an edit alike.
    function take(text) {
        if (/^[1-9][0-9]{0,4}$/.test(text)) {
            var number = Math.min(parseInt(text, 10), box.to)
            box.lastValidText = String(number)
            box.value = number
            if (field.text !== String(number))
                field.text = String(number)
        } else {
            var restored = box.lastValidText !== "" ? box.lastValidText : "1"
            box.value = parseInt(restored, 10)
            field.text = restored
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.backgroundColor
    }

    FocusRing {
        controlRadius: box.height / 2
        shown: field.activeFocus
    }

    BarSign {
        id: minus
        objectName: "spinMinus"
        anchors.left: parent.left
        anchors.leftMargin: 8 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 9 * scaleFactor
        height: width
        stroke: Math.max(1.5, 1.6 * scaleFactor)
        color: box.enabled && box.value > box.from ? Theme.color2 : Theme.color5
        // Up and Down in the field do the same from the keyboard.
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6 * scaleFactor
            Accessible.ignored: true
            onClicked: box.step(-1)
        }
    }

    TextInput {
        id: field
        objectName: "spinField"
        anchors.centerIn: parent
        width: parent.width - 56 * scaleFactor
        horizontalAlignment: TextInput.AlignHCenter
        maximumLength: 5
        selectByMouse: true
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.color2
        inputMethodHints: Qt.ImhDigitsOnly
        activeFocusOnTab: true
        // What Qt's accessibility bridge reads of a spin box.
        readonly property int value: box.value
        readonly property int minimumValue: box.from
        readonly property int maximumValue: box.to
        readonly property int stepSize: 1
        Accessible.role: Accessible.SpinBox
        Accessible.name: box.accessibleName
        Accessible.focusable: true
        Accessible.onIncreaseAction: box.step(1)
        Accessible.onDecreaseAction: box.step(-1)
        Keys.onUpPressed: box.step(1)
        Keys.onDownPressed: box.step(-1)
        onTextEdited: box.take(text)
        onEditingFinished: box.take(text)
    }

    BarSign {
        objectName: "spinPlus"
        anchors.right: parent.right
        anchors.rightMargin: 8 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 9 * scaleFactor
        height: width
        plus: true
        stroke: Math.max(1.5, 1.6 * scaleFactor)
        color: box.enabled && box.value < box.to ? Theme.color2 : Theme.color5
        // Up and Down in the field do the same from the keyboard.
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6 * scaleFactor
            Accessible.ignored: true
            onClicked: box.step(1)
        }
    }
}
