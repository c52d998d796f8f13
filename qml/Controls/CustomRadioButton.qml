import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "ButtonKeys.js" as ButtonKeys
import "RichText.js" as RichText

// A round radio button with a rich-text label; a soft plate marks the checked row.
RadioButton {
    id: control

    property int flow: Qt.LeftToRight
    property color borderColor: Theme.color1
    property bool noVisible: false
    property real rect_width: width + 24 * scaleFactor
    property alias textView: label

    readonly property bool rightToLeft: flow === Qt.RightToLeft

    padding: 0
    spacing: 8 * scaleFactor
    // Tab reaches it; a click leaves the focus where it was. Its text may be rich text: a screen
    // reader gets the words.
    focusPolicy: Qt.TabFocus
    Accessible.name: RichText.plain(text)
    // Enter chooses; Up/Left and Down/Right move through the group and choose.
    Keys.onPressed: event.accepted = ButtonKeys.radioKey(control, ButtonGroup.group, event.key)

    FocusRing { controlRadius: 6 * scaleFactor }

    Rectangle {
        z: -1
        visible: control.checked && !control.noVisible
        x: -12 * scaleFactor
        y: -15 * scaleFactor
        width: control.rect_width
        height: 48 * scaleFactor
        radius: 14 * scaleFactor
        color: Theme.backgroundColor
    }

    indicator: Rectangle {
        x: control.rightToLeft ? control.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 18 * scaleFactor
        height: 18 * scaleFactor
        radius: width / 2
        color: Theme.transparent
        border.width: 2 * scaleFactor
        border.color: control.checked ? (control.hovered ? Theme.radioHover : Theme.radioChecked) : control.borderColor
        opacity: control.enabled ? 1 : 0.3

        Rectangle {
            anchors.fill: parent
            anchors.margins: (control.checked ? 4 : 2) * scaleFactor
            radius: width / 2
            color: control.checked ? Theme.auxiliaryColor : Theme.transparent
        }
    }

    contentItem: Text {
        id: label
        leftPadding: control.rightToLeft ? 0 : control.indicator.width + control.spacing
        rightPadding: control.rightToLeft ? control.indicator.width + control.spacing : 0
        text: control.text
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        horizontalAlignment: control.rightToLeft ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.color1
        opacity: control.enabled ? 1 : 0.3
    }
}
