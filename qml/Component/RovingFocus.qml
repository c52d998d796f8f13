import QtQuick 2.15
import "../Theme"

// The keyboard's way through a picture of many small items (key caps, a palette, mouse buttons,
// tiles): one Tab stop over the picture, arrows move between the items as they are laid out, Space
// or Enter does what a click on the current one does. It covers the current item with its focus
// ring; a screen reader hears that item's name.
Item {
    id: roving
    objectName: "rovingFocus"

    // Where the items are: those of its descendants that `accepts` lets through.
    property Item container: parent
    property var accepts: function(item) { return item.visible }
    // What a screen reader says for an item ("Key A, assigned Q"), and for the picture before
    // the focus lands on one.
    property var nameOf: function(item) { return "" }
    property string label: ""
    // The item to start on when the picture takes the focus; null for the first in reading order.
    property var preferred: function() { return null }
    property Item current: null
    readonly property bool hasItems: container !== null && container.children.length > (container === parent ? 1 : 0)
    property real ringRadius: 4

    signal activated(Item item)

    function collect(item, out) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child === roving || !child.visible)
                continue
            if (accepts(child)) {
                if (child.width > 0 && child.height > 0)
                    out.push(child)
            } else {
                collect(child, out)
            }
        }
    }

    function candidates() {
        var out = []
        if (container)
            collect(container, out)
        return out
    }

    // An item's centre in the container's coordinates.
    function centre(item) {
        return container.mapFromItem(item, item.width / 2, item.height / 2)
    }

    function first() {
        var list = candidates()
        var best = null, bestAt = null
        for (var i = 0; i < list.length; ++i) {
            var at = centre(list[i])
            if (!best || at.y < bestAt.y - 1 || (Math.abs(at.y - bestAt.y) <= 1 && at.x < bestAt.x)) {
                best = list[i]
                bestAt = at
            }
        }
        return best
    }

    // The nearest item whose centre lies that way; the other axis weighs more, so a row or a
    // column is followed before a jump to the next one.
    function neighbour(dx, dy) {
        if (!current)
            return first()
        var from = centre(current)
        var list = candidates()
        var best = null, bestScore = 0
        for (var i = 0; i < list.length; ++i) {
            if (list[i] === current)
                continue
            var at = centre(list[i])
            var along = dx !== 0 ? (at.x - from.x) * dx : (at.y - from.y) * dy
            var across = dx !== 0 ? Math.abs(at.y - from.y) : Math.abs(at.x - from.x)
            if (along <= 1)
                continue
            var score = along + 3 * across
            if (!best || score < bestScore) {
                best = list[i]
                bestScore = score
            }
        }
        return best
    }

    function move(dx, dy) {
        var next = neighbour(dx, dy)
        if (next)
            current = next
    }

    function start() {
        var list = candidates()
        if (current && list.indexOf(current) >= 0)
            return
        var wanted = preferred()
        current = wanted && list.indexOf(wanted) >= 0 ? wanted : first()
    }

    // The items may be made again (a model reset after a write): the focus stays where it was.
    property point lastPlace: Qt.point(-1, -1)
    onCurrentChanged: {
        if (current)
            lastPlace = centre(current)
        else if (activeFocus)
            Qt.callLater(recover)
    }

    function recover() {
        if (current && candidates().indexOf(current) >= 0)
            return
        if (lastPlace.x < 0) {
            start()
            return
        }
        var list = candidates()
        var best = null, bestDistance = 0
        for (var i = 0; i < list.length; ++i) {
            var at = centre(list[i])
            var distance = Math.abs(at.x - lastPlace.x) + Math.abs(at.y - lastPlace.y)
            if (!best || distance < bestDistance) {
                best = list[i]
                bestDistance = distance
            }
        }
        if (best)
            current = best
    }

    function activate() {
        if (current && candidates().indexOf(current) >= 0)
            activated(current)
    }

    activeFocusOnTab: activeFocus || (hasItems && visible)
    // Away from the picture it is named as a whole; back in, the focus is where it was.
    onActiveFocusChanged: {
        if (activeFocus)
            recover()
        else
            current = null
    }

    // Where the current item is; its own place is read so that a move of it moves the ring.
    readonly property point place: current && parent && current.x + current.y >= -1e9
                                   ? parent.mapFromItem(current, 0, 0) : Qt.point(0, 0)
    x: place.x
    y: place.y
    width: current ? current.width : 0
    height: current ? current.height : 0
    z: 50

    Accessible.role: Accessible.Button
    Accessible.name: current ? nameOf(current) : label
    Accessible.focusable: true
    Accessible.onPressAction: activate()

    Keys.onPressed: function(event) {
        // Items that came after the focus: the first key only lands on one.
        if (!current || candidates().indexOf(current) < 0) {
            recover()
            event.accepted = [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down, Qt.Key_Space,
                              Qt.Key_Return, Qt.Key_Enter].indexOf(event.key) >= 0
            return
        }
        switch (event.key) {
        case Qt.Key_Left: move(-1, 0); break
        case Qt.Key_Right: move(1, 0); break
        case Qt.Key_Up: move(0, -1); break
        case Qt.Key_Down: move(0, 1); break
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Enter:
            activate()
            break
        default:
            return
        }
        event.accepted = true
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -2
        visible: roving.activeFocus && roving.current !== null
        radius: roving.ringRadius
        color: Theme.transparent
        border.width: 2
        border.color: Theme.focusRing
    }
}
