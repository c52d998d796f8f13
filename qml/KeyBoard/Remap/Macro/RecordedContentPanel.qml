import QtQuick 2.15
import "../../../Theme"
import "../../../Controls"
import "../../../Component"
import "../../../Controls/MacroText.js" as MacroText
import "../../../Controls/TextSize.js" as TextSize

// The events of the macro being edited, one cell each. While not recording a cell can be made
// current, edited (delays and moves in place) or changed through the menu; while recording, mouse
// buttons pressed over the panel (and on a mouse the wheel) become events.
Item {
    id: panel
    objectName: "recordedContentPanel"

    // A press's or a release's mark beside what it presses, in strokes: the font's arrows are
    // hairlines in a small window.
    component EventMark: StrokeArrow {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.round(10 * scaleFactor)
        height: width
        stroke: Math.max(1.5, Math.round(1.6 * scaleFactor))
    }

    property QtObject manager: typeof kb_macro_manager !== "undefined" ? kb_macro_manager : null
    property bool mouseDevice: false
    readonly property QtObject editor: manager ? manager.macroModel : null
    readonly property bool recording: manager !== null && manager.recorder.isRecording
    property int currentCell: -1
    // 1 record, 2 modify a key, 3 add a key.
    property int pendingAction: 1
    property real savedContentY: 0
    property alias grid: gridView
    property alias menu: menuPopup

    onRecordingChanged: if (!recording) pendingAction = 1

    // A list to a screen reader, named; with no events it says what to do.
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Recorded Content")

    function stopRecording() {
        if (manager && manager.recorder.isRecording) {
            manager.recorder.keyListenner(false)
            editor.filterThenUpdateView()
        }
    }

    // A cell's text size: the design's, but never under 9 px in a small window.
    function cellFont(size) {
        return TextSize.scaled(size, scaleFactor)
    }

    function cellItem(index) {
        return gridView.itemAtIndex(index)
    }

    // What a screen reader says for a cell: a key or button pressed or released, a delay with its
    // unit, a move with its figures; and where it stands among the events.
    function spokenName(cell) {
        var what
        if (cell.isDelay) {
            what = qsTr("Delay %1 %2").arg(MacroText.delayValue(cell.eventDelay)).arg(cell.unitText)
        } else if (cell.isMove) {
            what = qsTr("Move X: %1, Y: %2").arg(cell.eventX).arg(cell.eventY)
        } else if (cell.picture.indexOf("wheel_") === 0) {
            what = { "wheel_up": qsTr("Wheel forward"), "wheel_down": qsTr("Wheel back"),
                     "wheel_left": qsTr("Wheel left"), "wheel_right": qsTr("Wheel right") }[cell.picture]
        } else {
            var name = cell.eventName
            what = cell.eventPressed ? qsTr("%1 pressed").arg(name) : qsTr("%1 released").arg(name)
        }
        return qsTr("%1, %2 of %3").arg(what).arg(cell.eventIndex + 1).arg(gridView.count)
    }

    function openMenu(index, cell) {
        currentCell = index
        savedContentY = gridView.contentY
        var place = cell.mapToItem(panel, cell.width, 0)
        menuPopup.x = Math.min(place.x, panel.width - menuPopup.width)
        menuPopup.y = place.y
        menuPopup.open()
    }

    // The picture of a mouse-button or wheel event; "" for anything else.
    function eventPicture(type, code, name) {
        var lower = String(name).toLowerCase()
        if (type === 1) {
            var buttons = { 240: "left", 241: "right", 242: "middle", 243: "back", 244: "forward" }
            var button = buttons[code] !== undefined ? buttons[code] : lower
            return ["left", "right", "middle", "back", "forward"].indexOf(button) >= 0 ? "mouse_button_" + button : ""
        }
        if (!mouseDevice)
            return ""
        if (type === 5)
            return lower === "forwardwheel" || (lower !== "backwheel" && code > 0) ? "wheel_up" : "wheel_down"
        if (type === 4)
            return lower === "leftwheel" || (lower !== "rightwheel" && code < 0) ? "wheel_left" : "wheel_right"
        return ""
    }

    function focusLater(index, field) {
        focusTimer.index = index
        focusTimer.field = field
        focusTimer.restart()
    }

    // A mouse button or wheel step over the panel while recording, by the pending action.
    function recordInput(type, name, code, pressed) {
        if (!editor)
            return
        if (pendingAction === 1) {
            manager.recorder.appendDelay()
            editor.append(type, name, code, pressed, 0, 0, 0)
            return
        }
        if (!pressed)
            return
        var cell = currentCell
        stopRecording()
        if (pendingAction === 2) {
            editor.modifyAtIndex(type, name, code, editor.pressedAtIndex(cell), 0, 0, 0, cell)
        } else {
            editor.modifyAtIndex(type, name, code, true, 0, 0, 0, cell + 1)
            if (type === 1)
                editor.modifyAtIndex(type, name, code, false, 0, 0, 0, cell + 2)
        }
        currentCell = -1
        pendingAction = 1
    }

    Timer {
        id: focusTimer
        property int index: -1
        property string field: ""
        interval: 100
        onTriggered: {
            var cell = panel.cellItem(index)
            if (cell)
                cell.edit(field)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 16 * scaleFactor
        color: Theme.backgroundColor
    }

    Column {
        objectName: "recordGuide"
        anchors.centerIn: parent
        width: parent.width - 40 * scaleFactor
        spacing: 8 * scaleFactor
        visible: panel.editor !== null && panel.editor.count === 0
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48 * scaleFactor
            height: 48 * scaleFactor
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(width, height)
            source: lang_HL.optLanguageName === "中文(简体)"
                    ? (Theme.dark ? "qrc:/Image/Function/Remap/recorded_content_panel_ch_dark.svg"
                                  : "qrc:/Image/Function/Remap/recorded_content_panel_ch_day.svg")
                    : (Theme.dark ? "qrc:/Image/Function/Remap/recorded_content_panel_en_dark.svg"
                                  : "qrc:/Image/Function/Remap/recorded_content_panel_en_day.svg")
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: panel.mouseDevice ? qsTr("Press Start recording, then type keys, or click and turn the wheel over this area")
                                    : qsTr("Press Start Recording, then type keys or click over this area")
            // What to do while there are no events: a screen reader reads it too.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: fontManager.item.oppoSansR.name
            font.pixelSize: 13 * scaleFactor
            color: Theme.color5
        }
    }

    GridView {
        id: gridView
        objectName: "recordedGrid"
        anchors.fill: parent
        anchors.margins: 12 * scaleFactor
        clip: true
        visible: panel.editor !== null && panel.editor.count > 0
        model: panel.editor
        cellWidth: 54 * scaleFactor
        cellHeight: 54 * scaleFactor
        keyNavigationEnabled: false
        interactive: !menuPopup.opened
        onContentYChanged: if (menuPopup.opened && !menuPopup.restoring) menuPopup.close()
        onCountChanged: if (panel.recording) positionViewAtEnd()

        delegate: Rectangle {
            id: cell
            objectName: "eventCell_" + index
            readonly property bool current: index === panel.currentCell
            readonly property bool isDelay: model.type === 2
            readonly property bool isMove: model.type === 3
            readonly property string picture: panel.eventPicture(model.type, model.keyCode, model.name)
            readonly property bool showsName: picture === "" && (model.type === 0 || model.type === 1
                                              || (panel.mouseDevice && (model.type === 4 || model.type === 5)))
            readonly property int eventIndex: index
            readonly property string eventName: model.name
            readonly property bool eventPressed: model.keyPressed
            readonly property int eventDelay: model.delay
            readonly property int eventX: model.coordinateX
            readonly property int eventY: model.coordinateY
            readonly property string unitText: delayUnit.text
            readonly property alias delayField: delayInput
            readonly property alias xField: xInput
            readonly property alias yField: yInput

            function edit(field) {
                if (field === "delay" && isDelay) {
                    delayInput.text = String(model.delay)
                    delayInput.visible = true
                    delayInput.forceActiveFocus()
                    delayInput.selectAll()
                } else if (field === "x" && isMove) {
                    xInput.text = String(model.coordinateX)
                    yInput.text = String(model.coordinateY)
                    xInput.visible = true
                    xInput.forceActiveFocus()
                    xInput.selectAll()
                } else if (field === "y" && isMove) {
                    xInput.text = String(model.coordinateX)
                    yInput.text = String(model.coordinateY)
                    yInput.visible = true
                    yInput.forceActiveFocus()
                    yInput.selectAll()
                }
            }

            width: 48 * scaleFactor
            height: 48 * scaleFactor
            radius: 8 * scaleFactor
            color: current ? Theme.auxiliaryColor : model.changed ? Theme.themeOneColor : Theme.color7

            // A changed cell is light blue in both themes: its ink stays dark.
            readonly property color textColor: current ? Theme.universalWhite
                                                       : model.changed ? Theme.universalBlack : Theme.color2

            // Keys and buttons: the name high and a down mark low for a press, the other way for a release.
            // A name of two words ("Num Enter") takes two lines; a longer one ends in "…" with the
            // whole name in a tool tip.
            Column {
                anchors.centerIn: parent
                visible: cell.showsName
                spacing: 1 * scaleFactor
                EventMark {
                    objectName: "eventMarkHigh"
                    visible: !model.keyPressed
                    glyph: "\u2191"
                    color: cell.textColor
                }
                ElidedText {
                    objectName: "eventName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: cell.width - 4 * scaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    lineHeight: 0.9
                    text: model.name
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: panel.cellFont(11)
                    color: cell.textColor
                }
                EventMark {
                    objectName: "eventMarkLow"
                    visible: model.keyPressed
                    glyph: "\u2193"
                    color: cell.textColor
                }
            }

            // Buttons and wheel steps: the picture high and the mark low for a press, the other way for
            // a release.
            Column {
                objectName: "eventPicture"
                anchors.centerIn: parent
                visible: cell.picture !== ""
                spacing: 2 * scaleFactor
                EventMark {
                    objectName: "releaseMark"
                    visible: !model.keyPressed
                    glyph: "\u2191"
                    color: cell.textColor
                }
                Image {
                    objectName: "eventImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 20 * scaleFactor
                    height: 20 * scaleFactor
                    sourceSize: Qt.size(width, height)
                    source: cell.picture === "" ? ""
                            : "qrc:/Image/Function/Remap/Characters/" + cell.picture
                              + (cell.current && !model.changed ? "_checked.svg"
                                 : Theme.dark && !model.changed ? "_dark.svg" : "_day.svg")
                }
                EventMark {
                    objectName: "pressMark"
                    visible: model.keyPressed
                    glyph: "\u2193"
                    color: cell.textColor
                }
            }

            Column {
                anchors.centerIn: parent
                visible: cell.isDelay && !delayInput.visible
                Text {
                    objectName: "delayValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: cell.isDelay ? MacroText.delayValue(model.delay) : ""
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: panel.cellFont(12)
                    color: cell.textColor
                }
                Text {
                    id: delayUnit
                    objectName: "delayUnit"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: {
                        var unit = cell.isDelay ? MacroText.delayUnit(model.delay) : ""
                        return unit === "ms" ? qsTr("ms") : unit === "sec" ? qsTr("sec")
                                                          : unit === "min" ? qsTr("min") : qsTr("hour")
                    }
                    font.family: fontManager.item.oppoSansR.name
                    font.pixelSize: panel.cellFont(10)
                    color: cell.textColor
                }
            }

            TextInput {
                id: delayInput
                objectName: "delayInput"
                anchors.centerIn: parent
                width: cell.width - 6 * scaleFactor
                visible: false
                maximumLength: 5
                horizontalAlignment: TextInput.AlignHCenter
                validator: RegularExpressionValidator { regularExpression: /[0-9]*\.?[0-9]*/ }
                font.pixelSize: panel.cellFont(12)
                color: cell.textColor
                onEditingFinished: {
                    if (!visible)
                        return
                    visible = false
                    var value = MacroText.typedDelay(text, panel.editor.limits.maxDelay)
                    if (value >= 0 && value !== model.delay)
                        panel.editor.modifyAtIndex(2, "", 0, false, value, 0, 0, index)
                }
            }

            Column {
                anchors.centerIn: parent
                visible: cell.isMove
                Row {
                    Text {
                        text: "X:"
                        font.pixelSize: panel.cellFont(11)
                        color: cell.textColor
                    }
                    Text {
                        visible: !xInput.visible
                        text: model.coordinateX
                        font.pixelSize: panel.cellFont(11)
                        color: cell.textColor
                    }
                    TextInput {
                        id: xInput
                        objectName: "xInput"
                        visible: false
                        width: 28 * scaleFactor
                        maximumLength: 4
                        validator: IntValidator { bottom: -999; top: 999 }
                        font.pixelSize: panel.cellFont(11)
                        color: cell.textColor
                        onEditingFinished: {
                            if (!visible)
                                return
                            visible = false
                            yInput.visible = true
                            yInput.forceActiveFocus()
                            yInput.selectAll()
                        }
                    }
                }
                Row {
                    Text {
                        text: "Y:"
                        font.pixelSize: panel.cellFont(11)
                        color: cell.textColor
                    }
                    Text {
                        visible: !yInput.visible
                        text: model.coordinateY
                        font.pixelSize: panel.cellFont(11)
                        color: cell.textColor
                    }
                    TextInput {
                        id: yInput
                        objectName: "yInput"
                        visible: false
                        width: 28 * scaleFactor
                        maximumLength: 4
                        validator: IntValidator { bottom: -999; top: 999 }
                        font.pixelSize: panel.cellFont(11)
                        color: cell.textColor
                        onEditingFinished: {
                            if (!visible)
                                return
                            visible = false
                            var x = parseInt(xInput.text, 10)
                            var y = parseInt(yInput.text, 10)
                            x = isNaN(x) ? 0 : x
                            y = isNaN(y) ? 0 : y
                            if (x !== model.coordinateX || y !== model.coordinateY)
                                panel.editor.modifyAtIndex(3, "", 0, false, 0, x, y, index)
                        }
                    }
                }
            }

            MouseArea {
                objectName: "cellArea"
                anchors.fill: parent
                enabled: !panel.recording
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: function(mouse) {
                    if (mouse.button === Qt.RightButton)
                        panel.openMenu(index, cell)
                    else
                        panel.currentCell = index
                }
                onDoubleClicked: function(mouse) {
                    if (cell.isDelay)
                        cell.edit("delay")
                    else if (cell.isMove)
                        cell.edit(mouse.y < cell.height / 2 ? "x" : "y")
                }
            }
        }
    }

    // While recording, every mouse button and wheel turn over the panel is an event.
    MouseArea {
        objectName: "recordingArea"
        anchors.fill: parent
        enabled: panel.recording
        visible: enabled
        acceptedButtons: Qt.AllButtons
        onPressed: function(mouse) {
            panel.recordInput(1, MacroText.buttonName(mouse.button), MacroText.buttonCode(mouse.button), true)
        }
        onReleased: function(mouse) {
            if (panel.recording && panel.pendingAction === 1)
                panel.recordInput(1, MacroText.buttonName(mouse.button), MacroText.buttonCode(mouse.button), false)
        }
        onWheel: function(wheel) {
            if (!panel.mouseDevice)
                return
            if (wheel.angleDelta.y > 0)
                panel.recordInput(5, "forwardwheel", 1, true)
            else if (wheel.angleDelta.y < 0)
                panel.recordInput(5, "backwheel", -1, true)
            else if (wheel.angleDelta.x > 0)
                panel.recordInput(4, "leftwheel", -1, true)
            else if (wheel.angleDelta.x < 0)
                panel.recordInput(4, "rightwheel", 1, true)
        }
    }

    // The events from the keyboard: arrows move, Space makes one current (and edits a delay or a
    // move, as a double click does), the Menu key opens its menu.
    RovingFocus {
        objectName: "eventFocus"
        container: gridView.contentItem
        label: qsTr("Recorded Content")
        ringRadius: 8 * scaleFactor
        enabled: !panel.recording
        accepts: function(item) { return item.objectName.indexOf("eventCell_") === 0 }
        nameOf: panel.spokenName
        onActivated: function(item) {
            panel.currentCell = item.eventIndex
            if (item.isDelay)
                item.edit("delay")
            else if (item.isMove)
                item.edit("x")
        }
        Keys.onMenuPressed: if (current) panel.openMenu(current.eventIndex, current)
    }

    MenuPopup {
        id: menuPopup
        objectName: "eventMenu"
        property bool restoring: false
        currentIndex: panel.currentCell
        onModifyBtnClicked: {
            var cell = panel.cellItem(panel.currentCell)
            if (cell && cell.isDelay) {
                cell.edit("delay")
            } else if (cell && cell.isMove) {
                cell.edit("x")
            } else {
                panel.pendingAction = 2
                panel.manager.recorder.recordSingelKeyEvent(panel.currentCell, false)
            }
        }
        onKeyAdded: {
            var at = panel.currentCell + 1
            if (panel.editor.insertAtIndex(0, "", 0, true, 0, 0, 0, at)
                    && panel.editor.insertAtIndex(0, "", 0, false, 0, 0, 0, at + 1)) {
                panel.pendingAction = 3
                panel.manager.recorder.recordSingelKeyEvent(at, true)
            }
        }
        onDelayAdded: {
            if (panel.editor.insertAtIndex(2, "", 0, false, 0, 0, 0, panel.currentCell + 1))
                panel.focusLater(panel.currentCell + 1, "delay")
        }
        onCoordinateAdded: {
            if (panel.editor.insertAtIndex(3, "", 0, false, 0, 0, 0, panel.currentCell + 1))
                panel.focusLater(panel.currentCell + 1, "x")
        }
        onDeleteBtnClicked: panel.editor.deleteAtIndex(panel.currentCell)
        onResetGridViewIndex: {
            panel.currentCell = -1
            restoring = true
            gridView.contentY = panel.savedContentY
            restoring = false
        }
    }
}
