import QtQuick 2.15
import QtTest 1.2
import "qrc:/Component"
import "../support/fakes"
import "qrc:/Theme"

Item {
    id: scene
    width: 1440
    height: 600

    property real scaleFactor: 1
    // Managers that exist only with a device; tests put fakes here.
    property QtObject configure_Manager: null
    property QtObject device_manager_HL: null
    property QtObject pairmanager: null

    Binding {
        target: Theme
        property: "name"
        value: themeManager.currentTheme
    }
    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    QtObject {
        id: switch_view
        property int currentIndexID: 1
    }

    Component {
        id: configureComponent
        FakeConfigureManager {}
    }
    Component {
        id: deviceManagerComponent
        FakeDeviceManager {}
    }
    Component {
        id: pairComponent
        FakePairManager {}
    }

    // The page's plate under the bar, as the window lays it.
    Rectangle {
        width: scene.width
        height: bar.height
        color: Theme.backgroundColor
    }

    WindowTitleBar {
        id: bar
        win: window
        flags: Qt.WindowMinimizeButtonHint | Qt.WindowCloseButtonHint
    }

    ListModel {
        id: tabs
        ListElement { name: "Lighting" }
        ListElement { name: "Performance" }
        ListElement { name: "Remap" }
    }

    Item {
        y: 200
        width: 600
        height: 100
        TitleSwitchView {
            id: strip
            model: tabs
        }
    }

    SignalSpy {
        id: spy
    }

    TestCase {
        name: "TitleBar"
        when: windowShown

        function init() {
            window.reset()
            config_set_HL.reset()
            themeManager.reset()
            login_manager.reset()
            switch_view.currentIndexID = 1
            bar.isEnabledCloseEvent = true
            bar.winType = 0
        }

        function cleanup() {
            spy.target = null
            spy.signalName = ""
            spy.clear()
            configure_Manager = null
            device_manager_HL = null
            pairmanager = null
            compare(qmlWarnings.take(), [])
        }

        function button(name) {
            var b = findChild(bar, name)
            verify(b, name)
            return b
        }

        function test_close_data() {
            return [
                { tag: "to the tray", minimize: true, enabled: true, winType: 0, calls: ["hideToTray()"], active: true },
                { tag: "to the tray even when closing is off", minimize: true, enabled: false, winType: 1, calls: ["hideToTray()"], active: true },
                { tag: "closing off", minimize: false, enabled: false, winType: 0, calls: [], active: true },
                { tag: "ends the application", minimize: false, enabled: true, winType: 0, calls: ["close()"], active: true },
                { tag: "a dialog empties its window", minimize: false, enabled: true, winType: 1, calls: [], active: false },
            ]
        }

        function test_close(data) {
            config_set_HL.minimizeOnClose = data.minimize
            bar.isEnabledCloseEvent = data.enabled
            bar.winType = data.winType
            mouseClick(button("closeButton"))
            compare(window.calls, data.calls)
            compare(window.active, data.active)
            compare(window.source, data.active ? "qrc:/MainView.qml" : "")
        }

        function test_minimize() {
            mouseClick(button("minimizeButton"))
            compare(window.calls, ["showMinimized()"])
        }

        function test_themeButton_data() {
            return [
                { tag: "light to dark", theme: "LightTheme.qml", mode: 0, next: "DarkTheme.qml", nextMode: 1 },
                { tag: "dark to light", theme: "DarkTheme.qml", mode: 1, next: "LightTheme.qml", nextMode: 0 },
                { tag: "leaves the system mode", theme: "DarkTheme.qml", mode: 2, next: "LightTheme.qml", nextMode: 0 },
                { tag: "system mode while light", theme: "LightTheme.qml", mode: 2, next: "DarkTheme.qml", nextMode: 1 },
            ]
        }

        function test_themeButton(data) {
            themeManager.currentTheme = data.theme
            window.skinMode = data.mode
            var themeButton = button("themeButton")
            compare(themeButton.imageView.source, data.theme === "LightTheme.qml" ? Theme.light_hover : Theme.moon_normal)
            mouseClick(themeButton)
            compare(themeManager.currentTheme, data.next)
            compare(window.skinMode, data.nextMode)
        }

        function test_profileText_data() {
            return [
                { tag: "no profile manager", manager: false, name: "", text: "My profile" },
                { tag: "no current configuration", manager: true, name: "", text: "My profile" },
                { tag: "a current configuration", manager: true, name: "Office", text: "My profile: Office" },
            ]
        }

        function test_profileText(data) {
            if (data.manager) {
                configure_Manager = createTemporaryObject(configureComponent, scene)
                configure_Manager.selection.curConfigName = data.name
            }
            compare(button("profileButton").textView.text, data.text)
        }

        function test_profileNameFollowsTheManager() {
            configure_Manager = createTemporaryObject(configureComponent, scene)
            configure_Manager.selection.curConfigName = "Game"
            compare(button("profileButton").textView.text, "My profile: Game")
            configure_Manager.selection.curConfigName = ""
            compare(button("profileButton").textView.text, "My profile")
        }

        function test_homeAndProfileSelection() {
            var home = button("homeButton")
            var profile = button("profileButton")
            var setting = button("settingButton")
            device_manager_HL = createTemporaryObject(deviceManagerComponent, scene)
            verify(home.clicked, "the home page shows at start")
            spy.target = bar
            spy.signalName = "myConfigure"
            mouseClick(profile)
            compare(spy.count, 1)
            verify(profile.clicked)
            verify(!home.clicked)
            mouseClick(setting)
            verify(setting.clicked)
            mouseClick(home)
            verify(home.clicked)
            verify(!setting.clicked)
            compare(switch_view.currentIndexID, 0)
            compare(device_manager_HL.pages.pageIndex, -1)
            bar.releaseConfigure()
            verify(!profile.clicked)
        }

        function test_homeWithoutDeviceManager() {
            mouseClick(button("homeButton"))
            compare(switch_view.currentIndexID, 0)
        }

        function test_settingButton_data() {
            return [
                { tag: "with the pairing manager", pairing: true },
                { tag: "without it", pairing: false },
            ]
        }

        function test_settingButton(data) {
            if (data.pairing)
                pairmanager = createTemporaryObject(pairComponent, scene)
            var setting = button("settingButton")
            spy.target = bar
            spy.signalName = "myConfigSet"
            mouseClick(setting)
            compare(spy.count, 1)
            verify(setting.clicked, "stays selected while Settings is open")
            if (data.pairing)
                compare(pairmanager.calls, ["init()"])
            bar.releaseConfigure()
            verify(!setting.clicked)
        }

        function luminance(c) {
            function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }

        // The picture buttons at the right of the bar, drawn at rest: each reads on the page as its
        // neighbours do (the account's outline was a light grey, 3.00:1 beside 10:1).
        function test_iconsReadOnTheBar_data() {
            var rows = []
            var themes = ["LightTheme.qml", "DarkTheme.qml"]
            for (var t = 0; t < themes.length; ++t) {
                var rest = [["userButton", false], ["userButton", true], ["themeButton", false],
                            ["settingButton", false], ["minimizeButton", false], ["closeButton", false]]
                for (var i = 0; i < rest.length; ++i)
                    rows.push({ tag: rest[i][0] + (rest[i][1] ? ", logged in" : "") + ", " + themes[t],
                                name: rest[i][0], loggedIn: rest[i][1], theme: themes[t] })
            }
            return rows
        }

        function test_iconsReadOnTheBar(data) {
            themeManager.currentTheme = data.theme
            login_manager.loginSuccess = data.loggedIn
            var tip = findChild(bar, "loginTipPopup")
            if (tip)
                tip.close()
            var icon = button(data.name)
            tryCompare(icon.imageView, "status", Image.Ready)
            waitForRendering(bar)
            var drawn = grabImage(bar)
            var at = icon.mapToItem(bar, 0, 0)
            var ground = Theme.backgroundColor
            var best = 1
            for (var y = Math.floor(at.y); y < at.y + icon.height; ++y) {
                for (var x = Math.floor(at.x); x < at.x + icon.width; ++x) {
                    var la = luminance(drawn.pixel(x, y)), lb = luminance(ground)
                    best = Math.max(best, (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05))
                }
            }
            verify(best >= 4.5, data.name + " reads at " + best.toFixed(2) + ":1")
        }

        // Each button names what it changes: the program's settings here, the device's on the
        // module tab of the same Tab ring, which is "Settings".
        function test_buttonNames() {
            var names = []
            var buttons = ["homeButton", "profileButton", "userButton", "themeButton", "settingButton",
                           "minimizeButton", "closeButton"]
            for (var i = 0; i < buttons.length; ++i) {
                var name = button(buttons[i]).Accessible.name
                verify(name !== "", buttons[i] + " has a name")
                verify(names.indexOf(name) < 0, "\"" + name + "\" names two buttons")
                names.push(name)
            }
            compare(button("settingButton").Accessible.name, "Software settings")
        }

        function test_userButton_data() {
            return [
                { tag: "nobody logged in", loggedIn: false, signals: 1, popup: false },
                { tag: "logged in", loggedIn: true, signals: 0, popup: true },
            ]
        }

        function test_userButton(data) {
            login_manager.loginSuccess = data.loggedIn
            var tip = findChild(bar, "loginTipPopup")
            if (tip)
                tip.close()
            var user = button("userButton")
            verify(user.imageView.source.toString().indexOf(data.loggedIn ? "user_loggedin_" : "user_loggedout_") > 0)
            verify(!findChild(bar, "userPopup"))
            spy.target = bar
            spy.signalName = "myUser"
            mouseClick(user)
            compare(spy.count, data.signals)
            var popup = findChild(bar, "userPopup")
            compare(popup !== null && popup.visible, data.popup)
            if (popup) {
                // Under the user button, moved left only as far as keeps it clear of the window's edge.
                compare(popup.y, 74)
                compare(popup.x, Math.min(bar.popupX + user.x, scene.width - 16 - popup.width))
                popup.close()
                // Closing releases the button, and the pop-up is gone until it opens again.
                verify(!user.clicked)
                tryVerify(function () { return !findChild(bar, "userPopup") })
            }
            bar.releaseUser()
            verify(!user.clicked)
        }

        // The account pop-up's requests reach the title bar's owner, and a password change or a
        // logout also releases the user button.
        function test_userPopupSignals_data() {
            return [
                { tag: "password", signal: "nodifyPassword", relayed: "nodifyPassword", released: true },
                { tag: "bind account", signal: "bindOriPopup", relayed: "bindOriPopup", released: false },
                { tag: "WeChat", signal: "bindWeixin", relayed: "bindWeixin", released: false },
                { tag: "logout", signal: "exitWindow", relayed: "", released: true },
            ]
        }

        function test_userPopupSignals(data) {
            login_manager.loginSuccess = true
            var tip = findChild(bar, "loginTipPopup")
            if (tip)
                tip.close()
            var user = button("userButton")
            mouseClick(user)
            var popup = findChild(bar, "userPopup")
            verify(popup && popup.visible)
            verify(user.clicked)
            if (data.relayed !== "") {
                spy.target = bar
                spy.signalName = data.relayed
            }
            popup[data.signal]()
            if (data.relayed !== "")
                compare(spy.count, 1)
            compare(!user.clicked, data.released)
            // A logout closes the pop-up itself.
            if (data.signal !== "exitWindow")
                popup.close()
            tryVerify(function () { return !findChild(bar, "userPopup") })
        }

        function test_loginTip() {
            var timer = findChild(bar, "loginTipTimer")
            verify(!findChild(bar, "loginTipPopup"))
            login_manager.loginSuccess = true
            var tip = findChild(bar, "loginTipPopup")
            verify(tip && tip.visible)
            compare(findChild(tip.contentItem, "tipText").text, "Login succeeded！")
            verify(timer.running)
            compare(timer.interval, 1000)
            timer.triggered()
            tryVerify(function () { return !findChild(bar, "loginTipPopup") })
            verify(login_manager.calls.indexOf("setRegisSuccess(false)") >= 0)
            login_manager.calls = []
            login_manager.regisSuccess = true
            tip = findChild(bar, "loginTipPopup")
            verify(tip && tip.visible)
            compare(findChild(tip.contentItem, "tipText").text, "registered successfully！")
            tip.close()
            verify(!timer.running)
            compare(login_manager.calls, ["setRegisSuccess(false)"])
            tryVerify(function () { return !findChild(bar, "loginTipPopup") })
        }

        function test_newVersion() {
            var newVersion = button("newVersionButton")
            verify(!findChild(bar, "updateLogPopup"))
            verify(!newVersion.visible)
            config_set_HL.softwareUpdate.updated = true
            verify(newVersion.visible)
            waitForItemPolished(newVersion.parent)
            mousePress(newVersion)
            mouseRelease(newVersion)
            var log = findChild(bar, "updateLogPopup")
            verify(log)
            tryVerify(function () { return log.opened })
            compare(log.y, 74)
            var right = newVersion.mapToItem(bar, 0, 0).x
            compare(log.x, right)
            verify(!newVersion.enabled)
            mousePress(newVersion)
            mouseRelease(newVersion)
            compare(config_set_HL.called("getRemoteDriverUpdateLog"), 1)
            log.close()
            tryVerify(function () { return !findChild(bar, "updateLogPopup") })
            verify(newVersion.enabled)
        }

        function test_strip_data() {
            return [
                { tag: "a click moves the mark", flag: false, visible: true, clicked: 1, current: 1 },
                { tag: "flag: the owner moves it", flag: true, visible: true, clicked: 1, current: 0 },
            ]
        }

        function test_strip(data) {
            strip.flag = data.flag
            strip.delegateVisible = data.visible
            strip.currentIndex = 0
            spy.target = strip
            spy.signalName = "m_clicked"
            var second = strip.itemAtIndex(1)
            mouseClick(second)
            compare(spy.count, data.clicked)
            compare(spy.signalArguments[0][0], 1)
            compare(strip.currentIndex, data.current)
            strip.flag = false
        }

        function test_stripShowsOnlyTheFirstTitle() {
            strip.delegateVisible = false
            verify(strip.itemAtIndex(0).visible)
            verify(!strip.itemAtIndex(1).visible)
            verify(!strip.itemAtIndex(2).visible)
            compare(strip.itemAtIndex(1).width, 0)
            strip.delegateVisible = true
            verify(strip.itemAtIndex(2).visible)
        }
    }
}
