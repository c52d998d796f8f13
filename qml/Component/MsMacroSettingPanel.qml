import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../Theme"
import "../Controls"
import "../KeyBoard/Remap/Macro"
import "../KeyBoard/Remap/Macro/Phrases.js" as Phrases

// The mouse's macro editor: in one row the ignore-delays switch, the playback mode with its cycle
// count, and the icon buttons record, clear, undo and save; the recorded events below. A text the
// row has no room for takes two lines, and past those ends in "…" and shows in full in a tool tip.
// Recording is possible once a macro is loaded.
Item {
    id: bar
    objectName: "msMacroSettingPanel"

    property QtObject manager: typeof ms_macro_manager !== "undefined" ? ms_macro_manager : null
    readonly property QtObject editor: manager ? manager.macroModel : null
    readonly property bool recording: manager !== null && manager.recorder.isRecording

    function stopRecording() {
        content.stopRecording()
    }

    // A square picture button named by its tool tip; the pictures are the icon set's "<picture>_normal",
    // "_hover" and "_disabled" in the theme's colours, or `source` when the owner sets one.
    component IconButton: Rectangle {
        id: iconButton
        property string picture: ""
        property string tip: ""
        property string source: ""
        // Space presses it, unless it is the record button: a Space being recorded must not.
        property bool spaceClicks: true
        signal clicked

        implicitWidth: 32 * scaleFactor
        implicitHeight: 32 * scaleFactor
        radius: 8 * scaleFactor
        color: area.containsMouse && enabled ? Theme.themeOneColor9 : Theme.transparent

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: tip
        Accessible.focusable: true
        // Greyed while it has the focus (Save once saved), it hands the focus on: Qt drops the
        // focus of a greyed item, and Tab would start over from the window's first control.
        onActiveFocusChanged: {
            if (!activeFocus && !enabled) {
                var next = nextItemInFocusChain(true)
                if (next)
                    next.forceActiveFocus(Qt.TabFocusReason)
            }
        }
        Accessible.onPressAction: if (iconButton.enabled) iconButton.clicked()
        Keys.onSpacePressed: if (iconButton.spaceClicks && iconButton.enabled) iconButton.clicked()
        Keys.onReturnPressed: if (iconButton.enabled) iconButton.clicked()
        Keys.onEnterPressed: if (iconButton.enabled) iconButton.clicked()

        FocusRing {}

        Image {
            objectName: "iconImage"
            anchors.centerIn: parent
            width: 22 * scaleFactor
            height: 22 * scaleFactor
            sourceSize: Qt.size(width, height)
            source: iconButton.source !== "" ? iconButton.source
                    : "qrc:/Image/Function/Remap/" + iconButton.picture
                      + (!iconButton.enabled ? "_disabled" : area.containsMouse ? "_hover" : "_normal")
                      + (Theme.dark ? "_dark.svg" : "_day.svg")
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: iconButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (iconButton.enabled) iconButton.clicked()
        }

        CustomToolTip {
            objectName: "iconTip"
            visible: iconButton.tip !== "" && (area.containsMouse || iconButton.activeFocus)
            text: iconButton.tip
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 30 * scaleFactor
        color: Theme.color7
    }

    // One mode of the three: the arrows move between them.
    ButtonGroup { id: modes }

    RowLayout {
        id: controls
        objectName: "editorBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16 * scaleFactor
        height: 36 * scaleFactor
        spacing: 8 * scaleFactor

        // The room a text of natural width w keeps whole: a short one its line, a long one two
        // lines broken between words (the least room for that is two).
        function whole(w, two) {
            return w <= 120 * scaleFactor ? w : Math.min(w, two)
        }
        // The row's least width with every text whole, its controls and gaps.
        readonly property real wholeWidth: (46 + 104 + 4 * 32 + 4 + 10 * 8) * scaleFactor
                                           + whole(ignoreText.Layout.preferredWidth, ignoreText.twoLineWidth)
                                           + [timesMode, keyMode, pressMode].reduce(function(sum, mode) {
                                               return sum + mode.checkWidth + whole(mode.textWidth, mode.twoLineWidth)
                                           }, 0)
        // The least room a text gets: whole while the row has room for that; else, short of room,
        // the row narrows each text in proportion to how far it may go.
        function narrowest(w, two) {
            return width >= wholeWidth ? whole(w, two) : Math.max(Math.min(w, 90 * scaleFactor), Math.ceil(w / 2))
        }

        CustomToggleButton {
            objectName: "ignoreDelaySwitch"
            accessibleName: qsTr("Ignore delay between events")
            Layout.preferredWidth: 46 * scaleFactor
            Layout.preferredHeight: 20 * scaleFactor
            Layout.alignment: Qt.AlignVCenter
            checkable: false
            checked: bar.editor !== null && bar.editor.playback.ignored
            onClicked: {
                bar.stopRecording()
                bar.editor.playback.setIgnored(!bar.editor.playback.ignored)
            }
        }
        ElidedText {
            id: ignoreText
            objectName: "ignoreDelayText"
            Layout.fillWidth: true
            Layout.minimumWidth: controls.narrowest(Layout.preferredWidth, twoLineWidth)
            Layout.preferredWidth: Math.ceil(ignoreMetrics.advanceWidth)
            Layout.maximumWidth: Layout.preferredWidth
            // Its height is the row's whatever its lines, so its lines never move the row.
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.9
            readonly property string words: qsTr("Ignore delay between events")
            // A few Chinese or Japanese words are a label of one line: it keeps its whole width.
            readonly property bool oneLine: words.length <= 24 && /[\u3040-\u30ff\u4e00-\u9fff]/.test(words)
            readonly property real twoLineWidth: oneLine ? Layout.preferredWidth
                                                         : Math.ceil(Phrases.twoLineWidth(words, ignoreLines)) + 1
            text: Phrases.keepWords(words)
            font.family: fontManager.item.oppoSansR.name
            font.pixelSize: 13 * scaleFactor
            color: Theme.color2
            TextMetrics {
                id: ignoreMetrics
                font: ignoreText.font
                text: ignoreText.text
            }
            FontMetrics {
                id: ignoreLines
                font: ignoreText.font
            }
        }

        PlaybackModeButton {
            id: timesMode
            Layout.fillWidth: true
            Layout.minimumWidth: checkWidth + controls.narrowest(textWidth, twoLineWidth)
            Layout.maximumWidth: naturalWidth
            Layout.leftMargin: 4 * scaleFactor
            editor: bar.editor ? bar.editor.playback : null
            group: modes
            value: 1
            text: qsTranslate("PlaybackSettings", "Times of cycle")
        }
        CycleCountBox {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 104 * scaleFactor
            editor: bar.editor ? bar.editor.playback : null
        }
        PlaybackModeButton {
            id: keyMode
            Layout.fillWidth: true
            Layout.minimumWidth: checkWidth + controls.narrowest(textWidth, twoLineWidth)
            Layout.maximumWidth: naturalWidth
            editor: bar.editor ? bar.editor.playback : null
            group: modes
            value: 2
            text: qsTranslate("PlaybackSettings", "Use the assigned key to switch playback on / off")
        }
        PlaybackModeButton {
            id: pressMode
            Layout.fillWidth: true
            Layout.minimumWidth: checkWidth + controls.narrowest(textWidth, twoLineWidth)
            Layout.maximumWidth: naturalWidth
            editor: bar.editor ? bar.editor.playback : null
            group: modes
            value: 3
            text: qsTranslate("PlaybackSettings", "Play when pressed")
        }

        // The buttons keep to the right end however short the texts are.
        Item { Layout.fillWidth: true }

        IconButton {
            objectName: "msRecordButton"
            picture: "start_recording"
            source: bar.recording ? "qrc:/Image/Function/Remap/start_recording_pressed.svg" : ""
            tip: bar.recording ? qsTr("Recording") : qsTr("Start recording")
            enabled: bar.manager !== null && bar.manager.recordEnabled
            spaceClicks: false
            onClicked: {
                if (bar.recording)
                    bar.stopRecording()
                else
                    bar.manager.recorder.keyListenner(true)
            }
        }
        IconButton {
            objectName: "msClearButton"
            picture: "clear_macro"
            tip: qsTr("Clear")
            enabled: bar.editor !== null && bar.editor.count !== 0
            onClicked: {
                bar.stopRecording()
                bar.editor.clearAll()
            }
        }
        IconButton {
            objectName: "msUndoButton"
            picture: "undo_macro"
            tip: qsTr("Undo")
            enabled: bar.editor !== null && bar.editor.unsaved
            onClicked: {
                bar.stopRecording()
                bar.editor.undo()
            }
        }
        IconButton {
            objectName: "msSaveButton"
            picture: "save_macro"
            tip: qsTr("Save")
            enabled: bar.editor !== null && bar.editor.unsaved
            onClicked: {
                bar.stopRecording()
                bar.manager.saveMacroAtIndex(bar.manager.currentIndex)
            }
        }
    }

    MsRecordedContentPanel {
        id: content
        manager: bar.manager
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: controls.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 16 * scaleFactor
    }
}
