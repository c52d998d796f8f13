import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/Theme"
import "Drawn.js" as Drawn

// The surround page over recording fakes of hp_audio_manager and hp_surround_manager.
Item {
    id: scene
    width: 1440
    height: 900

    property real scaleFactor: 1
    property QtObject device_manager_HL: session
    property QtObject hp_audio_manager: null
    property QtObject hp_surround_manager: null

    FakeSession { id: session }
    Component { id: fakeAudio; FakeHpAudio {} }
    Component { id: fakeSurround; FakeHpSurround {} }
    Loader { id: fontManager; source: "qrc:/FontManager.qml" }
    Loader { id: page; anchors.fill: parent }

    TestCase {
        name: "HpSurroundPage"
        when: windowShown

        function open(line, props, current) {
            scene.hp_audio_manager = fakeAudio.createObject(scene, { deviceName: line })
            scene.hp_surround_manager = fakeSurround.createObject(scene, props || {})
            session.pages.pageIndex = current === undefined ? 40 : current
            page.setSource("qrc:/Headphones/HpSurroundPage.qml", { "pageIndex": 41 })
            verify(page.item)
            waitForRendering(page.item)
            return scene.hp_surround_manager
        }

        function init() {
            qmlWarnings.take()
        }

        function cleanup() {
            page.source = ""
            scene.hp_surround_manager = null
            scene.hp_audio_manager = null
            scene.scaleFactor = 1
            compare(qmlWarnings.take(), [])
        }

        function focused() {
            return scene.Window.activeFocusItem
        }

        // Whether the item and everything that holds it take input.
        function usable(item) {
            for (var i = item; i; i = i.parent) {
                if (!i.enabled)
                    return false
            }
            return true
        }

        // The module bar makes the page as its module opens, just before or just after the module
        // becomes current: either way the headset is read once.
        function test_firstReadWhenCurrent_data() {
            return [ { tag: "made before", current: 40, atOnce: 0 }, { tag: "made after", current: 41, atOnce: 1 } ]
        }

        function test_firstReadWhenCurrent(data) {
            var surround = open("ZW1", {}, data.current)
            compare(surround.called("loadInfo"), data.atOnce)
            session.pages.pageIndex = 41
            compare(surround.called("loadInfo"), 1)
        }

        function test_bodyByLine_data() {
            return [ { tag: "ZW5", line: "ZW5", body: "surroundZw5" }, { tag: "ZW1", line: "ZW1", body: "surroundStandard" } ]
        }

        function test_bodyByLine(data) {
            open(data.line)
            verify(findChild(page.item, data.body))
        }

        function test_offIgnoresChannelsAndRoomType() {
            var surround = open("ZW1", { surroundSoundOn: false })
            var slider = findChild(page.item, "channelSlider_0")
            mousePress(slider, slider.width - 2, slider.height / 2)
            mouseRelease(slider, slider.width - 2, slider.height / 2)
            surround.currentSubmoduleIndex = 1
            waitForRendering(page.item)
            mouseClick(findChild(page.item, "segment_2"))
            compare(surround.called("setSurroundValue"), 0)
            compare(surround.called("setRoomTypeValue"), 0)
            // The switch still answers.
            mouseClick(findChild(page.item, "surroundSwitch"))
            compare(surround.calls[surround.calls.length - 1], "setSurroundOnOffValue(1)")
        }

        function test_onTakesChannelsAndRoomType() {
            var surround = open("ZW1", { surroundSoundOn: true })
            var slider = findChild(page.item, "channelSlider_3")
            mousePress(slider, slider.width - 2, slider.height / 2)
            mouseRelease(slider, slider.width - 2, slider.height / 2)
            compare(surround.calls[surround.calls.length - 1], "setSurroundValue(4, 3)")
            surround.currentSubmoduleIndex = 1
            waitForRendering(page.item)
            mouseClick(findChild(page.item, "segment_2"))
            compare(surround.calls[surround.calls.length - 1], "setRoomTypeValue(3)")
        }

        function test_sharedGainWritesOnRelease() {
            var surround = open("ZW1", { sync: true, syncSurroundPanner: -2 })
            mouseClick(findChild(page.item, "syncPlus"))
            compare(surround.called("writeSyncSurroundPanner"), 0)
            var slider = findChild(page.item, "syncSlider")
            compare(Math.round(slider.value), -1)
            var x = slider.leftPadding + slider.visualPosition * slider.availableWidth
            mousePress(slider, x, slider.height / 2)
            mouseRelease(slider, x, slider.height / 2)
            compare(surround.calls[surround.calls.length - 1], "writeSyncSurroundPanner(-1)")
        }

        // The submodule bar is a tab strip and the ZW5 modes a radio group: an arrow takes the
        // one beside, round at the ends, and the focus goes along.
        function test_arrows_data() {
            return [
                { tag: "submodule, Right", line: "ZW1", from: "submoduleButton_0", area: "submoduleArea",
                  key: Qt.Key_Right, to: "submoduleButton_1", submodule: 1 },
                { tag: "submodule, Left at the first", line: "ZW1", from: "submoduleButton_0", area: "submoduleArea",
                  key: Qt.Key_Left, to: "submoduleButton_2", submodule: 2 },
                { tag: "ZW5 mode, Down", line: "ZW5", from: "modeButton_0", area: "modeArea", key: Qt.Key_Down,
                  to: "modeButton_1", calls: ["setXearSurroundMode(1)"] },
            ]
        }

        function test_arrows(data) {
            var surround = open(data.line)
            surround.calls = []
            findChild(findChild(page.item, data.from), data.area).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            if (data.submodule !== undefined)
                compare(surround.currentSubmoduleIndex, data.submodule)
            else
                compare(surround.calls.filter(function (c) { return c.indexOf("setXear") === 0 }), data.calls)
            verify(findChild(findChild(page.item, data.to), data.area).activeFocus, "the focus went along")
        }

        // A click on the room chosen already, or a gain's handle released where it was, writes it
        // again: the user asked for it, and the eight channels may hold other gains than the one
        // remembered. The ZW5 mode the headset has is not written again: the manager writes a change
        // only.
        function test_sameChoice_data() {
            return [
                { tag: "ZW5 room, click, 67 %", line: "ZW5", scale: 0.67, props: { spatialAudioOption: 2 },
                  click: "segment_1", write: "setRoomTypeValue", calls: ["setRoomTypeValue(2)"] },
                { tag: "ZW5 room, Space, 150 %", line: "ZW5", scale: 1.5, props: { spatialAudioOption: 2 },
                  key: "segment_1", write: "setRoomTypeValue", calls: ["setRoomTypeValue(2)"] },
                { tag: "ZW1 room, click, 150 %", line: "ZW1", scale: 1.5, props: { currentSubmoduleIndex: 1, spatialAudioOption: 3 },
                  click: "segment_2", write: "setRoomTypeValue", calls: ["setRoomTypeValue(3)"] },
                { tag: "ZW1 room, Space, 67 %", line: "ZW1", scale: 0.67, props: { currentSubmoduleIndex: 1, spatialAudioOption: 3 },
                  key: "segment_2", write: "setRoomTypeValue", calls: ["setRoomTypeValue(3)"] },
                { tag: "ZW5 mode, 67 %", line: "ZW5", scale: 0.67, props: { currentZw5SubmoduleIndex: 1 }, click: "modeButton_1",
                  write: "setXearSurroundMode", calls: [] },
                { tag: "ZW1 channel, 150 %", line: "ZW1", scale: 1.5, props: { c: -2 }, slider: "channelSlider_2",
                  write: "setSurroundValue", calls: ["setSurroundValue(-2, 2)"] },
                { tag: "ZW1 shared gain, 67 %", line: "ZW1", scale: 0.67, props: { sync: true, syncSurroundPanner: 3 },
                  slider: "syncSlider", write: "writeSyncSurroundPanner", calls: ["writeSyncSurroundPanner(3)"] },
            ]
        }

        function test_sameChoice(data) {
            scene.scaleFactor = data.scale
            var surround = open(data.line, data.props)
            if (data.click) {
                mouseClick(findChild(page.item, data.click))
            } else if (data.key) {
                findChild(page.item, data.key).forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
            } else {
                // A press on the handle, released where it was.
                var slider = findChild(page.item, data.slider)
                var x = slider.handle.x + slider.handle.width / 2
                mousePress(slider, x, slider.height / 2)
                mouseRelease(slider, x, slider.height / 2)
                compare(Math.round(slider.value), data.props.c !== undefined ? data.props.c : data.props.syncSurroundPanner)
            }
            compare(surround.calls.filter(function (c) { return c.indexOf(data.write + "(") === 0 }), data.calls)
        }

        // The room type is a group of three radio buttons named after it: each is heard with whether
        // it is the one chosen; the arrows take the one beside (round at the ends), write it, and the
        // focus goes along.
        function test_roomTypeByKeys_data() {
            return [
                { tag: "ZW5, Right, 67 %", line: "ZW5", scale: 0.67, props: { spatialAudioOption: 1 }, group: "roomType",
                  from: 0, key: Qt.Key_Right, to: 1 },
                { tag: "ZW5, Left at the first, 150 %", line: "ZW5", scale: 1.5, props: { spatialAudioOption: 1 },
                  group: "roomType", from: 0, key: Qt.Key_Left, to: 2 },
                { tag: "ZW1, Down, 150 %", line: "ZW1", scale: 1.5, props: { currentSubmoduleIndex: 1, spatialAudioOption: 2 },
                  group: "roomTypeChoice", from: 1, key: Qt.Key_Down, to: 2 },
            ]
        }

        function test_roomTypeByKeys(data) {
            scene.scaleFactor = data.scale
            var surround = open(data.line, data.props)
            var names = ["Near", "Middle", "Far"]
            compare(findChild(page.item, data.group).Accessible.name, "Room type")
            var from = findChild(page.item, "segment_" + data.from)
            compare(from.Accessible.role, Accessible.RadioButton)
            compare(from.Accessible.name, names[data.from])
            verify(from.Accessible.checked, "the room chosen is heard checked")
            surround.calls = []
            from.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(surround.calls, ["setRoomTypeValue(" + (data.to + 1) + ")"])
            var to = findChild(page.item, "segment_" + data.to)
            compare(focused(), to)
            compare(to.Accessible.name, names[data.to])
            verify(to.Accessible.checked, "the room written is heard checked")
            verify(!from.Accessible.checked, "the room left is heard unchecked")
        }

        // The ZW5's two switches stand one above the other at the page's right, whatever their
        // labels' widths.
        function test_zw5SwitchesAligned_data() {
            return [ { tag: "67 %", scale: 0.67 }, { tag: "100 %", scale: 1 }, { tag: "150 %", scale: 1.5 } ]
        }

        function test_zw5SwitchesAligned(data) {
            scene.scaleFactor = data.scale
            open("ZW5")
            var surround = Drawn.rectIn(findChild(page.item, "surroundSwitch"), page.item)
            var gfs = Drawn.rectIn(findChild(page.item, "gfsSwitch"), page.item)
            verify(Math.abs(surround.x - gfs.x) < 1, "the switches stand at x " + surround.x + " and " + gfs.x)
            verify(gfs.y > surround.y + surround.height, "one above the other")
            verify(surround.x + surround.width <= page.width && gfs.x + gfs.width <= page.width, "inside the window")
        }

        // Tab goes round the page and comes back writing nothing, and each stop has a name of its
        // own: the surround switch is its submodule's "on/off", its tab the submodule's name.
        function test_tabRing_data() {
            return [
                { tag: "ZW1 panner, 67 %", line: "ZW1", scale: 0.67, props: {}, first: "surroundSwitch",
                  names: ["Surround panner on/off", "Surround panner", "Synchronize", "Gain L"] },
                { tag: "ZW1 spatial audio, 150 %", line: "ZW1", scale: 1.5, props: { currentSubmoduleIndex: 1 },
                  first: "surroundSwitch", names: ["Spatial audio on/off", "Spatial audio", "Near", "Middle", "Far"] },
                { tag: "ZW1 synchronised, 150 %", line: "ZW1", scale: 1.5, props: { sync: true }, first: "surroundSwitch",
                  names: ["Gain of every channel", "Decrease Gain of every channel"] },
                { tag: "ZW5, 67 %", line: "ZW5", scale: 0.67, props: {}, first: "surroundSwitch",
                  names: ["Virtual 7.1 surround sound", "Surround Sound Enhancement", "Near", "Gaming 7.1"] },
            ]
        }

        function test_tabRing(data) {
            scene.scaleFactor = data.scale
            var surround = open(data.line, data.props)
            surround.calls = []
            var first = findChild(page.item, data.first)
            first.forceActiveFocus(Qt.TabFocusReason)
            var names = []
            for (var guard = 0; guard < 100; ++guard) {
                names.push(focused().Accessible.name)
                keyClick(Qt.Key_Tab)
                if (focused() === first)
                    break
            }
            verify(focused() === first, "Tab comes round")
            compare(surround.calls, [])
            compare(Drawn.repeated(names), [], "names heard at more than one stop: " + names.join(" | "))
            data.names.forEach(function (name) { verify(names.indexOf(name) >= 0, name + " in " + names.join(" | ")) })
        }

        // The shared gain's - and + are Tab stops beside its slider, named after it; they move it
        // without a write.
        function test_sharedGainSteps() {
            var surround = open("ZW1", { sync: true, syncSurroundPanner: 0 })
            var minus = findChild(page.item, "syncMinus")
            compare(minus.Accessible.name, "Decrease Gain of every channel")
            compare(findChild(page.item, "syncPlus").Accessible.name, "Increase Gain of every channel")
            compare(findChild(page.item, "syncSlider").Accessible.name, "Gain of every channel")
            minus.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(Math.round(findChild(page.item, "syncSlider").value), -1)
            keyClick(Qt.Key_Tab)
            verify(findChild(page.item, "syncSlider").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(findChild(page.item, "syncPlus").activeFocus)
            compare(surround.called("writeSyncSurroundPanner"), 0)
        }

        // What a cover lies over is disabled (Tab skips it, a screen reader hears it so); the
        // switches that bring it back stay usable.
        function test_coveredIsDisabled_data() {
            return [
                { tag: "surround off", props: { surroundSoundOn: false },
                  off: ["channelSlider_0", "channelSlider_7"], on: ["surroundSwitch", "syncSwitch"] },
                { tag: "surround off, room type", props: { surroundSoundOn: false, currentSubmoduleIndex: 1 },
                  off: ["segment_0"], on: ["surroundSwitch"] },
                { tag: "synchronised", props: { sync: true },
                  off: ["channelSlider_0", "channelSlider_7"], on: ["syncSlider", "syncMinus", "syncSwitch"] },
            ]
        }

        function test_coveredIsDisabled(data) {
            open("ZW1", data.props)
            data.off.forEach(function (name) { verify(!usable(findChild(page.item, name)), name + " is disabled") })
            data.on.forEach(function (name) { verify(usable(findChild(page.item, name)), name + " is usable") })
        }

        function test_submoduleBar() {
            var surround = open("ZW1")
            mouseClick(findChild(page.item, "submoduleButton_2"))
            compare(surround.currentSubmoduleIndex, 2)
        }
    }
}
