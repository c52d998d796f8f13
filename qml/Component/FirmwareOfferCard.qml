import QtQuick 2.15
import "../Controls"
import "../Theme"

// The offer of a firmware update: what to keep in mind, the device's picture, "Update now" and
// "Cancel", and the newest version. "Update now" starts the downloads through the manager.
Rectangle {
    id: card

    property var manager: null
    property string title: ""
    property string text: ""
    property string secondText: ""
    property string picture: ""
    property real pictureWidth: 220 * scaleFactor
    property real pictureHeight: 150 * scaleFactor
    property string lastVersion: ""
    property bool cancelFirst: true

    signal cancelAction
    signal close
    signal startUpGrade

    width: 520 * scaleFactor
    height: column.height + 40 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.color7
    // A screen reader reads the whole offer as it opens: its title, what to keep in mind and the
    // newest version.
    Accessible.role: Accessible.Dialog
    Accessible.name: card.title
    Accessible.description: [card.text, card.secondText, card.lastVersion].filter(function (part) {
        return part !== ""
    }).join("\n")

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Column {
        id: column
        y: 24 * scaleFactor
        width: parent.width
        spacing: 14 * scaleFactor

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.title
            color: Theme.color1
            font.pixelSize: 18 * scaleFactor
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 64 * scaleFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.text
            color: Theme.neutral4
            font.pixelSize: 13 * scaleFactor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 64 * scaleFactor
            visible: card.secondText !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.secondText
            color: Theme.neutral4
            font.pixelSize: 13 * scaleFactor
        }
        Image {
            objectName: "offerPicture"
            // The device the offer is for, as its texts name it: a picture that only decorates.
            property bool decorative: true
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.pictureWidth
            height: card.pictureHeight
            visible: card.picture !== "" && status === Image.Ready
            source: card.picture
            fillMode: Image.PreserveAspectFit
            // Width only: with both, a fitted picture is decoded to cover its place.
            sourceSize.width: width
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16 * scaleFactor
            layoutDirection: card.cancelFirst ? Qt.LeftToRight : Qt.RightToLeft

            PillButton {
                objectName: "offerCancel"
                width: 160 * scaleFactor
                height: 40 * scaleFactor
                text: qsTr("Cancel")
                plateColor: Theme.backgroundColor
                hoverPlateColor: Theme.themeOneColor0
                onClicked: card.close()
            }
            PillButton {
                objectName: "offerUpdateNow"
                width: 160 * scaleFactor
                height: 40 * scaleFactor
                text: qsTr("Update now")
                plateColor: Theme.auxiliaryColor
                hoverPlateColor: Theme.themeOneColor
                textColor: Theme.universalWhite
                hoverTextColor: Theme.inkOnPrimary
                onClicked: {
                    card.startUpGrade()
                    if (card.manager)
                        card.manager.downloadFWUpgradeFile()
                    card.cancelAction()
                }
            }
        }
        Text {
            objectName: "offerLastVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.lastVersion
            color: Theme.neutral4
            font.pixelSize: 12 * scaleFactor
        }
    }
}
