import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/ButtonKeys.js" as ButtonKeys

// A label, a drop-down of values and "Hz". A screen reader hears the box as the label with the value
// it holds. The open list takes the keyboard: Up and Down move through the values, each heard as the
// focus reaches it, Enter or Space takes it (the one it holds too: the user asked for it), Escape and
// Tab close the list with nothing taken; the focus comes back to the box.
Row {
    id: field

    property string label: ""
    property var values: []
    property string currentText: ""
    // The label's own width; fields stacked in a column take the widest so their boxes line up.
    readonly property real labelImplicitWidth: caption.implicitWidth
    property real labelWidth: labelImplicitWidth

    signal chosen(string value)

    spacing: 8 * scaleFactor
    height: 32 * scaleFactor

    Text {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        width: field.labelWidth
        text: field.label
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }
    ComboBox {
        id: box
        objectName: "audioPopupBox"
        FocusRing { controlRadius: 6 * scaleFactor }
        Accessible.name: field.label
        Accessible.description: box.displayText + " Hz"
        width: 80 * scaleFactor
        height: 28 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        // The box's paddings hold the arrow's room: the value's text is laid out in what is left.
        leftPadding: 10 * scaleFactor
        rightPadding: arrow.width + 14 * scaleFactor
        topPadding: 0
        bottomPadding: 0
        model: field.values
        currentIndex: field.values.indexOf(field.currentText)
        font.pixelSize: 12 * scaleFactor
        onActivated: field.chosen(field.values[index])
        // Hidden with its page, the box takes its list along.
        onVisibleChanged: if (!visible) popup.close()

        background: Rectangle {
            radius: 6 * scaleFactor
            color: Theme.insetPlate
            // Two pixels at least: a thinner edge is blended with the page in a small window and
            // no longer shows where the box is.
            border.width: Math.max(2, Math.round(2 * scaleFactor))
            border.color: box.activeFocus || box.popup.visible ? Theme.auxiliaryColor : Theme.dialTrack
        }
        // The value shown, as text: the style's field is one a screen reader met unnamed, and
        // offered as usable, though it takes no input in a box that is not editable.
        contentItem: Text {
            objectName: "audioPopupValue"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: box.displayText
            font: box.font
            color: Theme.color1
        }
        indicator: Canvas {
            id: arrow
            objectName: "audioPopupArrow"
            x: box.width - width - 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 10 * scaleFactor
            height: 6 * scaleFactor
            // Its stroke keeps 1.5 px in a small window.
            readonly property real stroke: Math.max(1.5, 1.6 * scaleFactor)
            readonly property color ink: Theme.color1
            onInkChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = stroke
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                ctx.strokeStyle = ink
                ctx.beginPath()
                ctx.moveTo(stroke / 2, stroke / 2)
                ctx.lineTo(width / 2, height - stroke / 2)
                ctx.lineTo(width - stroke / 2, stroke / 2)
                ctx.stroke()
            }
        }

        delegate: ItemDelegate {
            id: row
            objectName: "audioPopupRow_" + index
            width: box.width - 8 * scaleFactor
            height: 26 * scaleFactor
            padding: 0
            leftPadding: 6 * scaleFactor
            highlighted: box.highlightedIndex === index
            // The value the arrows reach has the focus: a screen reader says it.
            focus: highlighted
            text: modelData
            font: box.font
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData
            Accessible.selectable: true
            Accessible.selected: highlighted
            Keys.onReturnPressed: ButtonKeys.activate(row)
            Keys.onEnterPressed: ButtonKeys.activate(row)
            contentItem: Text {
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: row.text
                font: row.font
                color: Theme.color1
            }
            background: Rectangle {
                radius: 4 * scaleFactor
                color: row.highlighted ? Theme.comboHighlight : Theme.transparent
            }
        }

        popup: Popup {
            objectName: "audioPopupList"
            y: box.height + 2 * scaleFactor
            width: box.width
            padding: 4 * scaleFactor
            focus: true
            // Back to the box once the list has let the focus go, unless another control took it
            // meanwhile (a click beside the list) or the box went with its page.
            function giveBack() {
                var window = box.Window.window
                var now = window ? window.activeFocusItem : null
                // As Tab brings it: the ring shows where the keyboard is.
                if (box.visible && (!now || !now.activeFocusOnTab))
                    box.forceActiveFocus(Qt.TabFocusReason)
            }
            onClosed: Qt.callLater(giveBack)
            contentItem: ListView {
                objectName: "audioPopupValues"
                implicitHeight: contentHeight
                clip: true
                interactive: false
                focus: true
                model: box.popup.visible ? box.delegateModel : null
                currentIndex: box.highlightedIndex
                Accessible.role: Accessible.List
                Accessible.name: field.label
                Keys.onUpPressed: box.decrementCurrentIndex()
                Keys.onDownPressed: box.incrementCurrentIndex()
                // The pop-up's own Escape is a shortcut of the active window only.
                Keys.onEscapePressed: box.popup.close()
                Keys.onTabPressed: box.popup.close()
                Keys.onBacktabPressed: box.popup.close()
            }
            background: Rectangle {
                radius: 6 * scaleFactor
                color: Theme.comboPopup
                border.width: Math.max(2, Math.round(2 * scaleFactor))
                border.color: Theme.dialTrack
            }
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "Hz"
        color: Theme.color1
        font.pixelSize: 13 * scaleFactor
    }
}
