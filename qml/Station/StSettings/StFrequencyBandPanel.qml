import QtQuick 2.15
import "../../Controls"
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

    Rectangle {
        id: track
        x: 20 * scaleFactor
        anchors.bottom: labels.top
        anchors.bottomMargin: 8 * scaleFactor
        width: parent.width - 40 * scaleFactor
        height: 10 * scaleFactor
        radius: height / 2
        color: Theme.backgroundColor

        CustomButtonGroup {
            id: bands
            objectName: "bandGroup"
            anchors.fill: parent
            currentIndex_: st_setting_manager ? st_setting_manager.channel : 0
            onClicked_: st_setting_manager.writeChannel(index)
        }
    }

    Row {
        id: labels
        x: track.x
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        width: track.width

        Repeater {
            model: 8
            delegate: Text {
                width: labels.width / 8
                horizontalAlignment: Text.AlignHCenter
                text: index + 1
                color: index === bands.currentIndex_ ? Theme.accentText : Theme.color4
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
            }
        }
    }
}
