import QtQuick 2.15
import "../Theme"

// One travel point of the DKS panel: up to four character names, a drop target while a character
// is held, and each name a removal target while nothing is.
Item {
    id: button

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property bool holding: remap !== null && remap.held.displayed

    property int position: 1
    property bool activated: false
    property string activatedSource: ["", "qrc:/Image/Function/Remap/circle_1_activated.svg",
        "qrc:/Image/Function/Remap/circle_2_activated.svg", "qrc:/Image/Function/Remap/circle_3_activated.svg",
        "qrc:/Image/Function/Remap/circle_4_activated.svg"][Math.max(0, Math.min(4, position))]
    // The point's four name places as the manager keeps them; free ones are empty.
    readonly property var names: remap !== null && remap.dks && remap.dks.names && remap.dks.names[position]
                                 ? remap.dks.names[position] : []
    readonly property string text1: names[0] || ""
    readonly property string text2: names[1] || ""
    readonly property string text3: names[2] || ""
    readonly property string text4: names[3] || ""
    // Where the pointer is while the button itself is dragged (panel coordinates) and its angle.
    property real dragX: 0
    property real dragY: 0
    property real dragAngle: 0

    signal m_clicked()
    // The delete cursor over a name: shown at a global place, or hidden.
    signal deleteCursor(bool shown, real globalX, real globalY)
    // The pointer moved with the button pressed, at a place of the given item.
    signal dragged(var item, real x, real y)

    width: 54 * ui
    height: 54 * ui

    function textAt(i) {
        return [text1, text2, text3, text4][i]
    }

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: area.containsMouse ? "qrc:/Image/Function/Remap/circle_hovered.svg"
                                   : button.activated ? button.activatedSource
                                                      : "qrc:/Image/Function/Remap/circle_normal.svg"
    }

    MouseArea {
        id: area
        objectName: "roundButtonArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.m_clicked()
        onPositionChanged: function(mouse) {
            if (button.holding && button.remap) {
                var global = mapToGlobal(mouse.x, mouse.y)
                button.remap.held.x = global.x
                button.remap.held.y = global.y
            } else if (pressed) {
                button.dragged(area, mouse.x, mouse.y)
            }
        }
    }

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 1 * button.ui
        Repeater {
            model: 4
            delegate: ElidedText {
                id: name
                objectName: "name_" + index
                readonly property bool removable: text !== "" && !button.holding
                width: 22 * button.ui
                height: 14 * button.ui
                visible: text !== ""
                text: button.textAt(index)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 12 * button.ui
                font.bold: true
                color: nameArea.containsMouse && removable ? Theme.errorText : Theme.color2
                onRemovableChanged: {
                    if (!removable && nameArea.containsMouse)
                        button.deleteCursor(false, 0, 0)
                }
                MouseArea {
                    id: nameArea
                    anchors.fill: parent
                    enabled: name.removable
                    hoverEnabled: true
                    cursorShape: name.removable ? Qt.BlankCursor : Qt.ArrowCursor
                    function follow(mouse) {
                        var global = mapToGlobal(mouse.x, mouse.y)
                        button.deleteCursor(true, global.x, global.y)
                    }
                    onEntered: follow({ "x": mouseX, "y": mouseY })
                    // Only while over the name: a press dragged away keeps sending moves.
                    onPositionChanged: function(mouse) {
                        if (containsMouse)
                            follow(mouse)
                    }
                    onContainsMouseChanged: {
                        if (!containsMouse)
                            button.deleteCursor(false, 0, 0)
                    }
                    onClicked: {
                        if (button.remap)
                            button.remap.editors.removeCharacter(button.position, index)
                    }
                }
            }
        }
    }
}
