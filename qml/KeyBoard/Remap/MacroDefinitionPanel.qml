import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/MacroText.js" as MacroText

// The macros stored on the device, with import, export, add and per-row actions. On the keyboard a
// row click binds the macro to the selected key and rows are edited in the editor pop-up; on the
// mouse (mouseDevice) a row click loads it into the editor below, a double click renames it and a
// row button binds it.
Item {
    id: panel
    objectName: "macroDefinitionPanel"

    property QtObject manager: typeof kb_macro_manager !== "undefined" ? kb_macro_manager : null
    property bool mouseDevice: false
    // The mouse editor bar: every action stops its recording first.
    property Item editorBar: null
    property bool exportMode: false
    property int checkedCount: 0
    property int currentRow: -1
    readonly property QtObject infoModel: manager ? manager.macroInfoModel : null
    readonly property int rowCount: list.count

    signal macroAdded
    signal macroEdited(int index)
    signal macroDeleted(int index)

    // A picture button of a row, named after the macro it acts on: Tab reaches it, Space or Enter
    // presses it.
    component RowButton: Item {
        id: rowButton
        property string source: ""
        property string tip: ""
        property string accessibleName: tip
        signal clicked
        width: 24 * scaleFactor
        height: 24 * scaleFactor
        activeFocusOnTab: visible
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.focusable: true
        Accessible.onPressAction: rowButton.clicked()
        Keys.onSpacePressed: rowButton.clicked()
        Keys.onReturnPressed: rowButton.clicked()
        Keys.onEnterPressed: rowButton.clicked()
        FocusRing { controlRadius: 6 * scaleFactor }
        Image {
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: rowButton.source
            opacity: buttonArea.containsMouse ? 0.7 : 1
        }
        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: rowButton.clicked()
        }
        CustomToolTip {
            visible: rowButton.tip !== "" && (buttonArea.containsMouse || rowButton.activeFocus)
            text: rowButton.tip
        }
    }

    // The rows are made anew when the list changes (a rename, a deletion): a keyboard focus that
    // was on one, or on one of its buttons, goes to the row at the same place, or to the last row.
    property int keptFocusRow: -1

    // The row whose control (its area, a button, its name field) has the focus, or -1. The list hands
    // its focus to a row itself when the rows are made anew: that is no control.
    function rowOfFocus() {
        var window = list.Window.window
        var focused = window ? window.activeFocusItem : null
        for (var item = focused; item; item = item.parent) {
            if (item.parent === list.contentItem && item.macroIndex !== undefined)
                return item === focused ? -1 : item.macroIndex
        }
        return -1
    }

    function restoreFocus() {
        var row = Math.min(keptFocusRow, list.count - 1)
        keptFocusRow = -1
        if (row >= 0 && rowOfFocus() < 0)
            focusRow(row)
    }

    Connections {
        target: panel.infoModel
        function onModelAboutToBeReset() { panel.keptFocusRow = panel.rowOfFocus() }
        function onModelReset() {
            if (panel.keptFocusRow >= 0)
                Qt.callLater(panel.restoreFocus)
        }
        function onRowsAboutToBeRemoved() { panel.keptFocusRow = panel.rowOfFocus() }
        function onRowsRemoved() {
            if (panel.keptFocusRow >= 0)
                Qt.callLater(panel.restoreFocus)
        }
    }

    // The row below or above the one at index takes the focus (Up and Down), brought into view.
    function focusRow(index) {
        if (index < 0 || index >= list.count)
            return false
        list.positionViewAtIndex(index, ListView.Contain)
        var row = list.itemAtIndex(index)
        if (!row)
            return false
        row.takeFocus()
        return true
    }

    function stopEditorRecording() {
        if (mouseDevice && editorBar)
            editorBar.stopRecording()
    }

    function scrollToIndex(index) {
        currentRow = index
        list.positionViewAtIndex(index, ListView.Beginning)
    }

    function setMacroInitIndex() {
        currentRow = -1
        list.positionViewAtBeginning()
    }

    onCurrentRowChanged: {
        if (mouseDevice && manager && currentRow >= 0) {
            manager.currentIndex = currentRow
            manager.getMacroAtIndex(currentRow)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 30 * scaleFactor
        color: Theme.color7
    }

    Row {
        id: buttons
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16 * scaleFactor
        spacing: 8 * scaleFactor

        PillButton {
            id: importButton
            objectName: "macroImport"
            text: qsTr("Import")
            enabled: !panel.exportMode && panel.currentRow >= 0 && panel.currentRow < panel.rowCount
            opacity: enabled ? 1 : 0.5
            onClicked: {
                panel.stopEditorRecording()
                panel.manager.importMacro(panel.currentRow)
            }
            CustomToolTip {
                visible: importButton.mouseArea.containsMouse
                text: qsTr("Selected macro will be overwritten after import")
            }
        }
        PillButton {
            objectName: "macroExport"
            text: qsTr("Export")
            enabled: panel.rowCount > 0
            opacity: enabled ? 1 : 0.5
            onClicked: {
                panel.stopEditorRecording()
                if (!panel.exportMode) {
                    panel.exportMode = true
                } else if (panel.checkedCount > 0) {
                    panel.manager.exportMacro()
                    panel.checkedCount = 0
                }
            }
        }
    }

    PillButton {
        objectName: panel.exportMode ? "macroDeselect" : "macroAdd"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16 * scaleFactor
        text: panel.exportMode ? qsTr("Deselect") : qsTr("Add")
        plateColor: Theme.auxiliaryColor
        textColor: Theme.universalWhite
        onClicked: {
            panel.stopEditorRecording()
            if (panel.exportMode) {
                panel.exportMode = false
                panel.infoModel.deselect()
                panel.checkedCount = 0
            } else {
                panel.macroAdded()
            }
        }
    }

    ListView {
        id: list
        objectName: "macroList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: buttons.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 16 * scaleFactor
        clip: true
        spacing: 8 * scaleFactor
        interactive: contentHeight > height
        model: panel.infoModel
        boundsBehavior: Flickable.StopAtBounds
        // Every row is made, so Tab reaches each of them.
        cacheBuffer: 100000
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Macros")

        FocusInView { flickable: list }
        // More macros than the list shows: the bar says so, beside the rows.
        ScrollBar.vertical: ListScrollBar {
            id: macroBar
            target: qsTr("Macros")
        }

        delegate: Rectangle {
            id: row
            objectName: "macroRow_" + index
            // The macro the remap managers bind when the row is clicked.
            property int macroIndex: index
            property double lastFinish: 0
            readonly property bool current: index === panel.currentRow

            width: ListView.view.width - (macroBar.visible && macroBar.size < 1 ? macroBar.width + 4 * scaleFactor : 0)
            height: 48 * scaleFactor
            radius: 12 * scaleFactor
            color: current ? Theme.themeOneColor : Theme.backgroundColor

            function finishRename() {
                if (!nameInput.visible)
                    return
                var now = Date.now()
                if (panel.mouseDevice && now - lastFinish < 50)
                    return
                lastFinish = now
                var keyboard = nameInput.activeFocus
                nameInput.visible = false
                // The focus goes back to the row it was renaming.
                if (keyboard)
                    row.takeFocus()
                if (nameInput.text !== model.name)
                    panel.manager.setMacroName(index, nameInput.text)
            }

            function takeFocus() {
                rowArea.forceActiveFocus(Qt.TabFocusReason)
            }

            function rename() {
                if (!panel.mouseDevice || panel.exportMode)
                    return
                nameInput.text = model.name
                nameInput.visible = true
                nameInput.forceActiveFocus()
                nameInput.selectAll()
            }

            // A click or Space makes the row current (on the keyboard it also binds the macro to the
            // selected key); Up and Down go to the row beside; a double click or F2 renames it.
            ClickArea {
                id: rowArea
                objectName: "macroRowArea"
                anchors.fill: parent
                accessibleRole: Accessible.ListItem
                accessibleName: model.name
                ringRadius: row.radius
                Accessible.selectable: true
                Accessible.selected: row.current
                Accessible.description: !panel.mouseDevice && !panel.exportMode
                                        ? qsTr("Binds the macro to the selected key") : ""
                onClicked: {
                    panel.stopEditorRecording()
                    panel.currentRow = index
                    if (!panel.mouseDevice && !panel.exportMode && typeof kb_remap_manager !== "undefined"
                            && kb_remap_manager)
                        kb_remap_manager.bindings.onMacroControlClicked(row.macroIndex)
                }
                onDoubleClicked: row.rename()
                Keys.onUpPressed: event.accepted = panel.focusRow(index - 1)
                Keys.onDownPressed: event.accepted = panel.focusRow(index + 1)
                Keys.onPressed: function(event) {
                    if (event.key === Qt.Key_F2 && panel.mouseDevice && !panel.exportMode) {
                        event.accepted = true
                        row.rename()
                    }
                }

                // On the row's click area, which a screen reader reads by it.
                ElidedText {
                    objectName: "macroName"
                    x: 16 * scaleFactor
                    width: rowButtons.x - x - 8 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !nameInput.visible
                    text: model.name
                    elide: Text.ElideRight
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 14 * scaleFactor
                    // The current row's plate is the pale primary in both themes.
                    color: row.current ? Theme.inkOnPrimary : Theme.color2
                }
            }

            TextInput {
                id: nameInput
                objectName: "macroNameInput"
                anchors.left: parent.left
                anchors.leftMargin: 16 * scaleFactor
                anchors.right: rowButtons.left
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                selectByMouse: true
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Rename %1").arg(model.name)
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: row.current ? Theme.inkOnPrimary : Theme.color2
                // Escape keeps the name the macro had.
                Keys.onEscapePressed: {
                    text = model.name
                    row.finishRename()
                }
                onTextEdited: {
                    var cut = MacroText.cutToBytes(text, 16)
                    if (cut !== text)
                        text = cut
                }
                onEditingFinished: row.finishRename()
            }

            Row {
                id: rowButtons
                anchors.right: parent.right
                anchors.rightMargin: 12 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * scaleFactor

                CheckBox {
                    objectName: "macroCheck"
                    visible: panel.exportMode
                    Accessible.name: qsTr("Export %1").arg(model.name)
                    checked: model.selected
                    onClicked: {
                        panel.infoModel.setItemSelected(index, checked)
                        panel.checkedCount += checked ? 1 : -1
                    }
                }
                RowButton {
                    objectName: "macroEdit"
                    visible: !panel.exportMode && !panel.mouseDevice
                    // On the current row's pale plate, the dark ink of the day pictures.
                    source: row.current ? "qrc:/Image/Function/Remap/macro_edit_normal_day.svg"
                                        : Theme.macro_edit_normal
                    accessibleName: qsTr("Edit %1").arg(model.name)
                    onClicked: panel.macroEdited(index)
                }
                RowButton {
                    objectName: "macroDelete"
                    visible: !panel.exportMode
                    source: row.current ? "qrc:/Image/Function/Remap/macro_delete_normal_day.svg"
                                        : Theme.macro_delete_normal
                    tip: panel.mouseDevice ? qsTr("Delete") : ""
                    accessibleName: qsTr("Delete %1").arg(model.name)
                    onClicked: {
                        panel.stopEditorRecording()
                        panel.macroDeleted(index)
                    }
                }
                RowButton {
                    objectName: "macroBind"
                    visible: !panel.exportMode && panel.mouseDevice
                    source: row.current ? "qrc:/Image/Function/Remap/bind_macro_normal_day.svg"
                                        : Theme.bind_macro_normal
                    tip: qsTr("Bind")
                    accessibleName: qsTr("Bind %1").arg(model.name)
                    onClicked: {
                        panel.stopEditorRecording()
                        if (typeof ms_remap_manager !== "undefined" && ms_remap_manager)
                            ms_remap_manager.onMacroControlClicked(row.macroIndex)
                    }
                }
            }
        }
    }
}
