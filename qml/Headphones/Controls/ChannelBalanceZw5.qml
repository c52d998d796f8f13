import QtQuick 2.15
import "../../Controls"
import "../../Theme"

// Bass and treble enhancement of the ZW5 line.
Row {
    id: panel
    spacing: 12 * scaleFactor

    Repeater {
        model: [
            { title: qsTr("Bass Enhancement"), kind: "bass" },
            { title: qsTr("Treble Enhancement"), kind: "treble" }
        ]
        delegate: Rectangle {
            readonly property bool bass: modelData.kind === "bass"
            width: 230 * scaleFactor
            height: 96 * scaleFactor
            radius: 12 * scaleFactor
            color: Theme.neutral10
            Text {
                x: 14 * scaleFactor
                y: 12 * scaleFactor
                text: modelData.title
                color: Theme.color1
                font.pixelSize: 14 * scaleFactor
            }
            CustomToggleButton {
                objectName: parent.bass ? "bassSwitch" : "trebleSwitch"
                accessibleName: qsTr("%1 on/off").arg(modelData.title)
                anchors.right: parent.right
                anchors.rightMargin: 14 * scaleFactor
                y: 12 * scaleFactor
                headphoneToggle: true
                checked: parent.bass ? hp_audio_manager.enhancements.virtualBassState === 1 : hp_audio_manager.enhancements.audioBrilliantState === 1
                onClicked: {
                    if (parent.bass)
                        hp_audio_manager.enhancements.setVirtualBassStateValue(checked ? 1 : 0)
                    else
                        hp_audio_manager.enhancements.setAudioBrilliantStateValue(checked ? 1 : 0)
                }
            }
            AudioSlider {
                objectName: parent.bass ? "bassLevelSlider" : "trebleLevelSlider"
                x: 14 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8 * scaleFactor
                width: parent.width - 28 * scaleFactor
                showTitle: false
                accessibleName: qsTr("%1 level").arg(modelData.title)
                minValue: 0
                maxValue: 10
                currentValue: parent.bass ? hp_audio_manager.enhancements.virtualBassLevel : hp_audio_manager.enhancements.audioBrilliantLevel
                onSliderValueChanged: {
                    if (parent.bass && value !== hp_audio_manager.enhancements.virtualBassLevel)
                        hp_audio_manager.enhancements.setVirtualBassLevelValue(value)
                    else if (!parent.bass && value !== hp_audio_manager.enhancements.audioBrilliantLevel)
                        hp_audio_manager.enhancements.setAudioBrilliantLevelValue(value)
                }
            }
        }
    }
}
