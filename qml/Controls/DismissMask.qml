import QtQuick 2.15
import "../Theme"

// A dimmed layer over its parent that carries pop-ups: it takes every click and the hover under
// them, so nothing it covers shows a tip while a dialog is open, and a click on it asks its owner to
// close what it covers (dismissed). Hidden until its owner shows it.
Rectangle {
    id: mask

    property alias hoverEnabled: area.hoverEnabled
    // Escape closes the overlay of the top mask as a click on the mask does (MainView).
    readonly property bool dismissesOnEscape: true

    signal dismissed

    anchors.fill: parent
    radius: parent && parent.radius !== undefined ? parent.radius : 0
    color: Theme.universalBlack2
    visible: false

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: mask.dismissed()
    }

    // The cards the mask carries: its own children and the items over it in its parent (an overlay
    // holder stands for the overlay it makes, a pop-up of QtQuick.Controls for its background), read
    // when it shows.
    property var cards: []
    function carried() {
        var found = []
        var i
        for (i = 0; i < mask.children.length; ++i)
            found.push(mask.children[i])
        var siblings = mask.parent ? mask.parent.children : []
        var below = true
        for (i = 0; i < siblings.length; ++i) {
            var s = siblings[i]
            if (s === mask) {
                below = false
                continue
            }
            if (s.z > mask.z || (s.z === mask.z && !below))
                found.push(s)
        }
        return found.filter(function(item) { return item.dismissesOnEscape === undefined })
    }
    onVisibleChanged: cards = visible ? carried() : []

    // A dark card barely differs from the dimmed page: each card shown on the mask gets an edge of
    // Theme.dialogEdge around it (none in the light theme, where the card is the lightest thing).
    Repeater {
        model: mask.cards
        delegate: Rectangle {
            readonly property var held: modelData && modelData.item !== undefined ? modelData.item : modelData
            readonly property bool popup: !!held && typeof held.mapToItem !== "function"
                                          && held.background !== undefined
            readonly property var card: popup ? held.background : held
            readonly property bool isCard: !!card && typeof card.mapToItem === "function"
                                           && card.radius !== undefined && card.color !== undefined
                                           && card.visible && card.opacity > 0.05 && modelData.visible
                                           && card.width < mask.width - 2 && card.height < mask.height - 2
            readonly property point at: {
                // Follows the card as it is laid out again.
                if (!isCard)
                    return Qt.point(0, 0)
                void [card.x, card.y, card.width, card.height, card.parent, mask.width, mask.height]
                if (popup)
                    void [held.x, held.y]
                return mask.mapFromItem(card, 0, 0)
            }
            readonly property real line: Math.max(1, Math.round(1.5 * (typeof scaleFactor !== "undefined" ? scaleFactor : 1)))
            visible: isCard && Theme.dialogEdge.a > 0
            x: at.x - line
            y: at.y - line
            width: isCard ? card.width + 2 * line : 0
            height: isCard ? card.height + 2 * line : 0
            radius: isCard ? card.radius + line : 0
            color: Theme.dialogEdge
        }
    }
}
