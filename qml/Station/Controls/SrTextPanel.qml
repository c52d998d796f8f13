import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/ColorText.js" as ColorText

// The text composer: text, size, colours and a preview; the enlarged preview is what the station gets.
Item {
    id: panel
    objectName: "srTextPanel"

    property real ui: window.scale
    property var manager: null
    property real currentFontSize: 12
    property bool isTextColorSelected: true
    property bool isBackgroundColorSelected: false
    // The user's choices, starting from light text on the screen's near-black: the text shows on
    // it whatever the theme.
    property color textColor
    property color backgroundColor
    readonly property bool hasText: edit.text !== ""
    readonly property alias bigPreview: big_preview
    // The enlarged preview as a card; the page shows it over its mask.
    readonly property alias previewCard: big_holder
    // Where the enlarged preview opens (the page's pop-up layer); the panel itself without one.
    property Item previewLayer: null

    signal previewRequested
    signal reduceRequested

    function captureAndSave(name) {
        big_preview.grabToImage(function (result) {
            panel.manager.saveQmlRectangleImage(result.image, name)
        })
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
    // The colour picker shows the colour of the swatch it sets.
    function chooseTarget(text) {
        isTextColorSelected = text
        isBackgroundColorSelected = !text
        if (manager)
            manager.setLatestColor(ColorText.ofColor(text ? textColor : backgroundColor))
    }

    Component.onCompleted: {
        textColor = Theme.screenTextInk
        backgroundColor = Theme.screenTextGround
        chooseTarget(isTextColorSelected)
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
                border.color: edit.activeFocus ? Theme.auxiliaryColor : Theme.color6
                TextArea {
                    id: edit
                    objectName: "textEdit"
                    anchors.fill: parent
                    wrapMode: TextEdit.Wrap
                    placeholderText: qsTr("Please enter text")
                    placeholderTextColor: Theme.color5
                    font.pixelSize: 13 * panel.ui
                    color: Theme.color2
                    background: null
                    Accessible.name: placeholderText
                    // Tab leaves the text for the next control, as in any form; the screen shows
                    // no tab character.
                    Keys.onPressed: function(event) {
                        if (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab)
                            return
                        event.accepted = true
                        var next = edit.nextItemInFocusChain(event.key === Qt.Key_Tab
                                                             && !(event.modifiers & Qt.ShiftModifier))
                        if (next)
                            next.forceActiveFocus(event.key === Qt.Key_Tab ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                    }
                }
            }
            Row {
                id: sizes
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
                        ClickArea {
                            anchors.fill: parent
                            accessibleRole: Accessible.RadioButton
                            accessibleName: qsTr("Font size: %1").arg(modelData.text)
                            current: parent.chosen
                            ringRadius: parent.radius
                            group: sizes
                            onClicked: panel.currentFontSize = modelData.size
                        }
                    }
                }
            }
            Row {
                id: swatches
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
                            // Which colour the picker sets: one of two.
                            ClickArea {
                                anchors.fill: parent
                                accessibleRole: Accessible.RadioButton
                                accessibleName: modelData.text
                                current: parent.parent.chosen
                                ringRadius: parent.radius
                                group: swatches
                                onClicked: panel.chooseTarget(index === 0)
                            }
                        }
                    }
                }
            }
        }

        Column {
            spacing: 6 * panel.ui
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
            }
            // Beside the preview, not on it: its colours are the user's.
            Text {
                id: preview_label
                objectName: "previewLabel"
                anchors.right: parent.right
                text: qsTr("Preview")
                font.pixelSize: 12 * panel.ui
                font.underline: true
                color: Theme.accentText
                ClickArea {
                    anchors.fill: parent
                    anchors.margins: -4 * panel.ui
                    accessibleRole: Accessible.Button
                    accessibleName: preview_label.text
                    ringRadius: 4 * panel.ui
                    onClicked: panel.previewRequested()
                }
            }
        }
    }

    // The enlarged preview, a card over the page. Kept in the scene (hidden while closed) so a
    // snapshot can always be taken.
    Rectangle {
        id: big_holder
        objectName: "bigPreviewHolder"
        visible: false
        parent: panel.previewLayer ? panel.previewLayer : panel
        anchors.centerIn: parent
        width: big_preview.width + 48 * panel.ui
        height: big_preview.y + big_preview.height + 20 * panel.ui + reduce.height + 20 * panel.ui
        radius: 20 * panel.ui
        color: Theme.color7
        // Where the card alone barely differs from the dimmed page (the dark theme), its edge shows it.
        border.width: Math.max(1, Math.round(1.5 * panel.ui))
        border.color: Theme.dialogEdge
        Accessible.role: Accessible.Dialog
        Accessible.name: preview_title.text
        // What the preview shows: the text as the screen will show it.
        Accessible.description: edit.text

        FocusTrap {}

        // The card takes the clicks and hover over it, not the mask under it.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }

        ElidedText {
            id: preview_title
            x: 24 * panel.ui
            y: 20 * panel.ui
            width: big_preview.width
            text: qsTr("Preview")
            font.pixelSize: 16 * panel.ui
            font.bold: true
            color: Theme.color1
        }

        Rectangle {
            id: big_preview
            objectName: "bigPreview"
            x: 24 * panel.ui
            y: 56 * panel.ui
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

        PillButton {
            id: reduce
            objectName: "reduceButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 24 * panel.ui
            anchors.bottomMargin: 20 * panel.ui
            property real scaleFactor: panel.ui
            text: qsTr("Reduce")
            // The card's own ink on a plate of its own: the label reads at 4.5:1 on the pixels
            // drawn, as the accent's thin strokes do not.
            plateColor: Theme.color6
            hoverPlateColor: Theme.themeOneColor9
            pressedPlateColor: Theme.themeOneColor9
            textColor: Theme.color2
            border.width: 1
            border.color: Theme.color5
            onClicked: panel.reduceRequested()
        }

        FocusTrap {
            atEnd: true
        }
    }
}
