import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import "../../Theme"
import "../../Controls"

// Which stored pictures the station shows, and for how long each.
Item {
    id: panel
    objectName: "srCustomDisplayPanel"

    property real ui: window.scale
    property var manager: null

    // A click beside a time field ends its typing; from the keyboard Tab or Enter does.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: panel.forceActiveFocus()
    }

    Text {
        x: 20 * panel.ui
        text: qsTr("*Check to display")
        font.pixelSize: 12 * panel.ui
        color: Theme.color5
    }

    GridView {
        id: grid
        objectName: "displayGrid"
        x: 20 * panel.ui
        y: 24 * panel.ui
        width: parent.width - 40 * panel.ui
        height: parent.height - 24 * panel.ui
        cellWidth: width / 8
        cellHeight: 130 * panel.ui
        clip: true
        model: panel.manager ? panel.manager.customDisplayTextModel : null

        FocusInView { flickable: grid }
        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight
            Rectangle {
                objectName: "displayTile_" + index
                // The home page is always shown: its check box is told unavailable and Tab passes
                // it. (A click area's own `enabled` only stops its clicks; the tile's disables it.)
                enabled: model.itemId !== 0
                width: parent.width - 10 * panel.ui
                height: 80 * panel.ui
                radius: 8 * panel.ui
                color: Theme.insetPlate
                clip: true
                Image { anchors.fill: parent; visible: model.picPath !== ""; source: model.picPath; fillMode: Image.PreserveAspectCrop; sourceSize: Qt.size(width, height); cache: false }
                // A picture is dimmed under its name; a tile without one shows the name on the plate.
                Rectangle { anchors.fill: parent; visible: model.picPath !== ""; color: Theme.universalBlack; opacity: 0.55 }
                Text { anchors.centerIn: parent; text: model.name; font.pixelSize: 12 * panel.ui; color: model.picPath !== "" ? Theme.universalWhite : Theme.color2 }
                Image {
                    objectName: "shownMark"
                    visible: model.isShow
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4 * panel.ui
                    width: 16 * panel.ui
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/Image/Function/screenDevice/true.svg"
                }
                ClickArea {
                    anchors.fill: parent
                    accessibleName: model.name
                    accessibleRole: Accessible.CheckBox
                    current: model.isShow
                    ringRadius: parent.radius
                    onClicked: {
                        if (model.itemId === 0)
                            return
                        if (model.isShow)
                            panel.manager.removeFromPlayOrder(index)
                        else
                            panel.manager.addToPlayOrder(index)
                    }
                }
            }
            Rectangle {
                objectName: "timeButton_" + index
                y: 86 * panel.ui
                width: parent.width - 10 * panel.ui
                height: 28 * panel.ui
                radius: height / 2
                color: Theme.insetPlate
                border.color: time_field.activeFocus ? Theme.auxiliaryColor : Theme.color6
                Row {
                    anchors.centerIn: parent
                    spacing: 2 * panel.ui
                    Image {
                        width: 13 * panel.ui
                        height: width
                        anchors.verticalCenter: parent.verticalCenter
                        sourceSize: Qt.size(width, height)
                        source: Theme.editSign
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "✎"
                    }
                    TextInput {
                        id: time_field
                        objectName: "timeField_" + index
                        // A slot the station keeps no time for answers -1: shown empty.
                        readonly property string originalValue: model.time >= 0 ? String(model.time) : ""
                        font.pixelSize: 12 * panel.ui
                        color: Theme.color2
                        maximumLength: 5
                        validator: IntValidator { bottom: 0; top: 65536 }
                        selectByMouse: true
                        // A number field to the keyboard and a screen reader: Tab stops on it, Up and
                        // Down change the typed number, Enter or leaving it sends it. A screen reader's
                        // increase or decrease of a field not being typed into sends the time at once.
                        readonly property int value: Math.max(minimumValue, Math.min(maximumValue,
                                                              parseInt(text === "" ? originalValue || "0" : text, 10) || 0))
                        readonly property int minimumValue: 3
                        readonly property int maximumValue: 65535
                        activeFocusOnTab: true
                        Accessible.role: Accessible.SpinBox
                        Accessible.name: qsTr("Display duration of %1").arg(model.name)
                        Accessible.onIncreaseAction: stepBy(1)
                        Accessible.onDecreaseAction: stepBy(-1)
                        // Typed over in place, as typing does: the Binding below owns text.
                        function retype(seconds) {
                            remove(0, length)
                            insert(0, String(Math.max(minimumValue, Math.min(maximumValue, seconds))))
                        }
                        // The picture's slot, not the tile's position, names the time; the time the
                        // station keeps is not sent again.
                        function send(seconds) {
                            seconds = Math.max(minimumValue, Math.min(maximumValue, seconds))
                            if (String(seconds) !== originalValue)
                                panel.manager.setScreenTime(model.itemId, seconds)
                        }
                        function stepBy(seconds) {
                            if (activeFocus)
                                retype(value + seconds)
                            else
                                send(value + seconds)
                        }
                        Keys.onUpPressed: retype(value + 1)
                        Keys.onDownPressed: retype(value - 1)
                        // Too long a time is cut while typing (in place: the text is not reassigned).
                        onTextEdited: {
                            if (parseInt(text, 10) > 65535) {
                                remove(0, length)
                                insert(0, "65535")
                            }
                        }
                        onEditingFinished: {
                            if (text === "" && originalValue === "")
                                return
                            send(parseInt(text === "" ? "0" : text, 10))
                            focus = false
                        }
                        // While not typed into, the field shows the station's time for the slot.
                        Binding {
                            target: time_field
                            property: "text"
                            value: time_field.originalValue
                            when: !time_field.activeFocus
                            restoreMode: Binding.RestoreNone
                        }
                    }
                    Text { text: "s"; font.pixelSize: 12 * panel.ui; color: Theme.color5; anchors.verticalCenter: parent.verticalCenter }
                }
                // A click anywhere on the pill types into its field, which Tab reaches itself.
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    Accessible.ignored: true
                    onClicked: {
                        time_field.forceActiveFocus()
                        time_field.selectAll()
                    }
                    ToolTip.visible: containsMouse
                    ToolTip.text: qsTr("Set Display Duration")
                }
            }
        }
    }
}
