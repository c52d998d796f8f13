import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../../Theme"
import "../../../Controls"

// The three playback modes of the macro being edited, the first with its cycle count.
Flow {
    id: settings

    // The playback settings of the macro being edited (its editor's playback part).
    property QtObject editor: null

    spacing: 24 * scaleFactor

    // One mode of the three: the arrows move between them.
    ButtonGroup { id: modes }

    Row {
        spacing: 8 * scaleFactor
        PlaybackModeButton {
            editor: settings.editor
            group: modes
            value: 1
            text: qsTr("Times of cycle")
        }
        CycleCountBox {
            anchors.verticalCenter: parent.verticalCenter
            editor: settings.editor
        }
    }
    PlaybackModeButton {
        editor: settings.editor
        group: modes
        value: 2
        text: qsTr("Use the assigned key to switch playback on / off")
    }
    PlaybackModeButton {
        editor: settings.editor
        group: modes
        value: 3
        text: qsTr("Play when pressed")
    }
}
