import QtQuick 2.15
import "../Controls"
import "../Theme"

// The welcome page of a major update. Nothing beneath it can be clicked.
Rectangle {
    id: page

    color: Theme.color7
    radius: 20 * scaleFactor

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    // Decoded only while shown: the page stays hidden after its one showing, and a window-sized
    // picture would otherwise sit in memory all along.
    Image {
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: !page.visible ? ""
              : lang_HL.optLanguageName === "中文(简体)" ? Theme.welcomePage_background_zh
                                                         : Theme.welcomePage_background_en
    }

    // The picture carries no words: the update's own texts go beside it.
    Column {
        objectName: "welcomeTexts"
        x: 120 * scaleFactor
        y: 170 * scaleFactor
        width: 600 * scaleFactor
        spacing: 16 * scaleFactor

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("What's new in version %1").arg(config_set_HL.releaseNotes.softwareVersion)
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 32 * scaleFactor
            color: Theme.color1
        }
        Text {
            visible: text !== ""
            text: config_set_HL.releaseNotes.date
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: Theme.color5
        }
        Repeater {
            model: [config_set_HL.releaseNotes.welcomePageContent1, config_set_HL.releaseNotes.welcomePageContent2,
                config_set_HL.releaseNotes.welcomePageContent3]
            delegate: Text {
                // An empty paragraph is only its bullet.
                visible: modelData.replace(/•/g, "").trim() !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: modelData
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 16 * scaleFactor
                lineHeight: 1.3
                color: Theme.color4
            }
        }
    }

    PillButton {
        objectName: "experienceButton"
        x: 841 * scaleFactor
        y: 632 * scaleFactor
        width: 388 * scaleFactor
        height: 66 * scaleFactor
        text: qsTr("Experience now")
        label.font.pixelSize: 16 * scaleFactor
        plateColor: Theme.themeOneColor
        hoverPlateColor: Theme.themeOneColor4
        pressedPlateColor: Theme.auxiliaryColor
        textColor: Theme.inkOnPrimary
        pressedTextColor: Theme.universalWhite
        onClicked: {
            config_set_HL.releaseNotes.welcomePageVisible = false
            config_set_HL.releaseNotes.setDisplayed()
        }
    }
}
