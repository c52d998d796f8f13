import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/Mouse"
import "qrc:/Mouse/Setting"
import "qrc:/Mouse/Parameter"
import "qrc:/Mouse/Parameter/ParameterRules.js" as Rules
import "../support/fakes"
import "qrc:/Theme"

Item {
    id: host
    width: 1446
    height: 826

    property real scaleFactor: 1
    property QtObject device_manager_HL: FakeDeviceManager {
        property string deviceName: "JX230"
        property int chipType: 0
    }
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject ms_parameter_manager: null
    property QtObject ms_set_manager: null
    property QtObject ms_dpi_manager: QtObject { property string deviceName: "JX230" }
    property QtObject configure_Manager: FakeConfigureManager {}

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }
    Component {
        id: parameterManager
        FakeParameterManager {}
    }
    Component {
        id: debounceComponent
        ButtonsDebounceDelayPanel {}
    }
    Component {
        id: setManager
        FakeSetManager {}
    }
    Component {
        id: parameterPage
        MsParameterPage { anchors.fill: parent; pageIndex: 23 }
    }
    Component {
        id: settingPage
        MsSettingPage { anchors.fill: parent; pageIndex: 24 }
    }

    // The housing colours of a mouse sold in three, and the manager's answer to a choice.
    Recorder {
        id: colourManager
        property int prodColorType: 1
        property ListModel productColorModel: ListModel {
            ListElement { colorName: "Black"; rectColor: "#1A1A1A"; textColor: "#FFFFFF" }
            ListElement { colorName: "White"; rectColor: "#F2F2F2"; textColor: "#000000" }
            ListElement { colorName: "Pink"; rectColor: "#F2C0D0"; textColor: "#000000" }
        }
        function writeProdColorType(type) { record("writeProdColorType", arguments); prodColorType = type }
    }
    Component {
        id: colourPanel
        MsProductColorDisplayPanel {
            width: 600
            height: 200
            manager: colourManager
        }
    }

    TestCase {
        name: "ParameterPage"
        when: windowShown

        function init() {
            device_manager_HL.pages.pageIndex = 23
            device_manager_HL.deviceName = "JX230"
            device_manager_HL.chipType = 0
            device_list_HL.productSeries = "Audio"
            ms_parameter_manager = createTemporaryObject(parameterManager, host)
            ms_set_manager = createTemporaryObject(setManager, host)
        }

        function cleanup() {
            compare(qmlWarnings.take(), [])
        }

        function open(component) {
            var page = createTemporaryObject(component, host)
            verify(page)
            waitForRendering(page)
            return page
        }

        function shown(page, name) {
            var item = findChild(page, name)
            if (!item)
                return false
            for (var p = item; p && p !== page; p = p.parent) {
                if (!p.visible)
                    return false
            }
            return true
        }

        function test_layouts_data() {
            return [
                { tag: "chip 7 is JX whatever the series", chip: 7, series: "Zizivivaz", name: "JX230",
                  series_: "JX", on: ["pollingRateJxPanel", "pointerSpeedPanel", "rollerSpeedPanel"],
                  off: ["motionSyncPanel", "sensorAnglePanel", "debouncePanel"] },
                { tag: "chip 6 Zizivivaz is NETBAR_S", chip: 6, series: "Zizivivaz", name: "ZK6",
                  series_: "NETBAR_S", on: ["motionSyncPanel", "liftOffSliderPanel", "rippleCorrectionPanel"],
                  off: ["liftOffNetbarPanel", "sensorAnglePanel"] },
                { tag: "chip 4 Zizivivaz is NETBAR", chip: 4, series: "Zizivivaz", name: "ZK4",
                  series_: "NETBAR", on: ["liftOffNetbarPanel"], off: ["liftOffSliderPanel"] },
                { tag: "chip 0 ZK6PRO MAX ZQDW has three choices", chip: 0, series: "", name: "ZK6PRO MAX ZQDW",
                  series_: "ZK_OLD", on: ["liftOffZkOldPanel", "pollingRateZkOldPanel", "debouncePanel",
                                          "pointerSpeedZkOldPanel", "glassOverPanel"],
                  off: ["liftOffSliderPanel", "pollingRateNordicPanel", "debounceAirPanel"] },
                { tag: "chip 0 JX230 has the slider", chip: 0, series: "", name: "JX230",
                  series_: "ZK_OLD", on: ["liftOffSliderPanel"], off: ["liftOffZkOldPanel"] },
                { tag: "chip 9 Nordic rates", chip: 9, series: "", name: "ZK7PRO MINI",
                  series_: "ZK_OLD", on: ["pollingRateNordicPanel"], off: ["pollingRateZkOldPanel"] },
                { tag: "chip 6 is ZK_NEW", chip: 6, series: "", name: "ZK6PRO MAX ZQDW",
                  series_: "ZK_NEW", on: ["debounceAirPanel", "sensorAnglePanel", "liftOffSliderPanel"],
                  off: ["debouncePanel", "liftOffZkOldPanel"] },
                { tag: "chip 13 Telink", chip: 13, series: "", name: "JX230",
                  series_: "Telink83", on: ["pollingRateJxPanel", "telinkPicture"], off: ["rollerSpeedPanel"] },
                { tag: "chip 5 shows nothing", chip: 5, series: "", name: "JX230",
                  series_: "", on: [], off: ["rollerSpeedPanel", "pollingRateJxPanel", "motionSyncPanel"] }
            ]
        }

        function test_layouts(data) {
            device_manager_HL.chipType = data.chip
            device_manager_HL.deviceName = data.name
            ms_parameter_manager.identity.productSeries = data.series
            var page = open(parameterPage)
            compare(page.deviceSeries, data.series_)
            for (var i = 0; i < data.on.length; ++i)
                verify(shown(page, data.on[i]), data.on[i])
            for (var j = 0; j < data.off.length; ++j)
                verify(!shown(page, data.off[j]), data.off[j])
        }

        function luminance(c) {
            function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }

        // The report rates sit on the page, not over a performance picture: in the dark theme
        // their card is dark too, and its title reads on it in either theme.
        function test_rateBarFollowsTheTheme_data() {
            var dark = "DarkTheme.qml"
            return [
                { tag: "JX, light", chip: 7, series: "Zizivivaz", name: "JX230", panel: "pollingRateJxPanel",
                  theme: "LightTheme.qml" },
                { tag: "JX, dark", chip: 7, series: "Zizivivaz", name: "JX230", panel: "pollingRateJxPanel",
                  theme: dark },
                { tag: "ZK old, dark", chip: 0, series: "", name: "ZK6PRO MAX ZQDW", panel: "pollingRateZkOldPanel",
                  theme: dark },
                { tag: "Nordic, dark", chip: 9, series: "", name: "ZK7PRO MINI", panel: "pollingRateNordicPanel",
                  theme: dark },
            ]
        }

        function test_rateBarFollowsTheTheme(data) {
            Theme.name = data.theme
            device_manager_HL.chipType = data.chip
            device_manager_HL.deviceName = data.name
            ms_parameter_manager.identity.productSeries = data.series
            var page = open(parameterPage)
            var bar = findChild(page, data.panel)
            if (bar.m_theme === undefined)
                bar = bar.children[0]
            var title = null
            for (var i = 0; i < bar.children.length; ++i) {
                if (bar.children[i].text === bar.title)
                    title = bar.children[i]
            }
            var back = Theme.backgroundColor
            var card = Qt.rgba(bar.color.a * bar.color.r + (1 - bar.color.a) * back.r,
                               bar.color.a * bar.color.g + (1 - bar.color.a) * back.g,
                               bar.color.a * bar.color.b + (1 - bar.color.a) * back.b, 1)
            var dark = Theme.dark
            var ink = luminance(title.color)
            var plate = luminance(card)
            Theme.name = "LightTheme.qml"
            compare(plate < 0.2, dark, "the card's luminance is " + plate.toFixed(2))
            var ratio = (Math.max(ink, plate) + 0.05) / (Math.min(ink, plate) + 0.05)
            verify(ratio >= 4.5, "the title is " + ratio.toFixed(2) + ":1 on its card")
        }

        function over(top, back) {
            return Qt.rgba(top.a * top.r + (1 - top.a) * back.r, top.a * top.g + (1 - top.a) * back.g,
                           top.a * top.b + (1 - top.a) * back.b, 1)
        }

        // The wheel's unchosen way keeps a ring that shows on its card (3:1) in either theme.
        function test_emptyRingShows_data() {
            return [{ tag: "light", theme: "LightTheme.qml" }, { tag: "dark", theme: "DarkTheme.qml" }]
        }

        function test_emptyRingShows(data) {
            Theme.name = data.theme
            device_manager_HL.chipType = 7
            ms_parameter_manager.identity.productSeries = "Zizivivaz"
            var page = open(parameterPage)
            var card = findChild(page, "rollerSpeedPanel")
            var radio = findChild(card, "wheelByPage")
            verify(!radio.on)
            var back = over(card.color, Theme.backgroundColor)
            var ring = luminance(over(radio.children[0].border.color, back))
            var plate = luminance(back)
            Theme.name = "LightTheme.qml"
            var ratio = (Math.max(ring, plate) + 0.05) / (Math.min(ring, plate) + 0.05)
            verify(ratio >= 3, "the ring is " + ratio.toFixed(2) + ":1 on its card")
        }

        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // The round step buttons (lift-off +/-, the sensor angle's arrows, the wheel lines' -/+)
        // show where they are: their drawn ring stands at 3:1 on the card around them, in either
        // theme, at the 1280 x 800 window's scale as at full size.
        function test_stepButtonRingsShow_data() {
            var rows = []
            var themes = ["LightTheme.qml", "DarkTheme.qml"]
            var scales = [1, 0.78]
            var buttons = [["liftOffSliderPanel", "liftOffUp"], ["liftOffSliderPanel", "liftOffDown"],
                           ["sensorAnglePanel", "sensorAngleLeft"], ["rollerSpeedPanel", "wheelLineMinus"]]
            for (var t = 0; t < themes.length; ++t)
                for (var k = 0; k < scales.length; ++k)
                    for (var b = 0; b < buttons.length; ++b)
                        rows.push({ tag: buttons[b][1] + ", " + (t ? "dark" : "light") + ", scale " + scales[k],
                                    theme: themes[t], scale: scales[k], panel: buttons[b][0], button: buttons[b][1] })
            return rows
        }

        function test_stepButtonRingsShow(data) {
            Theme.name = data.theme
            scaleFactor = data.scale
            device_manager_HL.chipType = 6
            var page = open(parameterPage)
            var panel = findChild(page, data.panel)
            reveal(page, panel)
            var button = findChild(panel, data.button)
            verify(button.visible && button.enabled)
            var image = grabImage(page)
            var at = button.mapToItem(page, 0, button.height / 2)
            var y = Math.round(at.y)
            var card = image.pixel(Math.floor(at.x) - 4, y)
            var best = 0
            for (var dx = -1; dx <= 3; ++dx)
                best = Math.max(best, contrast(image.pixel(Math.floor(at.x) + dx, y), card))
            Theme.name = "LightTheme.qml"
            scaleFactor = 1
            verify(best >= 3, "the ring is drawn at " + best.toFixed(2) + ":1 on its card " + card)
        }

        function test_jxCorrectionsHideForJxNames() {
            device_manager_HL.chipType = 7
            ms_set_manager.deviceName = "JX230"
            var page = open(parameterPage)
            verify(!shown(page, "linearCorrectionPanel"))
            ms_set_manager.deviceName = "ZK10"
            verify(shown(page, "linearCorrectionPanel"))
            compare(findChild(page, "pollingRateJxPanel").labels, ["125HZ", "250HZ", "500HZ", "1000HZ"])
        }

        function test_loadsOnlyAsTheCurrentPage() {
            device_manager_HL.pages.pageIndex = 20
            var page = open(parameterPage)
            configure_Manager.changeConfigureTip()
            compare(ms_parameter_manager.called("loadInfo"), 0)
            device_manager_HL.pages.pageIndex = 23
            compare(ms_parameter_manager.called("loadInfo"), 1)
        }

        function test_debounce_data() {
            return [
                { tag: "Air 17 ends at 18", air: true, sent: 17, value: 18 },
                { tag: "older 17 ends at 16", air: false, sent: 17, value: 16 },
                { tag: "older 29 ends at 28", air: false, sent: 29, value: 28 },
                { tag: "Air 31 ends at 32", air: true, sent: 31, value: 32 },
                { tag: "Air 16 stays", air: true, sent: 16, value: 16 },
                { tag: "older 30 stays", air: false, sent: 30, value: 30 }
            ]
        }

        function test_debounce(data) {
            compare(Rules.snapDebounce(data.sent, data.air), data.value)
            compare(Rules.debounceValues(data.air).length, data.air ? 25 : 23)
            verify(Rules.debounceValues(data.air).indexOf(data.value) >= 0)
        }

        function test_debounceOutsideTheListLeavesTheSlider() {
            device_manager_HL.chipType = 6
            var page = open(parameterPage)
            var panel = findChild(page, "debounceAirPanel")
            compare(panel.shown, 2)
            ms_parameter_manager.buttonPressDelay = 33
            compare(panel.shown, 2)
            compare(ms_parameter_manager.called("setBtnPressDelay"), 0)
        }

        // A height index the list does not hold shows no height of the list, and no list at all no 0.0.
        function test_liftOffOutsideTheList_data() {
            return [
                { tag: "in the list", index: 5, list: [1.0, 1.5, 2.0, 2.5, 3.0, 3.5], text: "3.5", handle: true },
                { tag: "past the end", index: 11, list: [1.0, 1.5, 2.0], text: "No height reported", handle: false },
                { tag: "negative", index: -1, list: [1.0, 1.5, 2.0], text: "No height reported", handle: false },
                { tag: "no list", index: 0, list: [], text: "No height reported", handle: false },
                { tag: "not read yet", index: -1, list: [1.0, 1.5, 2.0], reported: false, text: "Reading…",
                  handle: false }
            ]
        }

        function test_liftOffOutsideTheList(data) {
            device_manager_HL.chipType = 6
            ms_parameter_manager.liftOff.silentHeightList = data.list
            ms_parameter_manager.liftOff.silentHeight = data.index
            ms_parameter_manager.liftOff.reported = data.reported !== false
            var page = open(parameterPage)
            var panel = findChild(page, "liftOffSliderPanel")
            compare(findChild(panel, "liftOffValue").text, data.text)
            compare(findChild(panel, "liftOffSlider").handle.visible, data.handle)
            compare(findChild(panel, "liftOffUp").enabled, data.list.length > 0)
        }

        // The page scrolled to the panel, as the user does to reach it.
        function reveal(page, panel) {
            var flick = panel
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, panel.y))
            waitForRendering(page)
        }

        function heightWrites() {
            return ms_parameter_manager.calls.filter(function (c) { return c.indexOf("wirteSlientHeight") === 0 })
        }

        // Every step the user asks for is written, by the mouse and by keys, one past an end too: the
        // height there goes to the mouse again. Moving the focus through the panel writes nothing.
        // The panel then shows whatever height the manager holds.
        function test_liftOffWritesEveryStep_data() {
            return [
                { tag: "+ at the top", index: 10, button: "liftOffUp", calls: ["wirteSlientHeight(2)"] },
                { tag: "- at the bottom", index: 0, button: "liftOffDown", calls: ["wirteSlientHeight(1)"] },
                { tag: "Space on + at the top", index: 10, focus: "liftOffUp", keys: [Qt.Key_Space],
                  calls: ["wirteSlientHeight(2)"] },
                { tag: "Enter on - at the bottom", index: 0, focus: "liftOffDown", keys: [Qt.Key_Return],
                  calls: ["wirteSlientHeight(1)"] },
                { tag: "Up at the top", index: 10, keys: [Qt.Key_Up], calls: ["wirteSlientHeight(2)"] },
                { tag: "End at the top", index: 10, keys: [Qt.Key_End], calls: ["wirteSlientHeight(2)"] },
                { tag: "Home at the bottom", index: 0, keys: [Qt.Key_Home], calls: ["wirteSlientHeight(1)"] },
                { tag: "End below the top", index: 8, keys: [Qt.Key_End], calls: ["wirteSlientHeight(2)"] },
                { tag: "handle clicked in place", index: 5, handle: 0, calls: ["wirteSlientHeight(1.5)"] },
                { tag: "handle clicked at the top", index: 10, handle: 0, calls: ["wirteSlientHeight(2)"] },
                { tag: "- below the top", index: 10, button: "liftOffDown", calls: ["wirteSlientHeight(1.9)"] },
                { tag: "+ in the middle", index: 5, button: "liftOffUp", calls: ["wirteSlientHeight(1.6)"] },
                { tag: "handle dragged two steps down", index: 5, handle: 2, calls: ["wirteSlientHeight(1.3)"] },
                { tag: "Tab through the panel and back", index: 10, keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Backtab,
                  Qt.Key_Backtab], calls: [] }
            ]
        }

        function test_liftOffWritesEveryStep(data) {
            device_manager_HL.chipType = 6
            ms_parameter_manager.liftOff.silentHeight = data.index
            var page = open(parameterPage)
            var panel = findChild(page, "liftOffSliderPanel")
            reveal(page, panel)
            var slider = findChild(panel, "liftOffSlider")
            var value = findChild(panel, "liftOffValue")
            compare(value.text, (1 + data.index / 10).toFixed(1))
            ms_parameter_manager.calls = []
            if (data.button) {
                mouseClick(findChild(panel, data.button))
            } else if (data.keys) {
                findChild(panel, data.focus || "liftOffSlider").forceActiveFocus(Qt.TabFocusReason)
                for (var k = 0; k < data.keys.length; ++k)
                    keyClick(data.keys[k], data.keys[k] === Qt.Key_Backtab ? Qt.ShiftModifier : Qt.NoModifier)
            } else {
                // On the handle's centre, let go that many steps lower.
                var handle = slider.handle
                var x = handle.x + handle.width / 2
                var y = handle.y + handle.height / 2
                var step = (slider.availableHeight - handle.height) / 10
                mousePress(slider, x, y)
                for (var i = 1; i <= data.handle; ++i)
                    mouseMove(slider, x, y + i * step)
                mouseRelease(slider, x, y + data.handle * step)
            }
            compare(heightWrites(), data.calls)
            // The device answers with another height: the panel shows it, handle and all.
            ms_parameter_manager.liftOff.silentHeight = 2
            compare(value.text, "1.2")
            fuzzyCompare(slider.value, 1.2, 0.001)
            verify(slider.handle.visible)
            compare(heightWrites(), data.calls)
        }

        function debouncePanel(air) {
            // Alone, at the page's width for it, where the pointer reaches it.
            var panel = createTemporaryObject(debounceComponent, host, { air: air, width: 400 })
            verify(panel)
            waitForRendering(panel)
            return panel
        }

        // The centre of a value's label, on the panel.
        function labelCentre(panel, value) {
            var label = findChild(panel, "debounceLabel_" + value)
            verify(label, "debounceLabel_" + value)
            return label.mapToItem(panel, label.width / 2, 0).x
        }

        function test_debounceLabels_data() {
            return [
                { tag: "Air", air: true, count: 25, unit: [15, 16], wide: [16, 18], click: 24 },
                { tag: "older", air: false, count: 23, unit: [14, 15], wide: [16, 18], click: 5 },
            ]
        }

        // Every delay has its label under its place on the track: unit steps, then steps of 2
        // twice as wide; a click on one sends it at once.
        function test_debounceLabels(data) {
            var panel = debouncePanel(data.air)
            var values = Rules.debounceValues(data.air)
            compare(values.length, data.count)
            for (var i = 0; i < values.length; ++i) {
                var label = findChild(panel, "debounceLabel_" + values[i])
                verify(label && label.visible, "label " + values[i])
                compare(label.text, String(values[i]))
            }
            var unit = labelCentre(panel, data.unit[1]) - labelCentre(panel, data.unit[0])
            var wide = labelCentre(panel, data.wide[1]) - labelCentre(panel, data.wide[0])
            verify(unit > 5, "a unit step is " + unit + " px")
            fuzzyCompare(wide, 2 * unit, 1.5)
            // Neighbours do not run into each other.
            for (i = 2; i < values.length; ++i) {
                var a = findChild(panel, "debounceLabel_" + values[i - 2])
                var b = findChild(panel, "debounceLabel_" + values[i])
                compare(a.y, b.y)
                verify(a.x + a.width <= b.x, values[i - 2] + " and " + values[i] + " overlap")
            }
            ms_parameter_manager.calls = []
            mouseClick(findChild(panel, "debounceLabel_" + data.click))
            compare(ms_parameter_manager.calls, ["setBtnPressDelay(" + data.click + ")"])
            compare(findChild(panel, "debounceValue").text, data.click + "ms")
        }

        function test_debounceDrag_data() {
            return [
                { tag: "Air: 17 ends at 18", air: true, to: 17, sent: 18 },
                { tag: "older: 17 ends at 16", air: false, to: 17, sent: 16 },
                { tag: "Air: 9 stays", air: true, to: 9, sent: 9 },
            ]
        }

        // A drag ends on the nearest delay the device takes.
        function test_debounceDrag(data) {
            var panel = debouncePanel(data.air)
            var slider = findChild(panel, "debounceSlider")
            var place = (data.to - slider.from) / (slider.to - slider.from)
            var x = slider.leftPadding + slider.handle.width / 2 + place * (slider.availableWidth - slider.handle.width)
            mousePress(slider, x, slider.height / 2)
            mouseRelease(slider, x, slider.height / 2)
            compare(ms_parameter_manager.buttonPressDelay, data.sent)
            compare(slider.value, data.sent)
        }

        function test_debounceKeys_data() {
            return [
                { tag: "Air: up from 15", air: true, from: 15, key: Qt.Key_Right, to: 16 },
                { tag: "Air: up from 16", air: true, from: 16, key: Qt.Key_Up, to: 18 },
                { tag: "Air: down from 18", air: true, from: 18, key: Qt.Key_Left, to: 16 },
                { tag: "older: up from 16", air: false, from: 16, key: Qt.Key_Right, to: 18 },
                { tag: "older: down from 16", air: false, from: 16, key: Qt.Key_Down, to: 15 },
                { tag: "older: end", air: false, from: 3, key: Qt.Key_End, to: 30 },
                { tag: "Air: home", air: true, from: 20, key: Qt.Key_Home, to: 0 },
            ]
        }

        // The keys go from one delay of the list to the next, never to one the device refuses.
        function test_debounceKeys(data) {
            var panel = debouncePanel(data.air)
            ms_parameter_manager.buttonPressDelay = data.from
            var slider = findChild(panel, "debounceSlider")
            slider.forceActiveFocus()
            keyClick(data.key)
            compare(ms_parameter_manager.buttonPressDelay, data.to)
            compare(slider.value, data.to)
        }

        function test_dialAngles_data() {
            var pi = Math.PI
            return [
                { tag: "straight up is 0 on the positive arc", a: 1.6 * pi, value: 0 },
                { tag: "end of the positive arc", a: 2.23 * pi, value: 30 },
                { tag: "end of the negative arc", a: 0.71 * pi, value: -30 },
                { tag: "just left of the top", a: 1.4 * pi, value: 0 },
                { tag: "the gap at the top", a: 1.5 * pi, value: NaN },
                { tag: "below the dial", a: 0.5 * pi, value: NaN }
            ]
        }

        function test_dialAngles(data) {
            var v = Rules.dialAngle(100 * Math.cos(data.a), 100 * Math.sin(data.a))
            if (isNaN(data.value))
                verify(isNaN(v))
            else
                compare(v, data.value)
        }

        function test_wheelCounter_data() {
            return [
                { tag: "minus at 0", lines: 0, button: "wheelLineMinus", calls: [] },
                { tag: "plus at 100", lines: 100, button: "wheelLinePlus", calls: [] },
                { tag: "minus at 5", lines: 5, button: "wheelLineMinus", calls: ["setWheelScrollLine(4)"] },
                { tag: "plus at 99", lines: 99, button: "wheelLinePlus", calls: ["setWheelScrollLine(100)"] },
                { tag: "typed 250", lines: 3, typed: "250", calls: ["setWheelScrollLine(101)", "setWheelScrollLine(100)"] },
                { tag: "typed -5", lines: 3, typed: "-5", calls: ["setWheelScrollLine(-1)", "setWheelScrollLine(0)"] },
                { tag: "emptied", lines: 3, typed: "", calls: ["setWheelScrollLine(0)"] },
                { tag: "text", lines: 3, typed: "abc", calls: [] }
            ]
        }

        function test_wheelCounter(data) {
            device_manager_HL.chipType = 6
            ms_parameter_manager.pointer.wheelScrollLine = data.lines
            var page = open(parameterPage)
            reveal(page, findChild(page, "rollerSpeedPanel"))
            if (data.button) {
                mouseClick(findChild(page, data.button))
            } else {
                // Typed over the whole number, as a user selecting it does; an empty row deletes it.
                var field = findChild(page, "wheelLineField")
                mouseClick(field)
                field.selectAll()
                if (data.typed === "")
                    keyClick(Qt.Key_Backspace)
                for (var i = 0; i < data.typed.length; ++i)
                    keyClick(data.typed.charAt(i))
                // Letters are refused as they are typed: nothing to finish.
                if (/[0-9]/.test(data.typed))
                    keyClick(Qt.Key_Return)
            }
            var calls = ms_parameter_manager.calls.filter(function (c) { return c.indexOf("setWheelScrollLine") === 0 })
            compare(calls, data.calls)
            if (data.typed === "250")
                compare(findChild(page, "wheelLineField").text, "100")
        }

        // The steppers beside the lines-per-scroll field say what they change; the field is a spin
        // box to a screen reader, and its increase and decrease, and Up and Down, step it as they do,
        // never past its ends.
        function test_wheelCounterSteps_data() {
            return [
                { tag: "increase", lines: 3, action: "increase", calls: ["setWheelScrollLine(4)"] },
                { tag: "decrease", lines: 3, action: "decrease", calls: ["setWheelScrollLine(2)"] },
                { tag: "increase at 100", lines: 100, action: "increase", calls: [] },
                { tag: "decrease at 0", lines: 0, action: "decrease", calls: [] },
                { tag: "Up", lines: 3, key: Qt.Key_Up, calls: ["setWheelScrollLine(4)"] },
                { tag: "Down at 0", lines: 0, key: Qt.Key_Down, calls: [] }
            ]
        }

        function test_wheelCounterSteps(data) {
            device_manager_HL.chipType = 6
            ms_parameter_manager.pointer.wheelScrollLine = data.lines
            var page = open(parameterPage)
            reveal(page, findChild(page, "rollerSpeedPanel"))
            var field = findChild(page, "wheelLineField")
            compare(field.Accessible.role, Accessible.SpinBox)
            compare(field.Accessible.name, "Lines per scroll")
            compare([field.minimumValue, field.value, field.maximumValue], [0, data.lines, 100])
            compare(findChild(page, "wheelLineMinus").Accessible.name, "Decrease Lines per scroll")
            compare(findChild(page, "wheelLinePlus").Accessible.name, "Increase Lines per scroll")
            ms_parameter_manager.calls = []
            if (data.key) {
                field.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.key)
            } else if (data.action === "increase") {
                field.Accessible.increaseAction()
            } else {
                field.Accessible.decreaseAction()
            }
            compare(ms_parameter_manager.calls, data.calls)
            compare(field.text, String(ms_parameter_manager.pointer.wheelScrollLine))
            // The manager's number shows in the field, focused or not, and as the spin box's value.
            ms_parameter_manager.pointer.wheelScrollLine = 42
            compare(field.text, "42")
            compare(field.value, 42)
        }

        // Tab goes - , the field, +; the field keeps the keys after Enter, and a number the manager
        // refuses gives way to the manager's.
        function test_wheelFieldByKeyboard() {
            device_manager_HL.chipType = 6
            var page = open(parameterPage)
            reveal(page, findChild(page, "rollerSpeedPanel"))
            var field = findChild(page, "wheelLineField")
            var minus = findChild(page, "wheelLineMinus")
            var plus = findChild(page, "wheelLinePlus")
            minus.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(field.activeFocus, "Tab from - reaches the field")
            field.selectAll()
            keyClick(Qt.Key_7)
            keyClick(Qt.Key_Return)
            compare(ms_parameter_manager.calls.slice(-1), ["setWheelScrollLine(7)"])
            verify(field.activeFocus, "the field keeps the keys")
            compare(field.text, "7")
            keyClick(Qt.Key_Tab)
            verify(plus.activeFocus, "Tab goes on to +")
            // Typed and left: sent as Enter sends it; refused, the manager's number comes back.
            field.forceActiveFocus(Qt.TabFocusReason)
            ms_parameter_manager.pointer.refuses = true
            field.selectAll()
            keyClick(Qt.Key_9)
            keyClick(Qt.Key_Tab)
            compare(ms_parameter_manager.calls.slice(-1), ["setWheelScrollLine(9)"])
            compare(field.text, "7")
        }

        function test_settingsPanels_data() {
            return [
                { tag: "ZK6PRO chip 6", chip: 6, name: "ZK6PRO MAX ZQDW", conn: "wireless", wired: false, noJX: true,
                  series: "Audio", permission: false, sleep: true, sw: true, battery: true, reset: true },
                { tag: "ble", chip: 6, name: "ZK6PRO MAX ZQDW", conn: "ble", wired: true, noJX: true,
                  series: "Audio", permission: false, sleep: true, sw: true, battery: true, reset: false },
                { tag: "chip 7 wireless", chip: 7, name: "JX230 NL", conn: "wireless", wired: false, noJX: false,
                  series: "Audio", permission: false, sleep: false, sw: false, battery: false, reset: false },
                { tag: "chip 7 wired", chip: 7, name: "JX230", conn: "wired", wired: true, noJX: false,
                  series: "Audio", permission: false, sleep: false, sw: false, battery: false, reset: true },
                { tag: "chip 9 wireless", chip: 9, name: "ZK7PRO MINI", conn: "wireless", wired: false, noJX: false,
                  series: "Audio", permission: false, sleep: false, sw: false, battery: false, reset: false },
                { tag: "JX230AI wireless", chip: 7, name: "JX230AI", conn: "wireless", wired: false, noJX: false,
                  series: "Audio", permission: false, sleep: false, sw: false, battery: false, reset: true },
                { tag: "Zizivivaz without permission", chip: 6, name: "ZK6", conn: "ble", wired: true, noJX: true,
                  series: "Zizivivaz", permission: false, sleep: true, sw: true, battery: false, reset: true },
                { tag: "Zizivivaz XUW without permission", chip: 6, name: "XUW368", conn: "wired", wired: true,
                  noJX: false, series: "Zizivivaz", permission: false, sleep: false, sw: false, battery: false, reset: false },
                { tag: "Zizivivaz XUW with permission", chip: 6, name: "XUW368", conn: "wired", wired: true,
                  noJX: false, series: "Zizivivaz", permission: true, sleep: false, sw: false, battery: false, reset: true },
                { tag: "chip 0 ZK6Air at 255", chip: 0, name: "ZK6Air MAX ZQDW", conn: "wireless", wired: false,
                  noJX: true, series: "Audio", permission: false, sleep: true, sw: false, battery: false, reset: true }
            ]
        }

        function test_settingsPanels(data) {
            device_manager_HL.pages.pageIndex = 24
            device_manager_HL.chipType = data.chip
            device_manager_HL.deviceName = data.name
            device_list_HL.productSeries = data.series
            ms_set_manager.connectType = data.conn
            ms_set_manager.isWired = data.wired
            ms_set_manager.noVisibleJX = data.noJX
            ms_set_manager.permission = data.permission
            ms_set_manager.sleepTime = 255
            var page = open(settingPage)
            compare(shown(page, "sleepTimePanel"), data.sleep)
            compare(shown(page, "sleepSwitch"), data.sw)
            compare(shown(page, "lowBatteryPanel"), data.battery)
            compare(shown(page, "factoryResetButton"), data.reset)
            // At 255 only a switch that can turn it back on disables the slider.
            if (data.sleep)
                compare(findChild(page, "sleepSlider").enabled, !data.sw)
        }

        function test_sleepSwitchWrites() {
            device_manager_HL.pages.pageIndex = 24
            device_manager_HL.chipType = 6
            var page = open(settingPage)
            var sw = findChild(page, "sleepSwitch")
            mouseClick(sw)
            compare(ms_set_manager.calls, ["loadInfo(24)", "writeSleepTime(255)"])
            verify(!findChild(page, "sleepSlider").enabled)
            mouseClick(sw)
            compare(ms_set_manager.calls[2], "writeSleepTime(10)")
            verify(findChild(page, "sleepSlider").enabled)
        }

        // The sleep time's switch and slider are two Tab stops with a name each, saying what they
        // change; no two stops of the page share a name.
        function test_sleepStopsNamedOnce() {
            device_manager_HL.pages.pageIndex = 24
            device_manager_HL.chipType = 6
            var page = open(settingPage)
            compare(findChild(page, "sleepSwitch").Accessible.name, "Wireless Sleep Time on/off")
            compare(findChild(page, "sleepSlider").Accessible.name, "Wireless Sleep Time level")
            var names = []
            var first = page.nextItemInFocusChain(true)
            var item = first
            for (var i = 0; i < 100; ++i) {
                var inside = false
                for (var p = item; p; p = p.parent)
                    inside = inside || p === page
                if (inside && item.visible && item.Accessible.name !== "")
                    names.push(item.Accessible.name)
                item = item.nextItemInFocusChain(true)
                if (item === first)
                    break
            }
            verify(names.indexOf("Wireless Sleep Time on/off") >= 0, JSON.stringify(names))
            for (var k = 0; k < names.length; ++k)
                compare(names.indexOf(names[k]), k, "\"" + names[k] + "\" names two stops")
        }

        function test_resetAsksFirst() {
            device_manager_HL.pages.pageIndex = 24
            device_manager_HL.chipType = 6
            var page = open(settingPage)
            mouseClick(findChild(page, "factoryResetButton"))
            var popup = findChild(page, "factoryResetPopup")
            verify(popup.visible)
            compare(ms_set_manager.called("resetToDeviceDefaults"), 0)
            popup.rightBtnClicked()
            compare(ms_set_manager.called("resetToDeviceDefaults"), 1)
            verify(!popup.visible)
        }

        // The colour buttons are a radio group: an arrow writes the colour beside, round at the
        // ends, and the tick follows the manager.
        function test_productColourArrows_data() {
            return [
                { tag: "Right", from: 1, key: Qt.Key_Right, to: 2 },
                { tag: "Up at the first", from: 1, key: Qt.Key_Up, to: 3 },
            ]
        }

        function test_productColourArrows(data) {
            colourManager.prodColorType = data.from
            colourManager.calls = []
            var panel = createTemporaryObject(colourPanel, host)
            waitForRendering(panel)
            var from = findChild(findChild(panel, "msProductColor" + data.from), "colourArea")
            var to = findChild(findChild(panel, "msProductColor" + data.to), "colourArea")
            from.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(colourManager.calls, ["writeProdColorType(" + data.to + ")"])
            verify(to.activeFocus)
            verify(findChild(panel, "msProductColor" + data.to).checked)
            verify(to.Accessible.checked)
            verify(!findChild(panel, "msProductColor" + data.from).checked)
        }
    }
}
