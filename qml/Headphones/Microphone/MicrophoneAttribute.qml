import QtQuick 2.15
import "../../Theme"

// Input level and, on the lines that have it, monitoring of one's own voice.
Rectangle {
    id: card

    property bool isZw5: false

    width: 440 * scaleFactor
    height: 200 * scaleFactor
    radius: 12 * scaleFactor
    color: Theme.neutral10

    Column {
        x: 8 * scaleFactor
        y: (card.isZw5 ? 40 : 8) * scaleFactor
        width: parent.width - 16 * scaleFactor
        spacing: 4 * scaleFactor
        HpMicSlider {
            objectName: "micInputSlider"
            width: parent.width
            color: Theme.transparent
            title: qsTr("Microphone input")
            currentValue: hp_microphone_manager.micInputVal
            onSliderValueChanged: hp_microphone_manager.setMicInputValue(value)
        }
        Item {
            visible: !card.isZw5
            width: parent.width
            height: monitor.height
            HpMicSlider {
                id: monitor
                objectName: "monitorSlider"
                width: parent.width
                color: Theme.transparent
                title: qsTr("Microphone volume monitoring")
                switchShow: true
                m_checked: hp_microphone_manager.micSenState === 1
                sliderEnabled: hp_microphone_manager.micSenState === 1
                currentValue: hp_microphone_manager.micSenVal
                onSliderValueChanged: hp_microphone_manager.setMicSensitivityValue(value)
                onVolumnToggleSwitchChanged: hp_microphone_manager.setMicSensitivityOnOffValue(on)
            }
            // Monitoring off: the level takes no input (it is disabled too, so Tab skips it and a
            // screen reader hears it so); the switch above it still does.
            MouseArea {
                objectName: "monitorCover"
                anchors.fill: parent
                anchors.topMargin: 44 * scaleFactor
                visible: hp_microphone_manager.micSenState !== 1
            }
        }
    }
}
