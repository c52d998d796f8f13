import QtQuick 2.15
import QtTest 1.15
import "qrc:/KeyBoard"
import "qrc:/KeyBoard/Lighting"
import "qrc:/Theme"

// The lighting module over recording fakes: what the colour panel, the add pop-up and the page
// send, and the page without managers.
Item {
    id: scene
    width: 1600
    height: 900

    Component {
        id: rgbComponent
        CustomRGBPanel {
            width: 470
            height: 300
            lighting: fakeLighting
        }
    }

    Component {
        id: addComponent
        AddCustomLightModePopup {
            lighting: fakeLighting
        }
    }

    Component {
        id: pageComponent
        KBLightingPage {
            width: 1500
            height: 850
            pageIndex: 0
        }
    }

    Component {
        id: statusComponent
        LightingEffectsPanel {
            width: 470
            height: 300
            lighting: fakeLighting
            status: true
        }
    }

    Component {
        id: effectsComponent
        LightingEffectsPanel {
            width: 470
            height: 300
        }
    }

    // A keyboard whose effect list has not been read: not even the add row yet.
    QtObject {
        id: unread
        property ListModel lightModeModel: ListModel {}
        property ListModel sideLightModeModel: ListModel {}
        property int sideLight: 1
        property string readFailure: ""
        property int index: -1
        property int countOfNonDeletableElements: 0
        property bool backlightSwitch: true
    }

    SignalSpy {
        id: okSpy
        signalName: "okBtnClicked"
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
        name: "KeyboardLighting"
        when: windowShown

        function init() {
            lightingSetup.publish(true)
            fakeLighting.reset()
            fakeTravel.calls = []
        }

        // Palette HSV through HSL to the colour text the manager keeps.
        function test_hsvToText_data() {
            return [
                { tag: "red", h: 0, s: 1, v: 1, text: "#FF0000" },
                { tag: "white", h: 0.5, s: 0, v: 1, text: "#FFFFFF" },
                { tag: "black", h: 0.3, s: 1, v: 0, text: "#000000" },
                { tag: "dark blue", h: 2 / 3, s: 1, v: 0.5, text: "#000080" },
                { tag: "pale green", h: 1 / 3, s: 0.5, v: 1, text: "#7FFF7F" },
                { tag: "hue one wraps to red", h: 1, s: 1, v: 1, text: "#FF0000" }
            ]
        }

        function test_hsvToText(data) {
            var panel = createTemporaryObject(rgbComponent, scene)
            compare(panel.hsvToText(data.h, data.s, data.v), data.text)
        }

        // Letting go applies the colour to what is shown, by the kind of effect.
        function test_applyColor_data() {
            return [
                { tag: "dynamic", type: 1, gradient: 1, index: 1, calls: ["setColorType(1)", "setMonochromeColor(\"#00FF00\")", "saveLightMode()"] },
                { tag: "custom per key", type: 2, gradient: 1, index: 3, calls: ["setLightingMatrix()"] },
                { tag: "gradient start", type: 2, gradient: 3, index: 3, calls: ["setStartColor(\"#00FF00\")", "saveLightMode()"] },
                { tag: "side with colour", type: 3, gradient: 1, index: 0, calls: ["setColorType(1)", "setMonochromeColor(\"#00FF00\")", "saveSideLightMode()"] }
            ]
        }

        function test_applyColor(data) {
            var panel = createTemporaryObject(rgbComponent, scene)
            fakeLighting.type = data.type
            fakeLighting.gradientType = data.gradient
            fakeLighting.index = data.index
            fakeLighting.latestColor = "#00FF00"
            fakeLighting.calls = []
            panel.applyColor()
            compare(fakeLighting.calls, data.calls)
        }

        // A click on a preset of a custom per-key effect colours the selected keys.
        function test_presetClickOnCustomEffect() {
            var panel = createTemporaryObject(rgbComponent, scene)
            fakeLighting.type = 2
            fakeLighting.gradientType = 1
            fakeLighting.index = 3
            fakeLighting.calls = []
            mouseClick(findChild(panel, "preset_6"))
            compare(fakeLighting.latestColor, "#000AFF")
            compare(fakeLighting.called("setLightingMatrix"), 1)
        }

        function test_maskOverFixedColour() {
            var panel = createTemporaryObject(rgbComponent, scene)
            fakeLighting.type = 1
            fakeLighting.hasChangeableColor = false
            verify(findChild(panel, "colorMask").visible)
            fakeLighting.hasChangeableColor = true
            verify(!findChild(panel, "colorMask").visible)
        }

        function test_rgbFieldsFinish() {
            var panel = createTemporaryObject(rgbComponent, scene)
            fakeLighting.type = 2
            fakeLighting.index = 3
            fakeLighting.calls = []
            findChild(panel, "redField").text = "255"
            findChild(panel, "greenField").text = "16"
            findChild(panel, "blueField").text = "0"
            findChild(panel, "redField").m_editingFinished()
            compare(fakeLighting.latestColor, "#ff1000")
            compare(fakeLighting.called("setLightingMatrix"), 1)
        }

        // From the keyboard the picker is the square, the hue bar, then the three fields, each
        // named after its channel; a value typed and left with Tab is applied.
        function test_pickerByTab() {
            fakeLighting.type = 2
            fakeLighting.index = 3
            var panel = createTemporaryObject(rgbComponent, scene)
            var order = ["colorPalette", "hueSlider", "redField", "greenField", "blueField"]
            findChild(panel, order[0]).forceActiveFocus(Qt.TabFocusReason)
            for (var i = 1; i < order.length; ++i) {
                keyClick(Qt.Key_Tab)
                verify(findChild(panel, order[i]).activeFocus, order[i] + " follows " + order[i - 1])
            }
            // The fields set a channel, the presets a colour: "Red" is the preset alone.
            compare(findChild(panel, "redField").Accessible.name, "Red channel")
            compare(findChild(panel, "greenField").Accessible.name, "Green channel")
            compare(findChild(panel, "blueField").Accessible.name, "Blue channel")
            compare(findChild(panel, "presetFocus").nameOf(findChild(panel, "preset_1")), "Orange")
            fakeLighting.calls = []
            var blue = findChild(panel, "blueField")
            blue.selectAll()
            keyClick("0")
            keyClick(Qt.Key_Tab)
            compare(fakeLighting.latestColor.toUpperCase(), "#FFFF00")
            compare(fakeLighting.called("setLightingMatrix"), 1)
        }

        // Every preset swatch is drawn whole inside the panel's card, at the window's sizes: a
        // longer label in another language once pushed the last one out.
        function test_presetsInsideTheCard_data() {
            return [
                { tag: "100 %", ui: 1 },
                { tag: "1280x800", ui: 0.78 },
            ]
        }

        function test_presetsInsideTheCard(data) {
            var panel = createTemporaryObject(rgbComponent, scene,
                                              { ui: data.ui, width: 470 * data.ui, height: 300 * data.ui })
            waitForRendering(panel)
            var label = findChild(panel, "presetLabel")
            // A label as long as the longest of the catalogues' ("Voreinstellung" would be longer still).
            label.text = "プリセットカラー"
            var count = 0
            for (var i = 0; i < 8; ++i) {
                var swatch = findChild(panel, "preset_" + i)
                if (!swatch)
                    continue
                ++count
                var at = swatch.mapToItem(panel, 0, 0)
                verify(swatch.visible && at.x >= 0 && at.x + swatch.width <= panel.width - 12 * data.ui,
                       "preset " + i + " from " + at.x + " to " + (at.x + swatch.width) + " in " + panel.width)
            }
            compare(count, 8)
        }

        // The side light's switch says what it changes.
        function test_sideLightSwitchNamed() {
            var panel = createTemporaryObject(effectsComponent, scene, { lighting: unread, side: true })
            var toggle = findChild(panel, "sideLightSwitch")
            verify(toggle.visible)
            compare(toggle.Accessible.name, "Side lights off")
        }

        function test_blankNameKeepsThePopup() {
            var popup = createTemporaryObject(addComponent, scene)
            okSpy.target = popup
            okSpy.clear()
            findChild(popup, "nameField").text = "   "
            findChild(popup, "okButton").clicked()
            compare(fakeLighting.called("addCustomLightMode"), 0)
            compare(okSpy.count, 0)
        }

        function test_addSendsNameAndKind() {
            var popup = createTemporaryObject(addComponent, scene)
            okSpy.target = popup
            okSpy.clear()
            findChild(popup, "nameField").text = "Test"
            findChild(popup, "kind_3").clicked()
            findChild(popup, "okButton").clicked()
            compare(fakeLighting.calls.filter(function (c) { return c.indexOf("addCustomLightMode") === 0 }),
                    ["addCustomLightMode(\"Test\", 3)"])
            compare(okSpy.count, 1)
            compare(okSpy.signalArguments[0][0], true)
            compare(findChild(popup, "nameField").text, "")
        }

        function luminance(c) {
            function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }

        // The typed name stays readable on its box in either theme (the style's own white box
        // once carried the dark theme's white text).
        function test_nameReadableInEitherTheme_data() {
            return [{ tag: "light", theme: "LightTheme.qml" }, { tag: "dark", theme: "DarkTheme.qml" }]
        }

        function test_nameReadableInEitherTheme(data) {
            Theme.name = data.theme
            var field = findChild(createTemporaryObject(addComponent, scene), "nameField")
            field.text = "Test"
            var ink = luminance(field.color)
            var box = luminance(field.background.color)
            var ratio = (Math.max(ink, box) + 0.05) / (Math.min(ink, box) + 0.05)
            Theme.name = "LightTheme.qml"
            verify(ratio >= 4.5, "the name is " + ratio.toFixed(2) + ":1 on its box")
        }

        // The status light's two choices and the new effect's two kinds are radio groups: an
        // arrow takes the other one, round at the ends, as a click does.
        function test_arrowsChoose_data() {
            return [
                { tag: "status, Down", component: statusComponent, from: "status_atmosphere", key: Qt.Key_Down,
                  to: "status_charge", calls: ["initChargeDynamicLightMode()"] },
                { tag: "status, Down at the last", component: statusComponent, from: "status_charge", key: Qt.Key_Down,
                  to: "status_atmosphere", calls: ["initAtmosphereDynamicLightMode()"] },
                { tag: "kind, Right", component: addComponent, from: "kind_1", key: Qt.Key_Right, to: "kind_3",
                  calls: ["addCustomLightMode(\"Test\", 3)"] },
                { tag: "kind, Left at the first", component: addComponent, from: "kind_1", key: Qt.Key_Left,
                  to: "kind_3", calls: ["addCustomLightMode(\"Test\", 3)"] },
            ]
        }

        function test_arrowsChoose(data) {
            var item = createTemporaryObject(data.component, scene)
            var from = findChild(item, data.from)
            var to = findChild(item, data.to)
            from.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            verify(to.activeFocus)
            verify(to.checked)
            verify(!from.checked)
            if (data.component === addComponent) {
                findChild(item, "nameField").text = "Test"
                findChild(item, "okButton").clicked()
            }
            compare(fakeLighting.calls.filter(function (c) { return c.indexOf("init") === 0 || c.indexOf("add") === 0 }),
                    data.calls)
        }

        // Names are cut to 12 bytes, never inside a character.
        function test_nameLimit_data() {
            return [
                { tag: "14 letters", text: "ABCDEFGHIJKLMN", kept: "ABCDEFGHIJKL" },
                { tag: "five 3-byte characters", text: "灯光效果好", kept: "灯光效果" },
                { tag: "surrogate pair at the edge", text: "ABCDEFGHIJK😀", kept: "ABCDEFGHIJK" }
            ]
        }

        function test_nameLimit(data) {
            var popup = createTemporaryObject(addComponent, scene)
            var field = findChild(popup, "nameField")
            field.text = data.text
            compare(field.text, data.kept)
        }

        function test_pageLoadEndsDemoModeOnce() {
            var page = createTemporaryObject(pageComponent, scene)
            verify(page)
            compare(fakeTravel.called("exitCalibOrDemoMode"), 1)
            compare(fakeLighting.called("showKeyboard"), 1)
            compare(fakeLighting.called("loadInfo"), 1)
            compare(fakeLighting.moduleName, "UnderShaft")
            verify(findChild(page, "lightingPanels").visible)
            verify(!findChild(page, "zoneBar").visible)
        }

        // The two ends of a gradient are one choice: an arrow moves to the other end and makes it
        // the one the colour square edits, as a click does.
        function test_gradientEndArrows_data() {
            return [
                { tag: "Right to the end", endSet: false, from: "startColorButton", key: Qt.Key_Right, to: "endColorButton" },
                { tag: "Down round to the start", endSet: true, from: "endColorButton", key: Qt.Key_Down, to: "startColorButton" },
            ]
        }

        function test_gradientEndArrows(data) {
            fakeLighting.type = 2
            fakeLighting.gradientType = 2
            fakeLighting.endColorSet = data.endSet
            var panel = createTemporaryObject(rgbComponent, scene)
            waitForRendering(panel)
            var from = findChild(findChild(panel, data.from), "endArea")
            compare(from.Accessible.name, data.endSet ? "End color" : "Start color")
            fakeLighting.calls = []
            from.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(fakeLighting.endColorSet, !data.endSet)
            compare(fakeLighting.called("setLatestColor"), 1)
            var to = findChild(findChild(panel, data.to), "endArea")
            verify(to.activeFocus, "the focus went along")
            verify(to.Accessible.checked)
            fakeLighting.endColorSet = false
        }

        // The zone bar is a tab strip: Left and Right open the zone beside, round at the ends,
        // and the focus goes along.
        function test_zoneArrows_data() {
            return [
                { tag: "Right", from: "UnderShaft", key: Qt.Key_Right, to: "SideLights" },
                { tag: "Left at the first", from: "UnderShaft", key: Qt.Key_Left, to: "RgbIndicator" },
            ]
        }

        function test_zoneArrows(data) {
            fakeLighting.submoduleNameList = ["UnderShaft", "SideLights", "RgbIndicator"]
            var page = createTemporaryObject(pageComponent, scene)
            verify(page)
            waitForRendering(page)
            compare(fakeLighting.moduleName, data.from)
            findChild(findChild(page, "zone_" + data.from), "zoneArea").forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(fakeLighting.moduleName, data.to)
            var area = findChild(findChild(page, "zone_" + data.to), "zoneArea")
            verify(area.activeFocus, "the focus went along")
            verify(area.Accessible.checked)
            fakeLighting.submoduleNameList = ["UnderShaft"]
        }

        // The grid says why it is empty until the keyboard answers, and why it stays so when the read fails.
        function test_effectsSayWhileUnread_data() {
            return [
                { tag: "not answered", rows: 0, failure: "", side: false, shown: "Reading\u2026" },
                { tag: "failed", rows: 0, failure: "Failed to get dynamic lighting effects", side: false,
                  shown: "Failed to get dynamic lighting effects" },
                { tag: "answered", rows: 2, failure: "", side: false, shown: "" },
                { tag: "side light", rows: 0, failure: "", side: true, shown: "" }
            ]
        }

        function test_effectsSayWhileUnread(data) {
            unread.lightModeModel.clear()
            for (var i = 0; i < data.rows; ++i)
                unread.lightModeModel.append({ "id": i ? 100 : -1, "name": i ? "Static" : "", "type": i ? 1 : -1 })
            unread.readFailure = data.failure
            var panel = createTemporaryObject(effectsComponent, scene, { lighting: unread, side: data.side })
            var word = findChild(panel, "readingPlaceholder")
            compare(word.visible ? word.text : "", data.shown)
        }

        function test_nullManagers() {
            lightingSetup.publish(false)
            qmlWarnings.take()
            var page = createTemporaryObject(pageComponent, scene)
            verify(page)
            var panel = createTemporaryObject(rgbComponent, scene, { lighting: null })
            panel.applyColor()
            panel.presetClicked(1)
            verify(!findChild(page, "lightingPanels").visible)
            lightingSetup.deliverQueued()
            compare(qmlWarnings.take(), [])
        }
    }
}
