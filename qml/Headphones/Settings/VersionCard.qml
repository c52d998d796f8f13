import QtQuick 2.15
import "../../Controls"
import "../../Theme"

// One firmware target on a settings page: its title and icon, the version the device reported,
// "Update" (with the new-firmware badge) and "Update log".
Rectangle {
    id: card

    property string title: ""
    property string iconSource: ""
    property string versionText: ""
    property string updateLabel: qsTr("Update")
    property bool updateEnabled: true
    property bool badge: false
    property bool auxiliaryLabel: false

    signal updateClicked
    signal logClicked

    height: 150 * scaleFactor
    radius: 12 * scaleFactor
    color: Theme.neutral10

    Image {
        id: icon
        x: 20 * scaleFactor
        y: 20 * scaleFactor
        width: 24 * scaleFactor
        height: 24 * scaleFactor
        source: card.iconSource
        sourceSize: Qt.size(width, height)
    }

    ElidedText {
        anchors.left: icon.right
        anchors.leftMargin: 8 * scaleFactor
        anchors.verticalCenter: icon.verticalCenter
        anchors.right: updateButton.left
        anchors.rightMargin: 12 * scaleFactor
        elide: Text.ElideRight
        text: card.title
        color: Theme.color1
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
    }

    PillButton {
        id: updateButton
        objectName: "updateButton"
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        anchors.verticalCenter: icon.verticalCenter
        enabled: card.updateEnabled
        opacity: enabled ? 1 : 0.5
        text: card.updateLabel
        plateColor: Theme.backgroundColor
        hoverPlateColor: Theme.themeOneColor3
        textColor: card.auxiliaryLabel ? Theme.accentText : Theme.color1
        onClicked: card.updateClicked()

        Image {
            objectName: "updateBadge"
            visible: card.badge
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: -4 * scaleFactor
            anchors.topMargin: -4 * scaleFactor
            width: 12 * scaleFactor
            height: 12 * scaleFactor
            source: "qrc:/Image/Function/Version/updated.svg"
            sourceSize: Qt.size(width, height)
        }
    }

    ElidedText {
        id: version
        objectName: "versionText"
        x: 20 * scaleFactor
        anchors.top: icon.bottom
        anchors.topMargin: 24 * scaleFactor
        width: parent.width - 40 * scaleFactor
        elide: Text.ElideRight
        text: qsTr("Current Version: ") + card.versionText
        color: Theme.color4
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
    }

    Text {
        id: logLink
        objectName: "updateLogButton"
        x: 20 * scaleFactor
        anchors.top: version.bottom
        anchors.topMargin: 14 * scaleFactor
        text: qsTr("Update log")
        color: logArea.containsMouse ? Theme.themeOneColor : Theme.accentText
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        font.underline: logArea.containsMouse

        ClickArea {
            id: logArea
            anchors.fill: parent
            hoverEnabled: true
            accessibleRole: Accessible.Button
            accessibleName: logLink.text
            onClicked: card.logClicked()
        }
    }
}
