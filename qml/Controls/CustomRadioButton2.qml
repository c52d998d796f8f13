import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "ButtonKeys.js" as ButtonKeys

// A picture-only round check: checked, unchecked or, when disabled, the noEnabled picture. It checks
// and unchecks on its own, so a screen reader hears a check box named by accessibleName (the owner
// gives the text beside it). Several of them in a ButtonGroup are radio buttons: the arrows move
// through the group as on a CustomRadioButton.
RadioButton {
    id: control

    property real size: 14
    property string noEnabled: "qrc:/Image/Function/Remap/rBtn_enabled.svg"
    property string accessibleName: qsTr("Select")

    width: 24 * scaleFactor
    height: 24 * scaleFactor
    padding: 0
    checkable: true
    autoExclusive: false
    // Tab reaches it; a click leaves the focus where it was.
    focusPolicy: Qt.TabFocus
    indicator: null
    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Keys.onPressed: event.accepted = ButtonKeys.radioKey(control, ButtonGroup.group, event.key)

    FocusRing { controlRadius: control.width / 2 }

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
