import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/"

// The main scene as it runs before any device subsystem exists: every device manager is null.
Item {
    id: host
    width: 1446
    height: 906

    // The profile panel's tiles: none unless a test fills it.
    property ListModel deviceConfigModel: ListModel {}

    MainView {
        id: scene
    }

    SignalSpy {
        id: spy
    }

    // Its property turns null when the object it names is destroyed.
    QtObject {
        id: watch
        property QtObject target
    }

    TestCase {
        name: "Scene"
        when: windowShown

        function init() {
            window.reset()
            config_set_HL.reset()
            themeManager.reset()
            login_manager.reset()
        }

        function cleanup() {
            spy.target = null
            spy.signalName = ""
            spy.clear()
            for (var name of ["hahah", "hahah2", "hahah3", "mask", "secondaryMask"])
                item(name).visible = false
            item("switch_view").titleBar.releaseConfigure()
            compare(qmlWarnings.take(), [])
        }

        // Other tests' windows on the shared X server may hold the input focus, and a key goes to
        // the active window: this one is made active first, as the user's click on it would. A
        // window of another test may take the focus back meanwhile, so the request is repeated.
        function pressEscape() {
            var shown = host.Window.window
            tryVerify(function () {
                if (!shown.active)
                    shown.requestActivate()
                return shown.active
            }, 30000)
            keyClick(Qt.Key_Escape)
        }

        function item(name) {
            var found = findChild(scene, name)
            verify(found, name)
            return found
        }

        // Whether the overlay is there and shown: overlays exist only while shown.
        function shown(name) {
            var found = findChild(scene, name)
            return found !== null && found.visible
        }

        function clickAt(target, x, y) {
            mouseClick(target, x, y)
        }

        function settle() {
            var switcher = item("switch_view")
            tryCompare(switcher.pageLoader, "status", Loader.Ready)
            tryCompare(findChild(switcher, "pageCover"), "opacity", 0)
        }

        function test_startsOnTheHomePage() {
            var switcher = item("switch_view")
            compare(switcher.currentIndexID, 0)
            settle()
            compare(switcher.pageLoader.source, "qrc:/DeviceList.qml")
            verify(Qt.colorEqual(Qt.application.themeManager.backgroundColor, "#F4F6F7"))
            verify(Qt.application.fontManager.oppoSansM)
        }

        function test_settingsOpenAndCloseBesideThePanel() {
            var mask3 = item("hahah3")
            mouseClick(findChild(scene, "settingButton"))
            var configSet = item("configSet")
            verify(configSet.visible)
            verify(mask3.visible)
            configSet.showTab(configSet.tabList.count - 1)
            spy.target = config_set_HL
            spy.signalName = "hide"
            // The dimmed strip left of the panel.
            mouseClick(mask3, 10, 400)
            verify(!configSet.visible)
            verify(!mask3.visible)
            compare(spy.count, 1)
            compare(configSet.tabList.currentIndex, 0)
            verify(!findChild(scene, "settingButton").clicked)
        }

        function test_profilePanelClosesOnItsMask() {
            mouseClick(findChild(scene, "profileButton"))
            var panel = item("rootConfigure")
            verify(panel.visible)
            verify(item("hahah").visible)
            mouseClick(item("hahah"), 10, 400)
            verify(!panel.visible)
            verify(!item("hahah").visible)
            verify(!findChild(scene, "profileButton").clicked)
        }

        // A full panel at either window size: the mask covers the whole plate, and the focus ring of a
        // tile in the last row or the first column is not cut by the grid's clip.
        function test_profilePanelFitsItsTiles_data() {
            return [
                { tag: "1280 x 800, last tile", width: 1280, height: 800, tile: 23 },
                { tag: "1280 x 800, first tile", width: 1280, height: 800, tile: 0 },
                { tag: "2560 x 1600, last tile", width: 2560, height: 1600, tile: 23 },
            ]
        }

        function test_profilePanelFitsItsTiles(data) {
            for (var i = 0; i < 24; ++i)
                deviceConfigModel.append({ id: i, name: "Profile " + (i + 1), configType: 0 })
            window.width = data.width
            window.height = data.height
            window.scale = Math.min((data.width - 2 * window.shadowWeight) / 1440, (data.height - 2 * window.shadowWeight) / 900)
            try {
                mouseClick(findChild(scene, "profileButton"))
                var plate = item("root_item")
                var mask = item("hahah")
                verify(mask.visible)
                var corner = mask.mapToItem(plate, 0, 0)
                compare(Qt.rect(corner.x, corner.y, mask.width, mask.height), Qt.rect(0, 0, plate.width, plate.height))
                var tiles = item("profileTiles")
                tryVerify(function () { return findChild(tiles, "profileTile" + data.tile) !== null })
                var tile = item("profileTile" + data.tile)
                var roving = findChild(tiles, "profileFocus")
                roving.forceActiveFocus(Qt.TabFocusReason)
                roving.current = tile
                var ring = findChild(roving, "focusRing")
                verify(ring.visible)
                var at = ring.mapToItem(tiles, 0, 0)
                verify(at.x >= 0 && at.y >= 0, "ring at " + at.x + ", " + at.y)
                verify(at.x + ring.width <= tiles.width && at.y + ring.height <= tiles.height,
                       "ring ends at " + (at.x + ring.width) + ", " + (at.y + ring.height) + " in " + tiles.width + " x " + tiles.height)
            } finally {
                item("hahah").dismissed()
                deviceConfigModel.clear()
                window.width = 1446
                window.height = 906
            }
        }

        function test_userCentreOpensOnItsLoginTab() {
            // Left on another tab...
            mouseClick(findChild(scene, "userButton"))
            var user = item("user")
            user.selectedTab = "register"
            user.loginVisible = false
            mouseClick(item("hahah3"), 10, 400)
            verify(!user.visible)
            // ...it opens on the login tab again.
            mouseClick(findChild(scene, "userButton"))
            user = item("user")
            verify(user.visible)
            verify(item("hahah3").visible)
            compare(user.selectedTab, "login")
            verify(user.loginVisible)
            verify(!user.regisVisible)
            mouseClick(item("hahah3"), 10, 400)
            verify(!user.visible)
        }

        // Each overlay shows an "x" that closes it, and Escape closes it as a click beside it does;
        // with a notice over Settings, Escape closes the notice first.
        function test_overlaysClose_data() {
            return [
                { tag: "settings by its button", opener: "settingButton", panel: "configSet", mask: "hahah3",
                  close: "settingsClose", escape: false },
                { tag: "settings by Escape", opener: "settingButton", panel: "configSet", mask: "hahah3",
                  close: "settingsClose", escape: true },
                { tag: "my profile by its button", opener: "profileButton", panel: "rootConfigure", mask: "hahah",
                  close: "profilesClose", escape: false },
                { tag: "my profile by Escape", opener: "profileButton", panel: "rootConfigure", mask: "hahah",
                  close: "profilesClose", escape: true },
                { tag: "account by its button", opener: "userButton", panel: "user", mask: "hahah3",
                  close: "accountClose", escape: false },
                { tag: "account by Escape", opener: "userButton", panel: "user", mask: "hahah3",
                  close: "accountClose", escape: true },
            ]
        }

        function test_overlaysClose(data) {
            mouseClick(findChild(scene, data.opener))
            var panel = item(data.panel)
            verify(panel.visible)
            var close = findChild(panel, data.close)
            verify(close, data.close)
            verify(close.visible)
            verify(close.width > 0 && close.height > 0)
            if (data.escape)
                pressEscape()
            else
                mouseClick(close)
            verify(!panel.visible)
            verify(!item(data.mask).visible)
        }

        function test_escapeClosesTheTopOverlayFirst() {
            mouseClick(findChild(scene, "settingButton"))
            verify(item("configSet").visible)
            item("switch_view").nodifyPassword()
            verify(item("update").visible)
            verify(item("hahah2").visible)
            pressEscape()
            verify(!shown("update"))
            verify(!item("hahah2").visible)
            verify(item("configSet").visible)
            verify(item("hahah3").visible)
        }

        // Escape closes a modal pop-up of an overlay as its Cancel or Close does, its mask with it,
        // and leaves the overlay under it open.
        function test_escapeClosesTheModalPopup_data() {
            return [
                { tag: "new profile's name", opener: "profileButton", panel: "rootConfigure",
                  signal: "addKeyBoard", popup: "addKeyBoard" },
                { tag: "profile's new name", opener: "profileButton", panel: "rootConfigure",
                  signal: "reName", popup: "reNameKeyBoard" },
                { tag: "program info", opener: "profileButton", panel: "rootConfigure",
                  signal: "addGame", popup: "appInfo" },
                { tag: "WeChat code", opener: "settingButton", panel: "configSet",
                  signal: "weixin", popup: "qrCode" },
                { tag: "bind account", opener: "userButton", panel: "user",
                  signal: "bindOriPopup", popup: "bindOriginal", from: "switch_view" },
            ]
        }

        function test_escapeClosesTheModalPopup(data) {
            mouseClick(findChild(scene, data.opener))
            var panel = item(data.panel)
            verify(panel.visible)
            item(data.from ? data.from : data.panel)[data.signal]()
            var popup = item(data.popup)
            tryVerify(function () { return popup.opened })
            verify(item("hahah2").visible)
            try {
                pressEscape()
                verify(!shown(data.popup))
                verify(!item("hahah2").visible)
                verify(panel.visible)
            } finally {
                // A modal pop-up left open would take the clicks of the tests after this one.
                if (shown(data.popup))
                    item(data.popup).visible = false
            }
        }

        function test_zoomQuestion_data() {
            return [
                { tag: "kept", confirm: true, calls: [] },
                { tag: "declined", confirm: false, calls: ["setUserScale(1.25)", "setScale(1.25)"] },
                { tag: "let run out", confirm: null, calls: ["setUserScale(1.25)", "setScale(1.25)"] },
            ]
        }

        function test_zoomQuestion(data) {
            window.previousScale = 1.25
            window.scale = 1.5
            mouseClick(findChild(scene, "settingButton"))
            item("configSet").userConfirm()
            var question = item("scaleConfirm")
            verify(question.visible)
            verify(item("hahah2").visible)
            if (data.confirm === true) {
                mouseClick(findChild(question, "confirmButton"))
            } else if (data.confirm === false) {
                mouseClick(findChild(question, "cancelButton"))
            } else {
                var timer = findChild(question, "countdownTimer")
                for (var i = 0; i < 10; ++i)
                    timer.triggered()
            }
            compare(window.calls, data.calls)
            verify(!question.visible)
            verify(!item("hahah2").visible)
            mouseClick(item("hahah3"), 10, 400)
            verify(!shown("configSet"))
        }

        function test_lightMaskIsInertWhileProgressShows() {
            var mask2 = item("hahah2")
            scene.followProgress(30)
            var progress = item("customProgressBarPopup")
            verify(mask2.visible)
            mouseClick(mask2, 10, 10)
            verify(mask2.visible)
            verify(progress.visible)
            progress.visible = false
            mouseClick(mask2, 10, 10)
            verify(!mask2.visible)
        }

        function test_administratorLogin_data() {
            return [
                { tag: "other edition", edition: "Audio", permission: 1, page: 1 },
                { tag: "Zizivivaz, administrator", edition: "Zizivivaz", permission: 2, page: 0 },
                { tag: "Zizivivaz, user", edition: "Zizivivaz", permission: 3, page: 1 },
            ]
        }

        function test_administratorLogin(data) {
            var switcher = item("switch_view")
            switcher.currentIndexID = 1
            settle()
            window.appInfo.productSeries = data.edition
            login_manager.logStateChanged(data.permission, true)
            compare(switcher.currentIndexID, data.page)
            switcher.currentIndexID = 0
            settle()
        }

        function test_welcomePageSwallowsClicks() {
            verify(!findChild(scene, "welcomePage"), "made only when shown")
            config_set_HL.releaseNotes.welcomePageVisible = true
            var welcome = item("welcomePage")
            verify(welcome.visible)
            // The update's texts beside the picture; an empty paragraph shows nothing.
            var texts = findChild(welcome, "welcomeTexts")
            verify(texts)
            var shown = []
            for (var i = 0; i < texts.children.length; ++i) {
                if (texts.children[i].visible && texts.children[i].text !== undefined)
                    shown.push(texts.children[i].text)
            }
            compare(shown, ["What's new in version 1.0.3", "2026/07/01", "• Faster start"])
            var setting = findChild(scene, "settingButton")
            var p = setting.mapToItem(scene, setting.width / 2, setting.height / 2)
            mouseClick(scene, p.x, p.y)
            mouseWheel(scene, p.x, p.y, 0, -120)
            verify(!findChild(scene, "configSet"))
            verify(!setting.clicked)
            mouseClick(findChild(welcome, "experienceButton"))
            verify(!welcome.visible)
            compare(config_set_HL.calls, ["setDisplayed()"])
        }

        function test_releaseNotes_data() {
            return [
                { tag: "three fragments", fragments: ["<p>1.0.3</p>", "<p>1.0.2</p>", "<p>1.0.1</p>"] },
                { tag: "none", fragments: [] },
            ]
        }

        function test_releaseNotes(data) {
            // A log that came before, while the notes were not shown.
            config_set_HL.releaseNotes.driverUpdateLogAppended("<p>stale</p>")
            config_set_HL.releaseNotes.driverUpdateLogCleared()
            config_set_HL.releaseNotes.driverUpdateLogPopupOpened()
            for (var i = 0; i < data.fragments.length; ++i)
                config_set_HL.releaseNotes.driverUpdateLogAppended(data.fragments[i])
            var notes = item("updateLog_popup")
            verify(notes.visible)
            verify(item("mask").visible)
            compare(notes.m_content, data.fragments.join(""))
            compare(findChild(notes, "logText").text, data.fragments.join(""))
            // An empty log says so rather than leave the card blank.
            compare(findChild(notes, "emptyLogText").visible, data.fragments.length === 0)
            mouseClick(item("mask"), 10, 10)
            verify(!notes.visible)
            verify(!item("mask").visible)
        }

        // The notes are made each time they show; the log they show is kept in between.
        function test_releaseNotesSurviveClosing() {
            config_set_HL.releaseNotes.driverUpdateLogCleared()
            config_set_HL.releaseNotes.driverUpdateLogAppended("<p>1.0.3</p>")
            config_set_HL.releaseNotes.driverUpdateLogPopupOpened()
            var first = item("updateLog_popup")
            mouseClick(item("mask"), 10, 10)
            verify(!first.visible)
            config_set_HL.releaseNotes.driverUpdateLogAppended("<p>1.0.2</p>")
            config_set_HL.releaseNotes.driverUpdateLogPopupOpened()
            var notes = item("updateLog_popup")
            verify(notes !== first)
            compare(findChild(notes, "logText").text, "<p>1.0.3</p><p>1.0.2</p>")
            mouseClick(item("mask"), 10, 10)
            verify(!notes.visible)
        }

        // An overlay takes no memory while it is not shown: it is made when opened and destroyed
        // when closed, each time.
        function test_overlaysExistOnlyWhileShown_data() {
            return [
                { tag: "settings", opener: "settingButton", panel: "configSet", mask: "hahah3" },
                { tag: "my profile", opener: "profileButton", panel: "rootConfigure", mask: "hahah" },
                { tag: "account", opener: "userButton", panel: "user", mask: "hahah3" },
            ]
        }

        function test_overlaysExistOnlyWhileShown(data) {
            for (var round = 0; round < 2; ++round) {
                verify(!findChild(scene, data.panel), data.panel)
                mouseClick(findChild(scene, data.opener))
                var panel = item(data.panel)
                verify(panel.visible)
                watch.target = panel
                mouseClick(item(data.mask), 10, 400)
                verify(!panel.visible)
                tryVerify(function () { return watch.target === null }, 5000, "destroyed once closed")
            }
        }

        function test_releaseNotesCloseBesideThemOverSettings() {
            mouseClick(findChild(scene, "settingButton"))
            var configSet = item("configSet")
            verify(configSet.visible)
            config_set_HL.releaseNotes.driverUpdateLogPopupOpened()
            var notes = item("updateLog_popup")
            verify(notes.visible)
            verify(item("mask").visible)
            // On the Settings panel, left of the pop-up.
            var p = configSet.mapToItem(scene, 60, configSet.height / 2)
            verify(p.x < notes.mapToItem(scene, 0, 0).x)
            mouseClick(scene, p.x, p.y)
            verify(!notes.visible)
            verify(!item("mask").visible)
            verify(configSet.visible)
            mouseClick(item("hahah3"), 10, 400)
            verify(!configSet.visible)
        }

        function test_softwareUpdate_data() {
            return [
                { tag: "update now", button: "Update now", calls: ["performUpdate()"] },
                { tag: "maybe later", button: "Maybe later", calls: [] },
            ]
        }

        function test_softwareUpdate(data) {
            config_set_HL.softwareUpdate.lowVersion()
            var popup = item("softwareUpdate_popup")
            verify(popup.visible)
            verify(item("mask").visible)
            var buttons = []
            findButtons(popup, data.button, buttons)
            compare(buttons.length, 1)
            mouseClick(buttons[0])
            verify(!popup.visible)
            verify(!item("mask").visible)
            compare(config_set_HL.calls, data.calls)
        }

        function findButtons(parent, text, out) {
            for (var i = 0; i < parent.children.length; ++i) {
                var child = parent.children[i]
                if (child.text === text && child.clicked !== undefined)
                    out.push(child)
                findButtons(child, text, out)
            }
        }

        function test_softwareNotices_data() {
            return [
                { tag: "no version", signal: "noVersion", box: "noVersionSoft" },
                { tag: "failure", signal: "failUpdate", box: "failUpGrade" },
            ]
        }

        function test_softwareNotices(data) {
            config_set_HL.softwareUpdate[data.signal]()
            var box = item(data.box)
            verify(box.visible)
            verify(item("hahah2").visible)
            verify(!findChild(box, "cancelButton").visible)
            mouseClick(findChild(box, "confirmButton"))
            verify(!box.visible)
            verify(!item("hahah2").visible)
        }

        function test_logoutConfirmCloses() {
            mouseClick(findChild(scene, "userButton"))
            item("user").userExit()
            var box = item("commouncity")
            verify(box.visible)
            verify(item("hahah2").visible)
            mouseClick(findChild(box, "confirmButton"))
            verify(!box.visible)
            verify(!item("hahah2").visible)
            mouseClick(item("hahah3"), 10, 400)
            verify(!shown("user"))
        }

        function test_nullManagersStayQuiet() {
            // Every path that reaches a device manager, with none of them there.
            mouseClick(findChild(scene, "profileButton"))
            item("rootConfigure").deleteMouseConfirm(2)
            mouseClick(findChild(item("rootDeleteMouse"), "rightButton"))
            verify(!shown("rootDeleteMouse"))
            mouseClick(item("hahah"), 10, 400)
            mouseClick(findChild(scene, "settingButton"))
            mouseClick(item("hahah3"), 10, 400)
            mouseClick(findChild(scene, "homeButton"))
            verify(!shown("configSet"))
        }
    }
}
