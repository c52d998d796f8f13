import QtQuick 2.15
import "../Theme"

// The option list of a knob action: one 25-high row per text, the chosen one highlighted. Tab reaches
// the list and the arrows choose the option above or below the chosen one.
Rectangle {
    id: box

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    property var buttonItems: []
    property real matrixWidth: 110
    property string selectedText: ""
    // What the list chooses for (the knob action), as a screen reader names it.
    property string accessibleName: ""

    signal buttonClicked(string text, int index)

    function chooseNext(step) {
        var at = buttonItems.indexOf(selectedText) + step
        if (at < 0 || at >= buttonItems.length)
            at = step > 0 ? 0 : buttonItems.length - 1
        if (buttonItems.length > 0)
            buttonClicked(buttonItems[at], at)
    }

    width: matrixWidth * ui
    height: column.height + 16 * ui
    radius: 8 * ui
    color: Theme.color7
    border.width: 1 * ui
    border.color: Theme.themeOneColor8

    activeFocusOnTab: true
    Accessible.role: Accessible.List
    Accessible.name: accessibleName
    Accessible.focusable: true
    Keys.onUpPressed: chooseNext(-1)
    Keys.onDownPressed: chooseNext(1)

    FocusRing {}

    Column {
        id: column
        x: 8 * box.ui
        y: 8 * box.ui
        width: parent.width - 16 * box.ui
        Repeater {
            model: box.buttonItems
            delegate: Rectangle {
                objectName: "option_" + index
                width: column.width
                height: 25 * box.ui
                radius: 4 * box.ui
                color: area.containsMouse || modelData === box.selectedText ? Theme.themeOneColor9 : Theme.transparent
                Accessible.role: Accessible.ListItem
                Accessible.name: box.remap ? box.remap.translate(modelData) : modelData
                Accessible.selectable: true
                Accessible.selected: modelData === box.selectedText
                Accessible.onPressAction: box.buttonClicked(modelData, index)
                ElidedText {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 6 * box.ui
                    width: parent.width - 12 * box.ui
                    elide: Text.ElideRight
                    font.pixelSize: 12 * box.ui
                    color: Theme.color2
                    text: box.remap ? box.remap.translate(modelData) : modelData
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
