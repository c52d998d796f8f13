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

        function test_deadZoneStepsStayInRange_data() {
            return [
                { tag: "top", deadZone: 69, step: 1, level: 50, sent: 69 },
                { tag: "bottom", deadZone: 0, step: -1, level: 0, sent: 0 },
                { tag: "inside", deadZone: 10, step: 1, level: 8, sent: 11 },
            ]
        }

        function test_deadZoneStepsStayInRange(data) {
            fakeTravel.deadZone = data.deadZone
            var page = createTemporaryObject(travelPageComponent, scene)
            var slider = findChild(page, "deadZoneSlider")
            var button = findChild(slider, data.step > 0 ? "stepUp" : "stepDown")
            mouseClick(button)
            compare(slider.level, data.level)
            compare(fakeTravel.calls.slice(-1), ["setDeadZone(" + data.sent + ")"])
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
