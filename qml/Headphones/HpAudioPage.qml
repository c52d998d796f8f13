import QtQuick 2.15
import "Controls"
import "../Controls"
import "../Theme"
import "../Controls/TextSize.js" as TextSize

// Module 40 of the ZW5 and ZW1 headsets: equaliser, effects, volume and the line's own panel.
Item {
    id: page
    objectName: "hpAudioPage"

    property int pageIndex: -1

    function loadInfo() {
        if (device_manager_HL && hp_audio_manager && device_manager_HL.pages.pageIndex === pageIndex)
            hp_audio_manager.loadInfo()
    }

    function handleEqChanged(name, index, value) {
        hp_audio_manager.equalizer.setEqValue(index, value)
    }

    Component.onCompleted: loadInfo()

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: configure_Manager
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }

    Loader {
        id: body
        anchors.fill: parent
        active: hp_audio_manager !== null
        sourceComponent: content
    }

    Component {
        id: content
        Item {
            id: area
            readonly property var bandLabels: ["30Hz", "60Hz", "120Hz", "250Hz", "500Hz", "1kHz", "2kHz", "4kHz", "8kHz", "16kHz"]

            Flickable {
                anchors.fill: parent
                contentHeight: layout.height + 40 * scaleFactor
                clip: true

                Column {
                    id: layout
                    x: 30 * scaleFactor
                    y: 20 * scaleFactor
                    width: parent.width - 60 * scaleFactor
                    spacing: 16 * scaleFactor

                    Rectangle {
                        id: eqArea
                        width: parent.width
                        height: 330 * scaleFactor
                        radius: 12 * scaleFactor
                        color: Theme.neutral10
                        clip: true

                        Image {
                            // A faint backdrop behind the curve: it carries no setting of its own.
                            property bool decorative: true
                            anchors.fill: parent
                            source: "qrc:/Image/Function/headPhones/soundEffect.png"
                            fillMode: Image.PreserveAspectCrop
                            // Never above the file's 1200 x 330: Qt would enlarge it to cover a wider place.
                            sourceSize: Qt.size(Math.min(width, 1200), Math.min(height, 330))
                            opacity: 0.35
                        }

                        Row {
                            x: 20 * scaleFactor
                            y: 14 * scaleFactor
                            spacing: 12 * scaleFactor
                            Text {
                                text: qsTr("EQ adjustment")
                                color: Theme.color1
                                font.pixelSize: 16 * scaleFactor
                            }
                            CustomToggleButton {
                                objectName: "eqSwitch"
                                accessibleName: qsTr("EQ adjustment")
                                headphoneToggle: true
                                checked: hp_audio_manager.equalizer.eqState === 1
                                onClicked: {
                                    hp_audio_manager.equalizer.eqState = !hp_audio_manager.equalizer.eqState
                                    hp_audio_manager.equalizer.setEQStateValue(hp_audio_manager.equalizer.eqState)
                                }
                            }
                        }

                        Row {
                            anchors.right: parent.right
                            anchors.rightMargin: 20 * scaleFactor
                            y: 12 * scaleFactor
                            spacing: 10 * scaleFactor
                            Repeater {
                                model: [{ name: "resetButton", text: qsTr("reset") }, { name: "saveButton", text: qsTr("save") }]
                                delegate: Rectangle {
                                    objectName: modelData.name
                                    width: label.implicitWidth + 28 * scaleFactor
                                    height: 28 * scaleFactor
                                    radius: height / 2
                                    color: Theme.themeOneColor
                                    Text {
                                        id: label
                                        anchors.centerIn: parent
                                        text: modelData.text
                                        color: Theme.inkOnPrimary
                                        font.pixelSize: 13 * scaleFactor
                                    }
                                    ClickArea {
                                        objectName: modelData.name + "Area"
                                        anchors.fill: parent
                                        accessibleName: modelData.text
                                        accessibleRole: Accessible.Button
                                        ringRadius: parent.radius
                                        onClicked: {
                                            if (modelData.name === "resetButton") {
                                                hp_audio_manager.effects.resetCurrentEffect()
                                            } else if (hp_audio_manager.effects.currentCategory === 2) {
                                                hp_audio_manager.effects.saveCurrentEffectToCustom("")
                                            } else {
                                                namePopup.nameField.text = ""
                                                nameMask.visible = true
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        Column {
                            x: 20 * scaleFactor
                            y: 56 * scaleFactor
                            spacing: 38 * scaleFactor
                            Repeater {
                                model: ["20dB", "10dB", "0dB", "-10dB", "-20dB"]
                                delegate: Text {
                                    text: modelData
                                    color: Theme.color4
                                    // The scale's figures keep 9 px in a small window.
                                    font.pixelSize: TextSize.scaled(11, scaleFactor)
                                }
                            }
                        }

                        Row {
                            x: 80 * scaleFactor
                            y: 50 * scaleFactor
                            width: parent.width - 100 * scaleFactor
                            spacing: (width - 10 * 48 * scaleFactor) / 9
                            Repeater {
                                model: 10
                                delegate: EQSliderDelegate {
                                    bandIndex: index
                                    bandName: area.bandLabels[index]
                                    value: hp_audio_manager.equalizer["eqVal" + index]
                                    onEqValueChanged: page.handleEqChanged(bandName, bandIndex, value)
                                    onBandSwitched: control.selectBand(bandIndex)
                                }
                            }
                        }
                    }

                    Row {
                        width: parent.width
                        spacing: 16 * scaleFactor
                        EqPresetSelector {
                            objectName: "presetSelector"
                            width: parent.width - control.width - 16 * scaleFactor
                            height: Math.max(control.height, 260 * scaleFactor)
                        }
                        AudioEffectControlPanel {
                            id: control
                            objectName: "effectControlPanel"
                        }
                    }
                }
            }

            // The name of a new custom effect. The mask and its dialog dim the whole window, as the
            // scene's notices do.
            SceneLayer {
                id: dialogs
                owner: page
            }
            DismissMask {
                id: nameMask
                objectName: "nameMask"
                parent: dialogs
                onDismissed: visible = false
                // The dialog opens on its name field, once its Tab ring has taken the focus in. A
                // method of the mask: a call left when the page goes is dropped with it.
                function focusName() {
                    if (visible)
                        namePopup.nameField.forceActiveFocus(Qt.TabFocusReason)
                }
                onVisibleChanged: if (visible)
                                      Qt.callLater(focusName)
                RenamePopup {
                    id: namePopup
                    objectName: "nameDialog"
                    m_title: qsTr("Voice Display")
                    m_rightBtnText: qsTr("Confirm")
                    m_placeholderText: qsTr("Custom Sound Effect") + (hp_audio_manager.effects.customEffectsNames.length + 1)
                    m_allowEmpty: true
                    onCancel: nameMask.visible = false
                    onConfirm: {
                        hp_audio_manager.effects.saveCurrentEffectToCustom(nameField.text.trim())
                        nameMask.visible = false
                    }
                }
            }
        }
    }
}
