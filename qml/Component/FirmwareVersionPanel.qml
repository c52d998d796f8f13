import QtQuick 2.15
import "../Controls"
import "../Theme"

// The firmware of a device or of its receiver on the settings page of every device kind: its icon
// and title, the version the device reported, "Update log" and "Update", which carries the mark of
// a newer published firmware. The page gives its kind's texts and decides what the buttons call.
Rectangle {
    id: panel

    property string title: ""
    property url iconSource: Theme.device_firmware_update
    property string version: ""
    property string updateLabel: qsTr("Update")
    property bool badge: false
    property bool buttonsShown: true
    property bool updateEnabled: true

    signal updateClicked
    signal logClicked

    height: 96 * scaleFactor
    radius: 16 * scaleFactor
    color: Theme.color7

    // A screen reader names the buttons with the card they belong to: a page may show two, and Tab
    // goes from one card's "Update" to the other's.
    Accessible.role: Accessible.Grouping
    Accessible.name: panel.title

    Image {
        id: icon
        objectName: "firmwareIcon"
        x: 20 * scaleFactor
        anchors.verticalCenter: heading.verticalCenter
        width: 24 * scaleFactor
        height: 24 * scaleFactor
        sourceSize: Qt.size(width, height)
        source: panel.iconSource
    }
    ElidedText {
        id: heading
        objectName: "firmwareTitle"
        anchors.left: icon.right
        anchors.leftMargin: 8 * scaleFactor
        anchors.right: buttons.visible ? buttons.left : parent.right
        anchors.rightMargin: 20 * scaleFactor
        y: 18 * scaleFactor
        text: panel.title
        color: Theme.color1
        font.pixelSize: 16 * scaleFactor
        font.bold: true
    }
    ElidedText {
        objectName: "versionText"
        anchors.left: icon.left
        anchors.right: heading.right
        anchors.top: heading.bottom
        anchors.topMargin: 12 * scaleFactor
        // A device that has not reported its version yet shows so, not an empty value.
        text: qsTr("Current Version: ") + (panel.version !== "" ? panel.version : qsTr("Unknown"))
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
            text: qsTr("Update log")
            Accessible.name: qsTr("%1: %2").arg(panel.title).arg(text)
            textColor: Theme.color1
            hoverPlateColor: Theme.themeOneColor
            hoverTextColor: Theme.inkOnPrimary
            onClicked: panel.logClicked()
        }
        PillButton {
            objectName: "updateButton"
            text: panel.updateLabel
            enabled: panel.updateEnabled
            opacity: enabled ? 1 : 0.5
            textColor: panel.badge ? Theme.accentText : Theme.color1
            hoverPlateColor: Theme.themeOneColor
            hoverTextColor: Theme.inkOnPrimary
            Accessible.name: qsTr("%1: %2").arg(panel.title).arg(text)
            Accessible.description: panel.badge ? qsTr("New version") : ""
            onClicked: panel.updateClicked()

            Image {
                objectName: "updateBadge"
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
