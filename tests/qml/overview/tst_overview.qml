import QtQuick 2.15
import QtTest 1.2
import "qrc:/Component/Overview"
import "../support/fakes"

Item {
    id: host
    width: 1446
    height: 906

    property real scaleFactor: 1
    property QtObject themeManager: QtObject {
        property int themeFlag: 0
    }
    property QtObject device_manager_HL: Recorder {
        id: session
        // Stands for a device whose reads fail: the overview says so at once.
        property bool failing: false
        // The overview readers, recorded with the session's calls.
        property QtObject overviews: QtObject {
            function initDeviceOverviewInfo() {
                session.record("initDeviceOverviewInfo", arguments)
                if (session.failing)
                    overview_manager.errorOccured()
            }
            function initStationOverviewInfo() { session.record("initStationOverviewInfo", arguments) }
        }
    }
    property QtObject overview_manager: FakeOverviewManager {}
    property QtObject station_overview_manager: FakeStationOverviewManager {}

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    // The home page's centre card and the thumbnails below it, as the page lays them out.
    Item {
        id: card
        x: 352
        y: 120
        width: 736
        height: 542
    }
    Component {
        id: stripComponent
        Item {
            y: 700
            width: host.width
            height: 200
        }
    }

    OverviewPopup {
        id: popup
    }

    TestCase {
        name: "Overview"
        when: windowShown

        function init() {
            device_manager_HL.calls = []
            device_manager_HL.failing = false
            themeManager.themeFlag = 0
            overview_manager.deviceName = "Y45"
            overview_manager.oledSettingsModel.clear()
            popup.isSingleModule_ = false
        }

        function cleanup() {
            popup.close()
            tryVerify(function () { return !popup.opened })
            compare(qmlWarnings.take(), [])
        }

        function visibleTitles(item) {
            var titles = []
            var stack = [item]
            while (stack.length) {
                var it = stack.pop()
                if (!it.visible)
                    continue
                if (it.objectName === "sectionTitle")
                    titles.push(it.text)
                for (var i = it.children.length - 1; i >= 0; --i)
                    stack.push(it.children[i])
            }
            return titles.sort()
        }

        function panel(name) {
            return findChild(popup, name)
        }

        function test_keyboardTitles_data() {
            return [
                { tag: "plain keyboard", name: "Y45",
                  titles: ["Basic", "Remap", "Software settings", "Under-switch Light"] },
                { tag: "N200diy", name: "N200diy-98",
                  titles: ["Basic", "Charging light", "Decorative light", "Remap", "Side Light",
                           "Software settings", "Under-switch Light"] },
            ]
        }

        function test_keyboardTitles(data) {
            overview_manager.deviceName = data.name
            popup.openFor(0)
            tryVerify(function () { return popup.opened })
            compare(visibleTitles(panel("kbOverviewPanel")), data.titles)
            compare(device_manager_HL.called("initDeviceOverviewInfo"), 1)
        }

        function test_oledTitleOnlyWithRows() {
            popup.openFor(1)
            tryVerify(function () { return popup.opened })
            verify(visibleTitles(panel("mouseTab")).indexOf("OLED settings") === -1)
            overview_manager.oledSettingsModel.append({ key: "Screen", value: "On", state: "", url: "" })
            verify(visibleTitles(panel("mouseTab")).indexOf("OLED settings") !== -1)
        }

        // Only remapped keys have rows: with none, no "Remap" heading over nothing.
        function test_remapTitleOnlyWithRows() {
            var rows = overview_manager.remapModel
            var kept = []
            for (var i = 0; i < rows.count; ++i)
                kept.push(rows.get(i))
            kept = JSON.parse(JSON.stringify(kept))
            rows.clear()
            popup.openFor(0)
            tryVerify(function () { return popup.opened })
            var without = visibleTitles(panel("kbOverviewPanel")).indexOf("Remap") === -1
            for (var j = 0; j < kept.length; ++j)
                rows.append(kept[j])
            verify(without, "a Remap heading over no rows")
            verify(visibleTitles(panel("kbOverviewPanel")).indexOf("Remap") !== -1)
        }

        function test_multimediaPicture_data() {
            return [
                { tag: "light", flag: 0, ending: "mute_day.svg" },
                { tag: "dark", flag: 1, ending: "mute_dark.svg" },
            ]
        }

        function test_multimediaPicture(data) {
            themeManager.themeFlag = data.flag
            popup.openFor(0)
            tryVerify(function () { return popup.opened })
            var image = findChild(panel("kbOverviewPanel"), "remapImage")
            verify(image.visible)
            verify(String(image.source).endsWith("Characters/" + data.ending), image.source)
            var text = findChild(panel("kbOverviewPanel"), "remapValue")
            verify(!text.visible)
        }

        // The mouse's remap column reaches to the parameters: a function such as "Roller forward"
        // shows whole, not cut with room to spare.
        function test_mouseRemapValueShowsWhole() {
            var remap = overview_manager.remapModel
            remap.append({ key: "Forward", value: "Roller forward", state: "remap", url: "" })
            popup.openFor(1)
            tryVerify(function () { return popup.opened })
            var shown = null
            var stack = [panel("mouseTab")]
            while (stack.length && !shown) {
                var it = stack.pop()
                if (it.objectName === "remapValue" && it.text === "Roller forward")
                    shown = it
                for (var i = 0; i < it.children.length; ++i)
                    stack.push(it.children[i])
            }
            remap.remove(remap.count - 1)
            verify(shown)
            verify(!shown.truncated, "cut at " + shown.width + " px")
        }

        function textOf(item, wanted) {
            var stack = [item]
            while (stack.length) {
                var it = stack.pop()
                if (it.text === wanted && it.hasOwnProperty("lineCount"))
                    return it
                for (var i = 0; i < it.children.length; ++i)
                    stack.push(it.children[i])
            }
            return null
        }

        // A name with no space to break at (Japanese katakana) never breaks inside itself: it takes
        // a line of its own over the row; a name of several words still wraps beside its value.
        function test_parameterNamesBreakOnlyBetweenWords_data() {
            return [
                { tag: "one word, wider than its column", key: "ポーリングレートポーリング", value: "1000Hz",
                  stacked: true },
                { tag: "one value word, wider than its column", key: "Mode", value: "アダプティブアダプティブ",
                  stacked: true },
                { tag: "a Korean word wider than its column", key: "무선 절전시간설정값입니다", value: "10min",
                  stacked: true },
                { tag: "words", key: "Buttons press debounce delay", value: "4", stacked: false },
                { tag: "short", key: "モード", value: "1000Hz", stacked: false },
            ]
        }

        function test_parameterNamesBreakOnlyBetweenWords(data) {
            var rows = overview_manager.parameterModel
            rows.append({ key: data.key, value: data.value, state: "", url: "" })
            popup.openFor(1)
            tryVerify(function () { return popup.opened })
            var key = textOf(panel("mouseTab"), data.key)
            var value = textOf(panel("mouseTab"), data.value)
            rows.clear()
            verify(key && value)
            verify(!key.truncated && !value.truncated)
            if (data.stacked) {
                compare(key.lineCount, 1)
                compare(value.lineCount, 1)
                verify(value.y >= key.y + key.height, "the value sits under its name")
            } else {
                compare(value.y, key.y)
                verify(value.x >= key.x + key.width, "the value sits beside its name")
            }
        }

        // A card taller than the room above the strip ends above it and scrolls inside.
        function test_cardEndsAboveTheStrip() {
            var strip = createTemporaryObject(stripComponent, host)
            popup.cardItem = card
            popup.stripItem = strip
            var rows = overview_manager.parameterModel
            for (var i = 0; i < 40; ++i)
                rows.append({ key: "Row " + i, value: "" + i, state: "", url: "" })
            popup.openFor(1)
            tryVerify(function () { return popup.opened })
            var scroller = findChild(popup, "overviewScroller")
            tryVerify(function () { return scroller.interactive }, 1000,
                      "wants " + scroller.contentHeight + " px, has " + scroller.height)
            var bottom = scroller.mapToItem(host, 0, scroller.height).y
            rows.clear()
            popup.close()
            tryVerify(function () { return !popup.opened })
            popup.stripItem = null
            popup.cardItem = popup
            verify(bottom <= strip.y, "ends at " + bottom + ", the strip starts at " + strip.y)
        }

        function test_segmentSwitch() {
            popup.openFor(1)
            tryVerify(function () { return popup.opened })
            var station = findChild(panel("msOverviewPanel"), "segment1")
            mouseClick(station)
            mouseClick(station)
            compare(device_manager_HL.called("initStationOverviewInfo"), 1)
            verify(panel("stationTab").visible)
            verify(!panel("mouseTab").visible)
            mouseClick(findChild(panel("msOverviewPanel"), "segment0"))
            compare(device_manager_HL.called("initDeviceOverviewInfo"), 2)

            // Closing returns the mouse panel to its first tab.
            mouseClick(station)
            popup.close()
            tryVerify(function () { return !popup.opened })
            compare(panel("msOverviewPanel").selectIndex_, 0)
        }

        function test_stationOpensTheStationOverview() {
            popup.openFor(5)
            tryVerify(function () { return popup.opened })
            compare(device_manager_HL.called("initStationOverviewInfo"), 1)
            compare(visibleTitles(panel("stOverviewPanel")), ["Basic", "Light strip", "Nameplate light"])
            station_overview_manager.deviceName = "H3 PLUS"
            compare(visibleTitles(panel("stOverviewPanel")), ["Basic", "Light strip"])
            station_overview_manager.deviceName = "NQF4 PLUS"
        }

        function test_failedReadShowsTheMessage_data() {
            return [
                { tag: "confirm", dismiss: "rightButton" },
                { tag: "mask", dismiss: "overviewFailure" }
            ]
        }

        function test_failedReadShowsTheMessage(data) {
            device_manager_HL.failing = true
            popup.openFor(1)
            verify(!popup.opened)
            verify(popup.failureShown)
            var card = findChild(popup, "overviewFailureCard")
            compare(card.m_title, "")
            compare(card.m_prompt, "Failed to obtain device information")
            verify(!findChild(card, "leftButton").visible)
            compare(findChild(card, "rightButton").text, "Confirm")
            if (data.dismiss === "rightButton")
                mouseClick(findChild(card, "rightButton"))
            else
                mouseClick(findChild(popup, data.dismiss), 5, 5) // the mask's corner, away from the card
            verify(!popup.failureShown)
        }
    }
}
