import QtQuick 2.15
import QtTest 1.2
import "qrc:/Theme"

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
            compare(qmlWarnings.take(), [])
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

        // A box is heard as its label and shows its value as text a screen reader reads; taking
        // the value it has again writes nothing, another value is written.
        function test_valueBoxes_data() {
            return [
                { tag: "cut-off", field: "cutOffField", name: "Low frequency band cut off to", shown: "100",
                  write: "setVirtualBassCutOffFrequencyValue", next: "setVirtualBassCutOffFrequencyValue(200)" },
                { tag: "band", field: "bandField", name: "frequency band", shown: "1K" },
            ]
        }

        function test_valueBoxes(data) {
            var audio = open({ deviceName: "ZW5" })
            var box = findChild(findChild(page.item, data.field), "audioPopupBox")
            compare(box.Accessible.name, data.name)
            var shown = box.contentItem
            compare(shown.text, data.shown)
            verify(!(shown instanceof TextInput), "no field that takes no input")
            audio.calls = []
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(function () { return box.popup.opened })
            keyClick(Qt.Key_Return)
            tryVerify(function () { return !box.popup.visible })
            compare(audio.calls, [])
            if (data.next) {
                keyClick(Qt.Key_Down)
                compare(audio.calls, [data.next])
            }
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
    }
}
