import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import "../Theme"

// One colour component, 0..255. It shows `value` (bound to the manager's colour) whenever it is not
// being typed into; a finished edit that changed the number reports typedValue and then shows the
// manager's answer. A field left as it was reports nothing.
TextField {
    id: field

    property int value: 255
    // What the user typed, clamped to a channel; an empty field counts as 0.
    readonly property int typedValue: text === "" ? 0 : Math.min(255, parseInt(text, 10))
    property bool finishing: false
    // The channel it holds, for a screen reader ("Red", "Green", "Blue").
    property string accessibleName: qsTr("Colour value")

    signal m_editingFinished

    width: 84 * scaleFactor
    height: 30 * scaleFactor
    maximumLength: 3
    validator: RegularExpressionValidator { regularExpression: /^([0-9]{1,3})$/ }
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    padding: 0
    font.family: fontManager.item.oppoSansM.name
    font.pixelSize: 12 * scaleFactor
    color: enabled ? Theme.color4 : Theme.color5
    selectByMouse: true
    selectionColor: Theme.color6
    Accessible.name: accessibleName

    background: Rectangle {
        radius: 30 * scaleFactor
        color: Theme.transparent
        border.width: 1
        border.color: !field.enabled ? Theme.themeOneColor7
                                     : field.activeFocus ? Theme.auxiliaryColor
                                                         : field.hovered ? Theme.themeOneColor6
                                                                         : Theme.themeOneColor9
    }

    Binding {
        target: field
        property: "text"
        value: String(field.value)
        when: !field.activeFocus
        restoreMode: Binding.RestoreNone
    }

    // Giving up focus finishes editing once more; that second report is not passed on.
    onEditingFinished: {
        if (finishing)
            return
        finishing = true
        if (typedValue !== value)
            m_editingFinished()
        focus = false
        finishing = false
    }
}
