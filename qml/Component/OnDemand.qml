import QtQuick 2.15

// Holds one overlay of the main scene that exists only while it is shown. Showing the holder
// (visible = true) makes the overlay from `overlay`; hiding the holder, or the overlay hiding
// itself, destroys it. The holder fills its parent and keeps the overlay's place in the paint
// order, so the overlay lays itself out as it did as the parent's child. What must outlive one
// showing lives in a manager or in a property of the holder the overlay binds to.
Item {
    id: holder

    property Component overlay
    // The overlay while it is shown, else null.
    property QtObject item: null

    anchors.fill: parent
    visible: false

    onVisibleChanged: {
        if (visible && !item && overlay) {
            // Made hidden and then shown, so it meets its showing as it always did.
            item = overlay.createObject(holder, { visible: false })
            if (item)
                item.visible = true
        } else if (!visible && item) {
            var shown = item
            item = null
            shown.visible = false
            // Gone for lookups by name at once; the object itself goes at the next turn of the
            // event loop.
            shown.objectName = ""
            shown.destroy()
        }
    }

    Connections {
        target: holder.item
        function onVisibleChanged() {
            if (holder.item && !holder.item.visible)
                holder.visible = false
        }
    }
}
