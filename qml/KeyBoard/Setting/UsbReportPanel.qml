import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The USB report rate of the DIY keyboards: 125, 250, 500 or 1000 Hz.
SettingCard {
    id: panel
    objectName: "usbReportPanel"

    property var manager: null
    readonly property var rates: ["125HZ", "250HZ", "500HZ", "1000HZ"]

    title: qsTr("USB report")
    height: 130 * scaleFactor

    Row {
        id: rates
        x: 20 * scaleFactor
        y: 60 * scaleFactor
        spacing: 10 * scaleFactor
        Repeater {
            model: panel.rates
            delegate: Rectangle {
                objectName: "rate" + index
                readonly property bool lit: panel.manager !== null && panel.manager.usbReport === index
                width: 103 * scaleFactor
                height: 44 * scaleFactor
                radius: 8 * scaleFactor
                color: lit ? Theme.themeOneColor : (area.containsMouse ? Theme.themeOneColor0 : Theme.backgroundColor)
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: parent.lit ? Theme.inkOnPrimary : Theme.color1
                    font.pixelSize: 14 * scaleFactor
                }
                ClickArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    accessibleRole: Accessible.RadioButton
                    accessibleName: modelData
                    current: parent.lit
                    ringRadius: parent.radius
                    group: rates
                    onClicked: panel.manager.setUsbRp(index)
                }
            }
        }
    }
}
