import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/Theme"
import "Drawn.js" as Drawn

// The audio page over a recording fake of hp_audio_manager.
Item {
    id: scene
    width: 1440
    height: 900

    property real scaleFactor: 1
    property QtObject device_manager_HL: session
    property QtObject hp_audio_manager: null

    FakeSession { id: session }
    Component { id: fakeAudio; FakeHpAudio {} }
    Loader { id: fontManager; source: "qrc:/FontManager.qml" }
    // The window's plate, under the page as in the main window.
    Rectangle { anchors.fill: parent; color: Theme.backgroundColor }
    Loader { id: page; anchors.fill: parent }

    TestCase {
        name: "HpAudioPage"
        when: windowShown

        function open(props) {
            scene.hp_audio_manager = fakeAudio.createObject(scene, props || {})
            session.pages.pageIndex = 40
            page.setSource("qrc:/Headphones/HpAudioPage.qml", { "pageIndex": 40 })
            verify(page.item)
            waitForRendering(page.item)
            return scene.hp_audio_manager
        }

        function init() {
            qmlWarnings.take()
        }

        function cleanup() {
            page.source = ""
            scene.hp_audio_manager = null
            scene.scaleFactor = 1
            Theme.name = "LightTheme.qml"
            compare(qmlWarnings.take(), [])
        }

        function focused() {
            return scene.Window.activeFocusItem
        }

        function valueBox(field) {
            return findChild(findChild(page.item, field), "audioPopupBox")
        }

        function test_loadsWhenCurrent() {
            var audio = open()
            compare(audio.called("loadInfo"), 1)
            session.pages.pageIndex = 41
            compare(audio.called("loadInfo"), 1)
            session.pages.pageIndex = 40
            compare(audio.called("loadInfo"), 2)
        }

        function test_intensityField() {
            var audio = open()
            var field = findChild(page.item, "intensityField")
            compare(field.text, "3") // band "1K" by default
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_5)
            compare(field.text, "20")
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            keyClick(Qt.Key_Return)
            compare(audio.calls[audio.calls.length - 1], "setEqValue(5, 0)")
            compare(field.text, "0")
        }

        function test_deleteIcon_data() {
            return [
                { tag: "default entry", category: 2, index: 0, shown: false },
                { tag: "own entry", category: 2, index: 1, shown: true },
                { tag: "preset", category: 0, index: 1, shown: false },
                { tag: "own entry, from the keyboard", category: 2, index: 1, shown: true, key: Qt.Key_Space },
            ]
        }

        function test_deleteIcon(data) {
            var audio = open({ currentCategory: data.category, currentEffectIndex: data.index,
                               customEffectsNames: ["默认音效", "自设音效1"] })
            var icon = findChild(page.item, "deleteCustomEffect")
            compare(icon.visible, data.shown)
            if (data.shown) {
                var area = findChild(icon, "deleteArea")
                compare(area.Accessible.role, Accessible.Button)
                compare(area.Accessible.name, "Delete")
                if (data.key !== undefined) {
                    area.forceActiveFocus(Qt.TabFocusReason)
                    keyClick(data.key)
                } else {
                    mouseClick(icon)
                }
                compare(audio.called("deleteCustomEffect"), 1)
            }
        }

        function test_saveInCustomAsksNoName() {
            var audio = open({ currentCategory: 2, currentEffectIndex: -1 })
            mouseClick(findChild(page.item, "saveButton"))
            compare(audio.calls[audio.calls.length - 1], "saveCurrentEffectToCustom(\"\")")
            verify(!findChild(page.item, "nameDialog").visible)
        }

        function test_saveElsewhereAsksForName() {
            var audio = open({ currentCategory: 0, customEffectsNames: ["默认音效"] })
            mouseClick(findChild(page.item, "saveButton"))
            var dialog = findChild(page.item, "nameDialog")
            verify(dialog.visible)
            var field = findChild(dialog, "nameField")
            compare(field.placeholderText, "Custom Sound Effect2")
            mouseClick(field)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Space)
            var before = audio.called("saveCurrentEffectToCustom")
            mouseClick(findChild(dialog, "rightButton"))
            compare(audio.called("saveCurrentEffectToCustom"), before + 1)
            compare(audio.calls[audio.calls.length - 1], "saveCurrentEffectToCustom(\"a\")")
            verify(!dialog.visible)
        }

        function test_effectClickAppliesIt() {
            var audio = open()
            mouseClick(findChild(page.item, "effectButton_2"))
            compare(audio.currentEffectIndex, 2)
            compare(audio.calls[audio.calls.length - 1], "loadEffectEqValues(0, 2)")
        }

        // The categories are a tab strip and the effects a radio group: an arrow takes the one
        // beside, round at the ends, and the focus goes along.
        function test_effectArrows_data() {
            return [
                { tag: "category, Right", from: "categoryTab_0", area: "categoryArea", key: Qt.Key_Right,
                  to: "categoryTab_1", calls: ["setCurrentCategory(1)"] },
                { tag: "category, Left at the first", from: "categoryTab_0", area: "categoryArea", key: Qt.Key_Left,
                  to: "categoryTab_2", calls: ["setCurrentCategory(2)"] },
                { tag: "effect, Right", from: "effectButton_0", area: "effectArea", key: Qt.Key_Right,
                  to: "effectButton_1", calls: ["loadEffectEqValues(0, 1)"] },
                { tag: "effect, Down at the last", from: "effectButton_2", area: "effectArea", key: Qt.Key_Down,
                  to: "effectButton_0", calls: ["loadEffectEqValues(0, 0)"] },
            ]
        }

        function test_effectArrows(data) {
            var audio = open()
            audio.calls = []
            findChild(findChild(page.item, data.from), data.area).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(audio.calls.filter(function (c) { return /^(setCurrentCategory|loadEffectEqValues)\(/.test(c) }),
                    data.calls)
            verify(findChild(findChild(page.item, data.to), data.area).activeFocus, "the focus went along")
        }

        // A box is heard as its label with the value it holds. In its open list the arrows move the
        // focus through the values, each heard as it is reached; Enter or Space takes the one reached
        // (the one the box holds too: the user asked for it), Escape and Tab take none; the focus
        // comes back to the box either way. The band is the page's own choice: nothing is written.
        function test_valueBoxes_data() {
            var cut = "setVirtualBassCutOffFrequencyValue"
            return [
                { tag: "cut-off, Enter on the value it holds", field: "cutOffField", scale: 0.67,
                  name: "Low frequency band cut off to", shown: "100", keys: [], take: Qt.Key_Return,
                  heard: "100", calls: [cut + "(100)"], after: "100" },
                { tag: "cut-off, Down and Space", field: "cutOffField", scale: 1.5,
                  name: "Low frequency band cut off to", shown: "100", keys: [Qt.Key_Down], take: Qt.Key_Space,
                  heard: "200", calls: [cut + "(200)"], after: "200" },
                { tag: "cut-off, Down twice, Up and Enter", field: "cutOffField", scale: 0.67,
                  name: "Low frequency band cut off to", shown: "100", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up],
                  take: Qt.Key_Enter, heard: "200", calls: [cut + "(200)"], after: "200" },
                { tag: "cut-off, Up at the first and Space", field: "cutOffField", scale: 1.5,
                  name: "Low frequency band cut off to", shown: "100", keys: [Qt.Key_Up], take: Qt.Key_Space,
                  heard: "100", calls: [cut + "(100)"], after: "100" },
                { tag: "cut-off, Escape", field: "cutOffField", scale: 0.67, name: "Low frequency band cut off to",
                  shown: "100", keys: [Qt.Key_Down], take: Qt.Key_Escape, heard: "200", calls: [], after: "100" },
                { tag: "cut-off, Tab", field: "cutOffField", scale: 1.5, name: "Low frequency band cut off to",
                  shown: "100", keys: [Qt.Key_Down], take: Qt.Key_Tab, heard: "200", calls: [], after: "100" },
                { tag: "band, Down and Enter", field: "bandField", scale: 0.67, name: "frequency band", shown: "1K",
                  keys: [Qt.Key_Down], take: Qt.Key_Return, heard: "2K", calls: [], after: "2K" },
            ]
        }

        function test_valueBoxes(data) {
            scene.scaleFactor = data.scale
            var audio = open({ deviceName: "ZW5" })
            var box = valueBox(data.field)
            compare(box.Accessible.name, data.name)
            compare(box.Accessible.description, data.shown + " Hz")
            var shown = box.contentItem
            compare(shown.text, data.shown)
            verify(!(shown instanceof TextInput), "no field that takes no input")
            audio.calls = []
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(function () { return box.popup.opened })
            data.keys.forEach(function (key) { keyClick(key) })
            var row = focused()
            compare(row.Accessible.role, Accessible.ListItem)
            compare(row.Accessible.name, data.heard)
            verify(row.Accessible.selected, "the value reached is the one chosen in the list")
            keyClick(data.take)
            tryVerify(function () { return !box.popup.visible })
            compare(audio.calls, data.calls)
            tryVerify(function () { return box.activeFocus }, 1000, "the focus is back on the box, not on " + focused())
            compare(box.displayText, data.after)
        }

        // A value is chosen with the mouse too, the one the box holds as well.
        function test_valueBoxByMouse_data() {
            return [
                { tag: "another", scale: 0.67, row: 2, calls: ["setVirtualBassCutOffFrequencyValue(300)"] },
                { tag: "the one it holds", scale: 1.5, row: 0, calls: ["setVirtualBassCutOffFrequencyValue(100)"] },
            ]
        }

        function test_valueBoxByMouse(data) {
            scene.scaleFactor = data.scale
            var audio = open({ deviceName: "ZW5" })
            var box = valueBox("cutOffField")
            audio.calls = []
            mouseClick(box)
            tryVerify(function () { return box.popup.opened })
            var row = null
            tryVerify(function () { return (row = findChild(box.popup.contentItem, "audioPopupRow_" + data.row)) !== null })
            waitForRendering(row)
            mouseClick(row)
            tryVerify(function () { return !box.popup.visible })
            compare(audio.calls, data.calls)
        }

        // At every window scale the boxes draw their value inside them, in the theme's colours: the
        // text at 4.5:1 on the box, the box's edge and its arrow at 3:1; so does the open list.
        function test_valueBoxDrawn_data() {
            var dark = "DarkTheme.qml", light = "LightTheme.qml"
            return [
                { tag: "band, light, 67 %", field: "bandField", theme: light, scale: 0.67, shown: "1K" },
                { tag: "band, dark, 67 %", field: "bandField", theme: dark, scale: 0.67, shown: "1K" },
                { tag: "cut-off, dark, 67 %", field: "cutOffField", theme: dark, scale: 0.67, shown: "100" },
                { tag: "cut-off, light, 150 %", field: "cutOffField", theme: light, scale: 1.5, shown: "100" },
                { tag: "band, dark, 150 %", field: "bandField", theme: dark, scale: 1.5, shown: "1K" },
            ]
        }

        function test_valueBoxDrawn(data) {
            Theme.name = data.theme
            scene.scaleFactor = data.scale
            open({ deviceName: "ZW5" })
            var box = valueBox(data.field)
            var value = findChild(box, "audioPopupValue")
            compare(value.text, data.shown)
            verify(value.paintedWidth > 0, "the value is drawn")
            verify(!value.truncated, "the value is drawn whole")
            var where = Drawn.rectIn(box, page.item)
            var text = value.mapToItem(page.item, 0, (value.height - value.paintedHeight) / 2)
            var textArea = Qt.rect(text.x, text.y, value.paintedWidth, value.paintedHeight)
            var arrow = Drawn.rectIn(box.indicator, page.item)
            verify(textArea.x >= where.x && textArea.x + textArea.width <= arrow.x,
                   "the value lies in the box, left of its arrow")
            verify(where.x + where.width <= page.width && where.y + where.height <= page.height, "the box is in the window")

            var shot = grabImage(page.item)
            var fill = shot.pixel(Math.round(where.x + box.leftPadding / 2), Math.round(where.y + where.height / 2))
            var beside = shot.pixel(Math.round(where.x - 3), Math.round(where.y + where.height / 2))
            var edge = Qt.rect(where.x - 1, where.y + where.height * 0.3, 3, where.height * 0.4)
            var ratio = Drawn.strongest(shot, textArea, fill)
            verify(ratio >= 4.5, "the value is " + ratio.toFixed(2) + ":1 on its box")
            ratio = Drawn.strongest(shot, edge, beside)
            verify(ratio >= 3, "the box's edge is " + ratio.toFixed(2) + ":1 beside it")
            ratio = Drawn.strongest(shot, arrow, fill)
            verify(ratio >= 3, "the arrow is " + ratio.toFixed(2) + ":1 on the box")

            mouseClick(box)
            tryVerify(function () { return box.popup.opened })
            var row = findChild(box.popup.contentItem, "audioPopupRow_" + box.currentIndex)
            waitForRendering(row)
            var label = row.contentItem
            verify(label.paintedWidth > 0, "the list draws its values")
            var list = box.popup.background
            var listArea = Drawn.rectIn(list, page.item)
            verify(listArea.y + listArea.height <= page.height, "the list is in the window")
            shot = grabImage(page.item)
            var labelAt = label.mapToItem(page.item, 0, (label.height - label.paintedHeight) / 2)
            var plate = shot.pixel(Math.round(labelAt.x - row.leftPadding / 2), Math.round(labelAt.y + label.paintedHeight / 2))
            ratio = Drawn.strongest(shot, Qt.rect(labelAt.x, labelAt.y, label.paintedWidth, label.paintedHeight), plate)
            verify(ratio >= 4.5, "a value of the list is " + ratio.toFixed(2) + ":1 on it")
            beside = shot.pixel(Math.round(listArea.x - 3), Math.round(listArea.y + listArea.height / 2))
            ratio = Drawn.strongest(shot, Qt.rect(listArea.x - 1, listArea.y + listArea.height * 0.3, 3,
                                                  listArea.height * 0.4), beside)
            verify(ratio >= 3, "the list's edge is " + ratio.toFixed(2) + ":1 beside it")
            keyClick(Qt.Key_Escape)
        }

        // The intensity field shows where it is: its edge at 3:1 beside it, its figure at 4.5:1 on it.
        function test_intensityDrawn_data() {
            return [ { tag: "light, 67 %", theme: "LightTheme.qml", scale: 0.67 },
                     { tag: "dark, 76 %", theme: "DarkTheme.qml", scale: 0.76 },
                     { tag: "dark, 150 %", theme: "DarkTheme.qml", scale: 1.5 } ]
        }

        function test_intensityDrawn(data) {
            Theme.name = data.theme
            scene.scaleFactor = data.scale
            open()
            var field = findChild(page.item, "intensityField")
            compare(field.text, "3")
            var where = Drawn.rectIn(field, page.item)
            var shot = grabImage(page.item)
            // The figure stands at the field's left: its right quarter is the field's own colour.
            var fill = shot.pixel(Math.round(where.x + where.width * 0.75), Math.round(where.y + where.height / 2))
            var beside = shot.pixel(Math.round(where.x - 3), Math.round(where.y + where.height / 2))
            var ratio = Drawn.strongest(shot, Qt.rect(where.x - 1, where.y + where.height * 0.3, 3, where.height * 0.4), beside)
            verify(ratio >= 3, "the field's edge is " + ratio.toFixed(2) + ":1 beside it")
            var inset = Math.ceil(3 * data.scale)
            ratio = Drawn.strongest(shot, Qt.rect(where.x + inset, where.y + inset, where.width - 2 * inset,
                                                  where.height - 2 * inset), fill)
            verify(ratio >= 4.5, "the figure is " + ratio.toFixed(2) + ":1 on its field")
        }

        // The headset's band value coming back through the binding is not written to it again.
        function test_bandValueFromTheHeadsetWritesNothing() {
            var audio = open()
            audio.calls = []
            audio.eqVal2 = 7
            compare(Math.round(findChild(page.item, "eqSlider_2").value), 7)
            compare(audio.calls, [])
        }

        function test_masterVolumeSteps() {
            var audio = open()
            var card = findChild(page.item, "masterVolumeSlider")
            var plus = findChild(card, "micSliderPlus")
            compare(findChild(card, "micSliderMinus").Accessible.name, "Decrease Speaker master volume")
            compare(plus.Accessible.name, "Increase Speaker master volume")
            plus.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(audio.calls[audio.calls.length - 1], "setMainVolumnValue(51)")
        }

        function test_linePanel_data() {
            return [
                { tag: "ZW5", name: "ZW5", bass: true, balance: false },
                { tag: "ZW1", name: "ZW1", bass: false, balance: true },
            ]
        }

        function test_linePanel(data) {
            open({ deviceName: data.name })
            compare(findChild(page.item, "bassSwitch") !== null, data.bass)
            compare(findChild(page.item, "balanceLockSwitch") !== null, data.balance)
            compare(findChild(page.item, "cutOffField").visible, data.bass)
        }

        // Tab goes round the page and comes back writing nothing, and each stop has a name of its
        // own: a switch and the slider beside it are "<title> on/off" and "<title> level".
        function test_tabRing_data() {
            return [
                { tag: "ZW5, 67 %", line: "ZW5", scale: 0.67, names: ["Bass Enhancement on/off", "Bass Enhancement level",
                                                                 "Treble Enhancement on/off", "Treble Enhancement level",
                                                                 "frequency band", "Low frequency band cut off to"] },
                { tag: "ZW1, 150 %", line: "ZW1", scale: 1.5, names: ["channel balance", "frequency band"] },
            ]
        }

        function test_tabRing(data) {
            scene.scaleFactor = data.scale
            var audio = open({ deviceName: data.line })
            audio.calls = []
            var first = findChild(page.item, "eqSwitch")
            first.forceActiveFocus(Qt.TabFocusReason)
            var names = []
            for (var guard = 0; guard < 200; ++guard) {
                var item = focused()
                names.push(item.Accessible.name)
                keyClick(Qt.Key_Tab)
                if (focused() === first)
                    break
            }
            verify(focused() === first, "Tab comes round")
            compare(audio.calls, [])
            compare(Drawn.repeated(names), [], "names heard at more than one stop: " + names.join(" | "))
            data.names.forEach(function (name) { verify(names.indexOf(name) >= 0, name + " in " + names.join(" | ")) })
        }

        // The name of a new effect: the dialog takes the focus to its name field and keeps Tab in
        // itself; closed, it gives the focus back to "save".
        function test_nameDialogFocus_data() {
            return [
                { tag: "Space, then Escape", scale: 0.67, open: Qt.Key_Space, close: Qt.Key_Escape },
                { tag: "Enter, then Cancel", scale: 1.5, open: Qt.Key_Return, close: "leftButton" },
            ]
        }

        function test_nameDialogFocus(data) {
            scene.scaleFactor = data.scale
            var audio = open({ currentCategory: 0 })
            var save = findChild(page.item, "saveButtonArea")
            save.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.open)
            var dialog = findChild(page.item, "nameDialog")
            tryVerify(function () { return dialog.visible })
            tryVerify(function () { return focused() === findChild(dialog, "nameField") }, 1000,
                      "the focus is on the name field, not on " + focused())
            for (var step = 0; step < 5; ++step) {
                keyClick(Qt.Key_Tab)
                verify(Drawn.inside(focused(), dialog), "Tab stays in the dialog: " + focused())
            }
            if (typeof data.close === "string")
                mouseClick(findChild(dialog, data.close))
            else
                keyClick(data.close)
            tryVerify(function () { return !dialog.visible })
            tryVerify(function () { return save.activeFocus }, 1000, "the focus is back on save, not on " + focused())
            compare(audio.called("saveCurrentEffectToCustom"), 0)
        }
    }
}
