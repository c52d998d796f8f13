import QtQuick 2.15
import QtTest 1.15
import "qrc:/KeyBoard"

// The travel module's pages over the recording fakes: what the sliders send, the ranges they keep,
// the preset lock of "Zizivivaz" keyboards, and pages without managers.
Item {
    id: scene
    width: 1600
    height: 900

    Component {
        id: travelPageComponent
        TravelDistancePage {
            ui: 1
            travel: fakeTravel
        }
    }

    Component {
        id: modulePageComponent
        KBTravelDistancePage {
            width: 1500
            height: 800
            pageIndex: 5
        }
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var found = findChild(children[i], name)
            if (found)
                return found
        }
        return null
    }

    TestCase {
        name: "KeyboardTravel"
        when: windowShown

        function init() {
            travelSetup.publish(true)
            fakeTravel.reset()
            fakeService.productSeries = ""
            qmlWarnings.take()
        }

        function test_travelHandleTwoSpeeds_data() {
            return [
                { tag: "10 px fine", x: 10, value: 0.15, sent: 15 },
                { tag: "25 px end of the fine part", x: 25, value: 0.30, sent: 30 },
                { tag: "beyond: 0.05 mm steps", x: 60, value: 0.80, sent: 80 },
            ]
        }

        function test_travelHandleTwoSpeeds(data) {
            fakeTravel.travel = 5
            var page = createTemporaryObject(travelPageComponent, scene)
            var slider = findChild(page, "travelSlider")
            var handle = findChild(page, "travelHandle")
            verify(slider && handle)
            compare(handle.x, 0)
            compare(slider.valueAt(data.x), data.value)
            var cx = handle.x + handle.width / 2
            var cy = handle.y + handle.height / 2
            mousePress(slider, cx, cy)
            for (var dx = 1; dx <= data.x; ++dx)
                mouseMove(slider, cx + dx, cy)
            mouseRelease(slider, cx + data.x, cy)
            compare(fakeTravel.calls.filter(function (c) { return c.indexOf("setTriggerTravel(") === 0 }),
                    ["setTriggerTravel(" + data.sent + ")"])
        }

        function test_sensitivityLevelsShowMillimetres() {
            fakeTravel.actuationSensitivity = 10
            fakeTravel.resetSensitivity = 10
            var page = createTemporaryObject(travelPageComponent, scene)
            var trigger = findChild(page, "triggerSensitivitySlider")
            compare(trigger.level, 7)
            compare(trigger.valueText, "7 (≈0.10mm)")
            page.setSensitivity()
            compare(fakeTravel.calls.slice(-2), ["setSensitivityForSlider(10, 10)", "setSensitivity(10, 10)"])
            // Without the "allow" switch the slider stops at level 7.
            trigger.step(-1)
            compare(trigger.level, 7)
        }

        // A step at an end sends nothing: the value it would send is the one the keys have.
        function test_deadZoneStepsStayInRange_data() {
            return [
                { tag: "top", deadZone: 69, step: 1, level: 50, sent: [] },
                { tag: "bottom", deadZone: 0, step: -1, level: 0, sent: [] },
                { tag: "inside", deadZone: 10, step: 1, level: 8, sent: ["setDeadZone(11)"] },
            ]
        }

        function test_deadZoneStepsStayInRange(data) {
            fakeTravel.deadZone = data.deadZone
            var page = createTemporaryObject(travelPageComponent, scene)
            var slider = findChild(page, "deadZoneSlider")
            var button = findChild(slider, data.step > 0 ? "stepUp" : "stepDown")
            fakeTravel.calls = []
            mouseClick(button)
            compare(slider.level, data.level)
            compare(fakeTravel.calls.filter(function (c) { return c.indexOf("setDeadZone(") === 0 }), data.sent)
        }

        // Each slider's step buttons are Tab stops after it, named after what they change; Space
        // steps as a click does.
        function test_stepButtonsAreTabStops_data() {
            return [
                { tag: "initial stroke", slider: "initialStrokeSlider", name: "Initial trigger stroke",
                  call: "setTriggerTravel(", sent: ["setTriggerTravel(29)", "setTriggerTravel(30)"] },
                { tag: "dead zone", slider: "deadZoneSlider", name: "Bottom dead zone",
                  call: "setDeadZone(", sent: ["setDeadZone(8)", "setDeadZone(10)"] },
                { tag: "trigger sensitivity", slider: "triggerSensitivitySlider", name: "RT trigger sensitivity",
                  call: "setSensitivity(", sent: ["setSensitivity(11, 11)"] },
                { tag: "reset sensitivity", slider: "resetSensitivitySlider", name: "RT reset sensitivity",
                  call: "setSensitivity(", sent: ["setSensitivity(11, 11)"] },
            ]
        }

        function test_stepButtonsAreTabStops(data) {
            var page = createTemporaryObject(travelPageComponent, scene)
            var slider = findChild(page, data.slider)
            var down = findChild(slider, "stepDown")
            var up = findChild(slider, "stepUp")
            compare(down.Accessible.name, "Decrease " + data.name)
            compare(up.Accessible.name, "Increase " + data.name)
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(down.activeFocus, "Tab goes from the slider to its \u2212")
            fakeTravel.calls = []
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Tab)
            verify(up.activeFocus, "and on to its +")
            keyClick(Qt.Key_Space)
            // The sensitivities start at their lowest level: "\u2212" there sends nothing.
            compare(fakeTravel.calls.filter(function (c) { return c.indexOf(data.call) === 0 }), data.sent)
        }

        // With RT mode off its settings are greyed: disabled, so Tab passes them and a screen
        // reader hears them unavailable. RT mode's press and toggle switch it as Space does.
        function test_rtModeOffDisablesItsSettings() {
            fakeTravel.conRTriggerSwitch = false
            var page = createTemporaryObject(travelPageComponent, scene)
            var names = ["deadZoneSlider", "triggerSensitivitySlider", "resetSensitivitySlider"]
            for (var i = 0; i < names.length; ++i) {
                var slider = findChild(page, names[i])
                verify(!slider.enabled, names[i])
                verify(!findChild(slider, "stepUp").enabled, names[i] + " +")
            }
            var rt = findChild(page, "rtSwitch")
            rt.forceActiveFocus(Qt.TabFocusReason)
            for (var tabs = 0; tabs < 6; ++tabs) {
                keyClick(Qt.Key_Tab)
                verify(findChild(page, "rapidTriggerPanel").activeFocus === false)
                for (var j = 0; j < names.length; ++j)
                    verify(!findChild(page, names[j]).activeFocus && !findChild(findChild(page, names[j]), "stepUp").activeFocus)
            }
            fakeTravel.calls = []
            rt.Accessible.pressAction()
            compare(fakeTravel.calls, ["setCRTSwitch(true)"])
            compare(fakeTravel.conRTriggerSwitch, true)
            rt.Accessible.toggleAction()
            compare(fakeTravel.calls, ["setCRTSwitch(true)", "setCRTSwitch(false)"])
        }

        function test_presetLocksTheKeys_data() {
            return [
                { tag: "preset active", series: "Zizivivaz", set: 1, locked: true },
                { tag: "customize", series: "Zizivivaz", set: 3, locked: false },
                { tag: "other keyboards", series: "", set: 1, locked: false },
            ]
        }

        function test_presetLocksTheKeys(data) {
            fakeService.productSeries = data.series
            fakeTravel.globalRTConfigID = data.set
            var page = createTemporaryObject(modulePageComponent, scene)
            var blocker = findChild(page, "presetKeyBlocker")
            var buttons = findChild(page, "selectionButtons")
            compare(blocker.enabled, data.locked)
            compare(buttons.visible, !data.locked)
            var keyboard = findChild(page, "keyboardItem")
            var probe = createTemporaryQmlObject("import QtQuick 2.15; MouseArea { anchors.fill: parent; property int clicks: 0; onClicked: ++clicks }", keyboard)
            mouseClick(keyboard, 20, 20)
            compare(probe.clicks, data.locked ? 0 : 1)
            compare(findChild(page, "presetColumn").visible, data.series === "Zizivivaz")
        }

        function test_pageOpensTheTravelModule() {
            var page = createTemporaryObject(modulePageComponent, scene)
            var opening = fakeTravel.calls.filter(function (c) { return c.indexOf("setCRTSwitch(") !== 0 })
            compare(opening.slice(0, 2), ["showKeyboard()", "loadInfo(5)"])
            mouseClick(findChild(page, "calibrationButton"))
            compare(fakeTravel.calls.slice(-1), ["setKeyboardType(2)"])
            verify(findChild(page, "calibrationPage").visible)
            mouseClick(findChild(page, "calibrateButton"))
            compare(fakeTravel.calls.slice(-1), ["startCalib()"])
        }

        function test_withoutManagersNothingWarns() {
            travelSetup.publish(false)
            var page = createTemporaryObject(modulePageComponent, scene)
            verify(page)
            var travel = createTemporaryObject(travelPageComponent, scene, { travel: null })
            verify(travel)
            mouseClick(findChild(page, "calibrationButton"))
            travelSetup.deliverQueued()
            compare(qmlWarnings.take(), [])
        }
    }
}
