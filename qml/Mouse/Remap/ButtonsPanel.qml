import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/Capabilities.js" as Capabilities

// The mouse's buttons in two columns, each with its current function as the remap manager's
// keyModel shows it; drops of the palette land here while the "Common" tab is shown.
Item {
    id: panel

    readonly property QtObject manager: typeof ms_remap_manager !== "undefined" ? ms_remap_manager : null
    readonly property bool acceptsDrops: manager !== null && manager.submoduleName === "Common"
    readonly property bool diyDefaultDpiCycleDown: Capabilities.has(manager, "diyDefaultDpiCycleDown")
    property int currentIndex: manager ? manager.currentIndex : 0
    property int rowHeight: 44

    function functionText(item) {
        return item.state === "mouse" ? qsTranslate("MSRemapManager", item.keyFuncName) : item.keyFuncName
    }

    Grid {
        id: grid
        columns: 2
        columnSpacing: 12 * scaleFactor
        rowSpacing: 8 * scaleFactor
        width: parent.width

        Repeater {
            model: panel.manager ? panel.manager.keyModel : null
            delegate: Rectangle {
                id: keyItem
                objectName: "keyItem_" + index

                property int m_index: index
                readonly property string keyFuncName: model.funcName
                readonly property string keyFuncIcon: model.funcIcon
                readonly property bool checked: index === panel.currentIndex
                readonly property string ownName: qsTranslate("MSRemapManager", model.name)
                readonly property string funcText: panel.functionText(keyItem)
                readonly property bool restorable: state !== "default"
                                                   && !(panel.diyDefaultDpiCycleDown && model.name === "DIY" && keyFuncName === "DPI cycle-")

                state: model.funcState
                states: [
                    State { name: "default" },
                    State { name: "disable" },
                    State { name: "mouse" },
                    State { name: "keyboard" },
                    State { name: "multimedia" },
                    State { name: "macro" }
                ]

                width: (grid.width - grid.columnSpacing) / 2
                height: panel.rowHeight * scaleFactor
                radius: 12 * scaleFactor
                color: dropArea.containsDrag ? Theme.color6 : (checked ? Theme.backgroundColor : Theme.color7)
                border.width: checked || dropArea.containsDrag ? 1 : 0
                border.color: Theme.auxiliaryColor

                Rectangle {
                    objectName: "radio"
                    x: 12 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * scaleFactor
                    height: width
                    radius: width / 2
                    color: Theme.transparent
                    border.width: 2 * scaleFactor
                    border.color: keyItem.checked ? Theme.auxiliaryColor : Theme.color5
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 4 * scaleFactor
                        radius: width / 2
                        visible: keyItem.checked
                        color: Theme.auxiliaryColor
                    }
                }

                Row {
                    id: content
                    x: 36 * scaleFactor
                    width: parent.width - x - 36 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * scaleFactor
                    Image {
                        visible: keyItem.state === "disable"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14 * scaleFactor
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: (Theme.dark ? "qrc:/Image/Function/Remap/disable_key_dark.svg"
                                    : "qrc:/Image/Function/Remap/disable_key_day.svg")
                    }
                    ElidedText {
                        objectName: "keyLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, content.width)
                        elide: Text.ElideRight
                        text: keyItem.state === "default" || keyItem.state === "disable" ? keyItem.ownName
                                                                                         : keyItem.ownName + ":"
                        color: Theme.color1
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 14 * scaleFactor
                    }
                    ElidedText {
                        objectName: "keyFunction"
                        visible: keyItem.state === "mouse" || keyItem.state === "keyboard" || keyItem.state === "macro"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, Math.min(implicitWidth, content.width - x))
                        elide: Text.ElideRight
                        text: keyItem.funcText
                        color: Theme.accentText
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: (keyItem.funcText.indexOf("+") !== -1 && keyItem.funcText !== "DPI+"
                                         && keyItem.funcText !== qsTr("DPI Cycle+") ? 12 : 14) * scaleFactor
                    }
                    Image {
                        objectName: "keyIcon"
                        visible: keyItem.state === "multimedia" && keyItem.keyFuncIcon !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * scaleFactor
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: visible ? "qrc:/Image/Function/Remap/Characters/" + keyItem.keyFuncIcon
                                          + (Theme.dark ? "_dark.svg" : "_day.svg") : ""
                    }
                }

                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: panel.manager.currentIndex = keyItem.m_index
                }

                CustomToolTip {
                    visible: hover.containsMouse && (keyItem.state === "disable"
                                                     || (keyItem.state !== "default" && keyItem.funcText !== ""))
                    text: keyItem.state === "disable" ? qsTr("Disable key") : keyItem.funcText
                }

                Image {
                    id: restore
                    objectName: "restoreButton"
                    visible: keyItem.restorable
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * scaleFactor
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: (Theme.dark ? "qrc:/Image/Function/Remap/restore_dark.svg"
                                    : "qrc:/Image/Function/Remap/restore_day.svg")
                    ClickArea {
                        id: restoreArea
                        objectName: "restoreArea"
                        anchors.fill: parent
                        anchors.margins: -4 * scaleFactor
                        hoverEnabled: true
                        accessibleRole: Accessible.Button
                        accessibleName: qsTr("Restore %1").arg(keyItem.ownName)
                        ringRadius: width / 2
                        onClicked: panel.manager.restoreKey(keyItem.m_index)
                    }
                    CustomToolTip {
                        visible: restoreArea.containsMouse
                        text: qsTr("Restore")
                    }
                }

                DropArea {
                    id: dropArea
                    objectName: "keyDropArea"
                    anchors.fill: parent
                    enabled: panel.acceptsDrops
                    onDropped: {
                        if (drop.supportedActions & Qt.CopyAction) {
                            drop.accept(Qt.CopyAction)
                            panel.manager.onKeyDropped(keyItem.m_index, drop.source.payload)
                        }
                    }
                }
            }
        }
    }
}
