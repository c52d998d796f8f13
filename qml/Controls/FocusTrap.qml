import QtQuick 2.15
import QtQuick.Window 2.15
import Tolvo.Accessibility 1.0

// One edge of an overlay's Tab ring. An overlay puts one at the start of its children and one (atEnd)
// at the end: Tab past its last control comes round to its first, Backtab past its first to its
// last, never to the page under its mask. When the overlay shows, the focus goes to `initial` (the
// start edge's), or else to the overlay's first control, so a screen reader says where it landed;
// when it hides with the focus inside, the focus goes back to the control that had it before (the
// one that opened it). While the overlay shows, a screen reader reads only the overlay, not the page
// under its mask.
Item {
    id: edge

    property Item panel: parent
    property bool atEnd: false
    property bool entering: false
    property Item before: null
    // The control the focus starts on as the overlay shows; null for its first.
    property Item initial: null

    function inside(item) {
        for (var i = item; i; i = i.parent) {
            if (i === panel)
                return true
        }
        return false
    }

    // The nearest control of the panel that way from this edge, the chain taken round the window.
    function nextControl(forward) {
        var item = edge.nextItemInFocusChain(forward)
        for (var guard = 0; item && item !== edge && guard < 2000; ++guard) {
            if (inside(item) && item.objectName !== "focusTrap")
                return item
            item = item.nextItemInFocusChain(forward)
        }
        return null
    }

    objectName: "focusTrap"
    width: 0
    height: 0
    activeFocusOnTab: activeFocus || panel !== null && panel.visible // Qt refuses to drop a focused one
    Accessible.ignored: true

    onActiveFocusChanged: {
        if (!activeFocus || entering)
            return
        var target = nextControl(atEnd)
        if (target)
            target.forceActiveFocus(atEnd ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    AccessibleModal {
        panel: edge.atEnd ? null : edge.panel
        active: panel !== null && panel.visible
    }

    Connections {
        target: edge.atEnd ? null : edge.panel
        function onVisibleChanged() {
            var shown = edge.Window.window ? edge.Window.window.activeFocusItem : null
            if (!edge.panel.visible) {
                // Hidden, the panel has let the focus go (to the scene); a control that took it
                // meanwhile keeps it.
                if (edge.before && edge.before.visible && (!shown || !shown.activeFocusOnTab || edge.inside(shown)))
                    edge.before.forceActiveFocus(Qt.OtherFocusReason)
                edge.before = null
                return
            }
            edge.before = shown && !edge.inside(shown) ? shown : null
            var first = edge.initial && edge.initial.visible && edge.initial.enabled ? edge.initial
                                                                                    : edge.nextControl(true)
            edge.entering = true
            if (first)
                first.forceActiveFocus(Qt.TabFocusReason)
            else
                edge.forceActiveFocus()
            edge.entering = false
        }
    }
}
