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
            session.pageIndex = 40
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
            session.pageIndex = 41
            compare(audio.called("loadInfo"), 1)
            session.pageIndex = 40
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
            ]
        }

        function test_deleteIcon(data) {
            var audio = open({ currentCategory: data.category, currentEffectIndex: data.index,
                               customEffectsNames: ["默认音效", "自设音效1"] })
            var icon = findChild(page.item, "deleteCustomEffect")
            compare(icon.visible, data.shown)
            if (data.shown) {
                mouseClick(icon)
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
