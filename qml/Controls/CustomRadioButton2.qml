import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// A picture-only round check: checked, unchecked or, when disabled, the noEnabled picture.
RadioButton {
    id: control

    property real size: 14
    property string noEnabled: "qrc:/Image/Function/Remap/rBtn_enabled.svg"

    width: 24 * scaleFactor
    height: 24 * scaleFactor
    padding: 0
    checkable: true
    autoExclusive: false
    focusPolicy: Qt.NoFocus
    indicator: null

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            readonly property real side: (control.enabled ? 24 : control.size) * scaleFactor
            width: side
            height: side
            sourceSize: Qt.size(width, height)
            source: !control.enabled ? control.noEnabled
                                     : control.checked ? "qrc:/Image/Function/Remap/rBtn_checked.svg"
                                                       : Theme.macro_rBtn_unchecked
        }
    }
}
