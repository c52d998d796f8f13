import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Microphone"
import "../../Controls"
import "../../Theme"
import "../../Controls/Capabilities.js" as Capabilities

// The selected band and its gain, the ZW5 cut-off, the main volume and the line's own panel.
Item {
    id: panel

    readonly property bool isZw5: Capabilities.has(hp_audio_manager, "virtualBass")
    readonly property var bandNames: ["30", "60", "120", "250", "500", "1K", "2K", "4K", "8K", "16K"]
    property int bandIndex: 5
    // The band's and the cut-off's boxes stand one above the other, at one x in every language.
    readonly property real fieldLabelWidth: Math.max(bandField.labelImplicitWidth,
                                                     cutOffField.visible ? cutOffField.labelImplicitWidth : 0)

    width: 500 * scaleFactor
    height: column.height

    function bandGain(index) {
        return hp_audio_manager ? hp_audio_manager.equalizer["eqVal" + index] : 0
    }

    function selectBand(index) {
        bandIndex = index
    }

    Column {
        id: column
        width: parent.width
        spacing: 12 * scaleFactor

        Row {
            spacing: 24 * scaleFactor
            AudioPopup {
                id: bandField
                objectName: "bandField"
                labelWidth: panel.fieldLabelWidth
                label: qsTr("frequency band")
                values: panel.bandNames
                currentText: panel.bandNames[panel.bandIndex]
                onChosen: panel.selectBand(panel.bandNames.indexOf(value))
            }
            Row {
                spacing: 8 * scaleFactor
                height: 32 * scaleFactor
                Text {
                    id: intensityLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("intensity")
                    color: Theme.color1
                    font.pixelSize: 13 * scaleFactor
                }
                NumberField {
                    id: intensity
                    objectName: "intensityField"
                    Accessible.name: intensityLabel.text
                    value: panel.bandGain(panel.bandIndex)
                    from: -20
                    to: 20
                    color: Theme.color1
                    background: Rectangle {
                        radius: 6 * scaleFactor
                        color: Theme.insetPlate
                        // As the boxes beside it: an edge that shows where the field is.
                        border.width: Math.max(2, Math.round(2 * scaleFactor))
                        border.color: parent.activeFocus ? Theme.auxiliaryColor : Theme.dialTrack
                    }
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56 * scaleFactor
                    height: 28 * scaleFactor
                    font.pixelSize: 12 * scaleFactor
                    validator: RegExpValidator { regExp: /-?[0-9]{0,3}/ }
                    // Out of range shows the limit at once.
                    onTextEdited: {
                        var n = parseInt(text, 10)
                        if (n > to)
                            text = String(to)
                        else if (n < from)
                            text = String(from)
                    }
                    onCommitted: if (hp_audio_manager) hp_audio_manager.equalizer.setEqValue(panel.bandIndex, number)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "dB"
                    color: Theme.color1
                    font.pixelSize: 13 * scaleFactor
                }
            }
        }

        AudioPopup {
            id: cutOffField
            objectName: "cutOffField"
            labelWidth: panel.fieldLabelWidth
            visible: panel.isZw5
            label: qsTr("Low frequency band cut off to")
            values: ["100", "200", "300", "400"]
            currentText: hp_audio_manager ? String(hp_audio_manager.enhancements.virtualBassCutOffFrequency) : ""
            onChosen: hp_audio_manager.enhancements.setVirtualBassCutOffFrequencyValue(parseInt(value, 10))
        }

        Text {
            id: masterTitle
            text: qsTr("Speaker master volume")
            color: Theme.color1
            font.pixelSize: 14 * scaleFactor
        }
        HpMicSlider {
            objectName: "masterVolumeSlider"
            accessibleName: masterTitle.text
            width: parent.width
            volumn: true
            currentValue: hp_audio_manager ? hp_audio_manager.volume.mainVolVal : 0
            onSliderValueChanged: hp_audio_manager.volume.setMainVolumnValue(value)
        }

        Loader {
            objectName: "linePanel"
            source: panel.isZw5 ? "ChannelBalanceZw5.qml" : "ChannelBalanceZw1.qml"
        }
    }
}
