import QtQuick 2.15
import QtTest 1.2
import "qrc:/Theme"

// The microphone page over recording fakes of hp_audio_manager and hp_microphone_manager.
Item {
    id: scene
    width: 1440
    height: 900

    property real scaleFactor: 1
    property QtObject device_manager_HL: session
    property QtObject hp_audio_manager: null
    // A plain object: the manager's "ENCState" cannot be a QML property name.
    property var hp_microphone_manager: null

    FakeSession { id: session }
    Component { id: fakeAudio; FakeHpAudio {} }
    Loader { id: fontManager; source: "qrc:/FontManager.qml" }
    Loader { id: page; anchors.fill: parent }

    TestCase {
        name: "HpMicrophonePage"
        when: windowShown

        function open(line, props) {
            scene.hp_audio_manager = fakeAudio.createObject(scene, { deviceName: line })
            scene.hp_microphone_manager = makeMicrophone(props || {})
            session.pages.pageIndex = 42
            page.setSource("qrc:/Headphones/HpMicrophonePage.qml", { "pageIndex": 42 })
            verify(page.item)
            waitForRendering(page.item)
            return scene.hp_microphone_manager
        }

        // hp_microphone_manager, remembering every call as "name(arg, ...)".
        function makeMicrophone(props) {
            var mic = { ENCState: 0, micState: 1, magicState: 1, encVal: 50, magicType: 0, micInputVal: 50,
                        micSenVal: 50, micSenState: 1, calls: [] }
            for (var key in props)
                mic[key] = props[key]
            var record = function (name) {
                return function () {
                    var args = []
                    for (var i = 0; i < arguments.length; ++i)
                        args.push(JSON.stringify(arguments[i]))
                    mic.calls.push(name + "(" + args.join(", ") + ")")
                }
            }
            var names = ["loadInfo", "setENCStateValue", "setENCIntensityValue", "setMicOnOffValue", "setMagicOnOffValue",
                         "writeMagicType", "setMicInputValue", "setMicSensitivityValue", "setMicSensitivityOnOffValue"]
            for (var n = 0; n < names.length; ++n)
                mic[names[n]] = record(names[n])
            mic.called = function (name) {
                return mic.calls.filter(function (c) { return c.indexOf(name + "(") === 0 }).length
            }
            return mic
        }

        function init() {
            qmlWarnings.take()
        }

        function cleanup() {
            page.source = ""
            scene.hp_microphone_manager = null
            scene.hp_audio_manager = null
            compare(qmlWarnings.take(), [])
        }

        // Made as its module opens, after the module became current: the headset is read once.
        function test_readWhenMadeCurrent() {
            var mic = open("ZW1")
            compare(mic.called("loadInfo"), 1)
            session.pages.pageIndex = 40
            session.pages.pageIndex = 42
            compare(mic.called("loadInfo"), 2)
        }

        function clickSlider(name) {
            var track = findChild(findChild(page.item, name), "micSliderTrack")
            mouseClick(track, track.width * 0.9, track.height / 2)
        }

        function test_micOffTakesNoInput_data() {
            return [
                { tag: "ZW5", line: "ZW5", noiseSwitchWorks: true },
                { tag: "ZW1", line: "ZW1", noiseSwitchWorks: false },
            ]
        }

        function test_micOffTakesNoInput(data) {
            var mic = open(data.line, { micState: 0 })
            mouseClick(findChild(page.item, "voiceButton_2"))
            clickSlider("micInputSlider")
            if (data.line !== "ZW5")
                clickSlider("monitorSlider")
            compare(mic.called("writeMagicType"), 0)
            compare(mic.called("setMicInputValue"), 0)
            compare(mic.called("setMicSensitivityValue"), 0)
            mouseClick(findChild(page.item, "noiseSwitch"))
            compare(mic.called("setENCStateValue"), data.noiseSwitchWorks ? 1 : 0)
            // The microphone switch itself still answers.
            mouseClick(findChild(page.item, "micSwitch"))
            compare(mic.calls[mic.calls.length - 1], "setMicOnOffValue(1)")
        }

        function test_micOnTakesInput() {
            var mic = open("ZW1", { micState: 1, magicState: 1 })
            mouseClick(findChild(page.item, "voiceButton_2"))
            compare(mic.calls[mic.calls.length - 1], "writeMagicType(2)")
            clickSlider("micInputSlider")
            verify(mic.called("setMicInputValue") > 0)
        }

        // The voices are a radio group in two rows: either arrow writes the one beside, round at
        // the ends, and the focus goes along.
        function test_voiceArrows_data() {
            return [
                { tag: "Right", from: 0, key: Qt.Key_Right, to: 1 },
                { tag: "Down", from: 1, key: Qt.Key_Down, to: 2 },
                { tag: "Up at the first", from: 0, key: Qt.Key_Up, to: 3 },
            ]
        }

        function test_voiceArrows(data) {
            var mic = open("ZW1", { micState: 1, magicState: 1, magicType: data.from })
            findChild(findChild(page.item, "voiceButton_" + data.from), "voiceArea").forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(mic.calls.filter(function (c) { return c.indexOf("writeMagicType") === 0 }),
                    ["writeMagicType(" + data.to + ")"])
            verify(findChild(findChild(page.item, "voiceButton_" + data.to), "voiceArea").activeFocus)
        }

        function test_voiceChangerOff() {
            var mic = open("ZW1", { micState: 1, magicState: 0, magicType: 1 })
            mouseClick(findChild(page.item, "voiceButton_3"))
            compare(mic.called("writeMagicType"), 0)
            compare(mic.magicType, 1)
        }

        // The - and + beside each level are Tab stops of their own, in the order they are drawn
        // (-, the slider, +), named after the level; Space steps it by one and at its end writes
        // nothing.
        function test_stepButtons_data() {
            return [
                { tag: "ZW5 input", line: "ZW5", slider: "micInputSlider", name: "Microphone input",
                  write: "setMicInputValue", value: "micInputVal" },
                { tag: "ZW1 monitoring", line: "ZW1", slider: "monitorSlider", name: "Microphone volume monitoring",
                  write: "setMicSensitivityValue", value: "micSenVal" },
            ]
        }

        function test_stepButtons(data) {
            var props = {}
            props[data.value] = 100
            var mic = open(data.line, props)
            var card = findChild(page.item, data.slider)
            var minus = findChild(card, "micSliderMinus")
            var plus = findChild(card, "micSliderPlus")
            compare(minus.Accessible.role, Accessible.Button)
            compare(minus.Accessible.name, "Decrease " + data.name)
            compare(plus.Accessible.name, "Increase " + data.name)
            minus.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(findChild(card, "micSlider").activeFocus, "Tab goes from - to the slider")
            keyClick(Qt.Key_Tab)
            verify(plus.activeFocus, "and on to +")
            keyClick(Qt.Key_Space)
            compare(mic.called(data.write), 0)
            minus.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(mic.calls[mic.calls.length - 1], data.write + "(99)")
        }

        // What the page greys or covers is disabled, so Tab skips it and a screen reader hears it
        // disabled; the switch that brings it back stays usable.
        function test_coveredIsDisabled_data() {
            return [
                { tag: "microphone off", props: { micState: 0 },
                  off: ["magicSwitch", "voiceButton_0", "micInputSlider/micSlider", "micInputSlider/micSliderPlus",
                        "monitorSlider/micSliderSwitch", "noiseSwitch", "noiseStrength"], on: ["micSwitch"] },
                { tag: "monitoring off", props: { micSenState: 0 },
                  off: ["monitorSlider/micSliderMinus", "monitorSlider/micSlider", "monitorSlider/micSliderPlus"],
                  on: ["monitorSlider/micSliderSwitch", "micInputSlider/micSlider", "voiceButton_0"] },
                { tag: "voice changer off", props: { magicState: 0 }, off: ["voiceButton_0"], on: ["magicSwitch"] },
                { tag: "noise reduction off", props: { ENCState: 0 }, off: ["noiseStrength"], on: ["noiseSwitch"] },
            ]
        }

        function test_coveredIsDisabled(data) {
            open("ZW1", data.props)
            var at = function (path) {
                var item = page.item
                path.split("/").forEach(function (name) { item = findChild(item, name) })
                verify(item, path)
                return item
            }
            data.off.forEach(function (path) { verify(!at(path).enabled, path + " is disabled") })
            data.on.forEach(function (path) { verify(at(path).enabled, path + " is usable") })
        }

        // With the voice changer on, Tab reaches every voice after its switch.
        function test_voicesByTab() {
            open("ZW5", { magicState: 1 })
            findChild(page.item, "magicSwitch").forceActiveFocus(Qt.TabFocusReason)
            for (var i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Tab)
                verify(findChild(findChild(page.item, "voiceButton_" + i), "voiceArea").activeFocus, "voice " + i)
            }
        }

        // A click on the voice already chosen writes nothing.
        function test_currentVoiceWritesNothing() {
            var mic = open("ZW1", { magicType: 2 })
            mouseClick(findChild(page.item, "voiceButton_2"))
            compare(mic.called("writeMagicType"), 0)
        }

        function test_zw5HasNoStrengthNorMonitoring() {
            open("ZW5")
            verify(!findChild(page.item, "noiseStrength").visible)
            verify(!findChild(page.item, "monitorSlider").visible)
        }
    }
}
