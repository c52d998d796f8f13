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

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: lang_HL.optLanguageName === "中文(简体)" ? Theme.welcomePage_background_zh
                                                         : Theme.welcomePage_background_en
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
        textColor: Theme.color7
        onClicked: {
            config_set_HL.welcomePageVisible = false
            config_set_HL.setDisplayed()
        }
    }
}
