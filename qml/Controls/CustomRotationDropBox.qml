import QtQuick 2.15
import "../Theme"

// The option list of a knob action: one 25-high row per text, the chosen one highlighted. As it
// shows, the keyboard focus goes to the chosen row; Up and Down move it through the rows, each heard
// by the function it sets, and Space or Enter chooses the one it is on. When it hides with the focus
// inside, focusReleased lets the page hand the focus back to the knob's button.
FocusScope {
    id: box

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    property var buttonItems: []
    property real matrixWidth: 110
    property string selectedText: ""
    // What the list chooses for (the knob action), as a screen reader names it.
    property string accessibleName: ""
    readonly property int chosenIndex: buttonItems.indexOf(selectedText)

    signal buttonClicked(string text, int index)
    signal focusReleased

    function optionText(text) {
        return remap ? remap.translate(text) : text
    }

    // The keyboard on the chosen row, or on the first one when none is chosen.
    function takeFocus() {
        var at = Math.max(0, chosenIndex)
        var row = rows.itemAt(at)
        if (visible && row)
            row.forceActiveFocus(Qt.TabFocusReason)
    }

    function moveFocus(from, step) {
        var row = rows.itemAt((from + step + rows.count) % rows.count)
        if (row)
            row.forceActiveFocus(Qt.TabFocusReason)
    }

    width: matrixWidth * ui
    height: column.height + 16 * ui

    activeFocusOnTab: true
    Accessible.role: Accessible.List
    Accessible.name: accessibleName
    Accessible.description: optionText(selectedText)

    onVisibleChanged: {
        if (visible)
            Qt.callLater(takeFocus)
        else if (activeFocus)
            focusReleased()
    }
    // Another knob's choice shown in the same list: the focus follows it.
    onSelectedTextChanged: if (activeFocus) Qt.callLater(takeFocus)

    Rectangle {
        anchors.fill: parent
        radius: 8 * box.ui
        color: Theme.color7
        border.width: 1 * box.ui
        border.color: Theme.themeOneColor8
    }

    Column {
        id: column
        x: 8 * box.ui
        y: 8 * box.ui
        width: parent.width - 16 * box.ui
        Repeater {
            id: rows
            model: box.buttonItems
            delegate: Rectangle {
                id: row
                objectName: "option_" + index
                readonly property bool chosen: modelData === box.selectedText
                width: column.width
                height: 25 * box.ui
                radius: 4 * box.ui
                color: area.containsMouse || row.chosen ? Theme.themeOneColor9 : Theme.transparent
                // The chosen row, or the first while none is, holds the scope's focus: Tab into
                // the list lands on it.
                focus: index === Math.max(0, box.chosenIndex)
                Accessible.role: Accessible.ListItem
                Accessible.name: box.optionText(modelData)
                Accessible.focusable: true
                Accessible.selectable: true
                Accessible.selected: row.chosen
                Accessible.onPressAction: box.buttonClicked(modelData, index)
                Keys.onUpPressed: box.moveFocus(index, -1)
                Keys.onDownPressed: box.moveFocus(index, 1)
                Keys.onSpacePressed: box.buttonClicked(modelData, index)
                Keys.onReturnPressed: box.buttonClicked(modelData, index)
                Keys.onEnterPressed: box.buttonClicked(modelData, index)
                FocusRing {
                    gap: 1
                }
                ElidedText {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 6 * box.ui
                    width: parent.width - 12 * box.ui
                    elide: Text.ElideRight
                    font.pixelSize: 12 * box.ui
                    color: Theme.color2
                    text: box.optionText(modelData)
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    // The chosen text comes back through selectedText from the manager.
                    onClicked: box.buttonClicked(modelData, index)
                }
            }
        }
    }
}
