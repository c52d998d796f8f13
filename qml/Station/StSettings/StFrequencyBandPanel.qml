import QtQuick 2.15
import "../../Theme"

// "Frequency band": eight bands; the station's current one is lit.
Rectangle {
    id: panel

    height: 150 * scaleFactor
    radius: 12 * scaleFactor
    color: Theme.neutral10

    Text {
        id: title
        x: 20 * scaleFactor
        y: 20 * scaleFactor
        text: qsTr("Frequency band")
        color: Theme.color1
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
    }

    Text {
        id: hint
        x: 20 * scaleFactor
        anchors.top: title.bottom
        anchors.topMargin: 8 * scaleFactor
        width: parent.width - 40 * scaleFactor
        wrapMode: Text.WordWrap
        text: qsTr("After adjusting the frequency band, place the mouse on the base to re-pair")
        color: Theme.color4
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 12 * scaleFactor
    }

    Row {
        id: bar
        x: 20 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        width: parent.width - 40 * scaleFactor
        spacing: 6 * scaleFactor

        Repeater {
            model: 8
            delegate: Rectangle {
                objectName: "band" + index
                readonly property bool current: st_setting_manager && st_setting_manager.channel === index
                width: (bar.width - 7 * bar.spacing) / 8
                height: 32 * scaleFactor
                radius: 8 * scaleFactor
                color: current ? Theme.auxiliaryColor : area.containsMouse ? Theme.themeOneColor3 : Theme.backgroundColor
                Text {
                    anchors.centerIn: parent
                    text: index + 1
                    color: parent.current ? Theme.universalWhite : Theme.color1
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 14 * scaleFactor
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: st_setting_manager.writeChannel(index)
                }
            }
        }
    }
}
