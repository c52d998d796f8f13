import QtQuick 2.15
import "../../Theme"
import "../../Component"

// The keyboard palette of the "Combination" tab; its keys fill the combination's slots.
Rectangle {
    id: panel

    readonly property QtObject manager: typeof ms_remap_manager !== "undefined" ? ms_remap_manager : null
    property alias content: content
    // The page's drag source for the keys' drags.
    property Item drag: null

    radius: 16 * scaleFactor
    color: Theme.color7

    function rebuild() {
        if (manager && visible)
            manager.showPalette(2)
    }

    onVisibleChanged: rebuild()
    Component.onCompleted: rebuild()

    Text {
        id: title
        x: 24 * scaleFactor
        y: 14 * scaleFactor
        text: qsTr("Basic")
        color: Theme.color1
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 16 * scaleFactor
    }

    Item {
        id: content
        objectName: "keyboardContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24 * scaleFactor
        anchors.topMargin: 12 * scaleFactor
        Accessible.role: Accessible.List
        Accessible.name: title.text

        // Keys from the keyboard: arrows move, Space puts one into the combination as a click does.
        RovingFocus {
            objectName: "characterFocus"
            label: content.Accessible.name
            ringRadius: 8 * scaleFactor
            accepts: function(item) { return item.objectName === "charControl" }
            nameOf: function(item) { return item.showsText || item.tip === "" ? item.label : item.tip }
            onActivated: function(item) { panel.manager.onCharControlClicked(item.fn()) }
        }
    }

    // The keyboard drawn as large as the panel lets it, keys and legends: at the scale of a small
    // screen its keys' names have no room at the model's size.
    function fit() {
        var right = 0, bottom = 0
        for (var i = 0; i < content.children.length; ++i) {
            var key = content.children[i]
            if (key.placed === undefined)
                continue
            right = Math.max(right, key.placed.x + key.placed.width)
            bottom = Math.max(bottom, key.placed.y + key.placed.height)
        }
        // The panel's own margins at the right and the bottom, as at its left.
        var width = content.width - 24 * scaleFactor
        var height = content.height - 12 * scaleFactor
        palette.zoom = right > 0 && bottom > 0 ? Math.max(1, Math.min(1.5, width / right, height / bottom)) : 1
    }

    PaletteKeys {
        id: palette
        manager: panel.manager
        container: content
        drag: panel.drag
        shown: panel.visible
        onObjectAdded: Qt.callLater(panel.fit)
        onObjectRemoved: Qt.callLater(panel.fit)
    }
    Connections {
        target: content
        function onWidthChanged() { Qt.callLater(panel.fit) }
        function onHeightChanged() { Qt.callLater(panel.fit) }
    }
}
