import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Controls"
import "../../Controls/ButtonKeys.js" as ButtonKeys
import "../../Theme"

// Three mode cards over a background that follows the checked one, and the automatic switch into
// Hyper Core on the first card. The manager's properties decide what is shown checked.
Item {
    id: scanning
    objectName: "ultraFastScanningPage"

    property var manager: null
    readonly property bool forced: manager !== null && manager.autoSupernucleus && (manager.wired || manager.charged)
    readonly property int shownMode: manager === null ? 3 : (forced ? 1 : manager.mode)
    readonly property bool chinese: lang_HL.optLanguageName === "中文(简体)"

    readonly property var cards: [
        { mode: 1, title: qsTr("Hyper Core"), about: qsTr("Ultra-high frequency power, extreme performance release"),
          wasd: "S S S S", others: "S S S", hours: "350+h", picture: "hyperCoreMode", color: Theme.performanceHyperCore, from: Theme.performanceHyperCoreFrom,
          to: Theme.performanceHyperCoreTo },
        { mode: 2, title: qsTr("Fire"), about: qsTr("High-frequency power, unleashing top-tier gaming performance"),
          wasd: "S S S S", others: "S S", hours: "450+h", picture: "firePowerMode", color: Theme.performanceFire, from: Theme.performanceFireFrom, to: Theme.performanceFireTo },
        { mode: 3, title: qsTr("Standard"), about: qsTr("Balanced power, efficient performance"),
          wasd: "S S S", others: "S S", hours: "550+h", picture: "standardMode", color: Theme.performanceStandard, from: Theme.performanceStandardFrom,
          to: Theme.performanceStandardTo }
    ]
    readonly property var shownCard: cards[Math.max(0, Math.min(2, shownMode - 1))]
    // The Hyper Core card is taller by the automatic switch's strip at its top; the cards' bottoms
    // and contents stay in line.
    readonly property real stripRoom: 42 * scaleFactor

    // The mode's gradient shows until its picture is drawn.
    Rectangle {
        anchors.fill: parent
        radius: 16 * scaleFactor
        gradient: Gradient {
            GradientStop { position: 0.0; color: scanning.shownCard.from }
            GradientStop { position: 1.0; color: scanning.shownCard.to }
        }
    }
    Image {
        id: background
        objectName: "performanceBackground"
        // A backdrop behind the cards: it carries no setting of its own.
        property bool decorative: true
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/Performance/" + scanning.shownCard.picture + "_background.png"
    }

    Text {
        objectName: "performanceNote"
        anchors.right: row.right
        anchors.bottom: row.top
        // Above the two cards without the strip, level with it.
        anchors.bottomMargin: 12 * scaleFactor - scanning.stripRoom
        width: row.width - 318 * scaleFactor
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
        text: qsTr("*Performance mode adjusts the keyboard response speed, more 'S' means lower delay.")
        color: Theme.performanceNote
        font.pixelSize: 13 * scaleFactor
    }

    ButtonGroup { id: modes }

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        spacing: 8 * scaleFactor

        Repeater {
            model: scanning.cards
            delegate: RadioButton {
                id: card
                objectName: "modeCard" + modelData.mode
                FocusRing { controlRadius: 12 * scaleFactor }
                Accessible.name: modelData.title
                readonly property bool shownChecked: scanning.shownMode === modelData.mode
                readonly property real stripRoom: modelData.mode === 1 ? scanning.stripRoom : 0
                width: 310 * scaleFactor
                height: 176 * scaleFactor + stripRoom
                y: scanning.stripRoom - stripRoom
                ButtonGroup.group: modes
                // Enter and the arrows ask for a mode as on a CustomRadioButton.
                Keys.onPressed: event.accepted = ButtonKeys.radioKey(card, modes, event.key)
                // The card shows the manager's mode only: a click asks for it and the answer
                // comes back through shownChecked.
                checkable: false
                checked: shownChecked
                onClicked: {
                    if (scanning.manager)
                        scanning.manager.setPerformanceMode(modelData.mode)
                }
                indicator: null
                background: Rectangle {
                    radius: 14 * scaleFactor
                    color: card.checked ? Theme.universalWhite : (card.hovered ? Theme.performanceCardHover : Theme.performanceCard)
                    border.width: card.checked ? 2 : 0
                    border.color: modelData.color
                }
                contentItem: Item {
                    Column {
                        x: 16 * scaleFactor
                        y: 14 * scaleFactor + card.stripRoom
                        width: parent.width - 32 * scaleFactor
                        spacing: 6 * scaleFactor
                        Text {
                            text: modelData.title
                            font.pixelSize: (scanning.chinese ? 24 : 16) * scaleFactor
                            font.bold: true
                            color: card.checked ? modelData.color
                                                : (scanning.shownMode === 3 ? Theme.performanceTitleOffStandard
                                                                             : Theme.performanceTitleOff)
                        }
                        ElidedText {
                            width: parent.width
                            text: modelData.about
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: Theme.performanceTextMuted
                            font.pixelSize: 12 * scaleFactor
                        }
                        Text {
                            text: qsTr("WASD performance: ") + modelData.wasd
                            color: Theme.performanceText
                            font.pixelSize: 12 * scaleFactor
                        }
                        Text {
                            text: qsTr("Other keys' performance: ") + modelData.others
                            color: Theme.performanceText
                            font.pixelSize: 12 * scaleFactor
                        }
                        ElidedText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: qsTr("Maximum battery life with light off: ") + modelData.hours
                            color: Theme.performanceText
                            font.pixelSize: 12 * scaleFactor
                        }
                    }
                }

                // The automatic switch rides at the top of the Hyper Core card.
                Rectangle {
                    objectName: "autoSupernucleusStrip"
                    visible: modelData.mode === 1
                    x: 6 * scaleFactor
                    y: 6 * scaleFactor
                    width: parent.width - 12 * scaleFactor
                    height: 36 * scaleFactor
                    radius: 10 * scaleFactor
                    color: Theme.performanceStrip
                    // A click on the strip beside its switch does not choose the card's mode.
                    MouseArea {
                        anchors.fill: parent
                    }
                    ElidedText {
                        id: autoText
                        x: 12 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 100 * scaleFactor
                        elide: Text.ElideRight
                        text: qsTr("Auto-on for wired or charging")
                        color: Theme.performanceText
                        font.pixelSize: 12 * scaleFactor
                    }
                    Image {
                        id: info
                        anchors.left: autoText.left
                        anchors.leftMargin: Math.min(autoText.implicitWidth, autoText.width) + 6 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14 * scaleFactor
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: Theme.infoSignMuted
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "ⓘ"
                        MouseArea {
                            id: infoArea
                            anchors.fill: parent
                            hoverEnabled: true
                        }
                        CustomToolTip {
                            visible: infoArea.containsMouse
                            text: qsTr("In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.")
                        }
                    }
                    CustomToggleButton {
                        objectName: "autoSupernucleusToggle"
                        accessibleName: qsTr("Auto-on for wired or charging")
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        id: autoToggle
                        checked: scanning.manager !== null && scanning.manager.autoSupernucleus
                        // What the keyboard took decides; a refused write shows the old state again.
                        onClicked: checked = Qt.binding(function () {
                            return scanning.manager !== null && scanning.manager.autoSupernucleus
                        })
                        onCheckedChanged: {
                            if (scanning.manager)
                                scanning.manager.writeAutoSupernucleus(checked ? 1 : 0)
                        }
                    }
                }
            }
        }
    }
}
