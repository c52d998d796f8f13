.pragma library

// What Enter does on a button of QtQuick.Controls, as a click does (Space the control handles
// itself): a checkable one changes its state through the control, so the owner's binding stays,
// and reports toggled and clicked. A checked exclusive one stays checked. An item with press()
// (a ClickArea) is pressed.
function activate(button) {
    if (!button.enabled)
        return
    if (typeof button.press === "function") {
        button.press()
        return
    }
    if (button.checkable && !(button.checked && button.autoExclusive)) {
        button.toggle()
        button.toggled()
    }
    button.clicked()
}

// Items in reading order on the screen: neither a ButtonGroup's order nor a ListView's children
// need be the order the user sees.
function inReadingOrder(items) {
    var at = function (item) { return item.mapToItem(null, 0, 0) }
    return items.sort(function (a, b) {
        var pa = at(a), pb = at(b)
        return Math.abs(pa.y - pb.y) > 1 ? pa.y - pb.y : pa.x - pb.x
    })
}

// The items under container that name it as their group: ClickAreas, or items that click
// through press().
function membersOf(container) {
    var found = []
    var collect = function (item) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child.group === container)
                found.push(child)
            else
                collect(child)
        }
    }
    collect(container)
    return found
}

// The buttons of one radio group in reading order: the ButtonGroup's when it has one, the items
// of the one that holds a tab strip or a row of chips, else, as Qt groups auto-exclusive buttons,
// those under the same parent.
function groupOf(button, group) {
    if (group && group.buttons === undefined)
        return inReadingOrder(membersOf(group))
    if (!group && (!button.autoExclusive || !button.parent))
        return [button]
    var peers = []
    var candidates = group ? group.buttons : button.parent.children
    for (var i = 0; i < candidates.length; ++i) {
        if (group || (candidates[i].autoExclusive === true && candidates[i].checkable !== undefined))
            peers.push(candidates[i])
    }
    return inReadingOrder(peers)
}

// An arrow on a radio button, as desktop toolkits have it: the focus moves to the previous (step
// -1) or next (+1) button of its group that can be chosen, round at the ends, and chooses it as a
// click would. False when the group has nowhere to go, so the arrow is left to the page. The
// focus goes after the click: a ListView hands it to its new current delegate.
function moveInGroup(button, group, step) {
    var peers = groupOf(button, group).filter(function (b) { return b.enabled && b.visible })
    var at = peers.indexOf(button)
    if (at < 0 || peers.length < 2)
        return false
    var next = peers[(at + step + peers.length) % peers.length]
    activate(next)
    next.forceActiveFocus(Qt.TabFocusReason)
    return true
}

// The keys of a radio button beyond the Space the control handles: Enter chooses it, Up/Left and
// Down/Right move through its group. False for a key it leaves to the page.
function radioKey(button, group, key) {
    switch (key) {
    case Qt.Key_Return:
    case Qt.Key_Enter:
        activate(button)
        return true
    case Qt.Key_Up:
    case Qt.Key_Left:
        return moveInGroup(button, group, -1)
    case Qt.Key_Down:
    case Qt.Key_Right:
        return moveInGroup(button, group, 1)
    }
    return false
}
