import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// A combo box whose texts are translated in the context msTrTag. Sizes are unscaled.
ComboBox {
    id: control

    property string msTrTag: ""
    property real itemWidth: width
    property real itemHeight: 30
    property color frameColor: Theme.comboForeground
    property bool disableFrame: false
    property real listMargins: 10
    property int hoverIndex: -1
    property alias menuView: list
    property alias contextView: field

    implicitWidth: 120
    implicitHeight: 40

    Accessible.name: trText(displayText)

    FocusRing {}

    function trText(text) {
        return control.msTrTag !== "" ? qsTranslate(control.msTrTag, text) : text
    }

    delegate: MGItemDelegate {
        width: control.itemWidth
        height: control.itemHeight
        text: control.trText(control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole]
                                                                              : model[control.textRole])
                                              : modelData)
        highlighted: control.hoverIndex === index
        hoverEnabled: true
        onHoveredChanged: if (hovered)
                              control.hoverIndex = index
        onPressed: control.currentIndex = control.hoverIndex
    }

    indicator: Canvas {
        id: chevron
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 17
        height: 11
        contextType: "2d"

        Connections {
            target: control
            function onPressedChanged() { chevron.requestPaint() }
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 3
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = control.frameColor
            ctx.beginPath()
            ctx.moveTo(3, 3)
            ctx.lineTo(width / 2, height - 3)
            ctx.lineTo(width - 3, 3)
            ctx.stroke()
        }
    }

    contentItem: ElidedText {
        id: field
        leftPadding: 10
        rightPadding: control.indicator.width + control.spacing
        text: control.trText(control.displayText)
        color: Theme.color1
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 40
        color: Theme.transparent
        radius: 8
        border.width: control.disableFrame ? 0 : 1
        border.color: control.frameColor
    }

    popup: Popup {
        y: control.height - 1
        width: control.itemWidth + 2 * control.listMargins + 1
        implicitHeight: list.contentHeight + 2 * control.listMargins
        padding: control.listMargins

        contentItem: ListView {
            id: list
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
        }

        background: Rectangle {
            radius: 8
            color: Theme.comboPopup
            border.width: control.disableFrame ? 0 : 1
            border.color: control.frameColor
            Behavior on color {
                ColorAnimation { duration: 300 }
            }
        }
    }
}
