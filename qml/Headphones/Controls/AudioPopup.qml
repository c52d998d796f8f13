import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// A label, a drop-down of values and "Hz".
Row {
    id: field

    property string label: ""
    property var values: []
    property string currentText: ""

    signal chosen(string value)

    spacing: 8 * scaleFactor
    height: 32 * scaleFactor

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: field.label
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }
    ComboBox {
        id: box
        objectName: "audioPopupBox"
        FocusRing {}
        Accessible.name: field.label
        width: 80 * scaleFactor
        height: 28 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        model: field.values
        currentIndex: field.values.indexOf(field.currentText)
        font.pixelSize: 12 * scaleFactor
        // The value shown, as text: the style's field is one a screen reader met unnamed, and
        // offered as usable, though it takes no input in a box that is not editable. The box is
        // heard as the label, the text as the value it holds.
        contentItem: Text {
            objectName: "audioPopupValue"
            leftPadding: 12 * scaleFactor
            rightPadding: box.indicator ? box.indicator.width : 0
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: box.displayText
            font: box.font
            color: box.palette.buttonText
        }
        // Choosing the value it has already sends nothing.
        onActivated: if (field.values[index] !== field.currentText)
                         field.chosen(field.values[index])
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "Hz"
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }
}
