import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"

// The release-notes drop-down under the title bar's "New version" button.
Popup {
    id: popup

    width: 276 * scaleFactor
    height: 292 * scaleFactor
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    background: Rectangle {
        radius: 24 * scaleFactor
        color: Theme.color7
        border.width: 1
        border.color: Theme.themeOneColor9
    }

    contentItem: Item {
        Image {
            id: logo
            x: 20 * scaleFactor
            y: 24 * scaleFactor
            width: 38 * scaleFactor
            height: 38 * scaleFactor
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/TitleView/isvel.png"
        }

        Text {
            anchors.left: logo.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.top: logo.top
            text: qsTr("Driver update log")
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 16 * scaleFactor
            color: Theme.color1
        }

        Text {
            anchors.left: logo.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.bottom: logo.bottom
            text: qsTr("Latest version") + config_set_HL.releaseNotes.softwareVersion
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 12 * scaleFactor
            color: Theme.color5
        }

        Flickable {
            id: flick
            x: 20 * scaleFactor
            y: 84 * scaleFactor
            width: 236 * scaleFactor
            height: 130 * scaleFactor
            clip: true
            contentWidth: width
            contentHeight: log.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds

            Text {
                id: log
                width: flick.width - 8 * scaleFactor
                text: config_set_HL.releaseNotes.latestUpdateLog
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 12 * scaleFactor
                color: Theme.color4
            }

            ScrollBar.vertical: ListScrollBar {
                target: qsTr("Driver update log")
                policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
        }

        PillButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * scaleFactor
            width: 236 * scaleFactor
            height: 40 * scaleFactor
            text: qsTr("Update now")
            plateColor: Theme.themeOneColor
            hoverPlateColor: Theme.themeOneColor3
            pressedPlateColor: Theme.auxiliaryColor
            textColor: Theme.accentText
            pressedTextColor: Theme.universalWhite
            onClicked: config_set_HL.softwareUpdate.performUpdate()
        }
    }
}
