import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../Parameter"

// The housing colours of the mouse in wrapping rows; the choice picks the pictures of the pages.
ParamCard {
    id: panel
    objectName: "msProductColorPanel"

    property var manager: null
    // The colour names the device profiles use, for the catalogues: a name is translated in this
    // panel's own context.
    readonly property var colourNames: [QT_TR_NOOP("Black"), QT_TR_NOOP("White"), QT_TR_NOOP("Pink"),
                                        QT_TR_NOOP("Green"), QT_TR_NOOP("Blue"), QT_TR_NOOP("Grey")]

    // A model sold in one housing colour has nothing to choose.
    visible: colours.count > 0

    title: qsTr("Product color display")
    height: 150 * scaleFactor

    Flickable {
        x: 20 * scaleFactor
        y: 52 * scaleFactor
        width: parent.width - 40 * scaleFactor
        height: parent.height - 64 * scaleFactor
        contentHeight: flow.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: flow
            width: parent.width
            spacing: 10 * scaleFactor
            Repeater {
                id: colours
                model: panel.manager ? panel.manager.productColorModel : null
                delegate: Rectangle {
                    id: colourButton
                    objectName: "msProductColor" + (index + 1)
                    readonly property bool checked: panel.manager !== null && panel.manager.prodColorType === index + 1
                    width: label.implicitWidth + 44 * scaleFactor
                    height: 36 * scaleFactor
                    radius: 8 * scaleFactor
                    color: checked || area.containsMouse ? model.rectColor : Theme.backgroundColor
                    border.width: 1
                    border.color: checked ? Theme.themeOneColor : Theme.neutral3
                    Text {
                        id: label
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: colourButton.checked ? -8 * scaleFactor : 0
                        text: qsTr(model.colorName)
                        color: colourButton.checked || area.containsMouse ? model.textColor : Theme.color1
                        font.pixelSize: 13 * scaleFactor
                    }
                    StrokeTick {
                        visible: colourButton.checked
                        anchors.left: label.right
                        anchors.leftMargin: 6 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10 * scaleFactor
                        height: width
                        stroke: Math.max(1.5, 1.6 * scaleFactor)
                        color: label.color
                    }
                    ClickArea {
                        id: area
                        objectName: "colourArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        accessibleRole: Accessible.RadioButton
                        accessibleName: label.text
                        current: colourButton.checked
                        ringRadius: colourButton.radius
                        group: flow
                        onClicked: panel.manager.writeProdColorType(index + 1)
                    }
                }
            }
        }
    }
}
