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

    component ModeButton: Row {
        id: mode
        property int value: 1
        property alias text: label.text
        spacing: 8 * scaleFactor
        height: 28 * scaleFactor
        CustomRadioButton2 {
            objectName: "playbackMode" + mode.value
            accessibleName: mode.text
            Accessible.role: Accessible.RadioButton
            ButtonGroup.group: modes
            anchors.verticalCenter: parent.verticalCenter
            checked: settings.editor !== null && settings.editor.macroPlaybackMode === mode.value
            onClicked: {
                checked = Qt.binding(function() {
                    return settings.editor !== null && settings.editor.macroPlaybackMode === mode.value
                })
                if (settings.editor)
                    settings.editor.setMacroPlaybackMode(mode.value)
            }
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            font.family: fontManager.item.oppoSansR.name
            font.pixelSize: 13 * scaleFactor
            color: Theme.color2
        }
    }

    Row {
        spacing: 8 * scaleFactor
        ModeButton {
            value: 1
            text: qsTr("Times of cycle")
        }
        CustomSpinBox {
            id: spin
            objectName: "cycleSpinBox"
            anchors.verticalCenter: parent.verticalCenter
            from: 1
            to: 65533
            onValueChanged: if (settings.editor && settings.editor.timesOfCycle !== value) settings.editor.setTimesOfCycle(value)
            Connections {
                target: settings.editor
                function onTimesOfCycleChanged() { spin.value = settings.editor.timesOfCycle }
            }
            Component.onCompleted: if (settings.editor) value = settings.editor.timesOfCycle
        }
    }
    ModeButton {
        value: 2
        text: qsTr("Use the assigned key to switch playback on / off")
    }
    ModeButton {
        value: 3
        text: qsTr("Play when pressed")
    }
}
