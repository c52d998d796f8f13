import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "qrc:/Theme"
import "qrc:/KeyBoard/Remap/dkspanel.js" as Track

// KBRemapPage over the real managers: each tab shows its own panel, the DKS track snaps its
// sliders, and the knob panels of "Z40" and "T32" with their option lists.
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
        name: "RemapPanels"
        when: windowShown

        readonly property var panels: ({
            "Common": "commonSettingPanel", "Profile": "profileSettingPanel", "DKS": "dksSettingPanel",
            "MT": "mtSettingPanel", "TGL": "tglSettingPanel", "RS": "rsSettingPanel", "SOCD": "socdSettingPanel"
        })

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

        function showTab(page, name) {
            var bar = findChild(page, "tabBar")
            bar.forceLayout()
            mouseClick(findChild(bar, "tab_" + name))
            compare(kb_remap_manager.tabs.moduleName, name)
            waitForRendering(page)
        }

        function within(item, ancestor) {
            for (var i = item; i; i = i.parent) {
                if (i === ancestor)
                    return true
            }
            return false
        }

        function luminance(c) {
            function lin(v) { return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        }

        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // With no pair on, what the cover lies over is disabled: no click, no Tab stop, no key
        // moves it.
        function test_coveredOptionsTakeNoKeys_data() {
            return [
                { tag: "RS", tab: "RS", options: "rsOptions", slider: "rsSlider", level: "rsLevel",
                  controls: ["rsQuickTrigger", "rsSlider"], pairs: ["WS", "AD"] },
                { tag: "SOCD", tab: "SOCD", options: "socdOptions", slider: "socdSlider", level: "socdLevel",
                  controls: ["socdMode_1", "socdMode_2", "socdMode_3", "socdQuickTrigger", "simultaneousTrigger",
                             "socdSlider"], pairs: ["WS", "AD"] },
            ]
        }

        function test_coveredOptionsTakeNoKeys(data) {
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            showTab(page, data.tab)
            var pairs = kb_remap_manager.pairs
            verify(!pairs.rsBtn1On && !pairs.rsBtn2On && !pairs.socdBtn1On && !pairs.socdBtn2On)
            for (var i = 0; i < data.controls.length; ++i) {
                var control = findChild(page, data.controls[i])
                verify(control && control.visible, data.controls[i])
                verify(!control.enabled, data.controls[i] + " is usable under the cover")
            }
            var level = pairs[data.level]
            findChild(page, data.slider).forceActiveFocus(Qt.TabFocusReason)
            for (i = 0; i < 3; ++i)
                keyClick(Qt.Key_Right)
            compare(pairs[data.level], level, "the covered slider moved")
            var options = findChild(page, data.options)
            verify(options)
            findChild(page, "pairSwitch_" + data.pairs[0]).forceActiveFocus(Qt.TabFocusReason)
            for (i = 0; i < 12; ++i) {
                keyClick(Qt.Key_Tab)
                verify(!within(page.Window.activeFocusItem, options), "Tab " + (i + 1) + " went under the cover")
            }
        }

        // The DKS depth scale's ends are text on the card: 4.5:1 on the pixels drawn, at the window's
        // sizes and in both themes.
        function test_dksScaleReadable_data() {
            return [
                { tag: "light, 100 %", theme: "LightTheme.qml", ui: 1 },
                { tag: "light, 1280x800", theme: "LightTheme.qml", ui: 0.78 },
                { tag: "dark, 1280x800", theme: "DarkTheme.qml", ui: 0.78 },
            ]
        }

        function test_dksScaleReadable(data) {
            Theme.name = data.theme
            window.scale = data.ui
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            showTab(page, "DKS")
            var panel = findChild(page, "dksSettingPanel")
            var image = grabImage(page)
            var labels = ["dksShallowLabel", "dksDeepLabel"]
            for (var i = 0; i < labels.length; ++i) {
                var label = findChild(panel, labels[i])
                verify(label.visible && label.paintedWidth > 0)
                var at = label.mapToItem(page, 0, 0)
                var ground = image.pixel(Math.floor(at.x) - 2, Math.round(at.y + label.paintedHeight / 2))
                var best = 1
                for (var x = Math.floor(at.x); x < at.x + label.paintedWidth; ++x) {
                    for (var y = Math.floor(at.y); y < at.y + label.paintedHeight; ++y)
                        best = Math.max(best, contrast(image.pixel(x, y), ground))
                }
                verify(best >= 4.5, labels[i] + " " + label.text + " reaches " + best.toFixed(2) + ":1")
            }
        }

        // The quick-trigger hint names the travel page as its tab is named, in each language.
        function test_quickTriggerHintNamesTheTab_data() {
            return [
                { tag: "ja_JP RS", locale: "ja_JP", tab: "RS", panel: "rsSettingPanel" },
                { tag: "ko_KR SOCD", locale: "ko_KR", tab: "SOCD", panel: "socdSettingPanel" },
                { tag: "zh_TW RS", locale: "zh_TW", tab: "RS", panel: "rsSettingPanel" },
                { tag: "zh_CN SOCD", locale: "zh_CN", tab: "SOCD", panel: "socdSettingPanel" },
            ]
        }

        function test_quickTriggerHintNamesTheTab(data) {
            verify(remapSetup.useLanguage(data.locale))
            qmlWarnings.take()
            var tabName = qsTranslate("DeviceManager", "Travel")
            verify(tabName !== "Travel", "the catalogue names the tab")
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            showTab(page, data.tab)
            var panel = findChild(page, data.panel)
            var hint = findChild(panel, "optionExplanation")
            verify(hint.visible && hint.paintedWidth > 0)
            // The catalogue keeps the words of a sentence whole with joiners, which draw nothing.
            var shown = hint.text.replace(/\u2060/g, "")
            verify(shown.indexOf(tabName.replace(/\u2060/g, "")) >= 0, shown)
            verify(shown.indexOf("Travel") < 0, shown)
        }

        function plateNamed(item, name) {
            if (item.objectName === "kbCharControl" && item.name === name && item.visible)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = plateNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // The palette's up and down arrows are read at a glance: their shaft is at least 1.5 px of
        // ink at the window's sizes, and its pixels reach 3:1 on the plate, in both themes.
        function test_arrowLegendsStrokes_data() {
            return [
                { tag: "up, light, 1280x800", name: "\u2191", up: true, theme: "LightTheme.qml", ui: 0.78 },
                { tag: "down, light, 1280x800", name: "\u2193", up: false, theme: "LightTheme.qml", ui: 0.78 },
                { tag: "number pad up, light, 1280x800", name: "8\n\u2191", up: true, theme: "LightTheme.qml", ui: 0.78 },
                { tag: "number pad down, light, 1280x800", name: "2\n\u2193", up: false, theme: "LightTheme.qml", ui: 0.78 },
                { tag: "up, dark, 1280x800", name: "\u2191", up: true, theme: "DarkTheme.qml", ui: 0.78 },
                { tag: "number pad down, dark, 1280x800", name: "2\n\u2193", up: false, theme: "DarkTheme.qml", ui: 0.78 },
                { tag: "down, light, 100 %", name: "\u2193", up: false, theme: "LightTheme.qml", ui: 1 },
            ]
        }

        function test_arrowLegendsStrokes(data) {
            Theme.name = data.theme
            window.scale = data.ui
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            showTab(page, "Common")
            var plate = plateNamed(findChild(page, "charactersPanel"), data.name)
            verify(plate, "no plate " + JSON.stringify(data.name))
            waitForRendering(page)
            var image = grabImage(page)
            var at = plate.mapToItem(page, 0, 0)
            // Within the plate's edge.
            var inset = plate.plateInset + plate.plateEdge + 1
            var left = Math.ceil(at.x + inset), right = Math.floor(at.x + plate.width - inset)
            var top = Math.ceil(at.y + (data.name.length > 1 ? plate.height / 2 : inset))
            var bottom = Math.floor(at.y + plate.height - inset)
            var ground = image.pixel(left, Math.round(at.y + plate.height / 2))
            var ink = Theme.color2
            // The arrow's ink: what stands apart from the plate.
            var inkTop = -1, inkBottom = -1, peak = 1
            for (var y = top; y < bottom; ++y) {
                for (var x = left; x < right; ++x) {
                    var c = contrast(image.pixel(x, y), ground)
                    peak = Math.max(peak, c)
                    if (c >= 1.5) {
                        inkTop = inkTop < 0 ? y : inkTop
                        inkBottom = y
                    }
                }
            }
            verify(inkTop >= 0, "the arrow draws nothing")
            // Its shaft: the half away from the head. Each row's ink adds up to the stroke's width.
            var h = inkBottom - inkTop + 1
            var from = data.up ? inkTop + Math.ceil(h * 0.6) : inkTop + 1
            var to = data.up ? inkBottom - 1 : inkTop + Math.floor(h * 0.4)
            // A pixel's share of ink, as the painter blends it: on the colour values themselves.
            function level(c) { return c.r + c.g + c.b }
            var thinnest = 99
            var lg = level(ground), li = level(ink)
            for (y = from; y <= to; ++y) {
                var width = 0
                for (x = left; x < right; ++x)
                    width += Math.max(0, Math.min(1, (level(image.pixel(x, y)) - lg) / (li - lg)))
                thinnest = Math.min(thinnest, width)
            }
            verify(to >= from, "no shaft in rows " + inkTop + " to " + inkBottom)
            verify(thinnest >= 1.5, "the shaft is " + thinnest.toFixed(2) + " px")
            verify(peak >= 3, "the arrow reaches " + peak.toFixed(2) + ":1")
        }

        function platesWithPictures(item, out) {
            if (item.objectName === "kbCharControl" && item.visible && item.url !== "")
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                platesWithPictures(item.children[i], out)
            return out
        }

        // Each Extended pictogram is drawn whole: its ink lies inside the picture the page gives it,
        // at the size the page draws it, and the picture inside its plate. A word wider than the
        // picture was cut at both ends ("Home", "Wake"); a word squeezed into it is drawn in hairlines
        // that no plate's colour lets anyone read.
        function test_pictogramsWhole_data() {
            return [
                { tag: "light, 100 %", theme: "LightTheme.qml", ui: 1 },
                { tag: "light, 1280x800", theme: "LightTheme.qml", ui: 0.78 },
                { tag: "dark, 1280x800", theme: "DarkTheme.qml", ui: 0.78 },
            ]
        }

        function test_pictogramsWhole(data) {
            Theme.name = data.theme
            window.scale = data.ui
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            showTab(page, "Common")
            var palette = findChild(page, "charactersPanel")
            mouseClick(findChild(palette, "paletteTitle_1"))
            tryVerify(function() { return platesWithPictures(palette, []).length > 0 }, 2000, "no pictogram shown")
            var plates = platesWithPictures(palette, [])
            waitForRendering(page)
            var image = grabImage(page)
            var faults = []
            for (var i = 0; i < plates.length; ++i) {
                var plate = plates[i]
                var picture = findChild(plate, "kbCharPicture")
                verify(picture && picture.visible, plate.url)
                compare(picture.status, Image.Ready, plate.url)
                var size = picture.sourceSize.width
                verify(Math.abs(size - picture.width) <= 1, plate.url + " drawn at " + size + " in " + picture.width)
                var ink = remapSetup.pictureInk(picture.source, size)
                verify(ink.left !== undefined, plate.url + " draws nothing")
                if (ink.left < 0 || ink.right > size || ink.top < 0 || ink.bottom > size)
                    faults.push(plate.url + " ink from " + ink.left + " to " + ink.right + " across, " + ink.top
                                + " to " + ink.bottom + " down, in " + size + " px")
                // Strokes of a pixel and more: what a disc 1.2 px across can trace keeps most of each
                // part of the drawing.
                var strokes = remapSetup.pictureStrokes(picture.source, size, 1.2)
                if (strokes.thinnest === undefined || strokes.thinnest < 0.5)
                    faults.push(plate.url + " drawn in hairlines at " + size + " px: " + JSON.stringify(strokes))
                // The picture inside its plate, as drawn.
                var box = picture.mapToItem(plate.background, 0, 0)
                if (box.x < 0 || box.y < 0 || box.x + picture.width > plate.background.width + 0.5
                        || box.y + picture.height > plate.background.height + 0.5)
                    faults.push(plate.url + " picture at " + box.x + "," + box.y + " in a plate of "
                                + plate.background.width)
                // And drawn there: its darkest or lightest pixel stands out from the plate.
                var at = picture.mapToItem(page, 0, 0)
                var best = 1
                for (var y = Math.ceil(at.y); y < at.y + picture.height - 1; ++y) {
                    for (var x = Math.ceil(at.x); x < at.x + picture.width - 1; ++x)
                        best = Math.max(best, contrast(image.pixel(x, y), plate.background.color))
                }
                if (best < 3)
                    faults.push(plate.url + " drawn at " + best.toFixed(2) + ":1 on its plate")
            }
            verify(plates.length > 10, plates.length + " pictograms")
            compare(faults, [])
        }

        function platesWithText(item, out) {
            if (item.objectName === "kbCharControl" && item.visible && item.url === "")
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                platesWithText(item.children[i], out)
            return out
        }

        // Every name on the palette's plates is drawn whole, at 9 px or more, on its plate: a name too
        // wide shows what keyboards print ("Num Lk", "Scr Lk"), on two lines where it has two words
        // ("Light" over "+"), and none ends in "…".
        function test_paletteLegendsWhole_data() {
            return [
                { tag: "Basic, light, 1280x800", palette: 0, theme: "LightTheme.qml", ui: 0.783 },
                { tag: "Basic, light, 100 %", palette: 0, theme: "LightTheme.qml", ui: 1 },
                { tag: "Basic, dark, 1280x800", palette: 0, theme: "DarkTheme.qml", ui: 0.783 },
                { tag: "Basic, ja_JP, 1280x800", palette: 0, theme: "LightTheme.qml", ui: 0.783, locale: "ja_JP" },
                { tag: "Extended, light, 1280x800", palette: 1, theme: "LightTheme.qml", ui: 0.783 },
                { tag: "Extended, dark, 100 %", palette: 1, theme: "DarkTheme.qml", ui: 1 },
                { tag: "Extended, ko_KR, 1280x800", palette: 1, theme: "LightTheme.qml", ui: 0.783, locale: "ko_KR" },
                // The DKS editor's palette stands lower: "~" over "`" had no room and read "~…".
                { tag: "Basic under DKS, light, 1280x800", palette: 0, theme: "LightTheme.qml", ui: 0.783, tab: "DKS" },
                { tag: "Basic under DKS, dark, 100 %", palette: 0, theme: "DarkTheme.qml", ui: 1, tab: "DKS" },
            ]
        }

        function test_paletteLegendsWhole(data) {
            if (data.locale) {
                verify(remapSetup.useLanguage(data.locale))
                qmlWarnings.take()
            }
            Theme.name = data.theme
            window.scale = data.ui
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            showTab(page, data.tab || "Common")
            var palette = findChild(page, "charactersPanel")
            mouseClick(findChild(palette, "paletteTitle_" + data.palette))
            var style = data.palette === 0 ? "basic" : "multimedia"
            function shown() {
                return platesWithText(palette, []).filter(function(plate) { return plate.style === style })
            }
            tryVerify(function() { return shown().length > 0 }, 2000, "no named plate")
            var plates = shown()
            waitForRendering(page)
            // The palette reaches past the fixture's page at 100 %, as far as the window's.
            var image = grabImage(scene)
            var faults = []
            for (var i = 0; i < plates.length; ++i) {
                var plate = plates[i]
                var label = findChild(plate, "kbCharText")
                // An arrow or a lone "+" or "-" is drawn in strokes, not as text.
                if (plate.textLegend === "" || plate.barSign !== "")
                    continue
                var name = JSON.stringify(plate.name) + " as " + JSON.stringify(label.text)
                verify(label.visible, name)
                var lines = remapSetup.textLines(label)
                if (label.truncated || lines.join("").replace(/[\s\u2028]/g, "") !== label.text.replace(/\s/g, ""))
                    faults.push(name + " drawn " + JSON.stringify(lines))
                var face = plate.background
                var box = label.mapToItem(face, (label.width - label.paintedWidth) / 2,
                                          (label.height - label.paintedHeight) / 2)
                if (label.paintedWidth <= 0 || box.x < -0.5 || box.y < -0.5
                        || box.x + label.paintedWidth > face.width + 0.5 || box.y + label.paintedHeight > face.height + 0.5)
                    faults.push(name + " drawn at " + box.x.toFixed(1) + "," + box.y.toFixed(1) + " size "
                                + label.paintedWidth.toFixed(1) + "x" + label.paintedHeight.toFixed(1) + " on a plate of "
                                + face.width.toFixed(1) + "x" + face.height.toFixed(1))
                var at = face.mapToItem(scene, Math.max(0, box.x), Math.max(0, box.y))
                verify(at.x >= 0 && at.y >= 0 && at.x + label.paintedWidth <= image.width
                       && at.y + label.paintedHeight <= image.height, name + " off the window at " + at.x + "," + at.y)
                var best = 1
                for (var y = Math.ceil(at.y); y < at.y + Math.min(label.paintedHeight, face.height) - 1; ++y) {
                    for (var x = Math.ceil(at.x); x < at.x + Math.min(label.paintedWidth, face.width) - 1; ++x)
                        best = Math.max(best, contrast(image.pixel(x, y), face.color))
                }
                if (best < 4.5)
                    faults.push(name + " reaches " + best.toFixed(2) + ":1 on its plate")
            }
            verify(plates.length >= (data.palette === 0 ? 100 : 2), plates.length + " named plates")
            compare(faults, [])
        }

        // The texts of the panel drawing the word, joiners left out.
        function textsWith(item, word, out) {
            if (item.lineCount !== undefined && item.text !== undefined && item.visible
                    && String(item.text).replace(/\u2060/g, "").indexOf(word) >= 0)
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                textsWith(item.children[i], word, out)
            return out
        }

        // A sentence in Chinese or Japanese wraps between its words: Qt may break between any two
        // ideographs, and a word cut at a line's end reads as two. Each row is a wrap a window of
        // that size showed inside the word.
        function test_wrapsBetweenWords_data() {
            return [
                { tag: "MT, ja_JP, 1280x800", tab: "MT", locale: "ja_JP", ui: 0.78, word: "機能" },
                { tag: "DKS, ja_JP, 1280x800", tab: "DKS", locale: "ja_JP", ui: 0.78, word: "最大4つ" },
                { tag: "Common, ja_JP, 1280x800", tab: "Common", locale: "ja_JP", ui: 0.78, word: "割り当て" },
                { tag: "Profile, ja_JP, 1280x800", tab: "Profile", locale: "ja_JP", ui: 0.78,
                  word: "ショートカットキー" },
                { tag: "SOCD, ja_JP, 100 %", tab: "SOCD", locale: "ja_JP", ui: 1, word: "キーストローク" },
                { tag: "Profile, zh_TW, 1280x800", tab: "Profile", locale: "zh_TW", ui: 0.78, word: "設定檔" },
                { tag: "Profile, zh_TW, 100 %", tab: "Profile", locale: "zh_TW", ui: 1, word: "設定檔" },
                { tag: "SOCD, zh_TW, 100 %", tab: "SOCD", locale: "zh_TW", ui: 1, word: "觸發" },
                { tag: "TGL, zh_CN, 100 %", tab: "TGL", locale: "zh_CN", ui: 1, word: "松开" },
            ]
        }

        function test_wrapsBetweenWords(data) {
            verify(remapSetup.useLanguage(data.locale))
            qmlWarnings.take()
            window.scale = data.ui
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            showTab(page, data.tab)
            var panel = findChild(page, panels[data.tab])
            var texts = textsWith(panel, data.word, [])
            verify(texts.length > 0, "no text draws " + data.word)
            var wrapped = 0
            for (var i = 0; i < texts.length; ++i) {
                var lines = remapSetup.textLines(texts[i])
                compare(lines.length, texts[i].lineCount)
                var full = lines.join("").replace(/\u2060/g, "")
                var at = 0
                for (var l = 0; l + 1 < lines.length; ++l) {
                    at += lines[l].replace(/\u2060/g, "").length
                    for (var s = full.indexOf(data.word); s >= 0; s = full.indexOf(data.word, s + 1))
                        verify(!(s < at && at < s + data.word.length), "line " + (l + 2) + " starts inside "
                               + data.word + ": " + lines.join(" / "))
                }
                wrapped += lines.length > 1 ? 1 : 0
                // Still drawn inside its box.
                verify(texts[i].paintedWidth <= texts[i].width + 0.5, texts[i].paintedWidth + " in " + texts[i].width)
            }
            verify(wrapped > 0, "the text no longer wraps here: the row shows nothing")
        }

        // Opens a keyboard, shows its page and waits for the page's read chain to end.
        function openPage(scenario, id, name, lastRead) {
            verify(remapSetup.open(scenario, id, name))
            var before = remapSetup.journalCount(lastRead)
            session.pages.pageIndex = 0
            var loader = createTemporaryObject(pageComponent, scene)
            verify(loader.item)
            session.pages.pageIndex = 2
            tryVerify(function() { return remapSetup.journalCount(lastRead) > before }, 5000)
            verify(remapSetup.drainTasks())
            return loader.item
        }

        function test_eachTabShowsItsPanel() {
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            compare(kb_remap_manager.tabs.submoduleNameList.length, 8)
            var bar = findChild(page, "tabBar")
            bar.forceLayout()
            var names = Object.keys(panels)
            for (var i = 0; i < names.length; ++i) {
                var tab = findChild(bar, "tab_" + names[i])
                verify(tab, names[i])
                mouseClick(tab)
                compare(kb_remap_manager.tabs.moduleName, names[i])
                for (var j = 0; j < names.length; ++j) {
                    var panel = findChild(page, panels[names[j]])
                    verify(panel, panels[names[j]])
                    compare(panel.visible, i === j, names[i] + " shows " + names[j])
                }
                compare(findChild(page, "charactersPanel").visible, ["Common", "DKS", "MT", "TGL"].indexOf(names[i]) >= 0)
            }
            // "Win Fn" has no DKS tab.
            kb_remap_manager.tabs.setLayerID(1)
            tryVerify(function() { return !findChild(bar, "tab_DKS") })
        }

        function test_snapping_data() {
            function arc(angle) {
                var r = angle * Math.PI / 180
                return { x: Track.centre.x + Track.radius * Math.cos(r), y: Track.centre.y + Track.radius * Math.sin(r) }
            }
            return [
                { tag: "slider 1 on the upper left leg", k: 1, at: { x: 27, y: 50 }, a2: false, a3: false, point: 1 },
                { tag: "slider 1 on the arc at 120", k: 1, at: arc(120), a2: false, a3: false, point: 2 },
                { tag: "slider 1 at 60, 2 and 3 inactive", k: 1, at: arc(60), a2: false, a3: false, point: 3 },
                { tag: "slider 1 on the upper right leg", k: 1, at: { x: 166, y: 40 }, a2: false, a3: false, point: 4 },
                { tag: "slider 1 held to the left leg by button 2", k: 1, at: arc(60), a2: true, a3: false, point: 2 },
                { tag: "slider 1 stopped before button 3", k: 1, at: { x: 166, y: 40 }, a2: false, a3: true, point: 3 },
                { tag: "slider 2 at 100 with button 3", k: 2, at: arc(100), a2: true, a3: true, point: 3 },
                { tag: "slider 2 at 130", k: 2, at: arc(130), a2: true, a3: false, point: 2 },
                { tag: "slider 2 on the right leg", k: 2, at: { x: 166, y: 60 }, a2: true, a3: false, point: 4 },
                { tag: "slider 3 at 20", k: 3, at: arc(20), a2: false, a3: true, point: 3 },
                { tag: "slider 3 on the right leg", k: 3, at: { x: 166, y: 30 }, a2: false, a3: true, point: 4 },
            ]
        }

        function test_snapping(data) {
            var s = Track.clampTo(data.k, Track.trackAt(data.at.x, data.at.y), data.a2, data.a3)
            var end = Track.pointAt(s)
            compare(Track.snapPoint(data.k, end.angle, end.y, data.a2, data.a3), data.point)
        }

        // A character on button 1, its slider dragged along the arc: it snaps and the manager hears.
        function test_dragAndSnap() {
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            mouseClick(findChild(findChild(page, "tabBar"), "tab_DKS"))
            var control = null
            var palette = findChild(page, "charactersPanel")
            tryVerify(function() {
                control = findControl(palette, "A")
                return control !== null
            })
            mouseClick(control)
            verify(kb_remap_manager.held.displayed)
            var panel = findChild(page, "dksSettingPanel")
            var button1 = findChild(panel, "roundButton1")
            mouseClick(button1)
            verify(kb_remap_manager.dks.roundBtn1Activated)
            verify(!kb_remap_manager.held.displayed)
            compare(button1.text1, "A")

            // The pointer moves over the track with button 1's slider: down the left leg, then onto
            // the arc at 60 degrees, where it rests and snaps.
            var r = 60 * Math.PI / 180
            panel.pressOnTrack(27, 90)
            panel.pressOnTrack(Track.centre.x + Track.radius * Math.cos(r), Track.centre.y + Track.radius * Math.sin(r))
            compare(kb_remap_manager.dks.releasePosition1, 1)
            tryCompare(kb_remap_manager.dks, "releasePosition1", 3, 2000)
            compare(panel.ends[1], Track.pointPlace(3))
            verify(kb_remap_manager.tabs.enabled)
        }

        // By keys alone: a key of the keyboard and a character of the palette taken with Space, the
        // character put on the editor's control, the DKS slider moved with the arrows, Apply
        // pressed; the device gets what the mouse would have written.
        function test_editorsByKeys_data() {
            return [
                { tag: "DKS: point 1, released at point 3", tab: "DKS", type: 12,
                  steps: [["A", "dksTrack", [Qt.Key_Space, Qt.Key_Down, Qt.Key_Down]]],
                  apply: "dksApply",
                  check: function(info) {
                      compare(info.KeyList.length, 1)
                      var entry = info.KeyList[0]
                      compare(entry.KeyCode, 4)
                      compare([entry.PositionOnePress, entry.PositionOneRelease, entry.PositionTwoPress,
                               entry.PositionTwoRelease, entry.PositionThreePress, entry.PositionThreeRelease,
                               entry.PositionFourPress, entry.PositionFourRelease], [1, 0, 0, 0, 0, 1, 0, 0])
                  } },
                { tag: "MT: A tapped, B held", tab: "MT", type: 10,
                  steps: [["A", "mtClickButton", [Qt.Key_Space]], ["B", "mtLongPressButton", [Qt.Key_Space]]],
                  apply: "mtApply",
                  check: function(info) {
                      compare(info.SingleClick.KeyCode, 4)
                      compare(info.LongPress.KeyCode, 5)
                  } },
                { tag: "TGL: A", tab: "TGL", type: 11,
                  steps: [["A", "tglButton", [Qt.Key_Return]]],
                  apply: "tglApply",
                  check: function(info) {
                      compare(info.SingleClick.KeyCode, 4)
                      compare(info.LongPress.KeyCode, 4)
                  } },
            ]
        }

        function test_editorsByKeys(data) {
            var page = openPage("", "kb1", "Y45", "getConfigInfo")
            showTab(page, data.tab)
            var keys = findChild(page, "keyFocus")
            keys.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            var palette = findChild(page, "characterFocus")
            for (var i = 0; i < data.steps.length; ++i) {
                var step = data.steps[i]
                var character = null
                tryVerify(function() {
                    character = findControl(findChild(page, "charactersPanel"), step[0])
                    return character !== null
                })
                palette.forceActiveFocus(Qt.TabFocusReason)
                palette.current = character
                keyClick(Qt.Key_Space)
                verify(kb_remap_manager.held.displayed, step[0] + " in hand")
                var target = findChild(page, step[1])
                target.forceActiveFocus(Qt.TabFocusReason)
                verify(target.Accessible.name !== "", step[1] + " has a name")
                for (var k = 0; k < step[2].length; ++k)
                    keyClick(step[2][k])
                verify(!kb_remap_manager.held.displayed, step[0] + " put down")
            }
            if (data.tab === "DKS") {
                // The ring stands drawn around the point the keys act on.
                var ring = findChild(page, "dksFocusRing")
                verify(ring.visible)
                var button1 = findChild(page, "roundButton1")
                var at = ring.mapToItem(button1, ring.width / 2, ring.height / 2)
                compare(Math.round(at.x), Math.round(button1.width / 2))
                compare(Math.round(at.y), Math.round(button1.height / 2))
                verify(findChild(page, "dksTrack").Accessible.name.indexOf("3") > 0)
            }
            var before = remapSetup.journalCount("setKeyInfo")
            var apply = findChild(page, data.apply)
            verify(apply.enabled)
            apply.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(function() { return remapSetup.journalCount("setKeyInfo") > before }, 5000)
            var written = remapSetup.journalArgs("setKeyInfo")
            var record = written[written.length - 1][0]
            compare(record.KeyType, data.type)
            data.check(record.KeyInfo)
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

        function test_knobsOfZ40() {
            var page = openPage("keyboard-knobs.json", "kbz", "Z40", "getRollerKeyInfoList")
            tryCompare(kb_remap_manager.knobs, "leftRollerText", "Vol-")
            var rotate = findChild(page, "rotatePanel")
            var scroll = findChild(page, "scrollPanel")
            var rotationList = findChild(page, "rotationList")
            var pressList = findChild(page, "pressList")
            verify(rotate.visible)
            verify(scroll.visible)
            verify(!rotationList.visible)
            compare(rotationList.buttonItems.length, 14)

            var left = findChild(page, "knobButton1")
            mouseClick(left)
            verify(rotationList.visible)
            compare(rotationList.x, rotate.x)
            compare(rotationList.y, rotate.y + 50)
            mouseClick(left)
            verify(!rotationList.visible)

            mouseClick(findChild(page, "knobButton2"))
            compare(rotationList.x, rotate.x + left.width)
            mouseClick(findChild(page, "knobButton3"))
            verify(!findChild(page, "knobButton2").checked)
            compare(rotationList.x, scroll.x)
            compare(rotationList.y, scroll.y + 40)
            // The open list lies over the button below it: closed first.
            mouseClick(findChild(page, "knobButton3"))
            verify(!rotationList.visible)
            mouseClick(findChild(page, "knobButton4"))
            compare(rotationList.y, scroll.y + 80)

            mouseClick(findChild(page, "knobButton5"))
            verify(pressList.visible)
            verify(!rotationList.visible)
            compare(pressList.buttonItems.length, 17)

            // A choice writes the action and closes its list.
            mouseClick(findChild(page, "knobButton2"))
            var option = findChild(rotationList, "option_3")
            mouseClick(option)
            compare(kb_remap_manager.knobs.rightRollerText, "Scroll Down")
            verify(!rotationList.visible)

            // A click on the page's background closes any list.
            mouseClick(left)
            verify(rotationList.visible)
            mouseClick(page, 5, 5)
            verify(!rotationList.visible)

            // From the keyboard: the open list has the focus on its chosen row (its ring drawn),
            // the arrows move it without writing, Space chooses, and the focus is back on the
            // knob's button.
            var right = findChild(page, "knobButton2")
            right.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(rotationList.visible)
            var chosen = findChild(rotationList, "option_3")
            tryVerify(function() { return chosen.activeFocus })
            verify(findChild(chosen, "focusRing").visible)
            keyClick(Qt.Key_Down)
            var next = findChild(rotationList, "option_4")
            verify(next.activeFocus)
            verify(findChild(next, "focusRing").visible)
            compare(kb_remap_manager.knobs.rightRollerText, "Scroll Down")
            keyClick(Qt.Key_Space)
            compare(kb_remap_manager.knobs.rightRollerText, rotationList.buttonItems[4])
            verify(!rotationList.visible)
            tryVerify(function() { return right.activeFocus })
        }

        function test_knobsOfT32() {
            var page = openPage("keyboard-knobs.json", "kbt", "T32", "getRollerKeyInfoList")
            tryCompare(kb_remap_manager.knobs, "forwordRollerText", "Vol+")
            verify(!findChild(page, "rotatePanel").visible)
            verify(findChild(page, "scrollPanel").visible)
            mouseClick(findChild(page, "knobButton3"))
            verify(findChild(page, "rotationList").visible)
            verify(!findChild(page, "pressList").visible)
            var layers = findChild(page, "layerList")
            var keyboard = findChild(page, "keyboardItem")
            // Right of the keyboard with room for T32's knob buttons, but never past the page's edge.
            compare(layers.x, Math.min(page.width / 2 + keyboard.width / 2 + 176,
                                       page.width - layers.contentItem.childrenRect.width - 20))
            verify(layers.x + layers.contentItem.childrenRect.width <= page.width)
        }
    }
}
