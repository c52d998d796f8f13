import QtQuick 2.15
import "../../Theme"

// The play order as tiles; dragging one onto another swaps the two.
Item {
    id: panel
    objectName: "srPlayOrderPanel"

    property real ui: window.scale
    property var manager: null
    property int dragSourceIndex: -1
    property int targetIndex: -1
    property bool isDragging: false
    property point dragStartPos: Qt.point(0, 0)

    Text {
        x: 20 * panel.ui
        text: qsTr("*Drag to sort")
        font.pixelSize: 12 * panel.ui
        color: Theme.color5
    }

    GridView {
        id: grid
        objectName: "orderGrid"
        x: 20 * panel.ui
        y: 24 * panel.ui
        width: 1013 * panel.ui
        height: parent.height - 24 * panel.ui
        cellWidth: 157 * panel.ui
        cellHeight: 113 * panel.ui
        interactive: false
        model: panel.manager ? panel.manager.playOrderList : []
        move: Transition { NumberAnimation { properties: "x,y"; duration: 200 } }
        delegate: Item {
            id: cell
            width: grid.cellWidth
            height: grid.cellHeight
            z: tile.dragged ? 10 : 1
            Rectangle {
                id: tile
                readonly property bool dragged: panel.isDragging && panel.dragSourceIndex === index
                objectName: "orderTile_" + index
                width: parent.width - 10 * panel.ui
                height: parent.height - 10 * panel.ui
                radius: 8 * panel.ui
                color: Theme.insetPlate
                clip: true
                opacity: dragged ? 0.8 : 1
                scale: dragged ? 1.05 : 1
                Image { anchors.fill: parent; visible: modelData.path !== ""; source: modelData.path; fillMode: Image.PreserveAspectCrop; sourceSize: Qt.size(width, height); cache: false }
                // A picture is dimmed under its name; a tile without one shows the name on the plate.
                Rectangle { anchors.fill: parent; visible: modelData.path !== ""; color: Theme.universalBlack; opacity: 0.55 }
                Text {
                    anchors.centerIn: parent
                    text: modelData.imgID === 0 ? qsTr("HomePage") : modelData.name
                    font.pixelSize: 12 * panel.ui
                    color: modelData.path !== "" ? Theme.universalWhite : Theme.color2
                }
                Rectangle {
                    objectName: "badge"
                    x: 6 * panel.ui
                    y: 6 * panel.ui
                    width: 20 * panel.ui
                    height: width
                    radius: width / 2
                    color: Theme.auxiliaryColor
                    Text { anchors.centerIn: parent; text: index; font.pixelSize: 11 * panel.ui; color: Theme.universalWhite }
                }
                MouseArea {
                    id: drag_area
                    anchors.fill: parent
                    drag.target: tile
                    drag.threshold: 10 * panel.ui
                    onPressed: {
                        panel.dragSourceIndex = index
                        panel.dragStartPos = Qt.point(tile.x, tile.y)
                        panel.isDragging = true
                        panel.targetIndex = -1
                    }
                    onPositionChanged: {
                        if (!drag.active)
                            return
                        var centre = tile.mapToItem(grid.contentItem, tile.width / 2, tile.height / 2)
                        var columns = Math.floor(grid.width / grid.cellWidth)
                        var target = Math.floor(centre.y / grid.cellHeight) * columns + Math.floor(centre.x / grid.cellWidth)
                        panel.targetIndex = Math.max(0, Math.min(grid.count - 1, target))
                    }
                    onReleased: {
                        tile.x = panel.dragStartPos.x
                        tile.y = panel.dragStartPos.y
                        var source = panel.dragSourceIndex
                        var target = panel.targetIndex
                        panel.isDragging = false
                        panel.dragSourceIndex = -1
                        panel.targetIndex = -1
                        if (target >= 0 && target !== source)
                            panel.manager.swapPlayOrderItems(source, target)
                    }
                }
            }
        }
    }
}
