import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// The WeChat QR-code card of the About page. It never closes itself.
Popup {
    id: card

    readonly property bool lightTheme: themeManager.currentTheme === "LightTheme.qml"

    signal cancelAction

    modal: true
    dim: false
    // Takes the keyboard focus when shown; Escape closes it as "knew" does.
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    x: 511 * scaleFactor
    y: 217 * scaleFactor
    width: (lightTheme ? 408 : 571) * scaleFactor
    height: (lightTheme ? 394 : 551) * scaleFactor

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.color7
    }

    contentItem: Item {
        focus: true
        Keys.onEscapePressed: card.cancelAction()

        Text {
            x: knew.x
            y: 234 * scaleFactor - card.y
            width: 355 * scaleFactor
            height: 44 * scaleFactor
            wrapMode: Text.WordWrap
            text: qsTranslate("ConfigSetManager", config_set_HL.about.wxPicText)
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 16 * scaleFactor
            color: Theme.color1
        }

        Image {
            id: code
            x: 610 * scaleFactor - card.x
            y: 301 * scaleFactor - card.y
            source: card.lightTheme ? config_set_HL.about.weChatCode : config_set_HL.about.weChatCodeDark
            width: implicitWidth * scaleFactor
            height: implicitHeight * scaleFactor
        }

        PillButton {
            id: knew
            anchors.top: code.bottom
            anchors.topMargin: 24 * scaleFactor
            anchors.horizontalCenter: code.horizontalCenter
            width: 328 * scaleFactor
            height: 48 * scaleFactor
            text: qsTr("knew")
            plateColor: Theme.themeOneColor
            hoverPlateColor: Theme.themeOneColor3
            pressedPlateColor: Theme.auxiliaryColor
            textColor: Theme.inkOnPrimary
            pressedTextColor: Theme.universalWhite
            onClicked: card.cancelAction()
        }
    }
}
