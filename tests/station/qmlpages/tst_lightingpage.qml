import QtQuick 2.15
import QtTest 1.2
import "qrc:/Theme"
import "../../qml/support/fakes/CapabilityTable.js" as CapabilityTable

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
