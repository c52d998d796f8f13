import QtQuick 2.15
import QtQuick.Controls 2.15

// One row of CustomComboBoxButton's list. Sizes are unscaled.
ItemDelegate {
    id: control

    implicitWidth: 100
    implicitHeight: 40

    contentItem: Text {
        text: control.text
        color: window.sysSkinType !== 0 ? "#FFFFFF" : "#656565"
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 8
        color: control.highlighted ? (window.sysSkinType !== 0 ? "#464A55" : "#E9E9F1") : "transparent"
    }
}
