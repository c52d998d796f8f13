import QtQuick 2.15
import QtTest 1.15
import "qrc:/KeyBoard"
import "qrc:/Theme"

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
            fakeService.selectedCount = 0
            qmlWarnings.take()
        }

        function cleanup() {
            Theme.name = "LightTheme.qml"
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

        // A step at an end sends the end again: the step was asked for, and the manager decides.
        function test_deadZoneStepsStayInRange_data() {
            return [
                { tag: "top", deadZone: 69, step: 1, level: 50, sent: ["setDeadZone(69)"] },
                { tag: "bottom", deadZone: 0, step: -1, level: 0, sent: ["setDeadZone(0)"] },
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
                  call: "setSensitivity(", sent: ["setSensitivity(10, 10)", "setSensitivity(11, 11)"] },
                { tag: "reset sensitivity", slider: "resetSensitivitySlider", name: "RT reset sensitivity",
                  call: "setSensitivity(", sent: ["setSensitivity(10, 10)", "setSensitivity(11, 11)"] },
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
            // The sensitivities start at their lowest level: "\u2212" there sends that level again.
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

        function luminance(c) {
            function lin(v) { return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        }

        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // An item's place in the page.
        function placeIn(page, item) {
            var at = item.mapToItem(page, 0, 0)
            return Qt.rect(at.x, at.y, item.width, item.height)
        }

        // Each sensitivity slider names its ends over the track's two ends, drawn inside the slider.
        function test_sensitivityEndLabels_data() {
            return [
                { tag: "from level 7", allow: false, series: "", low: "7", high: "100" },
                { tag: "from level 1 while allowed", allow: true, series: "", low: "1", high: "100" },
                { tag: "Zizivivaz millimetres", allow: false, series: "Zizivivaz", low: "0.1", high: "3.3" },
            ]
        }

        function test_sensitivityEndLabels(data) {
            fakeTravel.limitingTriggerSwitch = data.allow
            var page = createTemporaryObject(travelPageComponent, scene, { zizivivaz: data.series === "Zizivivaz" })
            waitForRendering(page)
            var names = ["triggerSensitivitySlider", "resetSensitivitySlider"]
            for (var i = 0; i < names.length; ++i) {
                var slider = findChild(page, names[i])
                var low = findChild(slider, "levelLowLabel")
                var high = findChild(slider, "levelHighLabel")
                verify(low && high, names[i] + " has no end labels")
                var track = findChild(slider, "levelDragArea")
                var t = placeIn(page, track)
                var l = placeIn(page, low)
                var h = placeIn(page, high)
                compare(low.text, data.low, names[i])
                compare(high.text, data.high, names[i])
                verify(low.visible && low.paintedWidth > 0 && high.visible && high.paintedWidth > 0, names[i])
                verify(Math.abs(l.x - t.x) <= 1, names[i] + " low end at " + l.x + ", track from " + t.x)
                verify(Math.abs(h.x + high.paintedWidth - t.x - t.width) <= 1,
                       names[i] + " high end to " + (h.x + high.paintedWidth) + ", track to " + (t.x + t.width))
                verify(l.y + low.paintedHeight <= t.y + 1 && h.y + high.paintedHeight <= t.y + 1, names[i] + " over the track")
                // The focus ring is drawn 3 px round the track: neither the labels nor the value
                // under the track lie beneath it.
                verify(l.y + low.height <= t.y - 3 && h.y + high.height <= t.y - 3,
                       names[i] + " labels to " + (l.y + low.height) + ", focus ring from " + (t.y - 3))
                var v = placeIn(page, findChild(slider, "levelValueText"))
                verify(v.y >= t.y + t.height + 3, names[i] + " value from " + v.y + ", focus ring to " + (t.y + t.height + 3))
                var s = placeIn(page, slider)
                verify(l.y >= s.y && h.x + high.paintedWidth <= s.x + s.width, names[i] + " inside the slider")
            }
        }

        // The initial stroke's scale is marked at 0.15 mm, and its value sits under the handle in a
        // box drawn in the warning colour below that mark.
        function test_initialStrokeMarkAndBox_data() {
            return [
                { tag: "0.10 mm, light", travel: 10, theme: "LightTheme.qml", text: "0.10 mm", warn: true },
                { tag: "0.15 mm, light", travel: 15, theme: "LightTheme.qml", text: "0.15 mm", warn: false },
                { tag: "0.25 mm, light", travel: 25, theme: "LightTheme.qml", text: "0.25 mm", warn: false },
                { tag: "0.10 mm, dark", travel: 10, theme: "DarkTheme.qml", text: "0.10 mm", warn: true },
                { tag: "0.30 mm, dark", travel: 30, theme: "DarkTheme.qml", text: "0.30 mm", warn: false },
            ]
        }

        function test_initialStrokeMarkAndBox(data) {
            Theme.name = data.theme
            fakeTravel.travel = data.travel
            var page = createTemporaryObject(travelPageComponent, scene)
            var slider = findChild(page, "initialStrokeSlider")
            var mark = findChild(slider, "levelMark")
            var box = findChild(slider, "levelValueBox")
            var value = findChild(slider, "levelValueText")
            var handle = findChild(slider, "levelHandle")
            waitForRendering(page)
            // The page's own colours: the warning note's and the Calibration button's ink.
            var warnInk = findChild(page, "smallStrokeTip").color
            var accentInk = findChild(page, "calibrationButton").children[0].color
            var expected = data.warn ? warnInk : accentInk
            var other = data.warn ? accentInk : warnInk
            var card = findChild(page, "strokePanel").color
            var image = grabImage(page)
            verify(mark && box, "no mark or no box")
            compare(value.text, data.text)
            verify(mark.visible && box.visible && value.visible && value.paintedWidth > 0)
            // The mark stands where 0.15 mm puts the handle's centre.
            var track = placeIn(page, findChild(slider, "levelDragArea"))
            var markAt = placeIn(page, mark)
            var expectedX = track.x + handle.width / 2 + (0.15 - slider.minMm) / (slider.maxMm - slider.minMm)
                            * (track.width - handle.width)
            verify(Math.abs(markAt.x + markAt.width / 2 - expectedX) <= 1, "mark at " + markAt.x + ", 0.15 mm at " + expectedX)
            var h = placeIn(page, handle)
            var v = placeIn(page, value)
            verify(v.y >= h.y + h.height, "the value is under the handle")
            verify(Math.abs(v.x + v.width / 2 - (h.x + h.width / 2)) <= 1 || v.x <= placeIn(page, slider).x + 5
                   || v.x + v.width >= placeIn(page, slider).x + slider.width - 5, "the value follows the handle")
            // The box's edge and the figures are drawn in the colour of their side of the mark.
            var b = placeIn(page, box)
            var edge = card
            for (var ex = Math.floor(b.x) - 1; ex <= b.x + 2; ++ex) {
                var p = image.pixel(ex, Math.round(b.y + b.height / 2))
                if (contrast(p, card) > contrast(edge, card))
                    edge = p
            }
            function distance(a, c) { return Math.abs(a.r - c.r) + Math.abs(a.g - c.g) + Math.abs(a.b - c.b) }
            verify(contrast(edge, card) >= 3 && distance(edge, expected) < distance(edge, other),
                   "box edge " + edge + ", expected " + expected)
            compare(Qt.colorEqual(value.color, expected), true)
            var darkest = 0
            for (var x = Math.round(v.x); x < v.x + value.paintedWidth; ++x) {
                for (var y = Math.round(v.y); y < v.y + value.paintedHeight; ++y)
                    darkest = Math.max(darkest, contrast(image.pixel(x, y), card))
            }
            verify(darkest >= 4.5, "the figures reach " + darkest.toFixed(2) + ":1 on the box")
        }

        // The initial stroke's handle and value are there only while the travel lies on its scale:
        // beyond 0.3 mm there is nothing to drag, and the handle is not drawn at all.
        function test_initialStrokeOnlyOnItsScale_data() {
            return [
                { tag: "0.30 mm", travel: 30, shown: true },
                { tag: "0.35 mm", travel: 35, shown: false },
                { tag: "1.20 mm", travel: 120, shown: false },
            ]
        }

        function test_initialStrokeOnlyOnItsScale(data) {
            fakeTravel.travel = data.travel
            var page = createTemporaryObject(travelPageComponent, scene)
            var slider = findChild(page, "initialStrokeSlider")
            var handle = findChild(slider, "levelHandle")
            var value = findChild(slider, "levelValueText")
            waitForRendering(page)
            var image = grabImage(page)
            compare(handle.visible, data.shown)
            compare(value.visible, data.shown)
            compare(slider.enabled, data.shown)
            // Where the handle stands at 0.3 mm the track is drawn as it is elsewhere, or the handle.
            var h = placeIn(page, handle)
            var atHandle = image.pixel(Math.round(h.x + h.width / 2), Math.round(h.y + h.height / 2))
            var track = placeIn(page, findChild(slider, "levelDragArea"))
            var onTrack = image.pixel(Math.round(track.x + track.width * 0.75), Math.round(h.y + h.height / 2))
            compare(Qt.colorEqual(atHandle, onTrack), !data.shown, "at the handle " + atHandle + ", on the track " + onTrack)
            slider.forceActiveFocus(Qt.TabFocusReason)
            fakeTravel.calls = []
            keyClick(Qt.Key_Left)
            compare(fakeTravel.calls.length, data.shown ? 1 : 0, fakeTravel.calls)
        }

        // The notes over the panels stand one above the other, each drawn whole inside the page, at
        // the window's sizes.
        function test_tipsInsideThePage_data() {
            return [
                { tag: "both, 1280x800", ui: 0.78, travel: 10, sensitivity: 3 },
                { tag: "both, 100 %", ui: 1, travel: 10, sensitivity: 3 },
                { tag: "both, 1920x1200", ui: 1.18, travel: 10, sensitivity: 3 },
                { tag: "RT only, 1920x1200", ui: 1.18, travel: 30, sensitivity: 3 },
                { tag: "stroke only, 1280x800", ui: 0.78, travel: 10, sensitivity: 35 },
            ]
        }

        function test_tipsInsideThePage(data) {
            fakeTravel.travel = data.travel
            fakeTravel.limitingTriggerSwitch = true
            fakeTravel.actuationSensitivity = data.sensitivity
            fakeTravel.resetSensitivity = data.sensitivity
            var page = createTemporaryObject(travelPageComponent, scene, { ui: data.ui, y: 80 })
            waitForRendering(page)
            var tips = [findChild(page, "smallStrokeTip"), findChild(page, "smallRtTip")]
            compare(tips[0].visible, data.travel < 15)
            compare(tips[1].visible, data.sensitivity < 7)
            var shown = []
            for (var i = 0; i < tips.length; ++i) {
                if (!tips[i].visible)
                    continue
                var r = placeIn(page, tips[i])
                verify(tips[i].paintedWidth > 0)
                verify(r.x >= 0 && r.x + tips[i].paintedWidth <= page.width + 0.5,
                       tips[i].objectName + " from " + r.x + " to " + (r.x + tips[i].paintedWidth) + " in " + page.width)
                verify(tips[i].paintedWidth <= tips[i].width + 0.5 && tips[i].truncated === false, tips[i].objectName)
                verify(r.y + tips[i].paintedHeight <= 0.5, tips[i].objectName + " over the panels")
                // One line each, across the panels: two warnings of two lines each ran into the
                // keyboard's plate above them.
                compare(tips[i].lineCount, 1, tips[i].objectName)
                shown.push({ top: r.y, bottom: r.y + tips[i].paintedHeight })
            }
            if (shown.length === 2)
                verify(shown[0].bottom <= shown[1].top + 0.5 || shown[1].bottom <= shown[0].top + 0.5,
                       "the two notes overlap: " + JSON.stringify(shown))
        }

        // With no key selected the keys' own settings would change nothing: they wait, and a note
        // says why. A preset of a "Zizivivaz" keyboard takes them without a selection.
        function test_keysWaitForASelection_data() {
            return [
                { tag: "nothing selected", series: "", set: 3, selected: 0, usable: false, sent: 0 },
                { tag: "a key selected", series: "", set: 3, selected: 1, usable: true, sent: 2 },
                // Its track takes no clicks: the key only.
                { tag: "Zizivivaz preset", series: "Zizivivaz", set: 1, selected: 0, usable: true, sent: 1 },
            ]
        }

        function test_keysWaitForASelection(data) {
            fakeService.productSeries = data.series
            fakeService.selectedCount = data.selected
            fakeTravel.globalRTConfigID = data.set
            // Short enough for the small-stroke warning, which waits with the keys: three notes
            // stacked over the panels reached into the keyboard's plate.
            fakeTravel.travel = 10
            var page = createTemporaryObject(modulePageComponent, scene)
            waitForRendering(page)
            var slider = findChild(page, "travelSlider")
            var tip = findChild(page, "chooseKeysTip")
            compare(findChild(page, "smallStrokeTip").visible, data.usable)
            fakeTravel.calls = []
            mouseClick(findChild(slider, "travelTrack"), 200, 4)
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            var sent = fakeTravel.calls.filter(function (c) { return c.indexOf("setTriggerTravel(") === 0 })
            compare(sent.length, data.sent, sent)
            compare(tip.visible, !data.usable)
            if (tip.visible) {
                var r = placeIn(page, tip)
                verify(tip.paintedWidth > 0 && r.x >= 0 && r.x + tip.paintedWidth <= page.width)
            }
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
