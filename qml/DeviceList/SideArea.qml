import QtQuick 2.15
import "../Theme"
import "../Controls"

// A neighbour of the selected row beside the centre card: its picture (or, for an advertisement,
// its first picture fading towards the centre) and an arrow. A click anywhere selects it; so do
// Space and Enter once Tab is on it, and a screen reader hears accessibleName.
Item {
    id: side

    property int rowIndex: -1
    property bool mirrored: false
    property string normalIcon
    property string hoverIcon
    property string pressedIcon
    readonly property var row: homePage.rowAt(rowIndex)
    readonly property bool isAd: row.deviceType === 99

    property string accessibleName

    signal activated

    activeFocusOnTab: activeFocus || visible // Qt refuses to drop a focused one
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: side.activated()
    Keys.onSpacePressed: side.activated()
    Keys.onReturnPressed: side.activated()
    Keys.onEnterPressed: side.activated()

    width: 203 * scaleFactor
    height: 286 * scaleFactor

    Image {
        objectName: "sidePicture"
        // A preview: the arrow and the area's name say what it does.
        property bool decorative: true
        visible: !side.isAd
        width: 153 * scaleFactor
        height: 286 * scaleFactor
        anchors.left: side.mirrored ? undefined : parent.left
        anchors.right: side.mirrored ? parent.right : undefined
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        // The drawing alone, without the empty band under it.
        sourceClipRect: homePage.pictureClip(width)
        // The preview drawn for a place this small, whose edge stays a line on the page.
        source: side.visible && !side.isAd ? homePage.devicePicture(side.row.deviceName, true) : ""
    }

    Rectangle {
        visible: side.isAd
        width: 334 * scaleFactor
        height: 341 * scaleFactor
        radius: 40 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: side.mirrored ? undefined : parent.left
        anchors.right: side.mirrored ? parent.right : undefined
        clip: true
        color: Theme.universalWhite
        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(width, height)
            source: side.visible && side.isAd && side.row.imageUrls && side.row.imageUrls.length > 0
                    ? side.row.imageUrls[0] : ""
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: side.mirrored ? Theme.universalWhite : Theme.universalWhite0 }
                GradientStop { position: 1.0; color: side.mirrored ? Theme.universalWhite0 : Theme.universalWhite }
            }
        }
    }

    Image {
        objectName: "sideArrow"
        width: 48
        height: 48
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: side.mirrored ? undefined : parent.right
        anchors.left: side.mirrored ? parent.left : undefined
        sourceSize: Qt.size(width, height)
        source: area.pressed ? side.pressedIcon : area.containsMouse ? side.hoverIcon : side.normalIcon
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: side.activated()
    }

    FocusRing { controlRadius: 12 * scaleFactor }
}
