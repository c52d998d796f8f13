import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "ButtonKeys.js" as ButtonKeys

// An on/off switch drawn as a picture. A screen reader names it by accessibleName: the owner gives
// the setting it switches.
Button {
    id: control

    property bool headphoneToggle: false
    property string checkedSource: "qrc:/Image/Function/Lighting/toggleBtn_on.svg"
    property string checkedHeadPhoneSource: "qrc:/Image/Function/Lighting/headPhoneToggleBtn_on.svg"
    property string uncheckedSource: Theme.toggleBtn_off
    property string accessibleName: qsTr("On/Off")

    width: 46 * scaleFactor
    height: 20 * scaleFactor
    padding: 0
    checkable: true
    checked: false
    // Tab reaches it; a click leaves the focus where it was.
    focusPolicy: Qt.TabFocus
    background: null
    // A switch: a screen reader hears a check box, on or off, whether the click flips `checked` or
    // the owner's binding does.
    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checked
    Keys.onReturnPressed: ButtonKeys.activate(control)
    Keys.onEnterPressed: ButtonKeys.activate(control)

    FocusRing { controlRadius: control.height / 2 }

    contentItem: Image {
        id: picture
        source: !control.checked ? control.uncheckedSource
                                 : control.headphoneToggle ? control.checkedHeadPhoneSource : control.checkedSource
        sourceSize: Qt.size(control.width, control.height)
        fillMode: Image.PreserveAspectFit
        opacity: control.enabled ? 1 : 0.5

        // Each new picture fades in, ending fully drawn.
        onSourceChanged: fade.restart()
        NumberAnimation {
            id: fade
            target: picture
            property: "opacity"
            from: 0.7
            to: control.enabled ? 1 : 0.5
            duration: 200
        }
    }
}
