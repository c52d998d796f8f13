import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/Theme"
import "Drawn.js" as Drawn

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
            scene.scaleFactor = 1
            Theme.name = "LightTheme.qml"
            compare(qmlWarnings.take(), [])
        }

        function focused() {
            return scene.Window.activeFocusItem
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
                { tag: "ZW1 monitoring", line: "ZW1", slider: "monitorSlider", name: "Microphone volume monitoring level",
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
                { tag: "noise reduction off", props: { ENCState: 0 }, off: [], on: ["noiseStrength", "noiseSwitch"] },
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

        // A click on the voice already chosen writes it again: the user asked for it.
        function test_currentVoiceWritesAgain_data() {
            return [ { tag: "click, 67 %", scale: 0.67 }, { tag: "Space, 150 %", scale: 1.5, key: Qt.Key_Space },
                     { tag: "Enter, 67 %", scale: 0.67, key: Qt.Key_Return } ]
        }

        function test_currentVoiceWritesAgain(data) {
            scene.scaleFactor = data.scale
            var mic = open("ZW1", { magicType: 2 })
            var voice = findChild(page.item, "voiceButton_2")
            if (data.key !== undefined) {
                findChild(voice, "voiceArea").forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.key)
            } else {
                mouseClick(voice)
            }
            compare(mic.calls.filter(function (c) { return c.indexOf("writeMagicType") === 0 }), ["writeMagicType(2)"])
        }

        // With noise reduction off its strength is still set, by mouse and by keys: only its colours
        // leave the active ones, and its handle still shows at 3:1 on the card.
        function test_strengthByNoiseReduction_data() {
            var dark = "DarkTheme.qml", light = "LightTheme.qml"
            return [
                { tag: "off, click, light, 67 %", theme: light, scale: 0.67, state: 0, click: true },
                { tag: "off, Right, dark, 150 %", theme: dark, scale: 1.5, state: 0, key: Qt.Key_Right },
                { tag: "on, Right, dark, 67 %", theme: dark, scale: 0.67, state: 1, key: Qt.Key_Right },
            ]
        }

        function test_strengthByNoiseReduction(data) {
            Theme.name = data.theme
            scene.scaleFactor = data.scale
            var mic = open("ZW1", { ENCState: data.state, encVal: 50 })
            var slider = findChild(page.item, "noiseStrength")
            verify(slider.enabled, "the strength takes input")
            compare(slider.Accessible.name, "Noise reduction level")
            if (data.click) {
                mouseClick(slider, slider.leftPadding + slider.availableWidth * 0.8, slider.height / 2)
                var sent = mic.calls.filter(function (c) { return c.indexOf("setENCIntensityValue") === 0 })
                compare(sent.length, 1, "one write for one click: " + sent.join())
                verify(sent[0] !== "setENCIntensityValue(50)", sent[0])
            } else {
                slider.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.key)
                compare(mic.calls.filter(function (c) { return c.indexOf("setENCIntensityValue") === 0 }),
                        ["setENCIntensityValue(51)"])
            }
            waitForRendering(page.item)
            var shot = grabImage(page.item)
            var handle = Drawn.rectIn(slider.handle, page.item)
            // The ring on the handle's left side, drawn in the active colours only while noise
            // reduction is on, and at 3:1 on what is around it either way.
            var ring = Qt.rect(handle.x, handle.y + handle.height * 0.3, handle.width * 0.3, handle.height * 0.4)
            var around = shot.pixel(Math.round(handle.x + handle.width / 2), Math.round(handle.y - 3))
            var ratio = Drawn.strongest(shot, ring, around)
            verify(ratio >= 3, "the handle's ring is " + ratio.toFixed(2) + ":1 on what is around it")
            var ink = data.state === 1 ? Theme.sliderFill : Theme.color5
            var nearest = 100
            for (var y = Math.floor(ring.y); y < ring.y + ring.height; ++y) {
                for (var x = Math.floor(ring.x); x < ring.x + ring.width; ++x)
                    nearest = Math.min(nearest, Drawn.contrast(shot.pixel(x, y), ink))
            }
            verify(nearest < 1.3, "no pixel of the ring in " + ink + " (nearest " + nearest.toFixed(2) + ":1)")
        }

        // Tab goes round the page and comes back writing nothing, and each stop has a name of its
        // own: a switch and the slider beside it are "<title> on/off" and "<title> level".
        function test_tabRing_data() {
            return [
                { tag: "ZW1, 67 %", line: "ZW1", scale: 0.67,
                  names: ["Noise reduction on/off", "Noise reduction level", "Microphone volume monitoring on/off",
                          "Microphone volume monitoring level", "Microphone input"] },
                { tag: "ZW5, 150 %", line: "ZW5", scale: 1.5, names: ["Noise reduction", "Microphone input"] },
            ]
        }

        function test_tabRing(data) {
            scene.scaleFactor = data.scale
            var mic = open(data.line, { micState: 1, magicState: 1, ENCState: 1 })
            mic.calls = []
            var first = findChild(page.item, "micSwitch")
            first.forceActiveFocus(Qt.TabFocusReason)
            var names = []
            for (var guard = 0; guard < 100; ++guard) {
                names.push(focused().Accessible.name)
                keyClick(Qt.Key_Tab)
                if (focused() === first)
                    break
            }
            verify(focused() === first, "Tab comes round")
            compare(mic.calls, [])
            compare(Drawn.repeated(names), [], "names heard at more than one stop: " + names.join(" | "))
            data.names.forEach(function (name) { verify(names.indexOf(name) >= 0, name + " in " + names.join(" | ")) })
        }

        function test_zw5HasNoStrengthNorMonitoring() {
            open("ZW5")
            verify(!findChild(page.item, "noiseStrength").visible)
            verify(!findChild(page.item, "monitorSlider").visible)
        }
    }
}
