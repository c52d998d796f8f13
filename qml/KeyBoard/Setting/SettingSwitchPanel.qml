import QtQuick 2.15
import "../../Controls"

// A keyboard switch with its explanation; the page keeps these hidden.
SettingCard {
    id: panel

    property bool on: false

    signal toggled(int value)

    height: 110 * scaleFactor

    CustomToggleButton {
        id: setting_switch
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        y: 18 * scaleFactor
        checked: panel.on
        onClicked: panel.toggled(checked ? 1 : 0)
    }
}
