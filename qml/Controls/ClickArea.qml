import QtQuick 2.15
import "../Theme"
import "ButtonKeys.js" as ButtonKeys

// The click area of a text or picture that acts as a link or a tab: Tab stops on it, Space or Enter
// clicks it, and a screen reader hears it as accessibleRole named accessibleName. A tab, check box or
// radio button says through current whether it is the current or checked one. Tabs of one strip
// or radio chips of one row name the item that holds them as their group: the arrows along the
// strip (both ways for radio chips) move to the one beside and click it, as desktop toolkits do.
MouseArea {
    id: area

    property string accessibleName
    property int accessibleRole: Accessible.Link
    property bool current: false
    property real ringRadius: 8
    property Item group: null
    property int arrows: accessibleRole === Accessible.RadioButton ? Qt.Horizontal | Qt.Vertical : Qt.Horizontal

    // What the keyboard and a screen reader click: the owner's onClicked sees a click without a
    // mouse event.
    function press() {
        if (enabled)
            area.clicked(null)
    }

    // False when the arrow is not along the strip or leads nowhere: it is left to the page.
    function arrow(axis, step) {
        return group !== null && (arrows & axis) !== 0 && ButtonKeys.moveInGroup(area, group, step)
    }

    cursorShape: Qt.PointingHandCursor
    activeFocusOnTab: activeFocus || enabled // Qt refuses to drop a focused one
    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.checkable: [Accessible.PageTab, Accessible.CheckBox, Accessible.RadioButton].indexOf(accessibleRole) >= 0
    Accessible.checked: current
    Accessible.onPressAction: press()
    // A screen reader works a check box or radio button through its toggle action, as Space does.
    Accessible.onToggleAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Keys.onUpPressed: event.accepted = arrow(Qt.Vertical, -1)
    Keys.onDownPressed: event.accepted = arrow(Qt.Vertical, 1)
    Keys.onLeftPressed: event.accepted = arrow(Qt.Horizontal, -1)
    Keys.onRightPressed: event.accepted = arrow(Qt.Horizontal, 1)

    FocusRing { controlRadius: area.ringRadius }
}
