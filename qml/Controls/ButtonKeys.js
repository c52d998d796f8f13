.pragma library

// What Enter does on a button of QtQuick.Controls, as a click does (Space the control handles
// itself): a checkable one changes its state through the control, so the owner's binding stays,
// and reports toggled and clicked. A checked exclusive one stays checked.
function activate(button) {
    if (!button.enabled)
        return
    if (button.checkable && !(button.checked && button.autoExclusive)) {
        button.toggle()
        button.toggled()
    }
    button.clicked()
}

// The buttons of one radio group in their order: the ButtonGroup's when it has one, else, as Qt
// groups auto-exclusive buttons, those under the same parent.
function groupOf(button, group) {
    if (!group && (!button.autoExclusive || !button.parent))
        return [button]
    var peers = []
    var candidates = group ? group.buttons : button.parent.children
    for (var i = 0; i < candidates.length; ++i) {
        if (group || (candidates[i].autoExclusive === true && candidates[i].checkable !== undefined))
            peers.push(candidates[i])
    }
    return peers
}

// An arrow on a radio button, as desktop toolkits have it: the focus moves to the previous (step
// -1) or next (+1) button of its group that can be chosen, round at the ends, and chooses it as a
// click would. False when the group has nowhere to go, so the arrow is left to the page.
function moveInGroup(button, group, step) {
    var peers = groupOf(button, group).filter(function (b) { return b.enabled && b.visible })
    var at = peers.indexOf(button)
    if (at < 0 || peers.length < 2)
        return false
    var next = peers[(at + step + peers.length) % peers.length]
    next.forceActiveFocus(Qt.TabFocusReason)
    activate(next)
    return true
}
