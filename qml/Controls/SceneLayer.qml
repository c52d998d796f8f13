import QtQuick 2.15
import QtQuick.Window 2.15

// Where a page puts its mask and the dialogs on it so that they dim the whole window, as the
// scene's own notices do: over the main scene's plate ("root_item"), or over the window's content
// where there is no plate. Its items keep the page as their owner, and show only while the page does.
Item {
    id: layer

    // The page the dialogs belong to.
    property Item owner
    // A mask on the layer rounds its corners as the plate does.
    readonly property real radius: parent && parent.radius !== undefined ? parent.radius : 0

    function plateOf(item) {
        var top = item
        for (var p = item; p; p = p.parent) {
            if (p.objectName === "root_item")
                return p
            top = p
        }
        return top
    }

    // Looked for again once the page is in a window: a loaded page is placed after it is made.
    parent: owner && owner.Window.window ? plateOf(owner) : owner
    anchors.fill: parent
    visible: !!owner && owner.visible
}
