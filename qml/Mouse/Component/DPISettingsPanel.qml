import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The current level's values: one slider and one value box, or in separate X/Y mode two tracks
// and two boxes.
Rectangle {
    id: panel

    readonly property bool hasManager: typeof ms_dpi_manager !== "undefined" && ms_dpi_manager !== null
    readonly property bool separate: hasManager && ms_dpi_manager.axes.curDpiXYOpen
    readonly property var values: hasManager ? ms_dpi_manager.limits.optionalValueList : []
    readonly property string fontName: lang_HL.optLanguageName === "中文(简体)" ? fontManager.item.oppoSansM.name
                                                                            : fontManager.item.barlowMedium.name

    radius: 16 * scaleFactor
    color: Theme.color7

    Text {
        id: title
        x: 24 * scaleFactor
        y: 18 * scaleFactor
        text: qsTr("DPI Settings")
        color: Theme.color1
        font.family: panel.fontName
        font.pixelSize: 18 * scaleFactor
    }

    Row {
        objectName: "xyToggle"
        visible: panel.hasManager && ms_dpi_manager.limits.supDPIXY
        anchors.right: parent.right
        anchors.rightMargin: 24 * scaleFactor
        anchors.verticalCenter: title.verticalCenter
        spacing: 10 * scaleFactor
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Independent X and Y settings")
            color: Theme.color4
            font.family: panel.fontName
            font.pixelSize: 14 * scaleFactor
        }
        CustomToggleButton {
            objectName: "xyToggleButton"
            accessibleName: qsTr("Independent X and Y settings")
            anchors.verticalCenter: parent.verticalCenter
            checkable: false
            checked: panel.separate
            onClicked: ms_dpi_manager.changeDpiXYOpen(ms_dpi_manager.gridViewIndex)
        }
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 30 * scaleFactor
        anchors.rightMargin: 24 * scaleFactor

        DPISlider {
            id: single
            objectName: "dpiSlider"
            visible: !panel.separate
            anchors.left: parent.left
            anchors.right: singleBox.left
            anchors.rightMargin: 40 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -8 * scaleFactor
            values: panel.values
            midIndex: panel.hasManager ? ms_dpi_manager.limits.midIndex : 0
            scaleIndexList: panel.hasManager ? ms_dpi_manager.limits.scaleIndexList : []
            value: panel.hasManager ? ms_dpi_manager.axes.curValue : 0
            onSetDPIValue: ms_dpi_manager.inputDpiValue(0, value)
        }

        ButtonAndTextField {
            id: singleBox
            objectName: "valueBox"
            visible: !panel.separate
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text_value: panel.hasManager ? ms_dpi_manager.axes.curValue : 0
            min_value: panel.hasManager ? ms_dpi_manager.limits.minValue : 0
            max_value: panel.hasManager ? ms_dpi_manager.limits.maxValue : 0
            onReduceBtnClicked: ms_dpi_manager.reduceDpiValue(0)
            onAddBtnClicked: ms_dpi_manager.addDpiValue(0)
            onInputValue: ms_dpi_manager.inputDpiValue(0, value)
        }

        DPIXYSlider {
            objectName: "dpiXYSlider"
            visible: panel.separate
            anchors.left: parent.left
            anchors.right: boxes.left
            anchors.rightMargin: 40 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            values: panel.values
            midIndex: panel.hasManager ? ms_dpi_manager.limits.midIndex : 0
            scaleIndexList: panel.hasManager ? ms_dpi_manager.limits.scaleIndexList : []
            xValue: panel.hasManager ? ms_dpi_manager.axes.curValue : 0
            yValue: panel.hasManager ? ms_dpi_manager.axes.curYValue : 0
            onSetDPIValue: ms_dpi_manager.inputDpiValue(type, value)
        }

        Column {
            id: boxes
            visible: panel.separate
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12 * scaleFactor
            ButtonAndTextField {
                objectName: "xValueBox"
                title: "X:"
                what: qsTr("X DPI")
                text_value: panel.hasManager ? ms_dpi_manager.axes.curValue : 0
                min_value: panel.hasManager ? ms_dpi_manager.limits.minValue : 0
                max_value: panel.hasManager ? ms_dpi_manager.limits.maxValue : 0
                onReduceBtnClicked: ms_dpi_manager.reduceDpiValue(1)
                onAddBtnClicked: ms_dpi_manager.addDpiValue(1)
                onInputValue: ms_dpi_manager.inputDpiValue(1, value)
            }
            ButtonAndTextField {
                objectName: "yValueBox"
                title: "Y:"
                what: qsTr("Y DPI")
                secondary: true
                text_value: panel.hasManager ? ms_dpi_manager.axes.curYValue : 0
                min_value: panel.hasManager ? ms_dpi_manager.limits.minValue : 0
                max_value: panel.hasManager ? ms_dpi_manager.limits.maxValue : 0
                onReduceBtnClicked: ms_dpi_manager.reduceDpiValue(2)
                onAddBtnClicked: ms_dpi_manager.addDpiValue(2)
                onInputValue: ms_dpi_manager.inputDpiValue(2, value)
            }
        }
    }
}
