import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// One colour component, 0..255.
TextField {
    id: field

    property bool finishing: false

    signal m_editingFinished

    width: 84 * scaleFactor
    height: 30 * scaleFactor
    text: "255"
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

    background: Rectangle {
        radius: 30 * scaleFactor
        color: Theme.transparent
        border.width: 1
        border.color: !field.enabled ? Theme.themeOneColor7
                                     : field.activeFocus ? Theme.auxiliaryColor
                                                         : field.hovered ? Theme.themeOneColor6
                                                                         : Theme.themeOneColor9
    }

    // Giving up focus finishes editing once more; that second report is not passed on.
    onEditingFinished: {
        if (finishing)
            return
        finishing = true
        if (text !== "" && parseInt(text, 10) > 255)
            text = "255"
        m_editingFinished()
        focus = false
        finishing = false
    }
}
