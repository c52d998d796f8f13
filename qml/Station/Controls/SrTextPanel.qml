import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"

// The text composer: text, size, colours and a preview; the enlarged preview is what the station gets.
Item {
    id: panel
    objectName: "srTextPanel"

    property real ui: window.scale
    property var manager: null
    property real currentFontSize: 12
    property bool isTextColorSelected: true
    property bool isBackgroundColorSelected: false
    // The user's choices, starting from the theme's at creation.
    property color textColor
    property color backgroundColor
    readonly property bool hasText: edit.text !== ""
    readonly property alias bigPreview: big_preview

    function captureAndSave(name) {
        big_preview.grabToImage(function (result) {
            panel.manager.saveQmlRectangleImage(result.image, name)
        })
    }
    Component.onCompleted: {
        textColor = Theme.neutral10
        backgroundColor = Theme.universalBlack
    }

    function clearEdit() {
        edit.text = ""
    }
    function colourChosen(colour) {
        if (isTextColorSelected)
            textColor = colour
        else
            backgroundColor = colour
    }

    Row {
        x: 20 * panel.ui
        y: 12 * panel.ui
        spacing: 24 * panel.ui

        Column {
            spacing: 10 * panel.ui
            Rectangle {
                width: 360 * panel.ui
                height: 90 * panel.ui
                radius: 8 * panel.ui
                color: Theme.insetPlate
                border.color: Theme.color6
                TextArea {
                    id: edit
                    objectName: "textEdit"
                    anchors.fill: parent
                    wrapMode: TextEdit.Wrap
                    placeholderText: qsTr("Please enter text")
                    font.pixelSize: 13 * panel.ui
                    color: Theme.color2
                    background: null
                }
            }
            Row {
                spacing: 8 * panel.ui
                Text { text: qsTr("Font size"); font.pixelSize: 13 * panel.ui; color: Theme.color5; anchors.verticalCenter: parent.verticalCenter }
                Repeater {
                    model: [{ "text": qsTr("small"), "size": 20 }, { "text": qsTr("medium"), "size": 40 }, { "text": qsTr("big"), "size": 60 }]
                    delegate: Rectangle {
                        readonly property bool chosen: panel.currentFontSize === modelData.size
                                                       || (index === 0 && panel.currentFontSize === 12)
                        objectName: "fontSize_" + index
                        width: size_text.width + 20 * panel.ui
                        height: 26 * panel.ui
                        radius: height / 2
                        color: chosen ? Theme.auxiliaryColor : Theme.insetPlate
                        Text { id: size_text; anchors.centerIn: parent; text: modelData.text; font.pixelSize: 12 * panel.ui; color: chosen ? Theme.universalWhite : Theme.color2 }
                        MouseArea { anchors.fill: parent; onClicked: panel.currentFontSize = modelData.size }
                    }
                }
            }
            Row {
                spacing: 12 * panel.ui
                Repeater {
                    model: [{ "text": qsTr("Text color"), "name": "textSwatch" }, { "text": qsTr("Background color"), "name": "backgroundSwatch" }]
                    delegate: Row {
                        readonly property bool chosen: index === 0 ? panel.isTextColorSelected : panel.isBackgroundColorSelected
                        spacing: 6 * panel.ui
                        Text { text: modelData.text; font.pixelSize: 13 * panel.ui; color: Theme.color5; anchors.verticalCenter: parent.verticalCenter }
                        Rectangle {
                            objectName: modelData.name
                            width: 26 * panel.ui
                            height: width
                            radius: 4 * panel.ui
                            color: index === 0 ? panel.textColor : panel.backgroundColor
                            border.width: chosen ? 2 : 1
                            border.color: chosen ? Theme.auxiliaryColor : Theme.color6
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    panel.isTextColorSelected = index === 0
                                    panel.isBackgroundColorSelected = index === 1
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: preview
            objectName: "preview"
            width: 240 * panel.ui
            height: 135 * panel.ui
            color: panel.backgroundColor
            clip: true
            Text {
                objectName: "previewText"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: edit.text
                color: panel.textColor
                font.pixelSize: panel.currentFontSize * panel.ui
            }
            Text {
                objectName: "previewLabel"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4 * panel.ui
                text: qsTr("Preview")
                font.pixelSize: 11 * panel.ui
                color: Theme.color5
                MouseArea { anchors.fill: parent; onClicked: big_holder.visible = true }
            }
        }
    }

    // Kept in the scene (off screen while closed) so a snapshot can always be taken.
    Item {
        id: big_holder
        objectName: "bigPreviewHolder"
        visible: false
        parent: Overlay.overlay ? Overlay.overlay : panel
        anchors.centerIn: parent
        width: big_preview.width
        height: big_preview.height + 24 * panel.ui
        z: 10
        Rectangle {
            id: big_preview
            objectName: "bigPreview"
            width: 432 * panel.ui
            height: 243 * panel.ui
            color: panel.backgroundColor
            clip: true
            Text {
                objectName: "bigPreviewText"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: edit.text
                color: panel.textColor
                font.pixelSize: 1.9 * panel.currentFontSize * panel.ui
            }
        }
        Text {
            anchors.top: big_preview.bottom
            anchors.right: big_preview.right
            text: qsTr("Reduce")
            font.pixelSize: 12 * panel.ui
            color: Theme.universalWhite
            MouseArea { anchors.fill: parent; onClicked: big_holder.visible = false }
        }
    }
}
