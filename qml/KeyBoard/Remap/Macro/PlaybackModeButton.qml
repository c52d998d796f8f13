import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../../Theme"
import "../../../Controls"
import "Phrases.js" as Phrases

// One playback mode of the macro being edited: a round check and its text. It is checked while the
// editor's mode is its own; a click asks the editor for it. Given less room than its text needs,
// the text takes two lines, broken between words, and past those ends in "…" and shows in full in
// a tool tip.
Item {
    id: mode

    // The playback settings of the macro being edited (its editor's playback part).
    property QtObject editor: null
    property int value: 1
    property string text: ""
    // The group the arrows move through.
    property ButtonGroup group: null

    // The room its text takes on one line, and the room of the check beside it; a layout may give
    // it less.
    readonly property real textWidth: Math.ceil(metrics.advanceWidth)
    // The least room in which it takes two lines broken between words.
    readonly property real twoLineWidth: Math.ceil(Phrases.twoLineWidth(mode.text, lines)) + 1
    readonly property real checkWidth: label.x
    readonly property real naturalWidth: checkWidth + textWidth

    implicitWidth: naturalWidth
    implicitHeight: 32 * scaleFactor

    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }
    FontMetrics {
        id: lines
        font: label.font
    }

    CustomRadioButton2 {
        id: radio
        objectName: "playbackMode" + mode.value
        accessibleName: mode.text
        Accessible.role: Accessible.RadioButton
        ButtonGroup.group: mode.group
        anchors.verticalCenter: parent.verticalCenter
        checked: mode.editor !== null && mode.editor.macroPlaybackMode === mode.value
        onClicked: {
            checked = Qt.binding(function() {
                return mode.editor !== null && mode.editor.macroPlaybackMode === mode.value
            })
            if (mode.editor)
                mode.editor.setMacroPlaybackMode(mode.value)
        }

        // Beside the check, but the radio button's own: a screen reader reads it by this text.
        ElidedText {
            id: label
            objectName: "playbackModeText" + mode.value
            x: radio.width + 8 * scaleFactor
            width: mode.width - x
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.9
            text: Phrases.keepWords(mode.text)
            font.family: fontManager.item.oppoSansR.name
            font.pixelSize: 13 * scaleFactor
            color: Theme.color2
        }
    }
}
