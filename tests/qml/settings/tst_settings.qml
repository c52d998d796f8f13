import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "qrc:/"
import "../support/fakes"

Item {
    id: host
    width: 1446
    height: 906

    property real scaleFactor: 1
    property QtObject pairmanager: FakePairManager {}

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    QtObject {
        id: switch_view
        property int themeChanges: 0
        function convertTheme() { themeChanges += 1 }
    }

    Component {
        id: settingsComponent
        ConfigSetting {}
    }

    Component {
        id: openerComponent
        Rectangle {
            width: 20
            height: 20
            activeFocusOnTab: true
        }
    }

    SignalSpy {
        id: spy
    }

    TestCase {
        name: "Settings"
        when: windowShown

        function init() {
            window.reset()
            config_set_HL.reset()
            themeManager.reset()
            lang_HL.reset()
            pairmanager.calls = []
            switch_view.themeChanges = 0
        }

        function cleanup() {
            spy.target = null
            spy.signalName = ""
            spy.clear()
            compare(qmlWarnings.take(), [])
        }

        function open() {
            var panel = createTemporaryObject(settingsComponent, host)
            verify(panel)
            waitForRendering(panel)
            return panel
        }

        function child(parent, name) {
            var found = findChild(parent, name)
            verify(found, name)
            return found
        }

        function tabKeys(panel) {
            var keys = []
            for (var i = 0; i < panel.tabList.count; ++i)
                keys.push(panel.tabList.model.get(i).key)
            return keys
        }

        function page(panel) {
            return panel.pageStack.currentItem
        }

        function clickTab(panel, index) {
            panel.tabList.positionViewAtIndex(index, ListView.Contain)
            var row = panel.tabList.itemAtIndex(index)
            mouseClick(row)
        }

        function test_tabs_data() {
            return [
                { tag: "with pairing", netBar: false, keys: ["Theme", "Language", "Receiver pairing", "About the driver"], about: 3 },
                { tag: "net bar series", netBar: true, keys: ["Theme", "Language", "About the driver"], about: 2 },
            ]
        }

        function test_tabs(data) {
            config_set_HL.about.netBarSeries = data.netBar
            var panel = open()
            compare(tabKeys(panel), data.keys)
            compare(page(panel).objectName, "themePage")
            pairmanager.calls = []
            clickTab(panel, data.about)
            compare(panel.tabList.currentIndex, data.about)
            compare(page(panel).objectName, "aboutPage")
            compare(pairmanager.calls, ["setIsFilterDevices(true)", "setIsFilterDevices(true)", "setPairState(0)"])
            config_set_HL.hide()
            compare(panel.tabList.currentIndex, 0)
            compare(page(panel).objectName, "themePage")
        }

        // The sidebar is a vertical tab strip: Up and Down open the tab beside, round at the ends,
        // and the focus goes along; Tab still leaves the strip.
        function test_sidebarArrows_data() {
            return [
                { tag: "Down", netBar: false, from: 0, keys: [Qt.Key_Down], to: 1, page: "languagePage" },
                { tag: "Down twice", netBar: false, from: 0, keys: [Qt.Key_Down, Qt.Key_Down], to: 2, page: "pairingPage" },
                { tag: "Up at the first", netBar: false, from: 0, keys: [Qt.Key_Up], to: 3, page: "aboutPage" },
                { tag: "Down at the last, net bar series", netBar: true, from: 2, keys: [Qt.Key_Down], to: 0,
                  page: "themePage" },
                { tag: "Left and Right stay", netBar: false, from: 1, keys: [Qt.Key_Right, Qt.Key_Left, Qt.Key_Up], to: 0,
                  page: "themePage" },
            ]
        }

        function test_sidebarArrows(data) {
            config_set_HL.about.netBarSeries = data.netBar
            var panel = open()
            panel.showTab(data.from)
            child(panel.tabList.itemAtIndex(data.from), "tabArea").forceActiveFocus(Qt.TabFocusReason)
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(panel.tabList.currentIndex, data.to)
            compare(page(panel).objectName, data.page)
            var area = child(panel.tabList.itemAtIndex(data.to), "tabArea")
            verify(area.activeFocus, "the focus went along")
            verify(area.current)
            verify(area.Accessible.checked)
        }

        // Space or Enter on a tab shows its page and leaves the focus on the tab, where a screen
        // reader says it; the next Tab goes to the tab after it. The list handed the focus to the
        // tab's row, an unnamed item from which Tab walked the page behind the panel.
        function test_chosenTabKeepsTheFocus_data() {
            return [
                { tag: "Language, Space", tab: 1, key: Qt.Key_Space, page: "languagePage" },
                { tag: "Receiver pairing, Space", tab: 2, key: Qt.Key_Space, page: "pairingPage" },
                { tag: "About the driver, Enter", tab: 3, key: Qt.Key_Return, page: "aboutPage" },
            ]
        }

        function test_chosenTabKeepsTheFocus(data) {
            var panel = open()
            var area = child(panel.tabList.itemAtIndex(data.tab), "tabArea")
            area.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(page(panel).objectName, data.page)
            verify(area.activeFocus, "the focus is on " + host.Window.window.activeFocusItem)
            verify(child(area, "focusRing").visible)
            if (data.tab < 3) {
                keyClick(Qt.Key_Tab)
                verify(child(panel.tabList.itemAtIndex(data.tab + 1), "tabArea").activeFocus)
            }
        }

        // The panel opens with the focus on its current tab, named, rather than on nothing.
        function test_opensOnItsCurrentTab() {
            var opener = createTemporaryObject(openerComponent, host)
            opener.forceActiveFocus(Qt.TabFocusReason)
            var panel = createTemporaryObject(settingsComponent, host, { visible: false })
            panel.visible = true
            var area = child(panel.tabList.itemAtIndex(0), "tabArea")
            verify(area.activeFocus, "the focus is on " + host.Window.window.activeFocusItem)
            compare(area.Accessible.name, "Theme")
            panel.visible = false
            verify(opener.activeFocus, "closed, the focus is back on what opened it")
        }

        function test_pagesAreMadeAnew() {
            var panel = open()
            var first = page(panel)
            first.zoomSlider.value = 200
            clickTab(panel, 1)
            clickTab(panel, 0)
            verify(page(panel) !== first)
            compare(page(panel).zoomSlider.value, 100)
        }

        function test_aboutBadge_data() {
            return [
                { tag: "no update", updated: false, current: 0, badge: false },
                { tag: "update known", updated: true, current: 0, badge: true },
                { tag: "update known, About shown", updated: true, current: 3, badge: false },
            ]
        }

        function test_aboutBadge(data) {
            config_set_HL.softwareUpdate.updated = data.updated
            var panel = open()
            panel.showTab(data.current)
            var aboutRow = panel.tabList.itemAtIndex(3)
            compare(child(aboutRow, "updateBadge").visible, data.badge)
            for (var i = 0; i < 3; ++i)
                verify(!child(panel.tabList.itemAtIndex(i), "updateBadge").visible)
        }

        function test_openLog() {
            var panel = open()
            mouseClick(child(panel, "openLogButton"))
            compare(config_set_HL.calls, ["openLog()"])
        }

        function test_themeChoice_data() {
            return [
                { tag: "light", radio: "lightRadio", mode: 0, calls: ["setCurrentTheme(\"LightTheme.qml\")"], converted: 1 },
                { tag: "dark", radio: "darkRadio", mode: 1, calls: ["setCurrentTheme(\"DarkTheme.qml\")"], converted: 1 },
                { tag: "system", radio: "systemRadio", mode: 2, calls: ["detectSystemTheme()", "watchSystemTheme()"], converted: 0 },
            ]
        }

        function test_themeChoice(data) {
            window.skinMode = data.mode === 0 ? 1 : 0
            var panel = open()
            var radio = child(page(panel), data.radio)
            verify(!radio.checked)
            mouseClick(radio)
            compare(window.skinMode, data.mode)
            compare(themeManager.calls, data.calls)
            compare(switch_view.themeChanges, data.converted)
            verify(radio.checked)
        }

        function test_themeRadioFollowsTheMode() {
            var panel = open()
            verify(child(page(panel), "lightRadio").checked)
            window.skinMode = 2
            verify(child(page(panel), "systemRadio").checked)
            verify(!child(page(panel), "lightRadio").checked)
        }

        function test_windowMode_data() {
            return [
                { tag: "manual", radio: "manualRadio", from: false, value: true },
                { tag: "automatic", radio: "automaticRadio", from: true, value: false },
            ]
        }

        function test_windowMode(data) {
            window.isUserControlScale = data.from
            var panel = open()
            mouseClick(child(page(panel), data.radio))
            compare(window.calls, ["setIsUserControlScale(" + data.value + ")"])
        }

        function test_zoom_data() {
            return [
                { tag: "automatic: inert", manual: false, calls: [], confirmed: 0 },
                { tag: "manual", manual: true, calls: ["setUserScale(1.25)", "setScale(1.25)"], confirmed: 1 },
            ]
        }

        function test_zoom(data) {
            window.isUserControlScale = data.manual
            var panel = open()
            var slider = page(panel).zoomSlider
            var confirm = child(page(panel), "zoomConfirmButton")
            compare(slider.enabled, data.manual)
            compare(confirm.enabled, data.manual)
            spy.target = panel
            spy.signalName = "userConfirm"
            // 125 % lies 45/170 along the track.
            var x = slider.leftPadding + slider.availableWidth * 45 / 170
            mouseClick(slider, x, slider.height / 2)
            compare(slider.value, data.manual ? 125 : 100)
            mouseClick(confirm)
            compare(window.calls, data.calls)
            compare(spy.count, data.confirmed)
        }

        function test_sliderFollowsTheUserScale() {
            window.userScale = 1.5
            var panel = open()
            compare(page(panel).zoomSlider.value, 150)
            window.userScale = 1.25
            compare(page(panel).zoomSlider.value, 125)
        }

        function test_advertisementToggle() {
            var panel = open()
            var toggle = child(page(panel), "adToggle")
            verify(toggle.checked)
            mouseClick(toggle)
            compare(config_set_HL.calls, ["writeHomepageAdDisplay(false)"])
            verify(!toggle.checked)
            config_set_HL.homepageAdDisplay = true
            verify(toggle.checked)
        }

        function test_language() {
            lang_HL.index = 3
            var panel = open()
            clickTab(panel, 1)
            var languages = page(panel)
            verify(child(languages, "language_3").checked)
            verify(!child(languages, "language_1").checked)
            mouseClick(child(languages, "language_4"))
            compare(lang_HL.calls, ["setOptLanguageIndex(4)"])
        }

        function about() {
            var panel = open()
            panel.showTab(3)
            compare(page(panel).objectName, "aboutPage")
            return page(panel)
        }

        function test_version() {
            compare(child(about(), "versionText").text, "Current version V1.0.2 (20260701)")
        }

        function test_updateButtons() {
            var page = about()
            var badge = child(child(page, "updateButton"), "updateBadge")
            verify(!badge.visible)
            config_set_HL.softwareUpdate.updated = true
            verify(badge.visible)
            mouseClick(child(page, "updateButton"))
            mouseClick(child(page, "updateLogButton"))
            compare(config_set_HL.calls, ["checkForUpdates()", "openDriverUpdateLogPopup()"])
        }

        function test_updateWithoutTool_data() {
            return [
                { tag: "tool installed", tool: true, calls: ["checkForUpdates()"] },
                { tag: "no tool", tool: false, calls: [] },
            ]
        }

        function test_updateWithoutTool(data) {
            config_set_HL.softwareUpdate.updateToolAvailable = data.tool
            var page = about()
            var button = child(page, "updateButton")
            compare(button.enabled, data.tool)
            compare(child(page, "updateUnavailableText").visible, !data.tool)
            mouseClick(button)
            compare(config_set_HL.calls, data.calls)
        }

        function test_noTrayHint() {
            var page = about()
            verify(!child(page, "noTrayHint").visible)
            window.trayAvailable = false
            verify(child(page, "noTrayHint").visible)
        }

        // A link or icon leads somewhere or is not shown.
        function test_linksWithoutAddress_data() {
            return [
                { tag: "licence", property: "copyRightUrl", item: "licenceLink" },
                { tag: "website", property: "websiteUrl", item: "websiteLink" },
                { tag: "Douyin", property: "dyUrl", item: "contactIcon_dy" },
                { tag: "Bilibili", property: "bilibiliUrl", item: "contactIcon_bilibili" },
                { tag: "Xiaohongshu", property: "redUrl", item: "contactIcon_red" },
                { tag: "WeChat", property: "weChatCode", item: "contactIcon_weixin" },
            ]
        }

        function test_linksWithoutAddress(data) {
            config_set_HL.about.showContactUs = true
            config_set_HL.about.trayIconColorShow = false
            var page = about()
            verify(!child(page, data.item).visible)
            config_set_HL.about[data.property] = "https://example.org/"
            verify(child(page, data.item).visible)
        }

        function test_autoStartOffClearsSilentStart() {
            config_set_HL.startUpAuto = true
            config_set_HL.minimizeOnStartUp = true
            var page = about()
            verify(child(page, "silentCheck").checked)
            mouseClick(child(page, "startUpToggle"))
            compare(config_set_HL.calls, ["setStartUpAuto(false)", "setMinimizeOnStartUp(false)"])
            verify(!child(page, "silentCheck").checked)
            verify(!child(page, "silentCheck").enabled)
        }

        function test_autoStartOnKeepsSilentStart() {
            var page = about()
            mouseClick(child(page, "startUpToggle"))
            compare(config_set_HL.calls, ["setStartUpAuto(true)"])
            verify(child(page, "silentCheck").enabled)
        }

        function test_silentStart_data() {
            return [
                { tag: "auto-start off: inert", auto: false, calls: [] },
                { tag: "auto-start on: toggles", auto: true, calls: ["setMinimizeOnStartUp(true)", "setMinimizeOnStartUp(false)"] },
            ]
        }

        function test_silentStart(data) {
            config_set_HL.startUpAuto = data.auto
            var page = about()
            var check = child(page, "silentCheck")
            mouseClick(check)
            mouseClick(check)
            compare(config_set_HL.calls, data.calls)
            verify(!check.checked)
        }

        function test_popupStyles_data() {
            return [
                { tag: "notification off: inert", on: false, calls: [] },
                { tag: "notification on", on: true, calls: ["setOrvanePopup(false)", "setWindowsPopup(true)"] },
            ]
        }

        function test_popupStyles(data) {
            config_set_HL.popWindow = data.on
            var page = about()
            mouseClick(child(page, "orvanePopupCheck"))
            mouseClick(child(page, "windowsPopupCheck"))
            compare(config_set_HL.calls, data.calls)
            compare(child(page, "orvanePopupCheck").checked, config_set_HL.orvanePopup)
            compare(child(page, "windowsPopupCheck").checked, config_set_HL.windowsPopup)
        }

        // The two styles are one choice: an arrow takes the other, as the manager answers.
        function test_popupStyleArrows_data() {
            return [
                { tag: "Right", from: "orvanePopupCheck", key: Qt.Key_Right, calls: ["setWindowsPopup(true)"], windows: true },
                { tag: "Up round", from: "windowsPopupCheck", key: Qt.Key_Up, calls: ["setOrvanePopup(true)"], windows: false },
            ]
        }

        function test_popupStyleArrows(data) {
            config_set_HL.popWindow = true
            config_set_HL.orvanePopup = data.windows
            config_set_HL.windowsPopup = !data.windows
            var page = about()
            child(page, data.from).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(config_set_HL.calls, data.calls)
            var to = child(page, data.windows ? "windowsPopupCheck" : "orvanePopupCheck")
            verify(to.activeFocus)
            verify(to.checked)
            verify(!child(page, data.from).checked)
        }

        function test_notificationToggle() {
            var page = about()
            mouseClick(child(page, "notificationToggle"))
            compare(config_set_HL.calls, ["setPopWindow(true)"])
            verify(child(page, "orvanePopupCheck").enabled)
        }

        function test_minimizeOnClose() {
            var page = about()
            var check = child(page, "minimizeOnCloseCheck")
            verify(check.checked)
            mouseClick(check)
            verify(!config_set_HL.minimizeOnClose)
            verify(!check.checked)
            mouseClick(check)
            verify(config_set_HL.minimizeOnClose)
            verify(check.checked)
        }

        function test_trayColour() {
            var page = about()
            verify(child(page, "whiteTrayCheck").checked)
            mouseClick(child(page, "blackTrayCheck"))
            compare(config_set_HL.calls, ["setTrayIconColor(1)"])
            verify(child(page, "blackTrayCheck").checked)
            verify(!child(page, "whiteTrayCheck").checked)
        }

        function test_trayColourArrows_data() {
            return [
                { tag: "Left from white", from: "whiteTrayCheck", key: Qt.Key_Left, colour: 1, to: "blackTrayCheck" },
                { tag: "Down from black", from: "blackTrayCheck", key: Qt.Key_Down, colour: 0, to: "whiteTrayCheck" },
            ]
        }

        function test_trayColourArrows(data) {
            config_set_HL.trayIconColor = 1 - data.colour
            var page = about()
            child(page, data.from).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(config_set_HL.calls, ["setTrayIconColor(" + data.colour + ")"])
            verify(child(page, data.to).activeFocus)
            verify(child(page, data.to).checked)
            verify(!child(page, data.from).checked)
            // The manager's value shows again on both.
            config_set_HL.trayIconColor = 1 - data.colour
            verify(child(page, data.from).checked)
            verify(!child(page, data.to).checked)
        }

        function test_cards_data() {
            return [
                { tag: "tray colour", tray: true, contact: false, under: "trayColorCard" },
                { tag: "contact", tray: false, contact: true, under: "contactCard" },
                { tag: "neither", tray: false, contact: false, under: "closeCard" },
            ]
        }

        function test_cards(data) {
            config_set_HL.about.trayIconColorShow = data.tray
            config_set_HL.about.showContactUs = data.contact
            var page = about()
            compare(child(page, "trayColorCard").visible, data.tray)
            compare(child(page, "contactCard").visible, data.contact)
            var above = child(page, data.under)
            compare(child(page, "rightsCard").y, above.y + above.height + 8)
        }
    }
}
