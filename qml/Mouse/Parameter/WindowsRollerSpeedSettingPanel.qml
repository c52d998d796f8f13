import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// Wheel scrolling: a number of lines per notch, or one page.
ParamCard {
    id: panel
    objectName: "rollerSpeedPanel"
    title: qsTr("Windows roller speed setting")
    height: (netbarOrJX || zkOld ? 170 : 190) * scaleFactor

    property bool netbarOrJX: false
    property bool zkOld: false
    readonly property int type: ms_parameter_manager ? ms_parameter_manager.pointer.wheelScrollType : 0

    Column {
        id: choices
        x: 20 * scaleFactor
        y: 46 * scaleFactor
        width: parent.width - 40 * scaleFactor
        spacing: 10 * scaleFactor
        Item {
            width: parent.width
            height: 50 * scaleFactor
            Radio {
                objectName: "wheelByLines"
                on: panel.type === 0
                text: qsTr("Scroll the entire line")
                line: qsTr("Change by the set number of rows per scroll")
                onPicked: if (panel.type === 1) ms_parameter_manager.pointer.setWheelScrollType(0)
                width: parent.width - lines.width
            }
            AddReduceButton {
                id: lines
                anchors.right: parent.right
                enabled: panel.type === 0
                value: ms_parameter_manager ? ms_parameter_manager.pointer.wheelScrollLine : 1
            }
        }
        Radio {
            objectName: "wheelByPage"
            width: parent.width
            on: panel.type === 1
            text: qsTr("Scroll full page")
            line: qsTr("Scroll one entire page at a time")
            onPicked: if (panel.type === 0) ms_parameter_manager.pointer.setWheelScrollType(1)
        }
    }

    component Radio: Item {
        id: radio
        property bool on: false
        property string text
        property string line
        signal picked()
        height: 44 * scaleFactor
        Rectangle {
            id: dot
            width: 16 * scaleFactor
            height: width
            radius: width / 2
            y: 2 * scaleFactor
            border.width: 2
            // An empty ring still shows on the dark theme's card.
            border.color: radio.on ? Theme.auxiliaryColor : Theme.dialTrack
            color: Theme.transparent
            Rectangle {
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                radius: width / 2
                color: Theme.auxiliaryColor
                visible: radio.on
            }
        }
        Column {
            anchors.left: dot.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.right: parent.right
            ElidedText {
                width: parent.width
                text: radio.text
                color: Theme.color1
                font.pixelSize: 14 * scaleFactor
                elide: Text.ElideRight
            }
            ElidedText {
                width: parent.width
                text: radio.line
                color: Theme.neutral4
                font.pixelSize: 11 * scaleFactor
                elide: Text.ElideRight
            }
        }
        // The two ways are a radio group: Tab stops on each, the arrows choose the other.
        ClickArea {
            anchors.fill: parent
            accessibleName: radio.text
            accessibleRole: Accessible.RadioButton
            group: choices
            current: radio.on
            onClicked: radio.picked()
        }
    }
}
