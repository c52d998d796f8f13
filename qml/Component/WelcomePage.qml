import QtQuick 2.15
import "../Controls"

// The welcome page of a major update. Nothing beneath it can be clicked.
Rectangle {
    id: page

    color: theme.item.color7
    radius: 20 * scaleFactor

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: lang_HL.optLanguageName === "中文(简体)" ? theme.item.welcomePage_background_zh
                                                         : theme.item.welcomePage_background_en
    }

    PillButton {
        objectName: "experienceButton"
        x: 841 * scaleFactor
        y: 632 * scaleFactor
        width: 388 * scaleFactor
        height: 66 * scaleFactor
        text: qsTr("Experience now")
        label.font.pixelSize: 16 * scaleFactor
        plateColor: theme.item.themeOneColor
        hoverPlateColor: theme.item.themeOneColor4
        pressedPlateColor: theme.item.auxiliaryColor
        textColor: theme.item.color7
        onClicked: {
            config_set_HL.welcomePageVisible = false
            config_set_HL.setDisplayed()
        }
    }
}
