import QtQuick 2.15
import "../Theme"

// The click area of a text or picture that acts as a link or a tab: Tab stops on it, Space or Enter
// clicks it, and a screen reader hears it as accessibleRole named accessibleName. A tab, check box or
// radio button says through current whether it is the current or checked one.
MouseArea {
    id: area

    property string accessibleName
    property int accessibleRole: Accessible.Link
    property bool current: false
    property real ringRadius: 8

    // What the keyboard and a screen reader click: the owner's onClicked sees a click without a
    // mouse event.
    function press() {
        if (enabled)
            area.clicked(null)
    }

    cursorShape: Qt.PointingHandCursor
    activeFocusOnTab: enabled
    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.checkable: [Accessible.PageTab, Accessible.CheckBox, Accessible.RadioButton].indexOf(accessibleRole) >= 0
    Accessible.checked: current
    Accessible.onPressAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    FocusRing { controlRadius: area.ringRadius }
}
