import QtQuick 2.15
import "../Controls"
import "../Theme"

// The firmware of a device or of its receiver on a settings page: its current version, "Update"
// (the version check) and "Update log". The page decides what the buttons call.
Rectangle {
    id: panel

    property string title: ""
    property string version: ""
    property bool badge: false
    property bool buttonsShown: true
    property bool updateEnabled: true

    signal updateClicked
    signal logClicked

    height: 96 * scaleFactor
    radius: 16 * scaleFactor
    color: Theme.color7

    ElidedText {
        id: heading
        x: 20 * scaleFactor
        y: 18 * scaleFactor
        width: parent.width - buttons.width - 60 * scaleFactor
        elide: Text.ElideRight
        text: "⟳  " + panel.title
        color: Theme.color1
        font.pixelSize: 16 * scaleFactor
        font.bold: true
    }
    ElidedText {
        objectName: "currentVersion"
        anchors.left: heading.left
        anchors.top: heading.bottom
        anchors.topMargin: 10 * scaleFactor
        width: heading.width
        elide: Text.ElideRight
        text: qsTr("Current Version: ") + panel.version
        color: Theme.neutral4
        font.pixelSize: 13 * scaleFactor
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 20 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12 * scaleFactor
        visible: panel.buttonsShown

        PillButton {
            objectName: "updateLogButton"
            height: 34 * scaleFactor
            text: qsTr("Update log")
            plateColor: Theme.backgroundColor
            hoverPlateColor: Theme.themeOneColor0
            onClicked: panel.logClicked()
        }
        PillButton {
            objectName: "updateButton"
            height: 34 * scaleFactor
            text: qsTr("Update")
            enabled: panel.updateEnabled
            opacity: enabled ? 1 : 0.5
            plateColor: Theme.auxiliaryColor
            hoverPlateColor: Theme.themeOneColor
            textColor: Theme.universalWhite
            hoverTextColor: Theme.inkOnPrimary
            onClicked: panel.updateClicked()
            Image {
                visible: panel.badge
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -4 * scaleFactor
                width: 12 * scaleFactor
                height: 12 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: "qrc:/Image/Function/Version/updated.svg"
            }
        }
    }
}
