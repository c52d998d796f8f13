import QtQuick 2.15
import "../../Controls"
import "../../Theme"

// The voice changer: its switch and four voice types.
Rectangle {
    id: card
    width: 420 * scaleFactor
    height: 200 * scaleFactor
    radius: 12 * scaleFactor
    color: Theme.neutral10

    readonly property bool on: hp_microphone_manager.magicState === 1

    Text {
        x: 16 * scaleFactor
        y: 14 * scaleFactor
        text: qsTr("Magical sound effects")
        color: Theme.color1
        font.pixelSize: 15 * scaleFactor
    }
    CustomToggleButton {
        objectName: "magicSwitch"
        accessibleName: qsTr("Magical sound effects")
        anchors.right: parent.right
        anchors.rightMargin: 16 * scaleFactor
        y: 14 * scaleFactor
        headphoneToggle: true
        checked: card.on
        onClicked: hp_microphone_manager.setMagicOnOffValue(checked ? 1 : 0)
    }
    Grid {
        x: 16 * scaleFactor
        y: 52 * scaleFactor
        columns: 2
        spacing: 12 * scaleFactor
        Repeater {
            model: [qsTr("Monster"), qsTr("Cartoon"), qsTr("Man"), qsTr("Woman")]
            delegate: Rectangle {
                objectName: "voiceButton_" + index
                readonly property bool current: index === hp_microphone_manager.magicType
                // The voices are out of reach while the effect is off.
                enabled: card.on
                width: (card.width - 44 * scaleFactor) / 2
                height: 56 * scaleFactor
                radius: 10 * scaleFactor
                color: current ? Theme.themeOneColor : Theme.color6
                border.color: Theme.color8
                border.width: current ? 0 : 1
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    opacity: card.on ? 1 : 0.4
                    color: parent.current ? Theme.inkOnPrimary : Theme.color1
                    font.pixelSize: 14 * scaleFactor
                }
                ClickArea {
                    objectName: "voiceArea"
                    anchors.fill: parent
                    enabled: card.on
                    accessibleRole: Accessible.RadioButton
                    accessibleName: modelData
                    current: parent.current
                    ringRadius: parent.radius
                    group: parent.parent
                    onClicked: hp_microphone_manager.writeMagicType(index)
                }
            }
        }
    }
}
