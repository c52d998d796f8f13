import QtQuick 2.15
import "../../Controls"
import "../../Theme"

// The balance lock and the two channel volumes of the ZW1 line.
Rectangle {
    id: panel
    width: 472 * scaleFactor
    height: 150 * scaleFactor
    radius: 12 * scaleFactor
    color: Theme.neutral10

    Text {
        x: 14 * scaleFactor
        y: 12 * scaleFactor
        text: qsTr("channel balance")
        color: Theme.color1
        font.pixelSize: 14 * scaleFactor
    }
    CustomToggleButton {
        objectName: "balanceLockSwitch"
        accessibleName: qsTr("channel balance")
        anchors.right: parent.right
        anchors.rightMargin: 14 * scaleFactor
        y: 12 * scaleFactor
        headphoneToggle: true
        checked: hp_audio_manager.volume.lockState === 1
        onClicked: hp_audio_manager.volume.setLockVolStateValue(checked ? 1 : 0)
    }
    Column {
        x: 14 * scaleFactor
        y: 40 * scaleFactor
        width: parent.width - 28 * scaleFactor
        spacing: 4 * scaleFactor
        AudioSlider {
            objectName: "leftVolumeSlider"
            width: parent.width
            currentValue: hp_audio_manager.volume.leftVolVal
            onSliderValueChanged: if (value !== hp_audio_manager.volume.leftVolVal)
                                      hp_audio_manager.volume.setLeftVolumnValue(value)
        }
        AudioSlider {
            objectName: "rightVolumeSlider"
            width: parent.width
            rightVoice: true
            currentValue: hp_audio_manager.volume.rightVolVal
            onSliderValueChanged: if (value !== hp_audio_manager.volume.rightVolVal)
                                      hp_audio_manager.volume.setRightVolumnValue(value)
        }
    }
}
