import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// One colour component, 0..255, bound to the manager's colour through `value`. A finished edit that
// changed the number reports m_editingFinished; the panel reads typedValue of all three.
NumberField {
    id: field

    // The channel it holds, 0 red, 1 green, 2 blue: a screen reader hears it by the channel's name.
    property int channel: 0
    property string accessibleName: [qsTr("Red"), qsTr("Green"), qsTr("Blue")][channel] || ""

    signal m_editingFinished

    value: 255
    from: 0
    to: 255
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

    onCommitted: m_editingFinished()
}
