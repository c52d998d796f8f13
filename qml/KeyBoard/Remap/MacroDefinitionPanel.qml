import QtQuick 2.15
import QtQuick.Controls 2.15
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

    component RowButton: Item {
        id: rowButton
        property string source: ""
        property string tip: ""
        signal clicked
        width: 24 * scaleFactor
        height: 24 * scaleFactor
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
            visible: rowButton.tip !== "" && buttonArea.containsMouse
            text: rowButton.tip
        }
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

        delegate: Rectangle {
            id: row
            objectName: "macroRow_" + index
            // The macro the remap managers bind when the row is clicked.
            property int macroIndex: index
            property double lastFinish: 0
            readonly property bool current: index === panel.currentRow

            width: ListView.view.width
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
                nameInput.visible = false
                if (nameInput.text !== model.name)
                    panel.manager.setMacroName(index, nameInput.text)
            }

            MouseArea {
                objectName: "macroRowArea"
                anchors.fill: parent
                onClicked: {
                    panel.stopEditorRecording()
                    panel.currentRow = index
                    if (!panel.mouseDevice && !panel.exportMode && typeof kb_remap_manager !== "undefined"
                            && kb_remap_manager)
                        kb_remap_manager.bindings.onMacroControlClicked(row.macroIndex)
                }
                onDoubleClicked: {
                    if (!panel.mouseDevice || panel.exportMode)
                        return
                    nameInput.text = model.name
                    nameInput.visible = true
                    nameInput.forceActiveFocus()
                    nameInput.selectAll()
                }
            }

            ElidedText {
                objectName: "macroName"
                anchors.left: parent.left
                anchors.leftMargin: 16 * scaleFactor
                anchors.right: rowButtons.left
                anchors.rightMargin: 8 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                visible: !nameInput.visible
                text: model.name
                elide: Text.ElideRight
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color2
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
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color2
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
                    checked: model.selected
                    onClicked: {
                        panel.infoModel.setItemSelected(index, checked)
                        panel.checkedCount += checked ? 1 : -1
                    }
                }
                RowButton {
                    objectName: "macroEdit"
                    visible: !panel.exportMode && !panel.mouseDevice
                    source: Theme.macro_edit_normal
                    onClicked: panel.macroEdited(index)
                }
                RowButton {
                    objectName: "macroDelete"
                    visible: !panel.exportMode
                    source: Theme.macro_delete_normal
                    tip: panel.mouseDevice ? qsTr("Delete") : ""
                    onClicked: {
                        panel.stopEditorRecording()
                        panel.macroDeleted(index)
                    }
                }
                RowButton {
                    objectName: "macroBind"
                    visible: !panel.exportMode && panel.mouseDevice
                    source: Theme.bind_macro_normal
                    tip: qsTr("Bind")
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
