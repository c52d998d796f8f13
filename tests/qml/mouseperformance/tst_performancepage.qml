import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/Mouse"
import "../support/fakes"

Item {
    id: host
    width: 1446
    height: 826

    property real scaleFactor: 1
    property QtObject device_manager_HL: FakeDeviceManager {
        property string deviceName: "ZK6PRO MAX ZQDW"
        property int chipType: 6
    }
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject ms_performance_manager: null
    property QtObject configure_Manager: FakeConfigureManager {}

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: fakeManager
        FakePerformanceManager {}
    }
    Component {
        id: pageComponent
        MsPerformancePage { anchors.fill: parent; pageIndex: 22 }
    }
    Component {
        id: testPageComponent
        MsPerformanceTestPage { anchors.fill: parent; pageIndex: 22 }
    }

    TestCase {
        name: "PerformancePage"
        when: windowShown

        function init() {
            device_manager_HL.pages.pageIndex = 22
            device_manager_HL.deviceName = "ZK6PRO MAX ZQDW"
            device_manager_HL.chipType = 6
            device_list_HL.productSeries = "Audio"
            ms_performance_manager = null
        }

        function cleanup() {
            ms_performance_manager = null
            compare(qmlWarnings.take(), [])
        }

        function open(component, withManager) {
            if (withManager)
                ms_performance_manager = createTemporaryObject(fakeManager, host)
            var page = createTemporaryObject(component, host)
            verify(page)
            waitForRendering(page)
            return page
        }

        function visibleVariant(page) {
            var names = []
            for (var i = 0; i < page.children.length; ++i) {
                if (page.children[i].visible)
                    names.push(page.children[i].objectName)
            }
            return names
        }

        function test_loadsWithoutManagers_data() {
            return [{ tag: "performance", component: pageComponent },
                    { tag: "test page", component: testPageComponent }]
        }

        function test_loadsWithoutManagers(data) {
            verify(open(data.component, false))
        }

        function test_variants_data() {
            return [
                { tag: "general", series: "Audio", chip: 6, visible: ["gamePerformancePage"] },
                { tag: "cybercafe", series: "Zizivivaz", chip: 3, visible: ["zizivivazPerformancePage"] },
                { tag: "cybercafe chip 6", series: "Zizivivaz", chip: 6, visible: ["zizivivaz54PerformancePage"] },
                { tag: "cybercafe chip 11: both, 54 on top", series: "Zizivivaz", chip: 11,
                  visible: ["zizivivazPerformancePage", "zizivivaz54PerformancePage"] },
            ]
        }

        function test_variants(data) {
            device_list_HL.productSeries = data.series
            device_manager_HL.chipType = data.chip
            var page = open(pageComponent, true)
            compare(visibleVariant(page), data.visible)
        }

        function test_modesFollowTheRate_data() {
            return [
                { tag: "8000 Hz", rate: 6, usable: [5, 4, 3] },
                { tag: "500 Hz", rate: 2, usable: [2, 1, 0] },
                { tag: "1000 Hz", rate: 3, usable: [5, 4, 3, 2, 1] },
            ]
        }

        function test_modesFollowTheRate(data) {
            var page = open(pageComponent, true)
            ms_performance_manager.returnRate = data.rate
            var usable = []
            for (var mode = 5; mode >= 0; --mode) {
                if (findChild(page, "mode_" + mode).usable)
                    usable.push(mode)
            }
            compare(usable, data.usable)
        }

        function test_choosingAMode_data() {
            return [
                { tag: "accepted", result: true, calls: ["setSensorMode(3, 2)", "setModeID(2)"], mode: 2 },
                { tag: "refused: the old mode stays", result: false, calls: ["setSensorMode(3, 2)"], mode: 3 },
            ]
        }

        function test_choosingAMode(data) {
            var page = open(pageComponent, true)
            ms_performance_manager.sensorModeResult = data.result
            ms_performance_manager.calls = []
            mouseClick(findChild(page, "mode_2"))
            compare(ms_performance_manager.calls, data.calls)
            verify(findChild(page, "mode_" + data.mode).checked)
            // A masked mode does not react.
            mouseClick(findChild(page, "mode_0"))
            compare(ms_performance_manager.calls, data.calls)
        }

        function test_controls() {
            var page = open(pageComponent, true)
            compare(findChild(page, "batteryLife").text, "~120 hours")
            verify(findChild(page, "keyScanRatePanel").visible)
            verify(findChild(page, "protocolControl").visible)
            ms_performance_manager.calls = []
            mouseClick(findChild(findChild(page, "pollingRatePanel"), "rate_3"))
            mouseClick(findChild(findChild(page, "rfSwitch"), "segment_1"))
            mouseClick(findChild(findChild(page, "protocolSwitch"), "segment_1"))
            mouseClick(findChild(findChild(page, "keyScanRatePanel"), "rate_2"))
            compare(ms_performance_manager.calls,
                    ["setReturnRate(3)", "setRfStrengthSwitch(1)", "setSendPackageType(1, true)", "keyScanRate(5)"])
            ms_performance_manager.visiblePackageType = false
            verify(!findChild(page, "protocolControl").visible)
            device_manager_HL.deviceName = "JX230"
            verify(!findChild(page, "keyScanRatePanel").visible)
        }

        // A long label takes room from its short neighbour rather than being cut, and the highlight
        // covers the segment chosen.
        function test_segmentsFitTheirLabels_data() {
            return [{ tag: "protocol", name: "protocolSwitch" }, { tag: "RF", name: "rfSwitch" }]
        }
        function test_segmentsFitTheirLabels(data) {
            var page = open(pageComponent, true)
            var segments = findChild(page, data.name)
            var labels = [], parts = []
            for (var i = 0; i < 2; ++i) {
                parts.push(findChild(segments, "segment_" + i))
                labels.push(parts[i].children[0])
            }
            var needs = labels[0].implicitWidth + labels[1].implicitWidth + 24
            // Narrow enough that one label would be cut in half the width, wide enough for both.
            segments.width = Math.max(needs + 8, 2 * Math.max(labels[0].implicitWidth, labels[1].implicitWidth) - 20)
            for (i = 0; i < 2; ++i)
                verify(!labels[i].truncated, labels[i].text + " is cut at " + segments.width)
            compare(parts[0].width + parts[1].width, segments.width)
            var highlight = findChild(segments, "highlight")
            var chosen = parts[segments.selected]
            tryCompare(highlight, "x", chosen.x + 2)
            compare(highlight.width, chosen.width - 4)
        }

        function test_reloadOnlyForItsOwnModule() {
            var page = open(pageComponent, true)
            compare(ms_performance_manager.called("loadInfo"), 1)
            device_manager_HL.pages.pageIndex = 20
            compare(ms_performance_manager.called("loadInfo"), 1)
            device_manager_HL.pages.pageIndex = 22
            compare(ms_performance_manager.called("loadInfo"), 2)
            configure_Manager.changeConfigureTip()
            compare(ms_performance_manager.called("loadInfo"), 3)
        }

        // The click area a keyboard user reaches in a mode button, a rate or a segment.
        function areaOf(item) {
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].accessibleRole !== undefined)
                    return item.children[i]
            }
            return null
        }

        // Modes, report rates and the two-way switches are radio groups: an arrow asks for the
        // one beside, past a masked mode and round at the ends, and the focus goes along.
        function test_performanceArrows_data() {
            return [
                { tag: "mode, Right", within: "", from: "mode_3", key: Qt.Key_Right, to: "mode_2",
                  calls: ["setSensorMode(3, 2)", "setModeID(2)"] },
                { tag: "mode, Right past a masked one at the end", within: "", from: "mode_1", key: Qt.Key_Right,
                  to: "mode_5", calls: ["setSensorMode(3, 5)", "setModeID(5)"] },
                { tag: "report rate, Left", within: "pollingRatePanel", from: "rate_3", key: Qt.Key_Left, to: "rate_2",
                  calls: ["setReturnRate(2)"] },
                { tag: "RF switch, Down", within: "rfSwitch", from: "segment_0", key: Qt.Key_Down, to: "segment_1",
                  calls: ["setRfStrengthSwitch(1)"] },
            ]
        }

        function test_performanceArrows(data) {
            var page = open(pageComponent, true)
            var within = data.within === "" ? page : findChild(page, data.within)
            ms_performance_manager.calls = []
            areaOf(findChild(within, data.from)).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(ms_performance_manager.calls, data.calls)
            var to = areaOf(findChild(within, data.to))
            verify(to.activeFocus)
            verify(to.Accessible.checked)
        }

        // The test page's rates and modes are radio groups: an arrow asks for the one beside, past
        // a masked mode, and the page shows what the manager answers.
        function test_testPageArrows_data() {
            return [
                { tag: "rate, Right", from: "testRate_3", key: Qt.Key_Right, calls: ["setReturnRate(4)"], to: "testRate_4" },
                { tag: "rate the mouse refuses: the old one shows", from: "testRate_3", key: Qt.Key_Right,
                  refusedRate: true, calls: ["setReturnRate(4)"], to: "testRate_4", checked: "testRate_3" },
                { tag: "mode, Down past a masked one", from: "testMode_3", key: Qt.Key_Down,
                  calls: ["setSensorMode(3, 1)"], to: "testMode_1" },
                { tag: "mode the mouse refuses: the old one shows", from: "testMode_3", key: Qt.Key_Down,
                  refused: true, calls: ["setSensorMode(3, 1)"], to: "testMode_1", checked: "testMode_3" },
            ]
        }

        function test_testPageArrows(data) {
            var page = open(testPageComponent, true)
            ms_performance_manager.sensorModeResult = !data.refused
            ms_performance_manager.returnRateResult = !data.refusedRate
            ms_performance_manager.calls = []
            var from = findChild(page, data.from)
            var to = findChild(page, data.to)
            from.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(ms_performance_manager.calls, data.calls)
            verify(to.activeFocus)
            var checked = findChild(page, data.checked || data.to)
            verify(checked.checked)
            verify(!(checked === from ? to : from).checked)
            compare(findChild(page, "testModeInvalid").visible, false)
        }

        function test_testPage() {
            var page = open(testPageComponent, true)
            verify(findChild(page, "testRate_3").checked)
            verify(findChild(page, "testMode_3").checked)
            verify(!findChild(page, "testMode_0").enabled)
            ms_performance_manager.calls = []
            mouseClick(findChild(page, "testRate_1"))
            verify(findChild(page, "testMode_1").checked)
            mouseClick(findChild(page, "testMode_0"))
            compare(ms_performance_manager.calls, ["setReturnRate(1)", "setSensorMode(1, 0)"])
            // The test page does not follow the profile window.
            configure_Manager.changeConfigureTip()
            compare(ms_performance_manager.called("loadInfo"), 0)
        }
    }
}
