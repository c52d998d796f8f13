import QtQuick 2.15
import "../Theme"
import "../Controls"

// The AI shortcut keys of the remap palette: the remap manager's charModel, one cell per key. A
// cell behaves as a palette control: click to assign, hold to drag, or from the keyboard: arrows
// move, Space assigns.
GridView {
    id: grid

    readonly property QtObject manager: typeof ms_remap_manager !== "undefined" ? ms_remap_manager : null
    // The remap page's drag source for the cells' drags.
    property Item drag: null

    clip: true
    interactive: false
    cellWidth: 127 * scaleFactor
    cellHeight: 50 * scaleFactor
    model: manager ? manager.charModel : null
    Accessible.role: Accessible.List
    Accessible.name: qsTr("AI shortcuts")

    RovingFocus {
        objectName: "aiFocus"
        label: grid.Accessible.name
        ringRadius: 8 * scaleFactor
        accepts: function(item) { return item.objectName.indexOf("aiCell_") === 0 && !item.disabled }
        nameOf: function(item) { return item.label }
        onActivated: function(item) { grid.manager.onCharControlClicked(item.fn()) }
    }

    delegate: Rectangle {
        id: cell
        objectName: "aiCell_" + index

        property int code: model.code
        property int type: model.type
        property int stype: model.stype
        property string alias: model.alias
        property string img: ""
        readonly property string label: qsTranslate("MSRemapManager", model.name)
        readonly property bool dragged: grid.drag !== null && grid.drag.active && grid.drag.origin === cell
        property bool disabled: false

        function fn() {
            return { code: code, type: type, stype: stype, alias: alias, img: img }
        }

        width: grid.cellWidth - 1 * scaleFactor
        height: 42 * scaleFactor
        radius: 8 * scaleFactor
        color: area.containsMouse || dragged ? Theme.color6 : Theme.backgroundColor
        opacity: disabled ? 0.4 : 1

        ElidedText {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, cell.width - 8 * scaleFactor)
            elide: Text.ElideRight
            text: cell.label
            color: Theme.color1
            font.family: fontManager.item.oppoSansR.name
            font.pixelSize: 13 * scaleFactor
        }

        CustomToolTip {
            visible: cell.disabled && hover.containsMouse
            text: qsTr("Not supported on this device")
        }

        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        MouseArea {
            id: area
            anchors.fill: parent
            enabled: !cell.disabled
            hoverEnabled: true
            pressAndHoldInterval: 400
            onPressed: {
                if (grid.drag)
                    grid.drag.press(cell, mouse.x, mouse.y)
            }
            onPressAndHold: {
                if (grid.drag)
                    grid.drag.start(cell, cell.fn(), qsTranslate("MSRemapManager", cell.alias), cell.img, mouse.x,
                                    mouse.y)
            }
            onPositionChanged: {
                if (cell.dragged)
                    grid.drag.follow(cell, mouse.x, mouse.y)
            }
            onReleased: {
                if (cell.dragged)
                    grid.drag.finish()
            }
            onCanceled: {
                if (cell.dragged)
                    grid.drag.cancel()
            }
            onClicked: grid.manager.onCharControlClicked(cell.fn())
        }
    }
}
