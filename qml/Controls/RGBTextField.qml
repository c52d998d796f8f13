import QtQuick 2.15
import QtQuick.Controls 2.15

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
    color: enabled ? theme.item.color4 : theme.item.color5
    selectByMouse: true
    selectionColor: theme.item.color6

    background: Rectangle {
        radius: 30 * scaleFactor
        color: "transparent"
        border.width: 1
        border.color: !field.enabled ? theme.item.themeOneColor7
                                     : field.activeFocus ? theme.item.auxiliaryColor
                                                         : field.hovered ? theme.item.themeOneColor6
                                                                         : theme.item.themeOneColor9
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
