import QtQuick 2.15
import "../../../Theme"
import "../../../Controls"
import "../../../Controls/MacroText.js" as MacroText

// The keyboard's macro editor over the remap page: its own macro list (rename, create, delete), the
// playback settings, the recorded events, and record, clear, undo and save. The page shows it over
// a mask and hides it again.
Rectangle {
    id: popup
    objectName: "macroSettingPopup"

    property QtObject manager: typeof kb_macro_manager !== "undefined" ? kb_macro_manager : null
    readonly property QtObject editor: manager ? manager.macroModel : null
    readonly property QtObject infoModel: manager ? manager.macroInfoModel : null
    property int currentRow: -1
    readonly property bool recording: manager !== null && manager.recorder.isRecording

    signal macroDeleted(int index)

    function scrollToIndex(index) {
        currentRow = index
        macroList.positionViewAtIndex(index, ListView.Beginning)
    }

    function stopRecording() {
        content.stopRecording()
    }

    // A button greyed while it has the focus (Save once saved) hands the focus on: Qt drops the
    // focus of a greyed item, and Tab would start over from the window's first control.
    function handOnFocus(button) {
        if (!button.enabled && !button.activeFocus) {
            var next = button.nextItemInFocusChain(true)
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    // A macro added from here or from the page's list is the one shown.
    Connections {
        target: popup.manager
        function onMacroCreated(index) { popup.scrollToIndex(index) }
    }

    width: 1100 * scaleFactor
    height: 620 * scaleFactor
    radius: 30 * scaleFactor
    color: Theme.color7

    // Tab goes round the editor's controls, never to the page under the mask.
    FocusTrap {}

    // Clicks inside do not reach the mask below.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: listColumn
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 24 * scaleFactor
        width: 240 * scaleFactor

        ListView {
            id: macroList
            objectName: "popupMacroList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: createButton.top
            anchors.bottomMargin: 12 * scaleFactor
            clip: true
            spacing: 8 * scaleFactor
            model: popup.infoModel
            boundsBehavior: Flickable.StopAtBounds

            delegate: Rectangle {
                id: row
                objectName: "popupMacroRow_" + index
                readonly property bool current: index === popup.currentRow
                width: ListView.view.width
                height: 48 * scaleFactor
                radius: 12 * scaleFactor
                color: current ? Theme.themeOneColor : Theme.backgroundColor

                // A click or Space shows the macro; a double click or F2 renames it.
                ClickArea {
                    objectName: "popupMacroRowArea"
                    anchors.fill: parent
                    accessibleName: model.name
                    accessibleRole: Accessible.RadioButton
                    current: row.current
                    ringRadius: row.radius
                    onClicked: {
                        popup.stopRecording()
                        popup.currentRow = index
                        popup.manager.getMacroAtIndex(index)
                    }
                    onDoubleClicked: row.rename()
                    Keys.onPressed: function(event) {
                        if (event.key === Qt.Key_F2) {
                            event.accepted = true
                            row.rename()
                        }
                    }

                    // On the row's click area, which a screen reader reads by it.
                    ElidedText {
                        objectName: "popupMacroName"
                        x: 16 * scaleFactor
                        width: deleteButton.x - x
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !nameInput.visible
                        text: model.name
                        elide: Text.ElideRight
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 14 * scaleFactor
                        // The current row's plate is the primary colour in both themes.
                        color: row.current ? Theme.inkOnPrimary : Theme.color2
                    }
                }

                function rename() {
                    nameInput.text = model.name
                    nameInput.visible = true
                    nameInput.forceActiveFocus()
                    nameInput.selectAll()
                }

                TextInput {
                    id: nameInput
                    objectName: "popupNameInput"
                    anchors.left: parent.left
                    anchors.leftMargin: 16 * scaleFactor
                    anchors.right: deleteButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    visible: false
                    selectByMouse: true
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Rename %1").arg(model.name)
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 14 * scaleFactor
                    color: row.current ? Theme.inkOnPrimary : Theme.color2
                    onTextEdited: {
                        var cut = MacroText.cutToBytes(text, 16)
                        if (cut !== text)
                            text = cut
                    }
                    onEditingFinished: {
                        if (!visible)
                            return
                        visible = false
                        if (text !== model.name)
                            popup.manager.setMacroName(index, text)
                    }
                }

                Image {
                    id: deleteButton
                    objectName: "popupMacroDelete"
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * scaleFactor
                    height: 24 * scaleFactor
                    sourceSize: Qt.size(width, height)
                    // The chosen row is the pale primary in both themes: the dark ink, as its name.
                    source: row.current ? "qrc:/Image/Function/Remap/macro_delete_normal_day.svg"
                                        : Theme.macro_delete_normal
                    ClickArea {
                        anchors.fill: parent
                        accessibleName: qsTr("Delete %1").arg(model.name)
                        accessibleRole: Accessible.Button
                        onClicked: {
                            popup.stopRecording()
                            popup.macroDeleted(index)
                        }
                    }
                }
            }
        }

        Image {
            id: createButton
            objectName: "popupCreateMacro"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 48 * scaleFactor
            height: 48 * scaleFactor
            sourceSize: Qt.size(width, height)
            source: createArea.pressed ? Theme.create_new_macro_btn_pressed
                                       : createArea.containsMouse ? Theme.create_new_macro_btn_hover
                                                                  : Theme.create_new_macro_btn_normal
            ClickArea {
                id: createArea
                anchors.fill: parent
                accessibleName: qsTr("New macro")
                accessibleRole: Accessible.Button
                ringRadius: width / 2
                hoverEnabled: true
                onClicked: {
                    popup.stopRecording()
                    popup.manager.createMacro()
                }
            }
        }
    }

    Item {
        id: editorColumn
        anchors.left: listColumn.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 24 * scaleFactor

        PlaybackSettings {
            id: settings
            objectName: "playbackSettings"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            editor: popup.editor ? popup.editor.playback : null
        }

        Text {
            id: contentTitle
            anchors.left: parent.left
            anchors.top: settings.bottom
            anchors.topMargin: 20 * scaleFactor
            text: qsTr("Recorded Content")
            // Read as the heading of the events below.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 16 * scaleFactor
            color: Theme.color2
        }

        RecordedContentPanel {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: contentTitle.bottom
            anchors.topMargin: 12 * scaleFactor
            anchors.bottom: bottomRow.top
            anchors.bottomMargin: 16 * scaleFactor
            manager: popup.manager
        }

        Row {
            id: bottomRow
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 12 * scaleFactor

            PillButton {
                objectName: "recordButton"
                text: popup.recording ? qsTr("Recording") : qsTr("Start Recording")
                plateColor: popup.recording ? Theme.funcColor1 : Theme.auxiliaryColor
                textColor: Theme.universalWhite
                // A Space recorded as a key must not press this button.
                Keys.onSpacePressed: function(event) { event.accepted = true }
                onClicked: {
                    if (popup.recording)
                        popup.stopRecording()
                    else
                        popup.manager.recorder.keyListenner(true)
                }
            }
            PillButton {
                id: clearPill
                objectName: "clearButton"
                onActiveFocusChanged: popup.handOnFocus(clearPill)
                text: qsTr("Clear")
                enabled: popup.editor !== null && popup.editor.count !== 0
                opacity: enabled ? 1 : 0.5
                onClicked: {
                    popup.stopRecording()
                    popup.editor.clearAll()
                }
            }
            PillButton {
                id: undoPill
                objectName: "undoButton"
                onActiveFocusChanged: popup.handOnFocus(undoPill)
                text: qsTr("Undo")
                enabled: popup.editor !== null && popup.editor.unsaved
                opacity: enabled ? 1 : 0.5
                onClicked: {
                    popup.stopRecording()
                    popup.editor.undo()
                }
            }
            PillButton {
                id: savePill
                objectName: "saveButton"
                onActiveFocusChanged: popup.handOnFocus(savePill)
                text: qsTr("Save")
                enabled: popup.editor !== null && popup.editor.unsaved
                opacity: enabled ? 1 : 0.5
                onClicked: {
                    popup.stopRecording()
                    popup.manager.saveMacroAtIndex(popup.currentRow)
                }
            }
        }
    }

    FocusTrap {
        atEnd: true
    }
}
