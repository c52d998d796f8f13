import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../../Theme"

// The right-click menu of one recorded event: modify it, add a key, a delay or a move after it, or
// delete it. The panel does the work; the menu says what was chosen.
Popup {
    id: menu

    property int currentIndex: -1

    signal resetGridViewIndex
    signal modifyBtnClicked
    signal addBtnClicked
    signal keyAdded
    signal delayAdded
    signal coordinateAdded
    signal deleteBtnClicked

    padding: 4 * scaleFactor
    width: 112 * scaleFactor
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    onClosed: subMenu.visible = false

    background: Rectangle {
        radius: 8 * scaleFactor
        color: Theme.color7
        border.width: 1
        border.color: Theme.color6
    }

    component Entry: Rectangle {
        id: entry
        property alias text: label.text
        property alias hovered: area.containsMouse
        signal chosen
        width: menu.availableWidth
        height: 30 * scaleFactor
        radius: 6 * scaleFactor
        color: area.containsMouse ? Theme.backgroundColor : Theme.color7
        Text {
            id: label
            anchors.left: parent.left
            anchors.leftMargin: 10 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            font.family: fontManager.item.oppoSansR.name
            font.pixelSize: 13 * scaleFactor
            color: Theme.color2
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: entry.chosen()
        }
    }

    contentItem: Item {
        implicitWidth: entries.width
        implicitHeight: entries.height

        Column {
            id: entries
            Entry {
                objectName: "menuModify"
                text: qsTr("modify")
                onChosen: {
                    menu.close()
                    menu.modifyBtnClicked()
                }
            }
            Entry {
                id: addEntry
                objectName: "menuAdd"
                text: qsTr("add") + "  \u203A"
                onHoveredChanged: if (hovered) subMenu.visible = true
                onChosen: {
                    subMenu.visible = true
                    menu.addBtnClicked()
                }
            }
            Entry {
                objectName: "menuDelete"
                text: qsTr("delete")
                onHoveredChanged: if (hovered) subMenu.visible = false
                onChosen: {
                    menu.close()
                    menu.deleteBtnClicked()
                    menu.resetGridViewIndex()
                }
            }
        }

        Rectangle {
            id: subMenu
            objectName: "menuAddEntries"
            visible: false
            x: menu.width - 2 * scaleFactor
            y: addEntry.y
            width: 112 * scaleFactor
            height: subColumn.height + 8 * scaleFactor
            radius: 8 * scaleFactor
            color: Theme.color7
            border.width: 1
            border.color: Theme.color6
            Column {
                id: subColumn
                x: 4 * scaleFactor
                y: 4 * scaleFactor
                Entry {
                    objectName: "menuAddKey"
                    width: subMenu.width - 8 * scaleFactor
                    text: qsTr("key")
                    onChosen: {
                        menu.close()
                        menu.keyAdded()
                    }
                }
                Entry {
                    objectName: "menuAddDelay"
                    width: subMenu.width - 8 * scaleFactor
                    text: qsTr("delay")
                    onChosen: {
                        menu.close()
                        menu.delayAdded()
                    }
                }
                Entry {
                    objectName: "menuAddCoordinate"
                    width: subMenu.width - 8 * scaleFactor
                    text: qsTr("coordinate")
                    onChosen: {
                        menu.close()
                        menu.coordinateAdded()
                    }
                }
            }
        }
    }
}
