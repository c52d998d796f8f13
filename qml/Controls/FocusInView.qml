import QtQuick 2.15
import QtQuick.Window 2.15

// Scrolls the control of `flickable` that takes the keyboard focus into view, as desktop scroll
// areas do: Tab to a control scrolled out of sight brings it in.
Item {
    id: follower

    property Flickable flickable: null
    property real margin: 8

    function inside(item) {
        for (var i = item; i; i = i.parent) {
            if (i === flickable.contentItem)
                return true
        }
        return false
    }

    function show(item) {
        if (!flickable || !item || !inside(item))
            return
        var r = item.mapToItem(flickable.contentItem, 0, 0, item.width, item.height)
        var y = flickable.contentY
        if (r.y < y + margin)
            y = r.y - margin
        else if (r.y + r.height > y + flickable.height - margin)
            y = r.y + r.height - flickable.height + margin
        flickable.contentY = Math.max(0, Math.min(y, flickable.contentHeight - flickable.height))
        var x = flickable.contentX
        if (r.x < x + margin)
            x = r.x - margin
        else if (r.x + r.width > x + flickable.width - margin)
            x = r.x + r.width - flickable.width + margin
        flickable.contentX = Math.max(0, Math.min(x, flickable.contentWidth - flickable.width))
    }

    Connections {
        target: follower.Window.window
        function onActiveFocusItemChanged() { follower.show(follower.Window.window.activeFocusItem) }
    }
}
