import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../../Theme"
import "../../../Controls"

// The right-click menu of one recorded event: modify it, add a key, a delay or a move after it, or
// delete it. The panel does the work; the menu says what was chosen. It takes the keyboard when it
// opens: Up and Down (or Tab) go through its entries, Right or Enter on "add" shows what to add,
// Escape closes it.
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
    focus: true
    onOpened: {
        nameFrame()
        modifyEntry.focusEntry()
    }

    // A menu to a screen reader: Qt makes the pop-up's frame an unnamed dialog.
    function nameFrame() {
        var frame = contentItem ? contentItem.parent : null
        if (frame) {
            frame.Accessible.role = Accessible.PopupMenu
            frame.Accessible.name = qsTr("Event menu")
        }
    }
    onClosed: subMenu.visible = false

    background: Rectangle {
        radius: 8 * scaleFactor
        color: Theme.color7
        border.width: 1
        border.color: Theme.color6
    }

    // An entry's text is drawn on its click area, which a screen reader reads by that text; one
    // that opens more entries shows an arrow after it.
    component Entry: Rectangle {
        id: entry
        property alias text: label.text
        property bool opensMore: false
        property alias hovered: area.containsMouse
        property alias group: area.group
        signal chosen
        readonly property bool focused: area.activeFocus
        function focusEntry() { area.forceActiveFocus(Qt.TabFocusReason) }
        width: menu.availableWidth
        height: 30 * scaleFactor
        radius: 6 * scaleFactor
        color: area.containsMouse ? Theme.backgroundColor : Theme.color7
        ClickArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            accessibleName: label.text
            accessibleRole: Accessible.MenuItem
            arrows: Qt.Vertical
            ringRadius: entry.radius
            onClicked: entry.chosen()
            Text {
                id: label
                anchors.left: parent.left
                anchors.leftMargin: 10 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                font.family: fontManager.item.oppoSansR.name
                font.pixelSize: 13 * scaleFactor
                color: Theme.color2
            }
            Text {
                visible: entry.opensMore
                anchors.right: parent.right
                anchors.rightMargin: 10 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: "\u203A"
                font.family: fontManager.item.oppoSansR.name
                font.pixelSize: 13 * scaleFactor
                color: Theme.color2
            }
        }
    }

    contentItem: Item {
        implicitWidth: entries.width
        implicitHeight: entries.height

        Column {
            id: entries
            Entry {
                id: modifyEntry
                objectName: "menuModify"
                group: entries
                text: qsTr("modify")
                onChosen: {
                    menu.close()
                    menu.modifyBtnClicked()
                }
            }
            Entry {
                id: addEntry
                objectName: "menuAdd"
                group: entries
                text: qsTr("add")
                opensMore: true
                Keys.onRightPressed: chosen()
                onHoveredChanged: if (hovered) subMenu.visible = true
                onChosen: {
                    subMenu.visible = true
                    menu.addBtnClicked()
                    if (focused)
                        addKeyEntry.focusEntry()
                }
            }
            Entry {
                objectName: "menuDelete"
                group: entries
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
                    id: addKeyEntry
                    objectName: "menuAddKey"
                    group: subColumn
                    Keys.onLeftPressed: addEntry.focusEntry()
                    width: subMenu.width - 8 * scaleFactor
                    text: qsTr("key")
                    onChosen: {
                        menu.close()
                        menu.keyAdded()
                    }
                }
                Entry {
                    objectName: "menuAddDelay"
                    group: subColumn
                    width: subMenu.width - 8 * scaleFactor
                    text: qsTr("delay")
                    onChosen: {
                        menu.close()
                        menu.delayAdded()
                    }
                }
                Entry {
                    objectName: "menuAddCoordinate"
                    group: subColumn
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
