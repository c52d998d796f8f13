import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "ButtonKeys.js" as ButtonKeys

// An on/off switch drawn as a picture of the theme, its track at 3:1 on the card. A screen reader
// names it by accessibleName: the owner gives the setting it switches.
Button {
    id: control

    property bool headphoneToggle: false
    property string checkedSource: "qrc:/Image/Function/Lighting/toggleBtn_on.svg"
    property string checkedHeadPhoneSource: Theme.headPhoneToggleBtn_on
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
    // the owner's binding does. Qt tells a screen reader a check box only while the button is
    // checkable (a push button with no state otherwise, until its first toggle), so it always is:
    // an owner that sets checkable false keeps the state itself, and the switch puts back at once a
    // state the click flipped on its own.
    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checked
    // A screen reader's press or toggle switches it as a click does: the button's own press only
    // reports a click, and the owners follow toggled.
    Accessible.onPressAction: activate()
    Accessible.onToggleAction: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    QtObject {
        id: d
        property bool ownerKeepsState: false
        property bool restoring: false
    }
    Component.onCompleted: {
        if (!checkable) {
            d.ownerKeepsState = true
            checkable = true
        }
    }
    // The button's own toggle() keeps the owner's binding of `checked`.
    onToggled: {
        if (!d.ownerKeepsState || d.restoring)
            return
        d.restoring = true
        toggle()
        d.restoring = false
    }

    function activate() {
        if (!enabled)
            return
        if (d.ownerKeepsState)
            clicked()
        else
            ButtonKeys.activate(control)
    }

    FocusRing { controlRadius: control.height / 2 }

    contentItem: Image {
        id: picture
        source: !control.checked ? control.uncheckedSource
                                 : control.headphoneToggle ? control.checkedHeadPhoneSource : control.checkedSource
        sourceSize: Qt.size(control.width, control.height)
        fillMode: Image.PreserveAspectFit
        // The fade runs on a level of its own: a fade of the opacity toward the disabled half kept
        // going when the switch was enabled meanwhile, and left it faded.
        property real fadeLevel: 1
        opacity: (control.enabled ? 1 : 0.5) * fadeLevel

        // Each new picture fades in, ending fully drawn.
        onSourceChanged: fade.restart()
        NumberAnimation {
            id: fade
            target: picture
            property: "fadeLevel"
            from: 0.7
            to: 1
            duration: 200
        }
    }
}
