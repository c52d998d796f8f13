import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../Theme"

// The pop-up that tells about a switch made on the device itself; the main window fills the texts
// (window.switchTip.deviceName, popupTextOne, popupTextTwo, popupTextThree), places and shows it.
ApplicationWindow {
    id: tip

    property real scaleFactor: window.scale

    // The third text comes from the device: cut to 15 characters, and never read as markup.
    function thirdLine() {
        var text = qsTranslate("ViewHandler", window.switchTip.popupTextThree)
        if (text.length > 15)
            text = text.substring(0, 15) + "..."
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                   .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
    }

    width: 350 * scaleFactor
    height: 140 * scaleFactor
    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    modality: Qt.NonModal
    visible: false
    color: Theme.transparent

    Binding {
        target: Theme
        property: "name"
        value: themeManager.currentTheme
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    background: Rectangle {
        radius: 18
        color: Theme.backgroundColor
        border.width: 1
        border.color: Theme.tipBorder
    }

    Row {
        x: 16 * tip.scaleFactor
        y: 16 * tip.scaleFactor
        spacing: 8 * tip.scaleFactor

        Image {
            width: 16 * tip.scaleFactor
            height: width
            sourceSize: Qt.size(width, height)
            source: window.appInfo.appIcon
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Orvane")
            font.family: fontManager.item ? fontManager.item.oppoSansM.name : ""
            font.pixelSize: 12 * tip.scaleFactor
            color: Theme.primary
        }
    }

    Column {
        y: 40 * tip.scaleFactor
        width: tip.width
        spacing: 8 * tip.scaleFactor

        Text {
            objectName: "tipDeviceName"
            width: parent.width
            height: 24 * tip.scaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: window.switchTip.deviceName
            font.family: fontManager.item ? fontManager.item.oppoSansM.name : ""
            font.pixelSize: 16 * tip.scaleFactor
            color: Theme.neutral0
        }
        Text {
            objectName: "tipTextOne"
            width: parent.width
            height: 24 * tip.scaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: window.switchTip.popupTextOne
            font.family: fontManager.item ? fontManager.item.oppoSansM.name : ""
            font.pixelSize: 16 * tip.scaleFactor
            color: Theme.neutral0
        }
        ElidedText {
            objectName: "tipTextTwo"
            width: parent.width
            height: 24 * tip.scaleFactor
            leftPadding: 8 * tip.scaleFactor
            rightPadding: 8 * tip.scaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.StyledText
            maximumLineCount: 1
            elide: Text.ElideRight
            text: window.switchTip.popupTextTwo + "：  " + tip.thirdLine()
            font.family: fontManager.item ? fontManager.item.oppoSansM.name : ""
            font.pixelSize: 14 * tip.scaleFactor
            color: Theme.neutral0
        }
    }
}
