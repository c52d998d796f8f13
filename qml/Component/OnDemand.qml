import QtQuick 2.15

// Holds one overlay of the main scene that exists only while it is shown. Showing the holder
// (visible = true) makes the overlay from `overlay`, or from the file at `source`; hiding the
// holder, or the overlay hiding itself, destroys it. The holder fills its parent and keeps the
// overlay's place in the paint order, so the overlay lays itself out as it did as the parent's
// child. What must outlive one showing lives in a manager or in a property of the holder the overlay
// binds to.
Item {
    id: holder

    property Component overlay
    // The overlay's file, read at each showing: naming the type in an inline Component would load
    // it, and everything it uses, with the scene.
    property url source
    // The values the overlay starts with; a Qt.binding() value stays bound.
    property var properties: ({})
    // The overlay while it is shown, else null.
    property QtObject item: null
    // The overlay made last, until it is destroyed a turn of the event loop after it hides: handlers
    // listen to it, so what it signals on its way out still reaches them.
    property QtObject instance: null
    // The component read from `source`, kept only while its overlay is shown: a component kept
    // holds its compiled type, and every type that one uses, past the engine's trims of unused types.
    property Component fromSource: null

    anchors.fill: parent
    visible: false

    function releaseFromSource() {
        if (!fromSource)
            return
        var component = fromSource
        fromSource = null
        component.destroy()
    }

    onVisibleChanged: {
        if (visible && !item) {
            if (!overlay && String(source) !== "")
                fromSource = Qt.createComponent(source, Component.PreferSynchronous, holder)
            var component = overlay ? overlay : fromSource
            if (!component)
                return
            if (component.status === Component.Error) {
                console.error(component.errorString()) // an error: the daily log keeps it
                releaseFromSource()
                return
            }
            // Made hidden and then shown, so it meets its showing as it always did.
            var made = component.createObject(holder, Object.assign({}, properties, { visible: false }))
            if (!made) {
                releaseFromSource()
                return
            }
            instance = made
            item = made
            made.visible = true
        } else if (!visible && item) {
            var shown = item
            item = null
            shown.visible = false
            // Gone for lookups by name at once; the object itself goes at the next turn of the
            // event loop.
            shown.objectName = ""
            shown.destroy()
            releaseFromSource()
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
