import QtQuick 2.15
import QtQuick.Controls 2.15
import "Microphone"
import "../Controls"
import "../Theme"
import "../Controls/Capabilities.js" as Capabilities

// Module 42 of the ZW5 and ZW1 headsets. It reads the headset when the module becomes current.
Item {
    id: page
    objectName: "hpMicrophonePage"

    property int pageIndex: -1

    function loadInfo() {
        if (device_manager_HL && hp_microphone_manager && device_manager_HL.pages.pageIndex === pageIndex)
            hp_microphone_manager.loadInfo()
    }

    // The page is made when its module opens, which may be just after the module became current.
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
        anchors.fill: parent
        active: hp_microphone_manager !== null
        sourceComponent: content
    }

    Component {
        id: content
        Item {
            id: body
            readonly property bool isZw5: Capabilities.has(hp_audio_manager, "noiseSwitchOnly")
            readonly property bool micOn: hp_microphone_manager.micState === 1

            Rectangle {
                id: top
                x: 30 * scaleFactor
                y: 20 * scaleFactor
                width: parent.width - 60 * scaleFactor
                height: 300 * scaleFactor
                radius: 12 * scaleFactor
                color: Theme.neutral10
                clip: true

                Image {
                    anchors.fill: parent
                    source: "qrc:/Image/Function/headPhones/HpMicrophone.png"
                    fillMode: Image.PreserveAspectCrop
                    // Never above the file's 1200 x 300: Qt would enlarge it to cover a wider place.
                    sourceSize: Qt.size(Math.min(width, 1200), Math.min(height, 300))
                }

                Row {
                    x: 20 * scaleFactor
                    y: 20 * scaleFactor
                    spacing: 12 * scaleFactor
                    Text {
                        text: qsTr("Microphone")
                        color: Theme.color1
                        font.pixelSize: 16 * scaleFactor
                    }
                    CustomToggleButton {
                        objectName: "micSwitch"
                        // Apart from the module's tab, "Microphone" too.
                        accessibleName: qsTr("Microphone on")
                        headphoneToggle: true
                        checked: body.micOn
                        onClicked: hp_microphone_manager.setMicOnOffValue(checked ? 1 : 0)
                    }
                }

                Item {
                    id: noise
                    objectName: "noiseGroup"
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * scaleFactor
                    y: 20 * scaleFactor
                    width: 340 * scaleFactor
                    height: body.isZw5 ? 24 * scaleFactor : 90 * scaleFactor
                    // Under its cover the group is disabled too: Tab skips it, a screen reader hears it so.
                    enabled: body.micOn || body.isZw5
                    Row {
                        anchors.right: parent.right
                        spacing: 12 * scaleFactor
                        Text {
                            id: noiseTitle
                            text: qsTr("Noise reduction")
                            color: Theme.color1
                            font.pixelSize: 16 * scaleFactor
                        }
                        CustomToggleButton {
                            objectName: "noiseSwitch"
                            // The ZW5 has the switch alone; elsewhere the slider below shares its title.
                            accessibleName: body.isZw5 ? noiseTitle.text : qsTr("%1 on/off").arg(noiseTitle.text)
                            headphoneToggle: true
                            checked: hp_microphone_manager.ENCState === 1
                            onClicked: hp_microphone_manager.setENCStateValue(checked ? 1 : 0)
                        }
                    }
                    Row {
                        visible: !body.isZw5
                        anchors.right: parent.right
                        y: 44 * scaleFactor
                        spacing: 10 * scaleFactor
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Weak")
                            color: Theme.color1
                            font.pixelSize: 13 * scaleFactor
                        }
                        AccessibleSlider {
                            id: strength
                            objectName: "noiseStrength"
                            // Noise reduction off, the strength can still be set: only its
                            // colours leave the active ones.
                            readonly property color ink: hp_microphone_manager.ENCState === 1 ? Theme.sliderFill
                                                                                             : Theme.color5
                            FocusRing {}
                            Accessible.name: qsTr("%1 level").arg(noiseTitle.text)
                            width: 220 * scaleFactor
                            from: 1
                            to: 100
                            stepSize: 1
                            // Whole steps: a click is one write, not a second one at the release.
                            snapMode: Slider.SnapAlways
                            value: hp_microphone_manager.encVal
                            Binding { target: strength.background; property: "fill"; value: strength.ink }
                            Binding { target: strength.handle.border; property: "color"; value: strength.ink }
                            onMoved: {
                                console.debug("Slider value:", Math.round(value))
                                hp_microphone_manager.setENCIntensityValue(Math.round(value))
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Strong")
                            color: Theme.color1
                            font.pixelSize: 13 * scaleFactor
                        }
                    }
                    // Microphone off: noise reduction waits, except the ZW5's own switch.
                    MouseArea {
                        objectName: "noiseCover"
                        anchors.fill: parent
                        visible: !body.micOn && !body.isZw5
                    }
                }
            }

            Row {
                id: bottom
                anchors.top: top.bottom
                anchors.topMargin: 16 * scaleFactor
                x: 30 * scaleFactor
                spacing: 16 * scaleFactor
                // Under the cover below: disabled too, so Tab skips it and a screen reader hears it so.
                enabled: body.micOn
                MagicalSoundEffects {
                    width: (body.width - 76 * scaleFactor) / 2
                }
                MicrophoneAttribute {
                    width: (body.width - 76 * scaleFactor) / 2
                    isZw5: body.isZw5
                }
            }
            // Microphone off: the voice changer and the levels take no input.
            MouseArea {
                objectName: "micOffCover"
                x: bottom.x
                y: bottom.y
                width: bottom.width
                height: bottom.height
                visible: !body.micOn
                Rectangle {
                    anchors.fill: parent
                    radius: 12 * scaleFactor
                    color: Theme.universalBlack5
                }
            }
        }
    }
}
