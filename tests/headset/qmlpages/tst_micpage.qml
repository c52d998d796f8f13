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

        function test_zw5HasNoStrengthNorMonitoring() {
            open("ZW5")
            verify(!findChild(page.item, "noiseStrength").visible)
            verify(!findChild(page.item, "monitorSlider").visible)
        }
    }
}
