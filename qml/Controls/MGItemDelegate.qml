import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// One row of CustomComboBoxButton's list. Sizes are unscaled.
ItemDelegate {
    id: control

    implicitWidth: 100
    implicitHeight: 40

    contentItem: ElidedText {
        text: control.text
        color: Theme.comboForeground
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 8
        color: control.highlighted ? Theme.comboHighlight : Theme.transparent
    }
}
