import QtQuick 2.15
import "../Theme"
import "../Controls"
import "../KeyBoard/Remap/Macro"

// The mouse's macro editor: ignore delays, playback mode and cycles, record, clear, undo and save in
// one bar, the recorded events below. Recording is possible once a macro is loaded.
Item {
    id: bar
    objectName: "msMacroSettingPanel"

    property QtObject manager: typeof ms_macro_manager !== "undefined" ? ms_macro_manager : null
    readonly property QtObject editor: manager ? manager.macroModel : null
    readonly property bool recording: manager !== null && manager.recorder.isRecording

    function stopRecording() {
        content.stopRecording()
    }

    Rectangle {
        anchors.fill: parent
        radius: 30 * scaleFactor
        color: Theme.color7
    }

    Row {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16 * scaleFactor
        spacing: 16 * scaleFactor

        Row {
            id: ignoreRow
            spacing: 8 * scaleFactor
            height: 28 * scaleFactor
            CustomToggleButton {
                accessibleName: qsTr("Ignore delay between events")
                objectName: "ignoreDelaySwitch"
                anchors.verticalCenter: parent.verticalCenter
                checkable: false
                checked: bar.editor !== null && bar.editor.playback.ignored
                onClicked: {
                    bar.stopRecording()
                    bar.editor.playback.setIgnored(!bar.editor.playback.ignored)
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ignore delay between events")
                font.family: fontManager.item.oppoSansR.name
                font.pixelSize: 13 * scaleFactor
                color: Theme.color2
            }
        }

        PlaybackSettings {
            width: controls.width - ignoreRow.width - controls.spacing
            editor: bar.editor ? bar.editor.playback : null
        }
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.top: controls.bottom
        anchors.rightMargin: 16 * scaleFactor
        anchors.topMargin: 8 * scaleFactor
        spacing: 12 * scaleFactor

        PillButton {
            objectName: "msRecordButton"
            text: bar.recording ? qsTr("Recording") : qsTr("Start recording")
            enabled: bar.manager !== null && bar.manager.recordEnabled
            opacity: enabled ? 1 : 0.5
            plateColor: bar.recording ? Theme.funcColor1 : Theme.auxiliaryColor
            textColor: Theme.universalWhite
            Keys.onSpacePressed: function(event) { event.accepted = true }
            onClicked: {
                if (bar.recording)
                    bar.stopRecording()
                else
                    bar.manager.recorder.keyListenner(true)
            }
        }

        PillButton {
            objectName: "msClearButton"
            text: qsTr("Clear")
            enabled: bar.editor !== null && bar.editor.count !== 0
            opacity: enabled ? 1 : 0.5
            onClicked: {
                bar.stopRecording()
                bar.editor.clearAll()
            }
        }
        PillButton {
            objectName: "msUndoButton"
            text: qsTr("Undo")
            enabled: bar.editor !== null && bar.editor.unsaved
            opacity: enabled ? 1 : 0.5
            onClicked: {
                bar.stopRecording()
                bar.editor.undo()
            }
        }
        PillButton {
            objectName: "msSaveButton"
            text: qsTr("Save")
            enabled: bar.editor !== null && bar.editor.unsaved
            opacity: enabled ? 1 : 0.5
            onClicked: {
                bar.stopRecording()
                bar.manager.saveMacroAtIndex(bar.manager.currentIndex)
            }
        }
    }

    MsRecordedContentPanel {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: actions.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 16 * scaleFactor
    }
}
