import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"
import "../../Component"

// The grid of DPI levels: row 0 is the add cell, every other row a level. In delete mode a click
// picks the level to delete instead of making it current.
Rectangle {
    id: panel

    property bool deleteModeEnabled: false
    property int indexToDelete: -1
    property alias m_gridView: grid
    readonly property bool hasManager: typeof ms_dpi_manager !== "undefined" && ms_dpi_manager !== null
    readonly property string fontName: lang_HL.optLanguageName === "中文(简体)" ? fontManager.item.oppoSansM.name
                                                                            : fontManager.item.barlowMedium.name

    signal addBtnClicked
    signal deleted

    radius: 16 * scaleFactor
    color: Theme.color7

    Text {
        id: title
        x: 24 * scaleFactor
        y: 18 * scaleFactor
        text: qsTr("DPI Levels")
        color: Theme.color1
        font.family: panel.fontName
        font.pixelSize: 18 * scaleFactor
    }

    Button {
        id: deleteMode
        objectName: "deleteModeButton"
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        anchors.verticalCenter: title.verticalCenter
        width: 28 * scaleFactor
        height: 28 * scaleFactor
        // The picture fills the button: the style's padding drew it at half its size.
        padding: 0
        checkable: true
        checked: panel.deleteModeEnabled
        hoverEnabled: true
        Accessible.name: qsTr("Delete DPI levels")
        background: Rectangle {
            radius: width / 2
            color: deleteMode.checked ? Theme.themeOneColor : deleteMode.hovered ? Theme.color6 : Theme.transparent
        }
        contentItem: Image {
            source: Theme.dark ? "qrc:/Image/Function/DPI/delete_dark.svg" : "qrc:/Image/Function/DPI/delete_day.svg"
            sourceSize: Qt.size(width, height)
        }
        onClicked: panel.deleteModeEnabled = !panel.deleteModeEnabled
        FocusRing { controlRadius: deleteMode.width / 2 }
    }

    // Until the mouse has told its levels the grid has not even its add cell (a failed read
    // brings the default levels).
    ReadingPlaceholder {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.topMargin: 40 * scaleFactor
        waiting: panel.hasManager && grid.count === 0
    }

    GridView {
        id: grid
        objectName: "levelGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 18 * scaleFactor
        anchors.topMargin: 14 * scaleFactor
        interactive: false
        clip: true
        cellWidth: width / 3
        cellHeight: height / 4
        model: panel.hasManager ? ms_dpi_manager.dpiModel : null
        currentIndex: panel.hasManager ? ms_dpi_manager.gridViewIndex : -1
        Accessible.role: Accessible.List
        Accessible.name: title.text

        RovingFocus {
            objectName: "levelFocus"
            label: title.text
            ringRadius: 10 * scaleFactor
            accepts: function(item) { return item.visible && item.objectName.indexOf("levelCell_") === 0 }
            nameOf: function(item) { return item.spokenName }
            preferred: function() { return grid.currentItem }
            onActivated: function(item) { item.choose() }
        }

        delegate: Item {
            id: cell
            objectName: "levelCell_" + index
            width: grid.cellWidth
            height: grid.cellHeight
            readonly property bool addCell: index === 0
            readonly property bool current: index === grid.currentIndex
            readonly property bool addEnabled: panel.hasManager && grid.count <= ms_dpi_manager.limits.maximumNum
                                               && !panel.deleteModeEnabled
            readonly property string level: model.OpenXY ? qsTr("X %1, Y %2").arg(model.DpiX).arg(model.DpiY)
                                                         : String(model.DpiX)

            function choose() {
                if (cell.addCell) {
                    if (cell.addEnabled)
                        panel.addBtnClicked()
                } else if (panel.deleteModeEnabled) {
                    panel.indexToDelete = index
                    panel.deleted()
                } else if (panel.hasManager) {
                    ms_dpi_manager.setCurrentDpiLevel(index)
                }
            }

            readonly property string spokenName: addCell ? qsTr("Add DPI level")
                                                 : panel.deleteModeEnabled ? qsTr("Delete DPI level %1").arg(level)
                                                 : current ? qsTr("DPI level %1, selected").arg(level)
                                                 : qsTr("DPI level %1").arg(level)

            Accessible.role: addCell ? Accessible.Button : Accessible.ListItem
            Accessible.name: spokenName
            Accessible.selectable: !addCell
            Accessible.selected: current && !addCell
            Accessible.onPressAction: choose()

            Rectangle {
                anchors.fill: parent
                anchors.margins: 5 * scaleFactor
                radius: 10 * scaleFactor
                color: cell.addCell ? Theme.color6 : cell.current ? Theme.themeOneColor : Theme.color6
                border.width: area.containsMouse && !cell.current ? 1 : 0
                border.color: Theme.themeOneColor
                opacity: cell.addCell && !cell.addEnabled ? 0.3 : 1

                Image {
                    visible: cell.addCell
                    anchors.centerIn: parent
                    width: 22 * scaleFactor
                    height: 22 * scaleFactor
                    sourceSize: Qt.size(width, height)
                    source: Theme.dark ? "qrc:/Image/Function/DPI/add_level_dark.svg"
                                       : "qrc:/Image/Function/DPI/add_level_day.svg"
                }

                Column {
                    visible: !cell.addCell
                    anchors.centerIn: parent
                    Text {
                        objectName: "levelText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: model.OpenXY ? "X:" + model.DpiX : String(model.DpiX)
                        color: cell.current ? Theme.inkOnPrimary : Theme.color4
                        font.family: panel.fontName
                        font.pixelSize: (model.OpenXY ? 13 : 16) * scaleFactor
                    }
                    Text {
                        visible: model.OpenXY
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Y:" + model.DpiY
                        color: cell.current ? Theme.inkOnPrimary : Theme.color4
                        font.family: panel.fontName
                        font.pixelSize: 13 * scaleFactor
                    }
                }

                Image {
                    objectName: "deleteMark"
                    visible: panel.deleteModeEnabled && !cell.addCell
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 3 * scaleFactor
                    width: 14 * scaleFactor
                    height: 14 * scaleFactor
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/Image/Function/DPI/cross.svg"
                }
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                onClicked: cell.choose()
            }
        }
    }
}
