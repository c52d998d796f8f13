import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"

// "New version detected!": the newest release notes and the choice to update now.
Rectangle {
    id: popup

    signal cancelBtnClicked
    signal confirmBtnClicked

    anchors.centerIn: parent
    width: 408 * scaleFactor
    height: 340 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.color7

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Text {
        x: 30 * scaleFactor
        y: 20 * scaleFactor
        text: qsTr("New version detected!")
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
        color: Theme.color1
    }

    Text {
        id: intro
        x: 30 * scaleFactor
        y: 58 * scaleFactor
        width: 348 * scaleFactor
        wrapMode: Text.WordWrap
        text: qsTr("Hi, would you like to update the Orvane driver software now? This update mainly includes the following features:")
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.color4
    }

    ScrollView {
        x: 30 * scaleFactor
        anchors.top: intro.bottom
        anchors.topMargin: 16 * scaleFactor
        width: 348 * scaleFactor
        height: 88 * scaleFactor
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Text {
            objectName: "latestLog"
            width: 348 * scaleFactor
            text: config_set_HL.releaseNotes.latestUpdateLog
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: Theme.color4
        }
    }

    PillButton {
        x: 64 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60 * scaleFactor
        width: 133 * scaleFactor
        height: 34 * scaleFactor
        text: qsTr("Maybe later")
        textColor: Theme.color5
        hoverPlateColor: Theme.themeOneColor9
        onClicked: popup.cancelBtnClicked()
    }

    PillButton {
        x: 210 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60 * scaleFactor
        width: 133 * scaleFactor
        height: 34 * scaleFactor
        text: qsTr("Update now")
        hoverPlateColor: Theme.themeOneColor9
        onClicked: popup.confirmBtnClicked()
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        text: qsTr("Latest version: ") + config_set_HL.releaseNotes.softwareVersion
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 12 * scaleFactor
        color: Theme.color5
    }
}
