import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "../support/fakes"
import "qrc:/Theme"

// The home page over real device rows, with the list manager and the session as recording fakes.
Item {
    id: scene
    width: 1440
    height: 805

    property real scaleFactor: 1
    property QtObject window: shellWindow
    property QtObject device_list_HL: homeList
    property QtObject device_manager_HL: session
    // The profile manager is not there yet: the page must do without it.
    property QtObject configure_Manager: null
    property QtObject overview_manager: FakeOverviewManager {}
    property QtObject station_overview_manager: FakeStationOverviewManager {}

    FakeShellWindow {
        id: shellWindow
    }

    Binding {
        target: Theme
        property: "name"
        value: themeManager.currentTheme
    }
    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    FakeHomeList {
        id: homeList
    }
    FakeSession {
        id: session
    }

    QtObject {
        id: switch_view
        property int currentIndexID: 0
        signal convertPage
    }

    // The window's plate under the page, as the scene lays it.
    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundColor
    }

    Loader {
        id: page
        anchors.fill: parent
    }

    function device(id, name, type, extra) {
        var row = { devicePath: "sim/" + id, deviceName: name, deviceType: type, connectType: "wired",
                    typeImageSource: "qrc:/Image/Icon/kb_wired_" }
        for (var key in extra)
            row[key] = extra[key]
        return row
    }

    function advertisement(name) {
        return { devicePath: "", deviceName: name, deviceType: 99, subTitle: "New",
                 imageUrls: ["qrc:/Image/Device/Y45_1.png"], jumpUrls: [""] }
    }

    TestCase {
        name: "HomePage"
        when: windowShown

        function init() {
            scene.scaleFactor = 1
            window.reset()
            window.moduleName = ""
            config_set_HL.reset()
            homeList.reset()
            session.reset()
            switch_view.currentIndexID = 0
            rowsUnderTest.clear()
            qmlWarnings.take()
        }

        function cleanup() {
            page.source = ""
            compare(qmlWarnings.take(), [])
        }

        function showRows(rows, ads) {
            for (var i = 0; i < rows.length; ++i)
                rowsUnderTest.add(rows[i])
            homeList.ads.adCount = ads || 0
            page.source = "qrc:/DeviceList.qml"
            verify(page.item)
            findChild(page.item, "thumbnails").contentItem.children[0].forceLayout()
            return page.item
        }

        // The list manager rebuilds its rows and reports it.
        function rebuild(rows) {
            rowsUnderTest.clear()
            for (var i = 0; i < rows.length; ++i)
                rowsUnderTest.add(rows[i])
            homeList.deviceListChanged()
        }

        function callsOf(name) {
            return session.calls.filter(function (c) { return c.indexOf(name + "(") === 0 })
        }

        function test_initialSelection_data() {
            return [
                { tag: "one device", rows: [device("kb1", "Y45", 0)], ads: 0, index: 0 },
                { tag: "two devices", rows: [device("kb1", "Y45", 0), device("ms1", "JX230", 1)], ads: 0, index: 1 },
                { tag: "one device and an advertisement", rows: [device("kb1", "Y45", 0), advertisement("Ad")],
                  ads: 1, index: 0 },
                { tag: "empty list", rows: [], ads: 0, index: 0 },
            ]
        }

        function test_initialSelection(data) {
            var home = showRows(data.rows, data.ads)
            compare(home.currentIndex, data.index)
            if (data.rows.length === 0) {
                // Nothing to select: no device is read, the empty view shows.
                compare(session.calls, [])
                verify(findChild(home, "notDetected"))
            } else {
                compare(homeList.currentIndex, data.index)
                compare(callsOf("checkForUpdate"), ["checkForUpdate(\"" + data.rows[data.index].devicePath + "\")"])
            }
        }

        // An advertisement's card opens nothing: it offers no button to the keyboard or a screen reader.
        function test_advertisementCardOffersNoButton() {
            var home = showRows([device("kb1", "Y45", 0), advertisement("Ad")], 1)
            verify(findChild(home, "devicePictureArea").visible)
            mouseClick(findChild(home, "thumbnail_1"))
            tryCompare(home, "currentIndex", 1)
            verify(!findChild(home, "devicePictureArea").visible)
        }

        function test_rebuildKeepsTheSelectedDevice_data() {
            var kb = device("kb1", "Y45", 0)
            var ms = device("ms1", "JX230", 1)
            var hs = device("hs1", "ZW5", 3)
            return [
                { tag: "moved", rows: [kb, ms, hs], after: [hs, kb, ms], index: 2, path: "sim/ms1" },
                { tag: "same place", rows: [kb, ms, hs], after: [kb, ms], index: 1, path: "sim/ms1" },
                { tag: "gone", rows: [kb, ms, hs], after: [kb, hs, device("st1", "NQF4 PLUS", 5)], index: 1,
                  path: "sim/hs1" },
                { tag: "gone, one left", rows: [kb, ms], after: [hs], index: 0, path: "sim/hs1" },
            ]
        }

        function test_rebuildKeepsTheSelectedDevice(data) {
            var home = showRows(data.rows)
            compare(home.currentDevicePath, "sim/ms1")
            session.calls = []
            rebuild(data.after)
            compare(home.currentIndex, data.index)
            compare(home.currentDevicePath, data.path)
            // The pass through -1 reads no device: every call names the row selected again.
            compare(callsOf("checkForUpdate"), ["checkForUpdate(\"" + data.path + "\")"])
            compare(callsOf("unbindingSignal").length, 1)
        }

        function test_rebuildToEmptyReadsNothing() {
            var home = showRows([device("kb1", "Y45", 0)])
            session.firmwareCheck.firmwareUpdated = true
            session.calls = []
            rebuild([])
            compare(session.calls, [])
            verify(!session.firmwareCheck.firmwareUpdated)
            verify(!findChild(home, "newVersionButton").visible)
            verify(findChild(home, "notDetected"))
        }

        // What the tile shows of the battery, and what a screen reader hears of it in the tile's name.
        function test_battery_data() {
            return [
                { tag: "level", value: "80", status: 1, connection: "wireless", text: "80%", charging: false,
                  name: "JX230, battery 80%" },
                { tag: "level with its sign", value: "80%", status: 1, connection: "wireless", text: "80%",
                  charging: false, name: "JX230, battery 80%" },
                { tag: "impossible level", value: "101", status: 1, connection: "wireless", text: "",
                  charging: false, name: "JX230" },
                { tag: "unknown level", value: "", status: 1, connection: "ble", text: "", charging: false,
                  name: "JX230" },
                { tag: "nothing reported", value: "", status: 0, connection: "wireless", text: null,
                  charging: false, name: "JX230" },
                { tag: "charging", value: "80", status: 2, connection: "wireless", text: null, charging: true,
                  name: "JX230, charging" },
                { tag: "on the cable", value: "80", status: 1, connection: "wired", text: null, charging: true,
                  name: "JX230, wired" },
            ]
        }

        function test_battery(data) {
            var home = showRows([device("ms1", "JX230", 1, { connectType: data.connection })])
            rowsUnderTest.setBattery(0, data.value, data.status)
            var tile = findChild(home, "thumbnail_0")
            // The frame shows only around a level or the charging mark: empty, it reads as a flat battery.
            var frame = findChild(tile, "batteryFrame")
            compare(frame.visible, !!data.text || data.charging)
            var text = findChild(tile, "batteryText")
            compare(text.visible, !!data.text)
            if (data.text)
                compare(text.text, data.text)
            compare(findChild(tile, "chargingMark").visible, data.charging)
            compare(tile.Accessible.name, data.name)
        }

        function test_doubleClick_data() {
            return [
                { tag: "advertisement", row: 1, opens: false },
                { tag: "device", row: 0, opens: true },
            ]
        }

        function test_doubleClick(data) {
            var home = showRows([device("kb1", "Y45", 0), advertisement("Ad"), device("ms1", "JX230", 1)], 1)
            // The advertisement is selected when the device is the one double-clicked.
            home.currentIndex = 1 - data.row
            session.calls = []
            var tile = findChild(home, "thumbnail_" + data.row)
            mouseClick(tile)
            mouseClick(tile)
            compare(callsOf("initDevice").length, data.opens ? 1 : 0)
            compare(switch_view.currentIndexID, data.opens ? 1 : 0)
            // The first click's selection follows anyway.
            tryCompare(home, "currentIndex", data.row)
        }

        function test_opening_data() {
            return [
                { tag: "ordinary series", series: "Audio", writes: false, force: false, report: "", entered: true },
                { tag: "profile written first", series: "Zizivivaz", writes: true, force: false, report: "progress",
                  entered: true },
                { tag: "failed write enters too", series: "Zizivivaz", writes: true, force: false, report: "error",
                  entered: true },
                { tag: "nothing to write", series: "Zizivivaz", writes: false, force: false, report: "",
                  entered: true },
                { tag: "forced upgrade", series: "Zizivivaz", writes: false, force: true, report: "", entered: false },
                { tag: "silent device", series: "Zizivivaz", writes: false, force: false, report: "", entered: false,
                  responsive: false, retries: false },
                { tag: "silent device answers again", series: "Zizivivaz", writes: false, force: false, report: "",
                  entered: true, responsive: false, retries: true },
            ]
        }

        function test_opening(data) {
            homeList.productSeries = data.series
            session.writes = data.writes
            session.firmwareCheck.isForceUpgrade = data.force
            session.firmwareCheck.isDeviceResponsive = data.responsive !== false
            session.retries = !!data.retries
            var home = showRows([device("kb1", "Y45", 0)])
            mouseClick(findChild(home, "devicePictureArea"))
            compare(callsOf("initDevice"), ["initDevice(\"sim/kb1\")"])
            compare(callsOf("retryGetDeviceVersion").length, data.responsive === false ? 1 : 0)
            if (data.report !== "") {
                compare(switch_view.currentIndexID, 0)
                session.progressChanged(40)
                compare(switch_view.currentIndexID, 0)
                if (data.report === "progress")
                    session.progressChanged(100)
                else
                    session.errorOccur()
            }
            compare(switch_view.currentIndexID, data.entered ? 1 : 0)
            compare(session.pages.enterModuleID, 0)
        }

        function test_openingFailsStaysHome() {
            session.opens = false
            var home = showRows([device("kb1", "Y45", 0)])
            mouseClick(findChild(home, "devicePictureArea"))
            compare(switch_view.currentIndexID, 0)
        }

        function test_newVersionOpensTheSettingsModule() {
            var home = showRows([device("kb1", "Y45", 0)])
            var button = findChild(home, "newVersionButton")
            verify(!button.visible)
            session.firmwareCheck.dongleUpdated = true
            verify(button.visible)
            mouseClick(button)
            compare(switch_view.currentIndexID, 1)
            compare(session.pages.enterModuleID, 4)
        }

        function test_stationButton_data() {
            return [
                { tag: "station model", station: "NQF4 PLUS", shown: true },
                { tag: "other model", station: "XUTL9", shown: false },
                { tag: "no station", station: "", shown: false },
            ]
        }

        function test_stationButton(data) {
            var home = showRows([device("ms1", "JX230", 1, { oldDeviceName: data.station, oldDeviceType: 5 })])
            var button = findChild(home, "stationButton")
            compare(button.visible, data.shown)
            if (!data.shown)
                return
            session.calls = []
            mouseClick(button)
            compare(session.calls.slice(0, 2), ["setStationEnter(true)", "initDevice(\"sim/ms1\")"])
            compare(switch_view.currentIndexID, 1)
        }
    
        // The pictures' files are 940 x 456: each is decoded at the size drawn, and one cut above the
        // model's name keeps the cut's proportions at that size.
        function test_picturesDecodedAtTheSizeDrawn_data() {
            return [
                { tag: "centre card", area: "", name: "devicePicture", shown: 456 / 940, scale: 1 },
                { tag: "beside the card", area: "leftArea", name: "sidePicture", shown: 422 / 940, scale: 1 },
                { tag: "station button", area: "", name: "stationPicture", shown: 422 / 940, scale: 1 },
                { tag: "centre card, scaled", area: "", name: "devicePicture", shown: 456 / 940, scale: 1.25 },
                { tag: "beside the card, scaled", area: "leftArea", name: "sidePicture", shown: 422 / 940,
                  scale: 1.25 },
                { tag: "station button, scaled", area: "", name: "stationPicture", shown: 422 / 940, scale: 1.25 },
            ]
        }

        function test_picturesDecodedAtTheSizeDrawn(data) {
            scene.scaleFactor = data.scale
            var home = showRows([device("kb1", "Y45", 0),
                                 device("ms1", "JX230", 1, { oldDeviceName: "NQF4 PLUS", oldDeviceType: 5 })])
            var picture = findChild(data.area ? findChild(home, data.area) : home, data.name)
            tryCompare(picture, "status", Image.Ready)
            verify(picture.implicitWidth > 0)
            fuzzyCompare(picture.implicitWidth, picture.paintedWidth, 1)
            fuzzyCompare(picture.implicitHeight, picture.paintedHeight, 1)
            fuzzyCompare(picture.implicitHeight, picture.implicitWidth * data.shown, 1)
        }

        function luminance(c) {
            function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }

        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // The strongest contrast drawn in a rectangle of the card against the card's own colour.
        function strongestInk(image, rect, ground) {
            var best = 1
            for (var y = Math.floor(rect.y); y < rect.y + rect.height; ++y) {
                for (var x = Math.floor(rect.x); x < rect.x + rect.width; ++x)
                    best = Math.max(best, contrast(image.pixel(x, y), ground))
            }
            return best
        }

        // The selected model's name under its picture is text in the theme's colours: drawn whole
        // in the card, under the drawing, at 4.5:1 on the card; the picture itself writes no name
        // (its grey name read at 3.33:1 on the light card).
        function test_deviceNameUnderThePicture_data() {
            return [
                { tag: "station, light", row: device("st1", "NQF4 PLUS", 5), theme: "LightTheme.qml", scale: 1 },
                { tag: "station, dark, 1280 x 800", row: device("st1", "NQF4 PLUS", 5), theme: "DarkTheme.qml",
                  scale: 0.79 },
                { tag: "keyboard, light, 1280 x 800", row: device("kb1", "Y45", 0), theme: "LightTheme.qml",
                  scale: 0.79 },
                { tag: "headset, dark", row: device("hs1", "ZW5", 3), theme: "DarkTheme.qml", scale: 1 },
                { tag: "mouse, light", row: device("ms1", "JX230", 1), theme: "LightTheme.qml", scale: 1 },
            ]
        }

        function test_deviceNameUnderThePicture(data) {
            themeManager.currentTheme = data.theme
            scene.scaleFactor = data.scale
            var home = showRows([data.row])
            var card = findChild(home, "centreCard")
            var picture = findChild(home, "devicePicture")
            var name = findChild(home, "deviceName")
            tryCompare(picture, "status", Image.Ready)
            verify(name.visible)
            compare(name.text, data.row.deviceName)
            verify(name.contentWidth > 0, "the name is drawn")
            var box = name.mapToItem(card, (name.width - name.contentWidth) / 2, 0, name.contentWidth, name.contentHeight)
            verify(box.x >= 0 && box.x + box.width <= card.width && box.y + box.height <= card.height,
                   "inside the card: " + box)
            var drawingBottom = picture.mapToItem(card, 0, (picture.height - picture.paintedHeight) / 2
                                                  + picture.paintedHeight * 422 / 456).y
            verify(box.y >= drawingBottom - 1, "under the drawing: " + box.y + " against " + drawingBottom)
            waitForRendering(card)
            var drawn = grabImage(card)
            var ink = strongestInk(drawn, box, card.color)
            verify(ink >= 4.5, "the name reads at " + ink.toFixed(2) + ":1")
            // Without the text, the band under the drawing is the card's own colour.
            name.visible = false
            waitForRendering(card)
            var bare = grabImage(card)
            var band = picture.mapToItem(card, 0, (picture.height - picture.paintedHeight) / 2
                                         + picture.paintedHeight * 424 / 456, picture.width,
                                         picture.paintedHeight * 30 / 456)
            var left = strongestInk(bare, band, card.color)
            verify(left < 1.1, "the picture writes in its name band (" + left.toFixed(2) + ":1)")
            themeManager.currentTheme = "LightTheme.qml"
        }

        // The neighbours beside the card are buttons: their previews' edges keep 3:1 on the page in a
        // 1280 x 800 window, where a scaled edge thinned to a blur (1.73:1 in the dark theme).
        function test_neighbourPreviewsStandOut_data() {
            return [
                { tag: "keyboard, dark", theme: "DarkTheme.qml", rows: [device("kb1", "Y45", 0), device("ms1", "JX230", 1)],
                  area: "leftArea" },
                { tag: "mouse, dark", theme: "DarkTheme.qml", rows: [device("kb1", "Y45", 0), device("ms1", "JX230", 1)],
                  area: "rightArea", select: 0 },
                { tag: "station, dark", theme: "DarkTheme.qml", rows: [device("st1", "NQF4 PLUS", 5), device("ms1", "JX230", 1)],
                  area: "leftArea" },
                { tag: "keyboard, light", theme: "LightTheme.qml", rows: [device("kb1", "Y45", 0), device("ms1", "JX230", 1)],
                  area: "leftArea" },
            ]
        }

        function test_neighbourPreviewsStandOut(data) {
            themeManager.currentTheme = data.theme
            scene.scaleFactor = 0.79
            var home = showRows(data.rows)
            if (data.select !== undefined)
                home.select(data.select)
            var side = findChild(home, data.area)
            verify(side.visible)
            var picture = findChild(side, "sidePicture")
            tryCompare(picture, "status", Image.Ready)
            waitForRendering(home)
            var drawn = grabImage(home)
            var at = picture.mapToItem(home, (picture.width - picture.paintedWidth) / 2,
                                       (picture.height - picture.paintedHeight) / 2,
                                       picture.paintedWidth, picture.paintedHeight)
            var ink = strongestInk(drawn, at, Theme.backgroundColor)
            verify(ink >= 3, "the preview stands out at " + ink.toFixed(2) + ":1")
            themeManager.currentTheme = "LightTheme.qml"
        }

        function test_overviewButton_data() {
            return [
                { tag: "keyboard", row: device("kb1", "Y45", 0), read: "initDeviceOverviewInfo", panel: "kbOverviewPanel" },
                { tag: "mouse", row: device("ms1", "JX230", 1), read: "initDeviceOverviewInfo", panel: "msOverviewPanel" },
                { tag: "station", row: device("st1", "NQF4 PLUS", 5), read: "initStationOverviewInfo",
                  panel: "stOverviewPanel" },
            ]
        }

        function test_overviewButton(data) {
            var home = showRows([data.row])
            var button = findChild(home, "overviewButton")
            verify(!button.visible)
            session.pages.visible = true
            verify(button.visible)
            mouseClick(button)
            compare(callsOf(data.read).length, 1)
            var popup = findChild(home, "overviewPopup")
            tryVerify(function () { return popup.opened })
            verify(findChild(home, data.panel).visible)
            // A rebuild of the list closes it.
            rebuild([data.row])
            tryVerify(function () { return !popup.opened })
        }

        // A name longer than its tile, alone in the strip (as wide as the tile): cut at the right
        // with "…" inside the strip, whole in the tool tip while the pointer is on the tile.
        function test_longNameInTheStrip_data() {
            return [
                { tag: "design size", scale: 1 },
                { tag: "1280 x 800 screen", scale: 0.79 },
            ]
        }

        function test_longNameInTheStrip(data) {
            scene.scaleFactor = data.scale
            var home = showRows([device("ms1", "ZK6PRO MAX ZQDW", 1)])
            var strip = findChild(home, "thumbnails")
            var tile = findChild(home, "thumbnail_0")
            var name = findChild(tile, "thumbnailName")
            verify(name.truncated)
            var left = name.mapToItem(strip, (name.width - name.contentWidth) / 2, 0).x
            verify(left >= 0 && left + name.contentWidth <= strip.width,
                   "drawn from " + left + " to " + (left + name.contentWidth) + " of " + strip.width)
            mouseMove(tile, tile.width / 2, tile.height / 2)
            tryVerify(function () { return name.toolTip !== null && name.toolTip.visible })
            compare(name.toolTip.text, "ZK6PRO MAX ZQDW")
            mouseMove(home, 1, 1)
            tryVerify(function () { return name.toolTip === null })
        }

        // The "Click to enter" tip from the first hover on: 10 right of and 20 below the pointer,
        // drawn over the Overview button when it reaches it.
        function test_enterTipFollowsThePointer_data() {
            return [
                { tag: "middle of the card", at: function (card, button) { return Qt.point(300, 200) } },
                { tag: "beside the Overview button", at: function (card, button) {
                    var corner = button.mapToItem(card, 0, 0)
                    return Qt.point(corner.x - 40, corner.y - 16)
                } },
            ]
        }

        function test_enterTipFollowsThePointer(data) {
            var home = showRows([device("kb1", "Y45", 0)])
            session.pages.visible = true
            var card = findChild(home, "centreCard")
            var button = findChild(home, "overviewButton")
            var tip = findChild(home, "enterTip")
            verify(button.visible)
            var at = data.at(card, button)
            mouseMove(card, at.x, at.y)
            tryVerify(function () { return tip.visible })
            var placed = tip.mapToItem(card, 0, 0)
            // The pointer lands on whole pixels.
            fuzzyCompare(placed.x, at.x + 10, 1)
            fuzzyCompare(placed.y, at.y + 20, 1)
            // The tip's top edge, above its text.
            var probe = tip.mapToItem(home, tip.width / 2, 3)
            var drawn = grabImage(home)
            verify(Qt.colorEqual(drawn.pixel(probe.x, probe.y), Theme.accent1),
                   "at " + probe + ": " + drawn.pixel(probe.x, probe.y))
            mouseMove(home, 1, 1)
            tryVerify(function () { return !tip.visible })
        }

        function test_overviewFailure() {
            var home = showRows([device("ms1", "JX230", 1)])
            session.pages.visible = true
            mouseClick(findChild(home, "overviewButton"))
            overview_manager.errorOccured()
            tryVerify(function () { return !findChild(home, "overviewPopup").opened })
            verify(findChild(home, "overviewFailure").visible)
        }

        function test_mouseOverviewShowsTheStationSwitchWithTheStationButton_data() {
            return [
                { tag: "on a station", station: "NQF4 PLUS", single: false },
                { tag: "alone", station: "", single: true },
            ]
        }

        function test_mouseOverviewShowsTheStationSwitchWithTheStationButton(data) {
            var home = showRows([device("ms1", "JX230", 1, { oldDeviceName: data.station, oldDeviceType: 5 })])
            session.pages.visible = true
            mouseClick(findChild(home, "overviewButton"))
            compare(findChild(home, "msOverviewPanel").isSingleModule_, data.single)
        }

        function test_openingDisablesTheOverview_data() {
            return [
                { tag: "centre card", target: "devicePictureArea" },
                { tag: "new version", target: "newVersionButton" },
            ]
        }

        function test_openingDisablesTheOverview(data) {
            session.opens = false
            session.firmwareCheck.firmwareUpdated = true
            session.pages.visible = true
            var home = showRows([device("kb1", "Y45", 0)])
            var button = findChild(home, "overviewButton")
            verify(button.enabled)
            mouseClick(findChild(home, data.target))
            verify(!button.enabled)
            mouseClick(button)
            compare(callsOf("initDeviceOverviewInfo"), [])
        }
    }
}
