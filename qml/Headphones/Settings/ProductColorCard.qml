import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Controls"
import "../../Theme"

// "Product color display": one chip per colour variant of the model; the chosen one carries a tick.
// manager: the settings manager holding productColorModel and prodColorType.
Rectangle {
    id: card

    property QtObject manager: null
    property bool chineseFont: lang_HL && lang_HL.optLanguageName === "中文(简体)"
    // The colour names the device profiles use, for the catalogues.
    readonly property var colourNames: [QT_TR_NOOP("Black"), QT_TR_NOOP("White"), QT_TR_NOOP("Pink"),
                                        QT_TR_NOOP("Green"), QT_TR_NOOP("Blue"), QT_TR_NOOP("Grey")]

    // A model without colour variants shows no card.
    visible: colour_chips.count > 0
    height: visible ? 150 * scaleFactor : 0
    radius: 12 * scaleFactor
    color: Theme.neutral10

    Text {
        id: title
        x: 20 * scaleFactor
        y: 20 * scaleFactor
        text: qsTr("Product color display")
        color: Theme.color1
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
    }

    Flickable {
        id: flick
        x: 20 * scaleFactor
        anchors.top: title.bottom
        anchors.topMargin: 16 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * scaleFactor
        width: parent.width - 40 * scaleFactor
        clip: true
        contentWidth: width
        contentHeight: chips.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ListScrollBar {
            target: title.text
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Flow {
            id: chips
            width: flick.width
            spacing: 12 * scaleFactor

            Repeater {
                id: colour_chips
                model: card.manager ? card.manager.productColorModel : null
                delegate: Rectangle {
                    id: chip
                    objectName: "colorChip" + index
                    readonly property bool selected: card.manager !== null && index + 1 === card.manager.prodColorType
                    readonly property bool lit: selected || area.containsMouse
                    width: label.implicitWidth + (selected ? 56 : 40) * scaleFactor
                    height: 36 * scaleFactor
                    radius: height / 2
                    color: lit ? rectColor : Theme.backgroundColor
                    border.width: 1
                    border.color: Theme.neutral5

                    // The tick in the chip's own text colour: the theme's blue stood at about 3:1
                    // on a black chip, and below it once a smaller window thinned the line.
                    Canvas {
                        id: tick
                        objectName: "chipTick"
                        visible: chip.selected
                        anchors.left: parent.left
                        anchors.leftMargin: 14 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14 * scaleFactor
                        height: 14 * scaleFactor
                        readonly property color ink: textColor
                        onInkChanged: requestPaint()
                        onWidthChanged: requestPaint()
                        onPaint: {
                            var ctx = getContext("2d")
                            var unit = width / 14
                            ctx.reset()
                            ctx.strokeStyle = ink
                            ctx.lineWidth = Math.max(1.5, 2 * unit)
                            ctx.lineCap = "round"
                            ctx.lineJoin = "round"
                            ctx.beginPath()
                            ctx.moveTo(2.5 * unit, 7.4 * unit)
                            ctx.lineTo(5.6 * unit, 10.3 * unit)
                            ctx.lineTo(11.5 * unit, 3.9 * unit)
                            ctx.stroke()
                        }
                    }

                    Text {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: chip.selected ? tick.right : parent.left
                        anchors.leftMargin: chip.selected ? 6 * scaleFactor : 20 * scaleFactor
                        text: qsTr(colorName)
                        color: chip.lit ? textColor : Theme.color3
                        font.family: card.chineseFont ? fontManager.item.oppoSansM.name
                                                      : fontManager.item.barlowMedium.name
                        font.pixelSize: 14 * scaleFactor
                    }

                    ClickArea {
                        id: area
                        objectName: "chipArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        accessibleRole: Accessible.RadioButton
                        accessibleName: label.text
                        current: chip.selected
                        ringRadius: chip.radius
                        group: chips
                        // The colour chosen already is not written again.
                        onClicked: if (!chip.selected)
                                       card.manager.writeProdColorType(index + 1)
                        // The chip the keyboard reaches scrolls into view.
                        onActiveFocusChanged: {
                            if (!activeFocus)
                                return
                            if (chip.y < flick.contentY)
                                flick.contentY = chip.y
                            else if (chip.y + chip.height > flick.contentY + flick.height)
                                flick.contentY = chip.y + chip.height - flick.height
                        }
                    }
                }
            }
        }
    }
}
