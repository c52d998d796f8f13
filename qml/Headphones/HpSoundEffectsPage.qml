import QtQuick 2.15
import "../Theme"

// Module 44 of the other headsets: has the sound-effect list filled and shows it (the headset
// chooses its effect itself; the list is for display).
Item {
    id: page
    objectName: "hpSoundEffectsPage"

    property int pageIndex: -1

    function loadInfo() {
        if (device_manager_HL && sound_effects_manager && device_manager_HL.pages.pageIndex === pageIndex)
            sound_effects_manager.loadInfo()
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

    Rectangle {
        objectName: "soundEffectsCard"
        x: 30 * scaleFactor
        y: 20 * scaleFactor
        width: parent.width - 60 * scaleFactor
        height: effects.y + effects.height + 24 * scaleFactor
        radius: 16 * scaleFactor
        color: Theme.color7
        visible: effectList.count > 0

        Text {
            id: title
            x: 24 * scaleFactor
            y: 20 * scaleFactor
            text: qsTranslate("DeviceManager", "Sound effects")
            font.pixelSize: 16 * scaleFactor
            color: Theme.color1
        }

        Flow {
            id: effects
            x: 24 * scaleFactor
            y: title.y + title.height + 16 * scaleFactor
            width: parent.width - 48 * scaleFactor
            spacing: 10 * scaleFactor
            Repeater {
                id: effectList
                model: sound_effects_manager ? sound_effects_manager.soundEffectModel : null
                delegate: Rectangle {
                    readonly property bool current: sound_effects_manager && index === sound_effects_manager.currentIndex
                    objectName: "soundEffect_" + index
                    width: label.implicitWidth + 32 * scaleFactor
                    height: 36 * scaleFactor
                    radius: height / 2
                    color: current ? Theme.themeOneColor : Theme.insetPlate
                    border.width: current ? 0 : 1
                    border.color: Theme.neutral7
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: model.name
                        font.pixelSize: 14 * scaleFactor
                        color: parent.current ? Theme.inkOnPrimary : Theme.color2
                    }
                }
            }
        }
    }
}
