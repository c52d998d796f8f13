import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Component"
import "../../Controls"
import "../../Controls/RichText.js" as RichText

// The frame both pages of the cross-screen guide share: title, picture, text column, page dots and
// the confirm button. A page fills in its picture, mode and texts.
Popup {
    id: pop

    property int page: 0
    property string picture: ""
    property string modeIcon: ""
    property string modeName: ""
    property color modeColor: Theme.crossText
    property string conditionsHeading: ""
    property var conditions: []
    property string helpHeading: ""
    property bool arrowBeforePicture: false
    property string arrowSource: ""
    // What the arrow does, as a screen reader says it.
    property string arrowName: ""

    readonly property string mediumFont: typeof fontManager !== "undefined" && fontManager.item
                                         ? fontManager.item.oppoSansM.name : ""
    readonly property color bulletColor: Theme.crossGuideBullet
    readonly property string title: qsTr("Operating Instructions")
    // A list model keeps the words it was given: the title follows a change of language.
    onTitleChanged: {
        if (guideTitles.count > 0)
            guideTitles.setProperty(0, "name", title)
        nameFrame()
    }
    // The help under the conditions, as drawn (a picture of the swap button in it) and as a screen
    // reader says it.
    readonly property var help: [
        { "shown": qsTr("Click ") + "<img src='qrc:/Image/Function/mouseCrossScreen/exchange_operationGuide.svg' width='17' height='17'>"
                   + qsTr(" Adjust the order of icons on each computer"),
          "said": qsTr("Click the swap button to adjust the order of icons on each computer") },
        { "shown": qsTr("Cross-screen operation: Move the mouse to the edge of the screen, then move it to another paired computer to perform cross-screen operation.") }
    ]

    signal nextClicked
    signal prevClicked
    signal confirmClicked
    signal arrowClicked

    width: 697 * scaleFactor
    height: 426 * scaleFactor
    modal: true
    focus: true
    dim: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.crossGuideBackground
    }

    // A dialog to a screen reader: its title, the page's mode, then each line of the guide. The
    // pop-up's own frame is that dialog (Qt makes it one, unnamed): it takes the title, and what is
    // inside is no second dialog.
    function nameFrame() {
        var frame = contentItem ? contentItem.parent : null
        if (frame) {
            frame.Accessible.role = Accessible.Dialog
            frame.Accessible.name = title
            frame.Accessible.description = modeName
        }
    }
    Component.onCompleted: nameFrame()
    onModeNameChanged: nameFrame()
    onOpened: nameFrame()

    contentItem: Item {
        // Up and Down scroll a text longer than its column, whichever button has the focus.
        Keys.onUpPressed: if (guideText.interactive) guideText.ScrollBar.vertical.decrease()
        Keys.onDownPressed: if (guideText.interactive) guideText.ScrollBar.vertical.increase()

        TitleSwitchView {
            model: ListModel {
                id: guideTitles
                Component.onCompleted: append({ "name": pop.title })
            }
            delegateWidth: 200
        }

        Row {
            x: 20 * scaleFactor
            y: 61 * scaleFactor
            width: 657 * scaleFactor
            height: 259 * scaleFactor
            // Every width here scales: on a small screen the text column stays inside the frame.
            spacing: 26 * scaleFactor

            Image {
                objectName: "guideArrowBefore"
                visible: pop.arrowBeforePicture
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * scaleFactor
                height: 24 * scaleFactor
                source: pop.arrowSource
                sourceSize: Qt.size(width, height)
                ClickArea {
                    anchors.fill: parent
                    accessibleRole: Accessible.Button
                    accessibleName: pop.arrowName
                    ringRadius: width / 2
                    onClicked: pop.arrowClicked()
                }
            }
            Image {
                width: 314 * scaleFactor
                height: 259 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: pop.picture
                fillMode: Image.PreserveAspectFit
            }
            // A text longer than the column scrolls, and shows that it does.
            Flickable {
                id: guideText
                objectName: "guideText"
                width: 277 * scaleFactor
                height: 259 * scaleFactor
                contentWidth: width
                contentHeight: textColumn.height
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                clip: true
                ScrollBar.vertical: ListScrollBar {
                    objectName: "guideScrollBar"
                    target: pop.title
                    policy: guideText.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                Column {
                    id: textColumn
                    width: 267 * scaleFactor
                    spacing: 8 * scaleFactor

                    Row {
                        spacing: 8 * scaleFactor
                        Image {
                            // The mode's name beside it says what it shows.
                            property bool decorative: true
                            width: 24 * scaleFactor
                            height: 24 * scaleFactor
                            source: pop.modeIcon
                            sourceSize: Qt.size(width, height)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: pop.modeName
                            color: pop.modeColor
                            font.family: pop.mediumFont
                            font.pixelSize: 16 * scaleFactor
                        }
                    }
                    Text {
                        width: parent.width
                        text: pop.conditionsHeading
                        wrapMode: Text.WordWrap
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 20 * scaleFactor
                        color: Theme.crossText
                        font.family: pop.mediumFont
                        font.pixelSize: 14 * scaleFactor
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Repeater {
                        model: pop.conditions
                        delegate: bullet
                    }
                    Text {
                        width: parent.width
                        text: pop.helpHeading
                        wrapMode: Text.WordWrap
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 20 * scaleFactor
                        color: Theme.crossText
                        font.family: pop.mediumFont
                        font.pixelSize: 14 * scaleFactor
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Repeater {
                        model: pop.help
                        delegate: bullet
                    }
                }
            }
            Image {
                objectName: "guideArrowAfter"
                visible: !pop.arrowBeforePicture
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * scaleFactor
                height: 24 * scaleFactor
                source: pop.arrowSource
                sourceSize: Qt.size(width, height)
                ClickArea {
                    anchors.fill: parent
                    accessibleRole: Accessible.Button
                    accessibleName: pop.arrowName
                    ringRadius: width / 2
                    onClicked: pop.arrowClicked()
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 84 * scaleFactor
            spacing: 10 * scaleFactor
            Repeater {
                model: 2
                Rectangle {
                    width: 6 * scaleFactor
                    height: 6 * scaleFactor
                    radius: 3 * scaleFactor
                    color: index === pop.page ? Theme.crossBlue : Theme.crossDotOff
                }
            }
        }

        Rectangle {
            objectName: "guideConfirm"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * scaleFactor
            width: 328 * scaleFactor
            height: 48 * scaleFactor
            radius: 61 * scaleFactor
            color: confirmArea.pressed ? Theme.crossConfirmPressed : confirmArea.containsMouse ? Theme.crossConfirmHovered : Theme.crossConfirm
            // The label inside the button it names, so a screen reader hears it as the button.
            ClickArea {
                id: confirmArea
                objectName: "guideConfirmArea"
                anchors.fill: parent
                hoverEnabled: true
                accessibleRole: Accessible.Button
                accessibleName: confirmText.text
                ringRadius: height / 2
                Text {
                    id: confirmText
                    anchors.centerIn: parent
                    text: qsTr("confirm")
                    // Dark ink: white on the light blue read at under 2:1.
                    color: Theme.inkOnPrimary
                    font.family: pop.mediumFont
                    font.pixelSize: 14 * scaleFactor
                }
                onClicked: pop.confirmClicked()
            }
        }
    }

    // One line of a list: a text, or {shown, said} when what a screen reader says differs from the
    // styled text drawn (tags left out of either).
    Component {
        id: bullet
        Row {
            readonly property string shown: typeof modelData === "string" ? modelData : modelData.shown
            readonly property string said: typeof modelData === "object" && modelData.said
                                           ? modelData.said : RichText.plain(shown)
            width: 267 * scaleFactor
            Text {
                id: dot
                text: " • "
                color: pop.bulletColor
                font.pixelSize: 14 * scaleFactor
                lineHeightMode: Text.FixedHeight
                lineHeight: 22 * scaleFactor
            }
            Text {
                width: parent.width - dot.width
                text: parent.shown
                Accessible.role: Accessible.StaticText
                Accessible.name: parent.said
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                color: pop.bulletColor
                font.family: pop.mediumFont
                font.pixelSize: 14 * scaleFactor
                lineHeightMode: Text.FixedHeight
                lineHeight: 22 * scaleFactor
            }
        }
    }
}
