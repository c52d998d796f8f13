import QtQuick 2.15
import "../Theme"

// One function of the remap palette. The remap manager creates, places and removes it; a click
// assigns the function, a 400 ms hold starts a drag of it.
Item {
    id: control
    objectName: "charControl"

    property bool selected: false
    property string style: "basic"
    property string name: ""
    property string alias: ""
    property string img: ""
    property string tip: ""
    property bool dragged: false

    readonly property QtObject manager: typeof ms_remap_manager !== "undefined" ? ms_remap_manager : null
    readonly property bool disableKey: alias === "Disable key"
    readonly property bool showsText: disableKey || img === "" || style === "basic"
    readonly property string label: style === "keyboard" ? alias : qsTranslate("MSRemapManager", alias)

    // The grid places controls edge to edge; the plate keeps a gap around each.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 3 * scaleFactor
        radius: 8 * scaleFactor
        color: area.containsMouse || control.dragged ? Theme.color6 : Theme.backgroundColor
        border.width: control.selected ? 1 : 0
        border.color: Theme.auxiliaryColor
    }

    Row {
        anchors.centerIn: parent
        spacing: 4 * scaleFactor
        visible: control.showsText
        Image {
            visible: control.disableKey
            anchors.verticalCenter: parent.verticalCenter
            width: 14 * scaleFactor
            height: width
            sourceSize: Qt.size(width, height)
            source: control.disableKey ? (Theme.dark ? "qrc:/Image/Function/Remap/disable_key_dark.svg"
                                    : "qrc:/Image/Function/Remap/disable_key_day.svg") : ""
        }
        ElidedText {
            objectName: "charText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, control.width - 8 * scaleFactor)
            elide: Text.ElideRight
            text: control.label
            color: Theme.color1
            font.family: fontManager.item.oppoSansR.name
            font.pixelSize: (control.style === "keyboard" ? 11 : 13) * scaleFactor
        }
    }

    Image {
        visible: !control.showsText
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.6
        height: width
        sourceSize: Qt.size(width, height)
        source: control.showsText ? "" : "qrc:/Image/Function/Remap/Characters/" + control.img
                                         + (Theme.dark ? "_dark.svg" : "_day.svg")
    }

    CustomToolTip {
        visible: control.style === "multimedia" && area.containsMouse && control.tip !== ""
        text: qsTranslate("MSRemapManager", control.tip)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        pressAndHoldInterval: 400
        drag.target: control.manager && control.manager.dragActive ? control.manager.draggedRect : null
        onPressed: control.manager.moveDraggedRect()
        onPressAndHold: {
            control.manager.showDuplicateRect(control)
            control.manager.dragDuplicateRect()
            control.manager.dragActive = true
        }
        onPositionChanged: {
            if (control.manager && control.manager.dragActive)
                control.manager.dragDuplicateRect()
        }
        onReleased: {
            control.dragged = false
            if (!control.manager || !control.manager.dragActive)
                return
            if (control.manager.draggedRect)
                control.manager.draggedRect.Drag.drop()
            control.manager.dragActive = false
        }
        onClicked: control.manager.onCharControlClicked(control)
    }
}
