import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/Controls"
import "qrc:/Theme"

Item {
    id: scene
    width: 800
    height: 700

    property real scaleFactor: 1

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Item {
        id: stage
        x: 100
        y: 100
        width: 600
        height: 500

        RenamePopup {
            id: rename
            m_title: "rename"
        }
    }

    Component {
        id: fieldComponent
        // Bound to a value that takes what the field reports, as a colour manager does.
        RGBTextField {
            x: 100
            y: 100
            onM_editingFinished: value = typedValue
        }
    }

    Component {
        id: hueComponent
        HueSlider {
            x: 100
            y: 100
        }
    }

    Component {
        id: paletteComponent
        ColorPalette {
            x: 150
            y: 150
        }
    }

    Component {
        id: deleteInfoComponent
        DeleteInfo {
            titleText: "Save zoom ratio"
            titleText2: "Whether to save the zoom ratio"
            timerCalcutert: true
        }
    }

    Component {
        id: comboComponent
        CustomComboBoxButton {
            x: 100
            y: 100
            width: 160
            model: ["Low", "High", "Ultra"]
        }
    }

    Component {
        id: customPopupComponent
        CustomPopup {
            doNotRemindAgainVisible: true
        }
    }

    // Cards about a mask over a page: one of its own, one over it, one under it.
    Component {
        id: maskedComponent
        Rectangle {
            width: 600
            height: 500
            color: Theme.backgroundColor
            property alias mask: mask
            Rectangle {
                objectName: "under"
                x: 20; y: 20; width: 160; height: 100; radius: 20
                color: Theme.color7
            }
            DismissMask {
                id: mask
                Rectangle {
                    objectName: "own"
                    x: 220; y: 280; width: 200; height: 120; radius: 20
                    color: Theme.color7
                }
            }
            Rectangle {
                objectName: "over"
                x: 300; y: 40; width: 200; height: 120; radius: 20
                color: Theme.color7
                visible: mask.visible
            }
        }
    }

    Component {
        id: dayTable
        LightTheme {}
    }

    Component {
        id: darkTable
        DarkTheme {}
    }

    // An owner that keeps the switch's state: it takes a click or not, and says so through "on".
    QtObject {
        id: owner
        property bool on: false
    }

    Component {
        id: toggleComponent
        CustomToggleButton {
            x: 100
            y: 100
            checked: owner.on
        }
    }

    Component {
        id: pillComponent
        PillButton {
            x: 100
            y: 100
            text: "Apply"
        }
    }

    Component {
        id: segmentsComponent
        CustomSegmentedControl {
            x: 100
            y: 100
            titles: ["Mouse", "Station", "Receiver"]
        }
    }

    Component {
        id: bandsComponent
        CustomButtonGroup {
            property real scaleFactor: 1
            x: 50
            y: 100
            currentIndex_: 3
        }
    }

    // The owner of a three-way choice: each radio button shows its value and asks for its own.
    QtObject {
        id: radioOwner
        property int choice: 0
        property int disabledChoice: -1
    }

    // The radio buttons of one group side by side under one parent, as Qt groups them.
    Component {
        id: radioColumnComponent
        Column {
            x: 100
            y: 100
            spacing: 20
            Repeater {
                model: ["Low", "Middle", "High"]
                delegate: CustomRadioButton {
                    objectName: "radio" + index
                    text: modelData
                    enabled: radioOwner.disabledChoice !== index
                    checked: radioOwner.choice === index
                    onClicked: radioOwner.choice = index
                }
            }
        }
    }

    // The same group held by a ButtonGroup, each button in a row of its own.
    Component {
        id: radioRowsComponent
        Column {
            x: 100
            y: 100
            spacing: 20
            ButtonGroup {
                id: rowsGroup
            }
            Repeater {
                model: ["Low", "Middle", "High"]
                delegate: Row {
                    CustomRadioButton {
                        objectName: "radio" + index
                        text: modelData
                        ButtonGroup.group: rowsGroup
                        enabled: radioOwner.disabledChoice !== index
                        checked: radioOwner.choice === index
                        onClicked: radioOwner.choice = index
                    }
                }
            }
        }
    }

    // Picture-only buttons as radio buttons: a ButtonGroup holds them, each beside its text.
    Component {
        id: pictureRadiosComponent
        Row {
            x: 100
            y: 100
            spacing: 40
            ButtonGroup {
                id: pictureGroup
            }
            Repeater {
                model: ["Low", "Middle", "High"]
                delegate: CustomRadioButton2 {
                    objectName: "radio" + index
                    accessibleName: modelData
                    ButtonGroup.group: pictureGroup
                    enabled: radioOwner.disabledChoice !== index
                    checked: radioOwner.choice === index
                    onClicked: radioOwner.choice = index
                }
            }
        }
    }

    // Tabs made of ClickAreas, each inside a plate of its own, in a vertical or a horizontal
    // strip; or radio chips in rows (both arrows move them).
    Component {
        id: clickStripComponent
        Grid {
            id: strip
            property int role: Accessible.PageTab
            property bool vertical: true
            x: 100
            y: 100
            columns: vertical ? 1 : role === Accessible.RadioButton ? 2 : 3
            spacing: 10
            Repeater {
                model: ["One", "Two", "Three"]
                delegate: Rectangle {
                    width: 80
                    height: 30
                    ClickArea {
                        objectName: "radio" + index
                        anchors.fill: parent
                        accessibleRole: strip.role
                        accessibleName: modelData
                        group: strip
                        current: radioOwner.choice === index
                        enabled: radioOwner.disabledChoice !== index
                        onClicked: radioOwner.choice = index
                        Component.onCompleted: if (strip.role === Accessible.PageTab)
                                                   arrows = strip.vertical ? Qt.Vertical : Qt.Horizontal
                    }
                }
            }
        }
    }

    // An overlay over a page: controls under it, before and after, and two of its own.
    Component {
        id: overlayComponent
        Item {
            property alias panel: panel
            width: 600
            height: 500
            PillButton {
                objectName: "before"
                text: "Before"
            }
            Rectangle {
                id: panel
                y: 100
                width: 400
                height: 200
                visible: false
                FocusTrap {}
                PillButton {
                    objectName: "first"
                    text: "First"
                }
                PillButton {
                    objectName: "last"
                    x: 200
                    text: "Last"
                }
                FocusTrap {
                    atEnd: true
                }
            }
            PillButton {
                objectName: "after"
                y: 400
                text: "After"
            }
        }
    }

    Component {
        id: restartComponent
        RestartInfo {}
    }

    Component {
        id: logComponent
        CustomUpdateLogPopup {}
    }

    SignalSpy {
        id: spy
    }

    SignalSpy {
        id: spy2
    }

    TestCase {
        id: testCase
        name: "Controls"
        when: windowShown

        function cleanup() {
            for (var s of [spy, spy2]) {
                s.target = null
                s.signalName = ""
                s.clear()
            }
            compare(qmlWarnings.take(), [])
        }

        function repeat(text, count) {
            return new Array(count + 1).join(text)
        }

        function test_renameLength_data() {
            return [
                { tag: "15 ASCII then a CJK character", input: repeat("a", 15) + "中", kept: repeat("a", 15) },
                { tag: "17 ASCII", input: repeat("b", 17), kept: repeat("b", 16) },
                { tag: "16 ASCII", input: repeat("c", 16), kept: repeat("c", 16) },
                { tag: "6 CJK", input: "中文名字测试", kept: "中文名字测" },
                { tag: "12 ASCII then a pair", input: repeat("d", 12) + "😀", kept: repeat("d", 12) },
                { tag: "10 ASCII then a pair that fits", input: repeat("e", 10) + "😀", kept: repeat("e", 10) + "😀" },
                { tag: "two-byte letters", input: repeat("é", 9), kept: repeat("é", 8) },
            ]
        }

        function test_renameLength(data) {
            var field = findChild(rename, "nameField")
            verify(field)
            field.text = ""
            field.text = data.input
            compare(field.text, data.kept)
            compare(rename.m_name, data.kept)
        }

        function test_renameTypingStopsAtTheLimit() {
            var field = findChild(rename, "nameField")
            field.text = repeat("x", 15)
            field.forceActiveFocus()
            field.cursorPosition = field.text.length
            keyClick(Qt.Key_Y)
            keyClick(Qt.Key_Z)
            compare(field.text, repeat("x", 15) + "y")
        }

        function test_renameConfirm_data() {
            return [
                { tag: "blanks only", name: "   ", allowEmpty: false, enabled: false },
                { tag: "empty", name: "", allowEmpty: false, enabled: false },
                { tag: "blanks allowed", name: "   ", allowEmpty: true, enabled: true },
                { tag: "a name", name: " a ", allowEmpty: false, enabled: true },
            ]
        }

        function test_renameConfirm(data) {
            var field = findChild(rename, "nameField")
            var right = findChild(rename, "rightButton")
            rename.m_allowEmpty = data.allowEmpty
            field.text = data.name
            compare(right.enabled, data.enabled)
            spy.target = rename
            spy.signalName = "confirm"
            mouseClick(right)
            compare(spy.count, data.enabled ? 1 : 0)
            rename.m_allowEmpty = false
        }

        function test_rgbField_data() {
            return [
                { tag: "above 255", typed: "300", text: "255", finished: 1 },
                { tag: "zero", typed: "0", text: "0", finished: 1 },
                { tag: "255", typed: "255", text: "255", finished: 1 },
                { tag: "empty", typed: "", text: "", finished: 0 },
                { tag: "letters refused", typed: "1a5", text: "15", finished: 1 },
                { tag: "fourth digit refused", typed: "2999", text: "255", finished: 1 },
                // Left as it was: nothing to write.
                { tag: "unchanged", typed: "100", text: "100", finished: 0 },
            ]
        }

        function test_rgbField(data) {
            var field = createTemporaryObject(fieldComponent, scene)
            compare(field.text, "255")
            field.value = 100
            compare(field.text, "100")
            spy.target = field
            spy.signalName = "m_editingFinished"
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed.charAt(i))
            keyClick(Qt.Key_Return)
            compare(field.text, data.text)
            compare(spy.count, data.finished)
            if (data.typed !== "")
                verify(!field.activeFocus)
        }

        function test_hueStartsRed() {
            var slider = createTemporaryObject(hueComponent, scene)
            compare(slider.hue, 0)
            verify(Qt.colorEqual(slider.hueColor, "#FF0000"))
        }

        function test_hue_data() {
            return [
                { tag: "far right", at: 2.0, hue: 1, color: "#FF0000" },
                { tag: "one sixth", at: 1 / 6, hue: 1 / 6, color: "#FFFF00" },
                { tag: "half", at: 0.5, hue: 0.5, color: "#00FFFF" },
                { tag: "left of the bar", at: -1, hue: 0, color: "#FF0000" },
            ]
        }

        function test_hue(data) {
            var slider = createTemporaryObject(hueComponent, scene)
            var travel = slider.width - slider.handle.width
            spy.target = slider
            spy.signalName = "m_release"
            var x = data.at * travel
            mousePress(slider, 20, slider.height / 2)
            mouseMove(slider, x, slider.height / 2)
            mouseRelease(slider, x, slider.height / 2)
            fuzzyCompare(slider.hue, data.hue, 0.0001)
            verify(Qt.colorEqual(slider.hueColor, data.color), String(slider.hueColor))
            compare(spy.count, 1)
        }

        function test_paletteEdge_data() {
            // Handle 18 x 18, corner radius 30: the rounded edge runs from x 21 at the corners.
            return [
                { tag: "beyond the bottom-left corner", px: -50, py: 400, x: 21, y: 270 - 9 },
                { tag: "beyond the top-left corner", px: -50, py: -50, x: 21, y: -9 },
                { tag: "left of the middle", px: -50, py: 135, x: -9, y: 126 },
                { tag: "beyond the right edge", px: 400, py: 135, x: 306 - 9, y: 126 },
            ]
        }

        function test_paletteEdge(data) {
            var palette = createTemporaryObject(paletteComponent, scene)
            spy.target = palette
            spy.signalName = "m_release"
            mousePress(palette, 100, 100)
            mouseMove(palette, data.px, data.py)
            mouseRelease(palette, data.px, data.py)
            fuzzyCompare(palette.handle.x, data.x, 0.001)
            fuzzyCompare(palette.handle.y, data.y, 0.001)
            compare(spy.count, 1)
        }

        function test_paletteStaysOnTheCurve() {
            var palette = createTemporaryObject(paletteComponent, scene)
            var R = 30, h = 18
            mousePress(palette, 100, 100)
            mouseMove(palette, -80, 255)
            var y = palette.handle.y
            var bottom = palette.height - R - h / 2
            fuzzyCompare(palette.handle.x, (R - h / 2) - Math.sqrt(R * R - Math.pow(y - bottom, 2)), 0.001)
            mouseRelease(palette, -80, 255)
        }

        // White to the hue across, to black downwards, whichever renderer draws it (the software one
        // draws no masks).
        function test_paletteShowsItsColours() {
            var palette = createTemporaryObject(paletteComponent, scene, { hueColor: "#ff0000" })
            waitForRendering(palette)
            var image = grabImage(palette)
            var hue = image.pixel(palette.width - 4, 4)
            verify(hue.r > 0.9 && hue.g < 0.15 && hue.b < 0.15, "top right: " + hue)
            var white = image.pixel(palette.width * 0.1, 2)
            verify(white.r > 0.8 && white.g > 0.8 && white.b > 0.8, "top left: " + white)
            var black = image.pixel(palette.width / 2, palette.height - 2)
            verify(black.r < 0.1 && black.g < 0.1 && black.b < 0.1, "bottom: " + black)
        }

        function countdownOf(box) {
            return findChild(box, "countdownTimer")
        }

        function test_deleteInfoCountsDown() {
            var box = createTemporaryObject(deleteInfoComponent, stage)
            var timer = countdownOf(box)
            var cancel = findChild(box, "cancelButton")
            spy.target = box
            spy.signalName = "cancelAction"
            box.visible = true
            verify(timer.running)
            compare(timer.interval, 1000)
            verify(timer.repeat)
            for (var left = 10; left >= 1; --left) {
                compare(cancel.text, "Cancel (" + left + "s)")
                compare(spy.count, 0)
                timer.triggered()
            }
            compare(spy.count, 1)
            verify(!timer.running)
            compare(cancel.text, "Cancel")
        }

        function test_deleteInfoRestartsWhenShownAgain() {
            var box = createTemporaryObject(deleteInfoComponent, stage)
            var timer = countdownOf(box)
            var cancel = findChild(box, "cancelButton")
            box.visible = true
            timer.triggered()
            timer.triggered()
            compare(cancel.text, "Cancel (8s)")
            box.visible = false
            verify(!timer.running)
            box.visible = true
            verify(timer.running)
            compare(cancel.text, "Cancel (10s)")
        }

        function test_deleteInfoButtonsStopTheCountdown_data() {
            return [
                { tag: "confirm", button: "confirmButton", signal: "confirmAction" },
                { tag: "cancel", button: "cancelButton", signal: "cancelAction" },
            ]
        }

        function test_deleteInfoButtonsStopTheCountdown(data) {
            var box = createTemporaryObject(deleteInfoComponent, stage)
            var timer = countdownOf(box)
            spy.target = box
            spy.signalName = data.signal
            spy2.target = box
            spy2.signalName = data.signal === "confirmAction" ? "cancelAction" : "confirmAction"
            box.visible = true
            timer.triggered()
            mouseClick(findChild(box, data.button))
            compare(spy.count, 1)
            compare(spy2.count, 0)
            verify(!timer.running)
            compare(box.countdown, 10)
            verify(box.visible, "the owner hides it")
        }

        function test_deleteInfoWithoutCountdown() {
            var box = createTemporaryObject(deleteInfoComponent, stage, { timerCalcutert: false })
            box.visible = true
            verify(!countdownOf(box).running)
            compare(findChild(box, "cancelButton").text, "Cancel")
        }

        function test_customPopupRemindCheckToggles() {
            var card = createTemporaryObject(customPopupComponent, stage)
            var check = findChild(card, "doNotRemindAgain")
            verify(!card.doNotRemindAgainChecked)
            mouseClick(check)
            verify(card.doNotRemindAgainChecked)
            verify(check.checked)
            mouseClick(check)
            verify(!card.doNotRemindAgainChecked)
            verify(!check.checked)
            card.doNotRemindAgainVisible = false
            var shorter = card.height
            card.doNotRemindAgainVisible = true
            compare(card.height - shorter, 36)
        }

        function test_documentsCompile_data() {
            verify(qmlDocuments.length > 40)
            return qmlDocuments.map(function (file) { return { tag: file, file: file } })
        }

        function test_documentsCompile(data) {
            var component = Qt.createComponent(data.file)
            compare(component.status, Component.Ready, component.errorString())
            component.destroy()
        }

        function test_themeFollowsItsName_data() {
            return [
                { tag: "dark", from: "LightTheme.qml", name: "DarkTheme.qml", table: darkTable },
                { tag: "back to light", from: "DarkTheme.qml", name: "LightTheme.qml", table: dayTable },
                { tag: "unknown name", from: "DarkTheme.qml", name: "Other.qml", table: dayTable },
            ]
        }

        function test_themeFollowsItsName(data) {
            var table = createTemporaryObject(data.table, scene)
            Theme.name = data.from
            Theme.name = data.name
            var entries = 0
            for (var entry in table) {
                if (entry === "objectName" || typeof table[entry] === "function")
                    continue
                compare(String(Theme[entry]), String(table[entry]), entry)
                ++entries
            }
            verify(entries > 200)
            Theme.name = "LightTheme.qml"
        }

        // The keyboard reaches each shared control and works it as the mouse does; the owner's
        // binding stays (the control emits, it does not assign).
        function test_keyboardWorksTheControl_data() {
            return [
                { tag: "switch, Space", component: toggleComponent, key: Qt.Key_Space, signal: "clicked", args: [] },
                { tag: "switch, Enter", component: toggleComponent, key: Qt.Key_Return, signal: "clicked", args: [] },
                { tag: "pill, Space", component: pillComponent, key: Qt.Key_Space, signal: "clicked", args: [] },
                { tag: "pill, Enter", component: pillComponent, key: Qt.Key_Enter, signal: "clicked", args: [] },
                { tag: "segments, Right", component: segmentsComponent, key: Qt.Key_Right, signal: "segmentClicked", args: [1] },
                { tag: "segments, Left at the first", component: segmentsComponent, key: Qt.Key_Left, signal: "segmentClicked", args: null },
                { tag: "bands, Left", component: bandsComponent, key: Qt.Key_Left, signal: "clicked_", args: [2] },
                { tag: "bands, Right", component: bandsComponent, key: Qt.Key_Right, signal: "clicked_", args: [4] },
                { tag: "hue, Right", component: hueComponent, key: Qt.Key_Right, signal: "m_release", args: [] },
            ]
        }

        function test_keyboardWorksTheControl(data) {
            owner.on = false
            var control = createTemporaryObject(data.component, scene)
            var ring = findChild(control, "focusRing")
            verify(!ring.visible)
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible, "the ring shows the keyboard focus")
            spy.target = control
            spy.signalName = data.signal
            keyClick(data.key)
            if (data.args === null) {
                compare(spy.count, 0)
                return
            }
            compare(spy.count, 1)
            for (var i = 0; i < data.args.length; ++i)
                compare(spy.signalArguments[0][i], data.args[i])
            if (data.component === toggleComponent) {
                // The owner answers; the switch shows what it kept.
                owner.on = true
                verify(control.checked)
                owner.on = false
                verify(!control.checked)
            }
            if (data.component === hueComponent)
                compare(control.value, 5)
        }

        // Arrows move through a radio group as in desktop toolkits: Up/Left to the previous
        // button, Down/Right to the next, round at the ends, past one that cannot be chosen; the
        // focus goes along and chooses through the owner.
        function test_arrowsMoveThroughTheRadioGroup_data() {
            return [
                { tag: "Down", component: radioColumnComponent, from: 1, key: Qt.Key_Down, to: 2 },
                { tag: "Right", component: radioColumnComponent, from: 1, key: Qt.Key_Right, to: 2 },
                { tag: "Up", component: radioColumnComponent, from: 1, key: Qt.Key_Up, to: 0 },
                { tag: "Left", component: radioColumnComponent, from: 1, key: Qt.Key_Left, to: 0 },
                { tag: "Down at the last", component: radioColumnComponent, from: 2, key: Qt.Key_Down, to: 0 },
                { tag: "Up past a disabled one", component: radioColumnComponent, from: 1, key: Qt.Key_Up,
                  disabled: 0, to: 2 },
                { tag: "button group, Down", component: radioRowsComponent, from: 0, key: Qt.Key_Down, to: 1 },
                { tag: "button group, Left at the first", component: radioRowsComponent, from: 0,
                  key: Qt.Key_Left, to: 2 },
                { tag: "picture buttons, Right", component: pictureRadiosComponent, from: 0, key: Qt.Key_Right, to: 1 },
                { tag: "picture buttons, Up past a disabled one", component: pictureRadiosComponent, from: 2,
                  key: Qt.Key_Up, disabled: 1, to: 0 },
                { tag: "vertical tabs, Down", component: clickStripComponent, from: 0, key: Qt.Key_Down, to: 1 },
                { tag: "vertical tabs, Up at the first", component: clickStripComponent, from: 0, key: Qt.Key_Up,
                  to: 2 },
                { tag: "vertical tabs, Right left to the page, then Down", component: clickStripComponent, from: 1,
                  keys: [Qt.Key_Right, Qt.Key_Down], to: 2 },
                { tag: "horizontal tabs, Right past a disabled one", component: clickStripComponent,
                  props: { vertical: false }, from: 0, key: Qt.Key_Right, disabled: 1, to: 2 },
                { tag: "horizontal tabs, Down left to the page, then Left", component: clickStripComponent,
                  props: { vertical: false }, from: 1, keys: [Qt.Key_Down, Qt.Key_Left], to: 0 },
                { tag: "radio chips in two rows, Down", component: clickStripComponent,
                  props: { vertical: false, role: Accessible.RadioButton }, from: 1, key: Qt.Key_Down, to: 2 },
                { tag: "radio chips in two rows, Left", component: clickStripComponent,
                  props: { vertical: false, role: Accessible.RadioButton }, from: 0, key: Qt.Key_Left, to: 2 },
            ]
        }

        // A ClickArea says through current what a button says through checked.
        function chosen(button) {
            return button.checkable !== undefined ? button.checked : button.current
        }

        function test_arrowsMoveThroughTheRadioGroup(data) {
            radioOwner.choice = data.from
            radioOwner.disabledChoice = data.disabled === undefined ? -1 : data.disabled
            var group = createTemporaryObject(data.component, scene, data.props === undefined ? {} : data.props)
            var buttons = [0, 1, 2].map(function (i) { return findChild(group, "radio" + i) })
            buttons[data.from].forceActiveFocus(Qt.TabFocusReason)
            var keys = data.keys === undefined ? [data.key] : data.keys
            for (var k = 0; k < keys.length; ++k)
                keyClick(keys[k])
            verify(buttons[data.to].activeFocus, "the focus moved along the group")
            verify(findChild(buttons[data.to], "focusRing").visible)
            compare(radioOwner.choice, data.to, "the owner was asked")
            for (var i = 0; i < 3; ++i)
                compare(chosen(buttons[i]), i === data.to)
            // The owner's bindings stayed: its next value shows.
            radioOwner.choice = data.from
            for (i = 0; i < 3; ++i)
                compare(chosen(buttons[i]), i === data.from)
            radioOwner.disabledChoice = -1
        }

        // An open overlay keeps Tab among its own controls, starting at its first: the focus lands
        // there as it opens, where a screen reader says it.
        function test_overlayKeepsTheTabRing_data() {
            return [
                { tag: "opened", keys: [], focus: "first" },
                { tag: "Tab", keys: [Qt.Key_Tab], focus: "last" },
                { tag: "Tab past the last", keys: [Qt.Key_Tab, Qt.Key_Tab], focus: "first" },
                { tag: "Backtab past the first", keys: [Qt.Key_Backtab], focus: "last" },
            ]
        }

        function test_overlayKeepsTheTabRing(data) {
            var page = createTemporaryObject(overlayComponent, scene)
            findChild(page, "after").forceActiveFocus(Qt.TabFocusReason)
            page.panel.visible = true
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            var control = findChild(page, data.focus)
            verify(control.activeFocus, "the focus is on " + data.focus)
            verify(findChild(control, "focusRing").visible)
        }

        // A screen reader's press or toggle on a switch does what a click does: the owner is asked
        // (toggled, with the new state) and its binding stays. The button's own press only
        // reported a click, and the owners follow toggled.
        function test_switchActionsWorkAsAClick_data() {
            return [
                { tag: "press, off", action: "pressAction", from: false },
                { tag: "press, on", action: "pressAction", from: true },
                { tag: "toggle, off", action: "toggleAction", from: false },
            ]
        }

        function test_switchActionsWorkAsAClick(data) {
            owner.on = data.from
            var toggle = createTemporaryObject(toggleComponent, scene)
            var asked = []
            toggle.toggled.connect(function () { asked.push(toggle.checked) })
            spy.target = toggle
            spy.signalName = "clicked"
            toggle.Accessible[data.action]()
            compare(asked, [!data.from], "the owner is asked for the other state")
            compare(spy.count, 1)
            // The owner keeps its own value: the switch shows it again.
            owner.on = !data.from
            owner.on = data.from
            compare(toggle.checked, data.from)
            toggle.enabled = false
            toggle.Accessible[data.action]()
            compare(asked.length, 1, "a disabled switch does nothing")
        }

        // A screen reader reads the log card whole as it opens: its title, then the log's words
        // without their markup, or that there is none.
        function test_logCardIsReadWhole_data() {
            return [
                { tag: "empty", content: "", said: "No entries" },
                { tag: "release notes",
                  content: "<span style=\"font-size: 14px;\">V1.2 (2026-01-05)\n\n</span>"
                           + "<span style='color: #9A9EA6 ;'>• Faster &amp; quieter<br>• Fixed &lt;Fn&gt; keys</span>",
                  said: "V1.2 (2026-01-05) • Faster & quieter • Fixed <Fn> keys" },
                { tag: "paragraphs and numeric entities", content: "<p>Caf&#233; mode</p><p>Tab&#x2192;Enter</p>",
                  said: "Café mode Tab→Enter" },
            ]
        }

        function test_logCardIsReadWhole(data) {
            var card = createTemporaryObject(logComponent, stage, { m_content: data.content })
            compare(card.Accessible.role, Accessible.Dialog)
            compare(card.Accessible.name, "Driver update log")
            compare(card.Accessible.description.replace(/\s+/g, " ").trim(), data.said)
        }

        function test_clickGivesNoFocusRing() {
            var toggle = createTemporaryObject(toggleComponent, scene)
            mouseClick(toggle)
            verify(!findChild(toggle, "focusRing").visible)
        }

        // A switch that turns as its card comes alive (enabled while the new picture fades in) ends
        // drawn in full, not at the disabled half.
        function test_switchEnabledWhileFadingEndsFullyDrawn() {
            var toggle = createTemporaryObject(toggleComponent, scene, { enabled: false })
            owner.on = true
            toggle.enabled = true
            wait(400) // past the 200 ms fade
            var drawn = toggle.contentItem.opacity
            owner.on = false
            compare(drawn, 1)
        }

        // Escape closes a modal box as its gentler button does: the window's own Escape cannot reach
        // past a modal pop-up.
        function test_escapeClosesTheBox_data() {
            return [
                { tag: "cancel", component: deleteInfoComponent, props: {}, signal: "cancelAction" },
                { tag: "notice", component: deleteInfoComponent, props: { showCancel: false, timerCalcutert: false },
                  signal: "confirmAction" },
                { tag: "restart later", component: restartComponent, props: {}, signal: "confirmAction" },
            ]
        }

        function test_escapeClosesTheBox(data) {
            var box = createTemporaryObject(data.component, stage, data.props)
            spy.target = box
            spy.signalName = data.signal
            box.open()
            tryVerify(function () { return box.opened })
            keyClick(Qt.Key_Escape)
            compare(spy.count, 1)
            if (box.counting !== undefined)
                verify(!box.counting, "the countdown stops")
        }

        function luminance(c) {
            function lin(v) { return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        }

        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // A card on a mask sets itself off the dimmed page at 3:1 by its edge in the dark theme, where
        // the card alone barely differs; the light theme's card needs none, and what lies under the
        // mask gets none.
        function test_cardOnAMaskHasAnEdge_data() {
            return [
                { tag: "own card, dark", theme: "DarkTheme.qml", card: "own", edged: true },
                { tag: "card over it, dark", theme: "DarkTheme.qml", card: "over", edged: true },
                { tag: "card under it, dark", theme: "DarkTheme.qml", card: "under", edged: false },
                { tag: "own card, light", theme: "LightTheme.qml", card: "own", edged: false },
            ]
        }

        function test_cardOnAMaskHasAnEdge(data) {
            Theme.name = data.theme
            var page = createTemporaryObject(maskedComponent, scene)
            page.mask.visible = true
            var card = findChild(page, data.card)
            waitForRendering(page)
            var image = grabImage(page)
            var mid = card.x + card.width / 2
            var edge = image.pixel(mid, card.y - 1)
            var beside = image.pixel(mid, card.y - 8)
            var inside = image.pixel(mid, card.y + 8)
            Theme.name = "LightTheme.qml"
            if (data.edged) {
                verify(contrast(edge, beside) >= 3, "edge " + edge + " on the mask " + beside)
                verify(contrast(inside, beside) < 3, "the card alone stands out: the edge proves nothing")
            } else {
                compare(String(edge), String(beside))
            }
        }

        function test_comboChoosesTheHoveredItem() {
            var combo = createTemporaryObject(comboComponent, scene)
            compare(combo.displayText, "Low")
            mouseClick(combo)
            tryVerify(function () { return combo.popup.opened })
            tryVerify(function () { return combo.menuView.itemAtIndex(2) !== null })
            var row = combo.menuView.itemAtIndex(2)
            mouseMove(row, row.width / 2, row.height / 2)
            tryCompare(combo, "hoverIndex", 2)
            verify(row.highlighted)
            mouseClick(row)
            compare(combo.currentIndex, 2)
            compare(combo.contextView.text, "Ultra")
        }
    }
}
