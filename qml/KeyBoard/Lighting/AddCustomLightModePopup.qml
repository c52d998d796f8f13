import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// Names a new custom effect and picks solid or gradient. A blank name keeps the pop-up open.
Rectangle {
    id: popup
    objectName: "addCustomLightModePopup"

    property var lighting: null
    property real ui: 1
    property int type: 1

    signal cancelBtnClicked
    signal okBtnClicked(bool succeeded)

    function reset() {
        name_field.text = ""
        type = 1
    }

    width: 360 * ui
    height: 236 * ui
    radius: 20 * ui
    color: Theme.color7

    // A screen reader reads the dialog by its title and the rule for the name.
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text
    Accessible.description: hint.text

    // Tab goes round the card's own controls while it is open.
    FocusTrap {}

    RenamePopup {
        id: limiter
        visible: false
    }

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 18 * popup.ui
        text: qsTr("Add custom Lighting Effect")
        font.pixelSize: 16 * popup.ui
        font.bold: true
        color: Theme.color2
    }

    TextField {
        id: name_field
        objectName: "nameField"
        anchors.top: title.bottom
        anchors.topMargin: 16 * popup.ui
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300 * popup.ui
        height: 34 * popup.ui
        placeholderText: qsTr("Please enter the name")
        placeholderTextColor: Theme.color5
        Accessible.name: title.text
        font.pixelSize: 13 * popup.ui
        color: Theme.color2
        selectByMouse: true
        leftPadding: 10 * popup.ui
        // The style's own white box would carry the dark theme's white text.
        background: Rectangle {
            radius: 8 * popup.ui
            color: Theme.backgroundColor
            border.width: name_field.activeFocus ? 1 : 0
            border.color: Theme.auxiliaryColor
        }
        onTextChanged: {
            var cut = limiter.limitText(text, 12)
            if (cut !== text)
                text = cut
        }
    }

    Text {
        id: hint
        anchors.top: name_field.bottom
        anchors.topMargin: 6 * popup.ui
        anchors.left: name_field.left
        width: name_field.width
        wrapMode: Text.WordWrap
        text: qsTr("Up to 4 Chinese characters or 12 English letters/numbers")
        font.pixelSize: 11 * popup.ui
        color: Theme.color5
    }

    Row {
        id: kinds
        anchors.top: hint.bottom
        anchors.topMargin: 10 * popup.ui
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24 * popup.ui
        Repeater {
            model: [{ "text": qsTr("Solid"), "type": 1 }, { "text": qsTr("Gradient"), "type": 3 }]
            delegate: CustomRadioButton {
                objectName: "kind_" + modelData.type
                noVisible: true
                text: modelData.text
                checked: popup.type === modelData.type
                onClicked: popup.type = modelData.type
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * popup.ui
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16 * popup.ui

        PillButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            onClicked: {
                popup.reset()
                popup.cancelBtnClicked()
            }
        }
        PillButton {
            objectName: "okButton"
            text: qsTr("OK")
            onClicked: {
                if (!popup.lighting || !popup.lighting.isInvalidString(name_field.text))
                    return
                var ok = popup.lighting.addCustomLightMode(name_field.text, popup.type)
                popup.okBtnClicked(ok)
                name_field.text = ""
            }
        }
    }

    FocusTrap {
        atEnd: true
    }
}
