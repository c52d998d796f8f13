import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"
import "ProfileText.js" as ProfileText

// The pop-up that names a new profile or renames the current one. Modal, and it never closes
// itself: the owner hides it after confirmAction or cancelAction.
Popup {
    id: popup

    property string titleText: ""
    property string titleText3: qsTr("Confirm")
    property bool showCancel: true
    property alias text: field.text
    // The device keeps 16 bytes of a name.
    readonly property int maxBytes: 16

    signal confirmAction(string name)
    signal cancelAction
    signal textIsZero

    function cancel() {
        field.text = ""
        popup.cancelAction()
    }

    function confirm() {
        if (field.text.length === 0) {
            popup.textIsZero()
            popup.visible = false
            return
        }
        var name = field.text
        field.text = ""
        popup.confirmAction(name)
    }

    modal: true
    dim: false
    // Escape, which the window's own Escape cannot bring past a modal pop-up, cancels.
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: 408 * scaleFactor
    height: 190 * scaleFactor
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.color7
    }

    onVisibleChanged: {
        if (visible)
            field.forceActiveFocus()
    }

    contentItem: Item {
        // A screen reader hears the box by its title as it opens.
        Accessible.role: Accessible.Dialog
        Accessible.name: popup.titleText
        Keys.onEscapePressed: popup.cancel()

        ElidedText {
            x: 20 * scaleFactor
            y: 20 * scaleFactor
            width: 368 * scaleFactor
            text: popup.titleText
            elide: Text.ElideRight
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 16 * scaleFactor
            color: Theme.color1
        }

        TextField {
            id: field
            objectName: "nameField"

            // The last text that kept the rules; an edit breaking them brings it back.
            property string lastValid: ""

            x: 20 * scaleFactor
            y: 62 * scaleFactor
            width: 368 * scaleFactor
            height: 40 * scaleFactor
            maximumLength: 16
            placeholderText: qsTr("Please enter configuration name")
            placeholderTextColor: Theme.hintText
            Accessible.name: popup.titleText
            selectByMouse: true
            leftPadding: 12 * scaleFactor
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: Theme.color2
            background: Rectangle {
                radius: 8 * scaleFactor
                color: Theme.backgroundColor
                border.width: field.activeFocus ? 1 : 0
                border.color: Theme.auxiliaryColor
            }

            onTextChanged: {
                if (text.charAt(0) === " " || ProfileText.byteSize(text) > popup.maxBytes)
                    text = lastValid
                else
                    lastValid = text
            }
            onAccepted: popup.confirm()
        }

        PillButton {
            id: confirmButton
            objectName: "confirmButton"
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * scaleFactor
            text: popup.titleText3
            hoverPlateColor: Theme.themeOneColor9
            pressedPlateColor: Theme.auxiliaryColor
            pressedTextColor: Theme.universalWhite
            onClicked: popup.confirm()
        }

        PillButton {
            objectName: "cancelButton"
            visible: popup.showCancel
            anchors.right: confirmButton.left
            anchors.rightMargin: 10 * scaleFactor
            anchors.bottom: confirmButton.bottom
            text: qsTr("Cancel")
            textColor: Theme.color5
            hoverPlateColor: Theme.themeOneColor9
            onClicked: popup.cancel()
        }
    }
}
