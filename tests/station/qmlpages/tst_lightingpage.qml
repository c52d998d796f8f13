import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "qrc:/Theme"
import "../../qml/support/fakes/CapabilityTable.js" as CapabilityTable
import "Drawn.js" as Drawn

// The station lighting page over a recording fake of st_lighting_manager.
Item {
    id: scene
    width: 1440
    height: 900

    property real scaleFactor: 1
    property QtObject device_manager_HL: QtObject {
        property QtObject pages: QtObject { property int pageIndex: 27 }
        property string deviceName: "NQF4 PLUS"
        readonly property var capabilities: CapabilityTable.ofModel(deviceName)
    }
    property QtObject device_list_HL: QtObject {
        function getDeviceImg(name) { return name.replace(/ /g, "-") }
    }
    property QtObject st_lighting_manager: null

    Component { id: fakeLighting; FakeStLighting {} }
    Loader { id: fontManager; source: "qrc:/FontManager.qml" }
    Loader { id: page; anchors.fill: parent }

    TestCase {
        name: "STLightingPage"
        when: windowShown

        function open(props) {
            scene.device_manager_HL.deviceName = props && props.deviceName ? props.deviceName : "NQF4 PLUS"
            scene.st_lighting_manager = fakeLighting.createObject(scene, props || {})
            page.setSource("qrc:/Station/STLightingPage.qml")
            verify(page.item)
            waitForRendering(page.item)
            return scene.st_lighting_manager
        }

        function init() {
            qmlWarnings.take()
        }

        function cleanup() {
            page.source = ""
            scene.st_lighting_manager = null
            page.anchors.fill = scene
            window.scale = 1
            Theme.name = "LightTheme.qml"
            catalogue.use("")
            compare(qmlWarnings.take(), [])
        }

        // The light shows only where the picture is drawn: its plate has the picture's proportions
        // at any scale and in a short window, the picture covers it to its edges, and no pixel of
        // the light's colour lies beside it. The light buttons stay on the picture.
        function test_lightOnlyBehindThePicture_data() {
            return [
                { tag: "100 %", scale: 1, height: 900 },
                { tag: "1280 x 800", scale: 0.78, height: 702 },
                { tag: "90 %", scale: 0.9, height: 810 },
                { tag: "short window", scale: 1, height: 620 },
            ]
        }

        function test_lightOnlyBehindThePicture(data) {
            window.scale = data.scale
            page.anchors.fill = undefined
            page.width = scene.width
            page.height = data.height
            open({ latestColor: "#FF0000", lightStripLatestColor: "#FF0000" })
            var plate = findChild(page.item, "devicePicture")
            var picture = findChild(plate, "deviceImage")
            tryCompare(picture, "status", Image.Ready)
            verify(plate.height > 100, "the picture shows")
            fuzzyCompare(plate.width / plate.height, 652 / 350, 1e-6)
            verify(plate.height <= 350 * data.scale + 1e-6)
            verify(plate.mapToItem(page.item, 0, 0).y >= 0, "the picture is in the page")
            verify(picture.x <= 0 && picture.y <= 0, "the picture covers the plate's top left")
            verify(picture.x + picture.paintedWidth >= plate.width && picture.y + picture.paintedHeight >= plate.height,
                   "the picture covers the plate's bottom right")
            var strip = findChild(page.item, "lightStripButton")
            var nameplate = findChild(page.item, "nameplateButton")
            verify(strip.x + strip.width <= plate.width && strip.y + strip.height <= plate.height)
            verify(nameplate.x + nameplate.width <= plate.width && nameplate.y + nameplate.height <= plate.height)

            waitForRendering(page.item)
            var shot = grabImage(page.item)
            var at = plate.mapToItem(page.item, 0, 0)
            var red = 0
            // Two pixels round the picture, beside and under it.
            for (var y = Math.floor(at.y) - 2; y <= Math.ceil(at.y + plate.height) + 1; ++y) {
                for (var x = Math.floor(at.x) - 2; x <= Math.ceil(at.x + plate.width) + 1; ++x) {
                    var inside = x >= Math.ceil(at.x) && x < Math.floor(at.x + plate.width)
                              && y >= Math.ceil(at.y) && y < Math.floor(at.y + plate.height)
                    if (inside || x < 0 || y < 0)
                        continue
                    var c = shot.pixel(x, y)
                    if (c.r > 0.95 && c.g < 0.05 && c.b < 0.05)
                        ++red
                }
            }
            compare(red, 0, "pixels of the light beside the picture")
        }

        function test_gridSwitchesEffects() {
            var m = open()
            compare(m.called("loadInfo"), 1)
            var effect = findChild(page.item, "effect_2")
            verify(effect)
            mouseClick(effect)
            compare(m.calls.filter(function (c) { return c.indexOf("switchLightMode") === 0 }), ["switchLightMode(2)"])
        }

        function covered(name) {
            var panel = findChild(page.item, name)
            verify(panel)
            var cover = findChild(panel, "cover")
            return panel.visible && cover !== null && cover.visible
        }

        function test_lightOffCoversColourAndSliders_data() {
            return [
                { tag: "on", props: {}, covered: false },
                { tag: "off", props: { lightOff: 1 }, covered: true },
                { tag: "fixed colour", props: { hasChangeableColor: false }, covered: true, colourOnly: true },
            ]
        }

        function test_lightOffCoversColourAndSliders(data) {
            open(data.props)
            compare(covered("stCustomRGBPanel"), data.covered)
            compare(covered("stLightBrightnessPanel"), data.covered && !data.colourOnly)
            compare(covered("stLightSpeedPanel"), data.covered && !data.colourOnly)
            // The grid and the switch stay usable.
            verify(findChild(page.item, "effect_0").enabled)
        }

        function test_nameplateButtons_data() {
            return [
                { tag: "with nameplate", hasNameplate: true, buttons: 2 },
                { tag: "without", hasNameplate: false, buttons: 0 },
            ]
        }

        function test_nameplateButtons(data) {
            var m = open({ hasNameplate: data.hasNameplate })
            var strip = findChild(page.item, "lightStripButton")
            compare((strip ? 1 : 0) + (findChild(page.item, "nameplateButton") ? 1 : 0), data.buttons)
            if (strip) {
                mouseClick(findChild(page.item, "nameplateButton"))
                compare(m.calls.filter(function (c) { return c.indexOf("switchLightType") === 0 }), ["switchLightType(1)"])
            }
        }

        // The click area a keyboard user reaches in a button or a tab.
        function areaOf(name) {
            var item = findChild(page.item, name)
            verify(item, name)
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].accessibleRole !== undefined)
                    return item.children[i]
            }
            return null
        }

        // The light choice, the panel's tabs and the charging choice are radio groups and a tab
        // strip: an arrow takes the one beside as a click does, and the focus goes along.
        function test_arrows_data() {
            return [
                { tag: "light, Right", props: {}, from: "lightStripButton", keys: [Qt.Key_Right],
                  to: "nameplateButton", call: "switchLightType", calls: ["switchLightType(1)"] },
                { tag: "light, Up round", props: {}, from: "lightStripButton", keys: [Qt.Key_Up],
                  to: "nameplateButton", call: "switchLightType", calls: ["switchLightType(1)"] },
                { tag: "tabs, Right opens the charging choice", props: { deviceName: "XUTL5" }, from: "tab_0",
                  keys: [Qt.Key_Right], to: "tab_1", call: "setLightMode", calls: [], shows: "chargingPage" },
                { tag: "gradient end, Left round", props: { gradientType: 2 }, from: "startColorButton",
                  keys: [Qt.Key_Left], to: "endColorButton", call: "", calls: [], endSet: true },
                { tag: "charging choice, Down", props: { deviceName: "XUTL5" }, tab: 1, from: "chargingChoice_1",
                  keys: [Qt.Key_Down], to: "chargingChoice_0", call: "setLightMode", calls: ["setLightMode(0)"] },
            ]
        }

        function test_arrows(data) {
            var m = open(data.props)
            if (data.tab !== undefined)
                findChild(page.item, "stLightEffectsPanel").tab = data.tab
            areaOf(data.from).forceActiveFocus(Qt.TabFocusReason)
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            if (data.call !== "")
                compare(m.calls.filter(function (c) { return c.indexOf(data.call + "(") === 0 }), data.calls)
            if (data.endSet !== undefined)
                compare(m.endColorSet, data.endSet)
            verify(areaOf(data.to).activeFocus, "the focus went along")
            if (data.shows !== undefined)
                verify(findChild(page.item, data.shows).visible)
        }

        function test_zw1HeadsetLight() {
            var m = open({ deviceName: "ZW1", lightType: 2, hasNameplate: false, hasBrightness: false, speed: 5 })
            verify(!findChild(page.item, "lightSwitch").visible)
            var speed = findChild(page.item, "stLightSpeedPanel")
            compare(speed.height, 270)
            var slider = findChild(speed, "speedSlider")
            compare(slider.from, 20)
            compare(slider.to, 1)
            // The slow end is on the left.
            mouseClick(slider, 2, slider.height / 2)
            compare(m.speed, 20)
            compare(m.called("updateCurrentLightMode"), 1)
        }

        // The lit part of the brightness panel runs from white to the light's yellow in both
        // themes, and the value and title read on the pixels drawn, on the lit part and beyond it:
        // at 12 % the light's edge runs through both.
        function test_brightnessDrawn_data() {
            var rows = []
            var themes = ["LightTheme.qml", "DarkTheme.qml"]
            for (var t = 0; t < themes.length; ++t) {
                for (var v = 0; v < 3; ++v) {
                    var value = [80, 12, 100][v]
                    rows.push({ tag: themes[t].replace(".qml", "") + ", " + value + " %", theme: themes[t], value: value })
                }
            }
            return rows
        }

        function test_brightnessDrawn(data) {
            Theme.name = data.theme
            open({ brightness: data.value, hasSpeed: false })
            var panel = findChild(page.item, "stLightBrightnessPanel")
            waitForRendering(panel)
            var lit = panel.visualPosition * panel.width
            compare(Math.round(panel.value), data.value)
            // The page's pixels, read from the panel's corner.
            var corner = panel.mapToItem(page.item, 0, 0)
            var grab = function () {
                var image = grabImage(page.item)
                return { pixel: function (x, y) { return image.pixel(x + corner.x, y + corner.y) } }
            }
            var shown = grab()
            // Between the title and the value, where only the light is drawn.
            var y = Math.round(panel.height * 0.45)
            var xs = [2, Math.floor(lit) - 3]
            for (var k = 0; k < xs.length; ++k) {
                // From white at the dim end to the light's yellow at the value.
                var t = (xs[k] + 0.5) / lit
                var expected = Qt.rgba(1 - t * (1 - 0xE1 / 255), 1, 1 - t * (1 - 1 / 255), 1)
                verify(Drawn.near(shown.pixel(xs[k], y), expected, 0.04),
                       "the light at " + xs[k] + " px: " + shown.pixel(xs[k], y) + ", not " + expected)
            }

            var names = [data.value + "%", "Light Brightness"]
            for (var n = 0; n < names.length; ++n) {
                var box = drawnBox(panel, names[n], panel)
                verify(box.copies.length > 0, names[n] + " is shown")
                verify(box.x >= 0 && box.x + box.width <= panel.width, names[n] + " lies in the panel")
                for (var c = 0; c < box.copies.length; ++c)
                    box.copies[c].opacity = 0
                waitForRendering(panel)
                var behind = grab()
                for (c = 0; c < box.copies.length; ++c)
                    box.copies[c].opacity = 1
                waitForRendering(panel)
                // Each side of the light's edge on its own: a part that reads cannot carry one that does not.
                var end = box.x + box.width
                var parts = [[box.x, Math.min(lit, end)], [Math.max(lit, box.x), end]]
                var measured = 0
                for (var p = 0; p < 2; ++p) {
                    var ratio = Drawn.drawnRatio(shown, behind, parts[p][0], box.y, parts[p][1] - parts[p][0], box.height)
                    if (ratio < 0)
                        continue
                    ++measured
                    verify(ratio >= 4.5, names[n] + (p === 0 ? " on the light" : " beyond it") + ": " + ratio.toFixed(2) + ":1")
                }
                verify(measured > 0, names[n] + " is drawn")
            }
        }

        // The shown texts under item that read `text`.
        function textsOf(item, text, out) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (!child.visible)
                    continue
                if (child.text === text && child.contentWidth !== undefined && child.width > 0)
                    out.push(child)
                textsOf(child, text, out)
            }
            return out
        }

        // Where a text of a panel is drawn, in `to`'s coordinates: the box round its shown copies
        // (the brightness panel draws one on the light, one beyond it), and the copies.
        function drawnBox(panel, text, to) {
            var copies = textsOf(panel, text, [])
            var left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity
            for (var i = 0; i < copies.length; ++i) {
                var t = copies[i]
                var a = t.mapToItem(to, 0, 0)
                // A copy's glyphs: as wide as the text, from its box's left, or right when it keeps to its end.
                var glyphs = Math.min(t.width, t.contentWidth)
                var from = t.horizontalAlignment === Text.AlignRight ? a.x + t.width - glyphs : a.x
                left = Math.min(left, from)
                right = Math.max(right, from + glyphs)
                top = Math.min(top, a.y)
                bottom = Math.max(bottom, a.y + t.height)
            }
            return { x: left, y: top, width: right - left, height: bottom - top, copies: copies }
        }

        // The window's scale changes (a window resized from outside): the panels take the new
        // size, and the column of sliders stays inside the page, its value drawn within it.
        function test_layoutFollowsScale_data() {
            return [
                { tag: "100 % to 1280 x 800", from: 1, to: 0.78 },
                { tag: "1280 x 800 to 100 %", from: 0.78, to: 1 },
                { tag: "100 % to 60 %", from: 1, to: 0.6 },
            ]
        }

        function test_layoutFollowsScale(data) {
            window.scale = data.from
            page.anchors.fill = undefined
            page.width = 1440 * data.from
            page.height = 900 * data.from
            open()
            window.scale = data.to
            page.width = 1440 * data.to
            page.height = 900 * data.to
            waitForRendering(page.item)
            var names = ["stLightBrightnessPanel", "stLightSpeedPanel"]
            for (var i = 0; i < names.length; ++i) {
                var panel = findChild(page.item, names[i])
                var at = panel.mapToItem(page.item, 0, 0)
                fuzzyCompare(panel.width, 376 * data.to, 0.5)
                fuzzyCompare(panel.height, 131 * data.to, 0.5)
                verify(at.x >= 0 && at.x + panel.width <= page.item.width + 0.5, names[i] + " across the page: " + at.x)
                verify(at.y >= 0 && at.y + panel.height <= page.item.height + 0.5, names[i] + " down the page: " + at.y)
            }
            var brightness = findChild(page.item, "stLightBrightnessPanel")
            var value = drawnBox(brightness, "80%", page.item)
            verify(value.copies.length > 0 && value.width > 10, "the value is drawn")
            verify(value.x >= 0 && value.x + value.width <= page.item.width && value.y + value.height <= page.item.height,
                   "the value lies in the page")
            fuzzyCompare(value.copies[0].font.pixelSize, 28 * data.to, 0.5)
        }

        // ZW1's speed runs from 20 at the left to 1 at the right: the keys move the handle their
        // own way, as on any slider, and send the value they lead to.
        function test_reversedSpeedKeys_data() {
            return [
                { tag: "Left", key: Qt.Key_Left, speed: 6, way: -1 },
                { tag: "Down", key: Qt.Key_Down, speed: 6, way: -1 },
                { tag: "Right", key: Qt.Key_Right, speed: 4, way: 1 },
                { tag: "Up", key: Qt.Key_Up, speed: 4, way: 1 },
                { tag: "Home, the left end", key: Qt.Key_Home, speed: 20, way: -1 },
                { tag: "End, the right end", key: Qt.Key_End, speed: 1, way: 1 },
                { tag: "Page Down", key: Qt.Key_PageDown, speed: 7, way: -1 },
            ]
        }

        function test_reversedSpeedKeys(data) {
            var m = open({ deviceName: "ZW1", lightType: 2, hasNameplate: false, hasBrightness: false, speed: 5 })
            var slider = findChild(findChild(page.item, "stLightSpeedPanel"), "speedSlider")
            var was = slider.handle.mapToItem(slider, 0, 0).x
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(m.speed, data.speed)
            compare(m.called("updateCurrentLightMode"), 1)
            waitForRendering(slider)
            var now = slider.handle.mapToItem(slider, 0, 0).x
            verify((now - was) * data.way > 0, "the handle went the key's way: " + was + " to " + now)
        }

        // Tab round the page and back: each stop says what it changes, under a name of its own,
        // and moving the focus writes nothing.
        function test_tabRing_data() {
            return [
                { tag: "station", props: {} },
                { tag: "gradient effect", props: { gradientType: 2 } },
                { tag: "charging choice", props: { deviceName: "XUTL5" } },
                { tag: "ZW1", props: { deviceName: "ZW1", lightType: 2, hasNameplate: false, hasBrightness: false } },
                // What the cover lies over is out of reach of the keys as of the mouse.
                { tag: "light off", props: { lightOff: 1 }, absent: ["Colour square", "Hue", "Red value", "Light Brightness", "Light Speed"] },
            ]
        }

        function test_tabRing(data) {
            var m = open(data.props)
            var before = m.calls.length
            var first = findChild(page.item, "lightTypeArea") || areaOf("tab_0")
            first.forceActiveFocus(Qt.TabFocusReason)
            var names = []
            var stops = []
            for (var i = 0; i < 80; ++i) {
                var item = scene.Window.window.activeFocusItem
                if (i > 0 && item === first)
                    break
                stops.push(item)
                var name = item.Accessible.name
                verify(name !== undefined && name !== "", "stop " + i + " (" + item + ") has a name")
                names.push(name)
                keyClick(Qt.Key_Tab)
            }
            verify(stops.length > 5 && stops.length < 80, "Tab comes round: " + names.join(", "))
            var seen = {}
            for (i = 0; i < names.length; ++i) {
                verify(seen[names[i]] === undefined, "\"" + names[i] + "\" names two stops: " + names.join(", "))
                seen[names[i]] = true
            }
            for (i = 0; data.absent && i < data.absent.length; ++i)
                verify(names.indexOf(data.absent[i]) < 0, "covered, yet a Tab stop: " + data.absent[i])
            for (i = 0; i < stops.length; ++i)
                keyClick(Qt.Key_Backtab)
            verify(scene.Window.window.activeFocusItem === first, "Backtab goes back round")
            compare(m.calls.slice(before), [], "moving the focus writes nothing")
        }

        // In Japanese, Korean and Traditional Chinese at 1280 x 800 every text of the page sits
        // whole in its box and the page, with the charging choice and ZW1's page too.
        function test_textsFitInLanguages_data() {
            var rows = []
            var locales = ["ja_JP", "ko_KR", "zh_TW"]
            var states = [{ name: "station", props: {} },
                          { name: "charging choice", props: { deviceName: "XUTL5" }, tab: 1 },
                          // A gradient effect has no speed (the profiles give none).
                          { name: "gradient", props: { gradientType: 3, hasSpeed: false } },
                          { name: "ZW1", props: { deviceName: "ZW1", lightType: 2, hasNameplate: false, hasBrightness: false } }]
            for (var l = 0; l < locales.length; ++l) {
                for (var s = 0; s < states.length; ++s)
                    rows.push({ tag: locales[l] + ", " + states[s].name, locale: locales[l], props: states[s].props, tab: states[s].tab })
            }
            return rows
        }

        function test_textsFitInLanguages(data) {
            window.scale = 0.78
            page.anchors.fill = undefined
            page.width = 1440 * 0.78
            page.height = 900 * 0.78
            verify(catalogue.use(data.locale))
            open(data.props)
            if (data.tab !== undefined)
                findChild(page.item, "stLightEffectsPanel").tab = data.tab
            waitForRendering(page.item)
            compare(Drawn.textFaults(page.item, page.item), [])
        }

        function test_brightnessWritesEveryStep() {
            var m = open()
            var brightness = findChild(page.item, "stLightBrightnessPanel")
            mousePress(brightness, brightness.width * 0.2, brightness.height / 2)
            mouseMove(brightness, brightness.width * 0.4, brightness.height / 2)
            mouseMove(brightness, brightness.width * 0.6, brightness.height / 2)
            mouseRelease(brightness, brightness.width * 0.6, brightness.height / 2)
            verify(m.called("updateCurrentLightMode") >= 2)
            compare(m.brightness, 60)
        }

        function test_presetOnGradientWritesThenSetsEnd() {
            var m = open({ gradientType: 3, endColorSet: true })
            mouseClick(findChild(page.item, "preset_1"))
            compare(m.latestColor, "#FF8A00")
            compare(m.calls.slice(-2), ["updateCurrentLightMode()", "setEndColor(\"#FF8A00\")"])
            mouseClick(findChild(page.item, "startColorButton"))
            compare(m.endColorSet, false)
            compare(m.calls.slice(-1), ["setEndColor(\"#FF8A00\")"]) // a click on an end writes nothing
        }
    }
}
