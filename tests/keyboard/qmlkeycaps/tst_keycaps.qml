import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/Theme"

// The key caps of the remap page, hovered and clicked with the mouse: each advanced key's pop-up
// with its texts and Restore, and the caps' hover colour with and without a character in hand; the
// legends of every cap of the lighting, remap and travel pages, drawn whole on their caps.
Item {
    id: scene
    width: 1440
    height: 800

    property real scaleFactor: 1
    property QtObject device_manager_HL: session

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    QtObject {
        id: session
        property QtObject pages: QtObject { property int pageIndex: 2 }
    }

    Component {
        id: travelComponent
        Loader {
            source: "qrc:/KeyBoard/KBTravelDistancePage.qml"
            onLoaded: item.pageIndex = 5
        }
    }

    Component {
        id: lightingComponent
        Loader {
            source: "qrc:/KeyBoard/KBLightingPage.qml"
            onLoaded: item.pageIndex = 0
        }
    }

    Component {
        id: pageComponent
        Loader {
            width: 1392
            height: 716
            source: "qrc:/KeyBoard/KBRemapPage.qml"
            onLoaded: item.pageIndex = 2
        }
    }

    TestCase {
        id: test
        name: "Keycaps"
        when: windowShown

        // On the device: Q a mod-tap key (click A, long press B), W and A an RS pair at 2.00 mm,
        // S and D a SOCD pair at 1.00 mm, E a toggle key on A.
        readonly property var assigned: ({
            "43": { "KeyType": 10, "KeyInfo": { "TimeInterval": 500,
                    "SingleClick": { "SKeyType": 0, "KeyCode": 4, "ModifyKeyList": [] },
                    "LongPress": { "SKeyType": 0, "KeyCode": 5, "ModifyKeyList": [] } } },
            "44": { "KeyType": 13, "KeyInfo": { "RapidTrigger": 1, "TriggerValue": 200 } },
            "64": { "KeyType": 13, "KeyInfo": { "RapidTrigger": 1, "TriggerValue": 200 } },
            "65": { "KeyType": 14, "KeyInfo": { "ModeType": 1, "RapidTrigger": 0, "BottomTogetherTrigger": 0,
                                                "PriorityTrigger": 1, "TriggerValue": 100 } },
            "66": { "KeyType": 14, "KeyInfo": { "ModeType": 1, "RapidTrigger": 0, "BottomTogetherTrigger": 0,
                                                "PriorityTrigger": 1, "TriggerValue": 100 } },
            "45": { "KeyType": 11, "KeyInfo": { "TimeInterval": 1000,
                    "SingleClick": { "SKeyType": 0, "KeyCode": 4, "ModifyKeyList": [] },
                    "LongPress": { "SKeyType": 0, "KeyCode": 4, "ModifyKeyList": [] } } }
        })
        readonly property var popups: ["keyHoverPopup", "keyMtPopup", "keyLevelPopup"]

        function init() {
            qmlWarnings.take()
        }

        function cleanup() {
            remapSetup.close()
            window.scale = 1
            Theme.name = "LightTheme.qml"
            compare(qmlWarnings.take(), [])
            // A new language evaluates every binding again, the test case's own among them.
            remapSetup.useLanguage("")
            qmlWarnings.take()
        }

        function openPage() {
            verify(remapSetup.openAssigned(assigned))
            var before = remapSetup.journalCount("getConfigInfo")
            session.pages.pageIndex = 0
            var loader = createTemporaryObject(pageComponent, scene)
            verify(loader.item)
            session.pages.pageIndex = 2
            tryVerify(function() { return remapSetup.journalCount("getConfigInfo") > before }, 5000)
            verify(remapSetup.drainTasks())
            tryCompare(findKey(loader.item, "Q"), "state", "MT")
            return loader.item
        }

        // A cap by its label (the key's identity is no QML property).
        function findKey(item, label) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.objectName === "keyCap" && child.centerText === label)
                    return child
                var found = findKey(child, label)
                if (found)
                    return found
            }
            return null
        }

        function findControl(item, name) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.style === "basic" && child.name === name)
                    return child
                var found = findControl(child, name)
                if (found)
                    return found
            }
            return null
        }

        function fill(key) {
            return findChild(key, "keyBackground").color
        }

        // A pop-up exists only while its cap is hovered: none is one not shown.
        function shown(key, name) {
            var popup = findChild(key, name)
            return popup !== null && popup.visible
        }

        function test_popups_data() {
            return [
                { tag: "MT: click and long press with Restore", key: "Q", popup: "keyMtPopup",
                  texts: { keyClickText: "Click:A", keyLongPressText: "Long Press:B" }, restore: "keyMtRestoreButton" },
                { tag: "RS: the level, no Restore", key: "W", popup: "keyLevelPopup",
                  texts: { keyLevelText: "146(≈2.00mm)" }, restore: "" },
                { tag: "SOCD: the level, no Restore", key: "D", popup: "keyLevelPopup",
                  texts: { keyLevelText: "73(≈1.00mm)" }, restore: "" },
                { tag: "TGL: one line with Restore", key: "E", popup: "keyHoverPopup",
                  texts: { keyHoverText: "Click:A" }, restore: "keyRestoreButton" },
                { tag: "TGL with a picture: the text gives way, Restore stays", key: "E", popup: "keyHoverPopup",
                  url: "volume_up", texts: {}, hidden: "keyHoverText", restore: "keyRestoreButton" },
                { tag: "plain key: none", key: "T", popup: "", texts: {}, restore: "" },
            ]
        }

        function test_popups(data) {
            var page = openPage()
            var key = findKey(page, data.key)
            verify(key)
            if (data.url)
                key.tglUrl = data.url
            mouseMove(page, 2, 2)
            for (var i = 0; i < popups.length; ++i)
                compare(findChild(key, popups[i]), null, "made before the hover: " + popups[i])
            mouseMove(key, key.width / 2, key.height / 2)
            for (i = 0; i < popups.length; ++i) {
                var name = popups[i]
                tryVerify(function() { return shown(key, name) === (name === data.popup) }, 1000, name)
            }
            for (name in data.texts) {
                var text = findChild(key, name)
                compare(text.text, data.texts[name], name)
                verify(text.visible, name)
            }
            if (data.hidden) {
                var label = findChild(key, data.hidden)
                verify(!label.children[0].visible, "text shown with a picture")
                verify(label.children[1].visible, "picture missing")
            }
            if (data.restore === "")
                return
            // Up onto the pop-up's Restore: the pop-up stays, and a click restores the key's own function.
            var restore = findChild(key, data.restore)
            verify(restore.visible)
            var writes = remapSetup.journalCount("setKeyInfo")
            mouseMove(restore, restore.width / 2, restore.height / 2)
            verify(shown(key, data.popup))
            mouseClick(restore)
            compare(remapSetup.journalCount("setKeyInfo"), writes + 1)
            tryCompare(key, "state", "default")
            verify(!shown(key, data.popup))
            // Left, the cap lets go of its pop-ups.
            mouseMove(page, 2, 2)
            tryVerify(function() { return findChild(key, data.popup) === null })
        }

        function test_hoverColour_data() {
            return [
                { tag: "nothing in hand: hovered", module: "Common", hold: false, key: "T", colour: Theme.themeOneColor9 },
                { tag: "in hand on the common page: hovered", module: "Common", hold: true, key: "T", colour: Theme.themeOneColor9 },
                { tag: "in hand in MT: the plain cap", module: "MT", hold: true, key: "T", colour: Theme.color7 },
                { tag: "in hand in TGL: the plain cap", module: "TGL", hold: true, key: "T", colour: Theme.color7 },
                { tag: "in hand in DKS: the TGL cap", module: "DKS", hold: true, key: "E", colour: Theme.color7 },
                { tag: "nothing in hand in MT: hovered", module: "MT", hold: false, key: "T", colour: Theme.themeOneColor9 },
                { tag: "RS cap hovered", module: "Common", hold: false, key: "W", colour: Theme.themeOneColor9 },
            ]
        }

        function test_hoverColour(data) {
            var page = openPage()
            mouseClick(findChild(findChild(page, "tabBar"), "tab_" + data.module))
            compare(kb_remap_manager.tabs.moduleName, data.module)
            if (data.hold) {
                var control = null
                var palette = findChild(page, "charactersPanel")
                tryVerify(function() {
                    control = findControl(palette, "B")
                    return control !== null
                })
                mouseClick(control)
                verify(kb_remap_manager.held.displayed)
            }
            var key = findKey(page, data.key)
            var resting = fill(key)
            mouseMove(key, key.width / 2, key.height / 2)
            tryVerify(function() { return Qt.colorEqual(fill(key), data.colour) }, 1000,
                      "fill " + fill(key) + ", expected " + data.colour)
            mouseMove(page, 2, 2)
            tryVerify(function() { return Qt.colorEqual(fill(key), resting) })
        }

        // The pointer on a key's pop-up shows the cap in its state's colour, not the hover colour.
        function test_popupHoverShowsTheStateColour_data() {
            return [
                { tag: "MT pop-up", key: "Q", popup: "keyMtPopup", colour: Theme.color7 },
                { tag: "MT Restore", key: "Q", popup: "keyMtRestoreButton", colour: Theme.color7 },
                { tag: "TGL pop-up", key: "E", popup: "keyHoverPopup", colour: Theme.color7 },
                { tag: "TGL Restore", key: "E", popup: "keyRestoreButton", colour: Theme.color7 },
            ]
        }

        function test_popupHoverShowsTheStateColour(data) {
            var page = openPage()
            var key = findKey(page, data.key)
            mouseMove(key, key.width / 2, key.height / 2)
            verify(Qt.colorEqual(fill(key), Theme.themeOneColor9))
            var target = findChild(key, data.popup)
            tryVerify(function() { return target.visible })
            mouseMove(target, target.width / 2, 3)
            tryVerify(function() { return Qt.colorEqual(fill(key), data.colour) }, 1000, "fill " + fill(key))
        }

        function luminance(c) {
            function lin(v) { return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        }

        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // The travel page's caps with rapid trigger on: both sensitivities over the legend, the
        // travel under it, every figure drawn on the cap's face and nothing past it. Two different
        // values share the row, each in its half, and a cut one leaves the whole in the tool tip.
        function test_travelValuesOnTheFace_data() {
            return [
                { tag: "two values, 1280x800", ui: 0.78, press: 10, reset: 35, key: "Q" },
                { tag: "two values, 100 %", ui: 1, press: 10, reset: 35, key: "Q" },
                { tag: "one value, 1280x800", ui: 0.78, press: 30, reset: 30, key: "Q" },
            ]
        }

        function test_travelValuesOnTheFace(data) {
            window.scale = data.ui
            verify(remapSetup.openWithState({ "TriggerInfoList": { "default": {
                "TTravel": 120, "PSensitivity": data.press, "RSensitivity": data.reset, "CRTSwitch": 1, "DeadZone": 10 } } }))
            var before = remapSetup.journalCount("getTriggerInfoList")
            session.pages.pageIndex = 0
            var loader = createTemporaryObject(travelComponent, scene, { width: 1392 * data.ui, height: 716 * data.ui })
            verify(loader.item)
            session.pages.pageIndex = 5
            tryVerify(function() { return remapSetup.journalCount("getTriggerInfoList") > before }, 5000)
            verify(remapSetup.drainTasks())
            var page = loader.item
            var key = findKey(page, data.key)
            verify(key)
            tryCompare(key, "traveltext", "1.20")
            compare(key.state, "travel")
            compare(key.crtSwitch, "1")
            mouseMove(page, 2, 2)
            waitForRendering(page)
            var image = grabImage(page)
            var face = findChild(key, "keyBackground")
            var f = face.mapToItem(page, 0, 0)
            var faceLeft = f.x, faceRight = f.x + face.width, faceTop = f.y, faceBottom = f.y + face.height
            // Beside and under the face lies the keyboard's frame, as in the middle of the cap's side.
            var middle = Math.round(faceTop + face.height / 2)
            function frame(x) { return image.pixel(x, middle) }
            var strip = findChild(key, "keyRtValues")
            verify(strip.visible)
            var s = strip.mapToItem(page, 0, 0)
            var rows = []
            for (var y = Math.ceil(s.y); y < s.y + strip.height; ++y)
                rows.push(y)
            var gap = [Math.floor(faceLeft) - 2, Math.floor(faceLeft) - 1, Math.ceil(faceRight), Math.ceil(faceRight) + 1]
            for (var i = 0; i < rows.length; ++i) {
                for (var g = 0; g < gap.length; ++g) {
                    var c = contrast(image.pixel(gap[g], rows[i]), frame(gap[g]))
                    verify(c < 1.15, "the values' row draws past the face at " + gap[g] + "," + rows[i]
                           + ": " + image.pixel(gap[g], rows[i]) + " on " + frame(gap[g]))
                }
            }
            // The travel is drawn on the face, nothing of it under.
            var travel = findChild(key, "keyTravelText")
            verify(travel.visible && travel.paintedWidth > 0)
            var t = travel.mapToItem(page, 0, 0)
            var below = Math.ceil(faceBottom)
            for (y = below; y < below + 2; ++y) {
                for (var x = Math.ceil(faceLeft) + 2; x < faceRight - 2; ++x) {
                    c = contrast(image.pixel(x, y), image.pixel(Math.floor(faceLeft) - 1, y))
                    verify(c < 1.15, "drawn under the face at " + x + "," + y + ": " + image.pixel(x, y))
                }
            }
            var fill = face.color
            function inkIn(left, right, top, bottom) {
                var best = 1
                for (var y = Math.ceil(top); y < bottom; ++y) {
                    for (var x = Math.ceil(left); x < right; ++x)
                        best = Math.max(best, contrast(image.pixel(x, y), fill))
                }
                return best
            }
            verify(inkIn(faceLeft, faceRight, t.y, faceBottom) >= 3, "the travel is not drawn on the face")
            // Each value in its own half of the face, drawn there; a cut one ends in "…".
            var press = findChild(key, "keyPressSensitivity")
            var reset = findChild(key, "keyResetSensitivity")
            var half = (faceLeft + faceRight) / 2
            var p = press.mapToItem(page, 0, 0)
            verify(p.x >= faceLeft && p.x + press.width <= faceRight + 0.5, "the press value from " + p.x + " to "
                   + (p.x + press.width) + " on a face from " + faceLeft + " to " + faceRight)
            if (data.press === data.reset) {
                verify(!reset.visible, "one value for two equal ones")
                verify(inkIn(p.x, p.x + press.width, s.y, s.y + strip.height) >= 3, "the value is not drawn")
                compare(press.truncated, false)
                return
            }
            var r = reset.mapToItem(page, 0, 0)
            verify(reset.visible)
            verify(p.x + press.width <= half + 0.5 && r.x >= half - 0.5 && r.x + reset.width <= faceRight + 0.5,
                   "values at " + p.x + "+" + press.width + " and " + r.x + "+" + reset.width + ", the face's middle at " + half)
            verify(inkIn(faceLeft, half, s.y, s.y + strip.height) >= 3, "the press value is not drawn")
            verify(inkIn(half, faceRight, s.y, s.y + strip.height) >= 3, "the reset value is not drawn")
            verify(press.paintedWidth <= press.width + 0.5 && reset.paintedWidth <= reset.width + 0.5)
            if (press.truncated || reset.truncated) {
                compare(press.elide, Text.ElideRight)
                compare(reset.elide, Text.ElideRight)
                // Hovered, the cap says the values in full.
                mouseMove(key, key.width / 2, key.height / 2)
                // The window's one tool tip, which the cap fills.
                var tip = ToolTip.toolTip
                tryVerify(function() { return tip.visible && tip.text !== "" }, 2000, "no tool tip")
                verify(tip.text.indexOf("0.10") >= 0 && tip.text.indexOf("0.35") >= 0, tip.text)
            }
        }

        function capsOf(item, out) {
            if (item.objectName === "keyCap")
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                capsOf(item.children[i], out)
            return out
        }

        // A keyboard's page as the window shows it at the scale: the lighting page's caps show each
        // key's full name, the remap page's the short names keyboards print, the travel page's the full
        // name between its values.
        function openKeyboardPage(data) {
            window.scale = data.ui
            if (data.theme)
                Theme.name = data.theme
            if (data.locale) {
                verify(remapSetup.useLanguage(data.locale))
                qmlWarnings.take()
            }
            if (data.rt)
                verify(remapSetup.openWithState({ "TriggerInfoList": { "default": {
                    "TTravel": 120, "PSensitivity": 10, "RSensitivity": 35, "CRTSwitch": 1, "DeadZone": 10 } } }))
            else
                verify(remapSetup.open(data.scenario || "", data.id || "kb1", data.name || "Y45"))
            var pages = {
                "lighting": { component: lightingComponent, index: 0, read: "", state: "lighting" },
                "remap": { component: pageComponent, index: 2, read: "getConfigInfo", state: "" },
                "travel": { component: travelComponent, index: 5, read: "getTriggerInfoList", state: "travel" }
            }
            var shown = pages[data.page]
            var before = shown.read !== "" ? remapSetup.journalCount(shown.read) : 0
            session.pages.pageIndex = 9
            var loader = createTemporaryObject(shown.component, scene, { width: 1392 * data.ui, height: 716 * data.ui })
            verify(loader.item)
            session.pages.pageIndex = shown.index
            if (shown.read !== "")
                tryVerify(function() { return remapSetup.journalCount(shown.read) > before }, 5000)
            verify(remapSetup.drainTasks())
            var caps = capsOf(loader.item, [])
            verify(caps.length > 60, caps.length + " caps")
            if (shown.state !== "")
                tryVerify(function() { return caps.every(function(cap) { return cap.state === shown.state }) }, 3000,
                          "the caps never show the " + shown.state + " page")
            mouseMove(loader.item, 2, 2)
            waitForRendering(loader.item)
            return { page: loader.item, caps: caps }
        }

        // Every legend is drawn whole, at 9 px or more, inside its cap's face: where the key's name is too
        // wide it shows what keyboards print ("Del", "Num Lk", "Pg Up", arrows), on two lines where it has
        // two words, and nothing of the shipped keyboards ends in "…" or runs past its cap.
        function test_legendsWhole_data() {
            return [
                { tag: "lighting, Y45, 1280x800", page: "lighting", ui: 0.783 },
                { tag: "lighting, Y45, 100 %", page: "lighting", ui: 1 },
                { tag: "lighting, Y45, dark, 1280x800", page: "lighting", ui: 0.783, theme: "DarkTheme.qml" },
                { tag: "lighting, Y45, ko_KR, 1280x800", page: "lighting", ui: 0.783, locale: "ko_KR" },
                { tag: "remap, Y45, 1280x800", page: "remap", ui: 0.783 },
                { tag: "remap, Y45, 100 %", page: "remap", ui: 1 },
                { tag: "remap, Y45, ja_JP, 1280x800", page: "remap", ui: 0.783, locale: "ja_JP" },
                { tag: "travel, Y45, 1280x800", page: "travel", ui: 0.783 },
                { tag: "travel, Y45, rapid trigger, 1280x800", page: "travel", ui: 0.783, rt: true },
                { tag: "travel, Y45, rapid trigger, zh_TW, 100 %", page: "travel", ui: 1, rt: true, locale: "zh_TW" },
                { tag: "remap, Z40, 1280x800", page: "remap", ui: 0.783, scenario: "keyboard-knobs.json", id: "kbz", name: "Z40" },
                { tag: "lighting, Z40, zh_CN, 1280x800", page: "lighting", ui: 0.783, locale: "zh_CN",
                  scenario: "keyboard-knobs.json", id: "kbz", name: "Z40" },
                { tag: "lighting, T32, 1280x800", page: "lighting", ui: 0.783, scenario: "keyboard-knobs.json", id: "kbt", name: "T32" },
                { tag: "remap, T32, 1280x800", page: "remap", ui: 0.783, scenario: "keyboard-knobs.json", id: "kbt", name: "T32" },
                { tag: "remap, T32, 100 %", page: "remap", ui: 1, scenario: "keyboard-knobs.json", id: "kbt", name: "T32" },
                { tag: "lighting, N200diy-98, 1280x800", page: "lighting", ui: 0.783,
                  scenario: "keyboard-lighting.json", id: "kbn", name: "N200diy-98" },
                { tag: "remap, N200diy-98, 1280x800", page: "remap", ui: 0.783,
                  scenario: "keyboard-lighting.json", id: "kbn", name: "N200diy-98" },
            ]
        }

        function test_legendsWhole(data) {
            var opened = openKeyboardPage(data)
            var page = opened.page
            var image = grabImage(page)
            var faults = []
            var checked = 0
            for (var i = 0; i < opened.caps.length; ++i) {
                var cap = opened.caps[i]
                var legend = findChild(cap, "keyCenterText")
                if (!cap.visible || !legend.visible || cap.centerText === "")
                    continue
                ++checked
                var name = JSON.stringify(cap.centerText) + " as " + JSON.stringify(legend.text)
                // What the lines draw is the legend, nothing cut off or replaced by "…".
                var lines = remapSetup.textLines(legend)
                if (legend.truncated || lines.join("").replace(/[\s\u2028]/g, "") !== legend.text.replace(/\s/g, ""))
                    faults.push(name + " drawn " + JSON.stringify(lines) + " in " + legend.width.toFixed(2) + "x"
                                + legend.height.toFixed(2))
                if (legend.paintedWidth <= 0)
                    faults.push(name + " draws nothing")
                // The lines' box inside the cap's face.
                var face = findChild(cap, "keyBackground")
                var box = legend.mapToItem(face, (legend.width - legend.paintedWidth) / 2,
                                           (legend.height - legend.paintedHeight) / 2)
                if (box.x < -0.5 || box.y < -0.5 || box.x + legend.paintedWidth > face.width + 0.5
                        || box.y + legend.paintedHeight > face.height + 0.5)
                    faults.push(name + " drawn at " + box.x.toFixed(1) + "," + box.y.toFixed(1) + " size "
                                + legend.paintedWidth.toFixed(1) + "x" + legend.paintedHeight.toFixed(1)
                                + " on a face of " + face.width.toFixed(1) + "x" + face.height.toFixed(1))
                // And drawn there, in ink that reads on the face.
                var at = face.mapToItem(page, Math.max(0, box.x), Math.max(0, box.y))
                var best = 1
                for (var y = Math.ceil(at.y); y < at.y + Math.min(legend.paintedHeight, face.height) - 1; ++y) {
                    for (var x = Math.ceil(at.x); x < at.x + Math.min(legend.paintedWidth, face.width) - 1; ++x)
                        best = Math.max(best, contrast(image.pixel(x, y), face.color))
                }
                if (best < 3)
                    faults.push(name + " reaches " + best.toFixed(2) + ":1 on its face")
            }
            verify(checked > 60, checked + " legends")
            compare(faults, [])
        }

        // A legend shown short names the key in full in the cap's tool tip; a screen reader hears the
        // full name as ever.
        function test_shortLegendsNameTheKey_data() {
            return [
                { tag: "lighting: Delete as Del", page: "lighting", ui: 0.783, key: "Delete", shown: "Del", tip: "Delete" },
                { tag: "remap: NumLk on two lines", page: "remap", ui: 0.783, key: "NumLk", shown: "Num Lk", tip: "Num Lock" },
                { tag: "travel, rapid trigger: Num Lock as Num", page: "travel", ui: 0.783, rt: true, key: "Num Lock",
                  shown: "Num", tip: "Num Lock, rapid trigger 0.10 mm, reset 0.35 mm" },
            ]
        }

        function test_shortLegendsNameTheKey(data) {
            var opened = openKeyboardPage(data)
            var key = findKey(opened.page, data.key)
            verify(key)
            var legend = findChild(key, "keyCenterText")
            compare(legend.text, data.shown)
            compare(legend.truncated, false)
            verify(String(key.Accessible.name).indexOf(data.tip.split(",")[0]) >= 0, key.Accessible.name)
            mouseMove(key, key.width / 2, key.height / 2)
            var tip = ToolTip.toolTip
            tryVerify(function() { return tip.visible && tip.text !== "" }, 2000, "no tool tip")
            compare(tip.text, data.tip)
            mouseMove(opened.page, 2, 2)
            tryVerify(function() { return !tip.visible }, 2000)
        }
    }
}
