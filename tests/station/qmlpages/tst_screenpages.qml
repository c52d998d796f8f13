import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "qrc:/Theme"
import "Drawn.js" as Drawn

// The screen and play-show pages over a recording fake of sr_device_manager.
Item {
    id: scene
    width: 1440
    height: 900

    property real scaleFactor: 1
    property QtObject device_manager_HL: QtObject {
        property QtObject pages: QtObject { property int pageIndex: 26 }
        property string deviceName: "NQF4 PLUS"
    }
    property QtObject sr_device_manager: null

    Component { id: fakeDisplay; FakeSrDisplay {} }
    Loader { id: fontManager; source: "qrc:/FontManager.qml" }
    Loader { id: page; anchors.fill: parent }

    TestCase {
        name: "StationScreenPages"
        when: windowShown

        function open(source, index, props) {
            scene.sr_device_manager = fakeDisplay.createObject(scene, props || {})
            scene.device_manager_HL.pages.pageIndex = index
            page.setSource(source)
            verify(page.item)
            waitForRendering(page.item)
            return scene.sr_device_manager
        }

        function init() {
            qmlWarnings.take()
        }

        function cleanup() {
            page.source = ""
            scene.sr_device_manager = null
            Theme.name = "LightTheme.qml"
            catalogue.use("")
            compare(qmlWarnings.take(), [])
        }

        // A grid makes its tiles when it is next laid out, once the page has its size; the frame
        // waitForRendering() sees may be one already under way before the page was set.
        function tile(name) {
            var found = null
            tryVerify(function () { found = findChild(page.item, name); return found !== null }, 5000, name)
            return found
        }

        // The click area a keyboard user reaches in a button.
        function areaOf(item) {
            verify(item)
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].accessibleRole !== undefined)
                    return item.children[i]
            }
            return null
        }

        function callsOf(m, name) {
            return m.calls.filter(function (c) { return c.indexOf(name + "(") === 0 })
        }

        function test_timeField_data() {
            return [
                { tag: "too long a time is cut while typing", typed: "70000", shown: "65535", sent: ["setScreenTime(3, 65535)"] },
                { tag: "too short a time is raised to 3", typed: "1", shown: "3", sent: ["setScreenTime(3, 3)"] },
                { tag: "the same time sends nothing", typed: "9", shown: "9", sent: [] },
            ]
        }

        function test_timeField(data) {
            var m = open("qrc:/Station/SRPlayShowManager.qml", 26)
            var field = tile("timeField_2")
            mouseClick(tile("timeButton_2"))
            verify(field.activeFocus)
            field.selectAll()
            keySequence("Backspace")
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            if (data.typed.length > 4)
                compare(field.text, "65535")
            keyClick(Qt.Key_Return)
            compare(field.text, data.shown)
            // The third tile is slot 3: the time goes to that picture, not to slot 2.
            compare(callsOf(m, "setScreenTime"), data.sent)
        }

        // A slot the station keeps no time for (-1) shows an empty field; leaving it empty sends nothing.
        function test_timeFieldWithoutATime() {
            var m = open("qrc:/Station/SRPlayShowManager.qml", 26)
            m.customDisplayTextModel.setProperty(2, "time", -1)
            var field = tile("timeField_2")
            tryCompare(field, "text", "")
            mouseClick(tile("timeButton_2"))
            keyClick(Qt.Key_Return)
            compare(field.text, "")
            compare(callsOf(m, "setScreenTime"), [])
            keyClick("7")
            keyClick(Qt.Key_Return)
            compare(callsOf(m, "setScreenTime"), ["setScreenTime(3, 7)"])
        }

        // A screen reader's increase and decrease of a field not being typed into send the time at
        // once; at the shortest time a decrease sends nothing.
        function test_timeFieldActions_data() {
            return [
                { tag: "increase", row: 2, action: "increase", shown: "10", sent: ["setScreenTime(3, 10)"] },
                { tag: "decrease", row: 2, action: "decrease", shown: "8", sent: ["setScreenTime(3, 8)"] },
                { tag: "decrease at the shortest", row: 1, time: 3, action: "decrease", shown: "3", sent: [] },
            ]
        }

        function test_timeFieldActions(data) {
            var m = open("qrc:/Station/SRPlayShowManager.qml", 26)
            if (data.time !== undefined)
                m.customDisplayTextModel.setProperty(data.row, "time", data.time)
            var field = tile("timeField_" + data.row)
            if (data.action === "increase")
                field.Accessible.increaseAction()
            else
                field.Accessible.decreaseAction()
            compare(field.text, data.shown)
            compare(field.value, parseInt(data.shown, 10))
            compare(callsOf(m, "setScreenTime"), data.sent)
        }

        // The picture arrows are Tab stops after the carousel, and Space on one shows the picture
        // beside; in add mode the carousel stays a Tab stop whose arrows move along the dots.
        function test_carouselFromTheKeyboard_data() {
            return [
                { tag: "screen page", source: "qrc:/Station/SRDisplayManager.qml", index: 25 },
                { tag: "slideshow", source: "qrc:/Station/SRPlayShowManager.qml", index: 26 },
            ]
        }

        function test_carouselFromTheKeyboard(data) {
            var m = open(data.source, data.index)
            var carousel = findChild(page.item, "picCarousel")
            var previous = areaOf(findChild(carousel, "previousArrow"))
            var next = areaOf(findChild(carousel, "nextArrow"))
            compare(previous.Accessible.name, "Previous picture")
            compare(next.Accessible.name, "Next picture")
            carousel.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(previous.activeFocus, "Tab goes on to the previous arrow")
            keyClick(Qt.Key_Tab)
            verify(next.activeFocus, "and to the next one")
            keyClick(Qt.Key_Space)
            compare(m.picModel.currentIndex, 1)
            if (data.index !== 25)
                return
            m.setAddMode(true)
            verify(carousel.activeFocusOnTab, "in add mode the carousel is a Tab stop")
            carousel.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(m.picModel.currentIndex, 2)
            keyClick(Qt.Key_Home)
            compare(m.picModel.currentIndex, 0)
        }

        function test_homeTileTakesNoClick() {
            var m = open("qrc:/Station/SRPlayShowManager.qml", 26)
            mouseClick(tile("displayTile_0"))
            mouseClick(tile("displayTile_1"))
            compare(m.calls, ["removeFromPlayOrder(1)"])
        }

        function test_dragSwaps_data() {
            return [
                { tag: "first onto third", from: 0, to: 2, dx: 2 * 157, sent: ["swapPlayOrderItems(0, 2)"] },
                { tag: "beyond the last targets the last", from: 0, to: 2, dx: 5 * 157, sent: ["swapPlayOrderItems(0, 2)"] },
                { tag: "under 10 pixels is a press", from: 0, to: 0, dx: 6, sent: [] },
            ]
        }

        function test_dragSwaps(data) {
            var m = open("qrc:/Station/SRPlayShowManager.qml", 26)
            mouseClick(findChild(page.item, "playTab_1"))
            var from = tile("orderTile_" + data.from)
            waitForRendering(from)
            mousePress(from, 20, 20)
            for (var step = 1; step <= 10; ++step)
                mouseMove(from, 20 + data.dx * step / 10, 20)
            mouseRelease(from, 20 + data.dx, 20)
            compare(callsOf(m, "swapPlayOrderItems"), data.sent)
        }

        function test_textComposerSnapshot() {
            var m = open("qrc:/Station/SRDisplayManager.qml", 25)
            compare(callsOf(m, "loadInfo"), ["loadInfo(25)"])
            mouseClick(findChild(page.item, "screenTab_2"))
            var composer = findChild(page.item, "srTextPanel")
            mouseClick(findChild(composer, "fontSize_1"))
            findChild(composer, "textEdit").text = "Hi"
            compare(findChild(composer, "previewText").font.pixelSize, 40)
            compare(findChild(composer, "bigPreviewText").font.pixelSize, 76)
            composer.captureAndSave("hello")
            tryVerify(function () { return m.savedImage !== null })
            compare(callsOf(m, "saveQmlRectangleImage"), ["saveQmlRectangleImage(\"hello\")"])
            // The grabbed item is the enlarged preview.
            compare(composer.bigPreview.width, 432)
            compare(composer.bigPreview.height, 243)
            // With text in it the composer keeps its tab.
            mouseClick(findChild(page.item, "screenTab_1"))
            compare(page.item.currentTab, 2)
            verify(findChild(page.item, "unsavedPopup").visible)
        }
    
        function focused() {
            return scene.Window.window.activeFocusItem
        }

        // How a shown text reads on the pixels drawn round it, the window grabbed with it and
        // without it.
        function textRatio(text) {
            waitForRendering(text)
            var shown = grabImage(page.item)
            var was = text.opacity
            text.opacity = 0
            waitForRendering(text)
            var behind = grabImage(page.item)
            text.opacity = was
            var at = text.mapToItem(page.item, 0, 0)
            return Drawn.drawnRatio(shown, behind, at.x, at.y, text.width, text.height)
        }

        function typeInto(field, text) {
            mouseClick(field)
            verify(field.activeFocus)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // The text composer with text typed: the text reads on the picture's background in both
        // themes, in the colour the colour field shows (whatever colour the field held before);
        // the "Preview" link reads on what is behind it.
        function test_textPictureDrawn_data() {
            return [
                { tag: "light", theme: "LightTheme.qml", held: "#FFFFFF" },
                { tag: "dark", theme: "DarkTheme.qml", held: "#FFFFFF" },
                { tag: "dark, another colour held", theme: "DarkTheme.qml", held: "#00F0FF" },
            ]
        }

        function test_textPictureDrawn(data) {
            Theme.name = data.theme
            var m = open("qrc:/Station/SRDisplayManager.qml", 25, { latestColor: data.held })
            mouseClick(findChild(page.item, "screenTab_2"))
            var composer = findChild(page.item, "srTextPanel")
            typeInto(findChild(composer, "textEdit"), "Hello")
            var text = findChild(composer, "previewText")
            compare(text.text, "Hello")
            verify(text.contentWidth > 10, "the text is laid out")
            var ratio = textRatio(text)
            verify(ratio >= 4.5, "the typed text on the picture: " + ratio.toFixed(2) + ":1")
            // The field shows the colour the text is drawn in.
            compare(String(m.latestColor).toUpperCase(), String(text.color).toUpperCase())
            var latest = findChild(page.item, "srRGBPanel")
            var shownText = null
            var walk = function (item) {
                for (var i = 0; i < item.children.length && !shownText; ++i) {
                    if (item.children[i].text === String(text.color).toUpperCase() && item.children[i].visible)
                        shownText = item.children[i]
                    walk(item.children[i])
                }
            }
            walk(latest)
            verify(shownText !== null && shownText.contentWidth > 10, "the field draws the colour in use")
            var label = findChild(composer, "previewLabel")
            ratio = textRatio(label)
            verify(ratio >= 4.5, "\"Preview\" on what is behind it: " + ratio.toFixed(2) + ":1")
        }

        // The enlarged preview opens over the page as a card: its "Reduce" reads on it, it lies
        // inside the window, the focus goes to it and Escape closes it, the focus back on the link.
        function test_enlargedPreview_data() {
            return [
                { tag: "light", theme: "LightTheme.qml", close: "escape" },
                { tag: "dark", theme: "DarkTheme.qml", close: "escape" },
                { tag: "light, Reduce by keys", theme: "LightTheme.qml", close: "space" },
            ]
        }

        function test_enlargedPreview(data) {
            Theme.name = data.theme
            open("qrc:/Station/SRDisplayManager.qml", 25)
            mouseClick(findChild(page.item, "screenTab_2"))
            var composer = findChild(page.item, "srTextPanel")
            typeInto(findChild(composer, "textEdit"), "Hi")
            var link = findChild(composer, "previewLabel")
            var linkArea = link.children[0]
            linkArea.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            var card = composer.previewCard
            verify(card.visible, "the enlarged preview shows")
            verify(findChild(page.item, "mask").visible, "over the page's mask")
            var at = card.mapToItem(page.item, 0, 0)
            verify(at.x >= 0 && at.y >= 0 && at.x + card.width <= page.item.width && at.y + card.height <= page.item.height,
                   "the card lies in the page")
            var reduce = findChild(card, "reduceButton")
            var inCard = reduce.mapToItem(card, 0, 0)
            verify(inCard.x >= 0 && inCard.y >= 0 && inCard.x + reduce.width <= card.width && inCard.y + reduce.height <= card.height,
                   "\"Reduce\" lies on the card")
            compare(reduce.label.text, "Reduce")
            var ratio = textRatio(reduce.label)
            verify(ratio >= 4.5, "\"Reduce\" on the card: " + ratio.toFixed(2) + ":1")
            verify(reduce.activeFocus, "the focus is on the card's button")
            if (data.close === "escape")
                keyClick(Qt.Key_Escape)
            else
                keyClick(Qt.Key_Space)
            verify(!card.visible, "closed")
            verify(!findChild(page.item, "mask").visible, "and its mask")
            verify(linkArea.activeFocus, "the focus is back on the link")
        }

        // The text area keeps no Tab: Tab and Backtab go on to the controls beside it and type nothing.
        function test_textAreaTab_data() {
            return [
                { tag: "Tab", key: Qt.Key_Tab },
                { tag: "Backtab", key: Qt.Key_Backtab },
            ]
        }

        function test_textAreaTab(data) {
            open("qrc:/Station/SRDisplayManager.qml", 25)
            mouseClick(findChild(page.item, "screenTab_2"))
            var edit = findChild(page.item, "textEdit")
            typeInto(edit, "ab")
            keyClick(data.key)
            verify(!edit.activeFocus, "the focus left the text")
            verify(focused() !== null && focused().Accessible.name !== "", "for a named control: " + focused())
            compare(edit.text, "ab")
            keyClick(data.key === Qt.Key_Tab ? Qt.Key_Backtab : Qt.Key_Tab)
            verify(edit.activeFocus, "and comes back")
            compare(edit.text, "ab")
            compare(page.item.hasText, true)
        }

        // With text in the composer a change of tab raises the warning: the focus goes to its
        // first button, Escape closes it as "Leave" does (text and tab kept), and the focus goes
        // back to where it was.
        function test_unsavedWarningKeys_data() {
            return [
                { tag: "Escape", key: Qt.Key_Escape },
                { tag: "Space on Leave", key: Qt.Key_Space },
            ]
        }

        function test_unsavedWarningKeys(data) {
            var m = open("qrc:/Station/SRDisplayManager.qml", 25)
            mouseClick(findChild(page.item, "screenTab_2"))
            var edit = findChild(page.item, "textEdit")
            typeInto(edit, "x")
            var tab = areaOf(findChild(page.item, "screenTab_1"))
            tab.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            var popup = findChild(page.item, "unsavedPopup")
            verify(popup.visible)
            var left = findChild(popup, "leftButton")
            verify(left.activeFocus, "the focus is on the first button, not " + focused())
            keyClick(data.key)
            verify(!popup.visible, "closed")
            verify(!findChild(page.item, "mask").visible)
            compare(page.item.currentTab, 2)
            compare(edit.text, "x")
            verify(tab.activeFocus, "the focus is back on the tab, not " + focused())
            compare(callsOf(m, "saveQmlRectangleImage"), [])
        }

        // The centre picture is named below it, with a picture or without; in add mode the name
        // goes with the picture.
        function test_centreName_data() {
            return [
                { tag: "without a picture", row: 1, picPath: "", name: "a" },
                { tag: "with a picture", row: 2, picPath: "qrc:/Image/Function/screenDevice/true.svg", name: "b" },
                { tag: "add mode", row: 2, picPath: "", name: "b", addMode: true },
            ]
        }

        function test_centreName(data) {
            var m = open("qrc:/Station/SRDisplayManager.qml", 25)
            m.picModel.setProperty(data.row, "picPath", data.picPath)
            m.picModel.currentIndex = data.row
            if (data.addMode)
                m.setAddMode(true)
            waitForRendering(page.item)
            var centre = findChild(page.item, "centrePicture")
            var names = []
            var walk = function (item) {
                for (var i = 0; i < item.children.length; ++i) {
                    var c = item.children[i]
                    if (c.visible && c.text === data.name && c.contentWidth > 0)
                        names.push(c)
                    if (c.visible)
                        walk(c)
                }
            }
            walk(findChild(page.item, "picCarousel"))
            if (data.addMode) {
                compare(names.length, 0, "no name in add mode")
                return
            }
            compare(names.length, 1, "the name is drawn once")
            var name = names[0]
            var at = name.mapToItem(centre, 0, 0)
            verify(at.y >= centre.height, "below the picture")
            verify(at.x >= 0 && at.x + name.width <= centre.width, "within its width")
            var inPage = name.mapToItem(page.item, 0, 0)
            verify(inPage.y + name.height <= page.item.height)
            verify(!name.truncated)
        }

        // The add mode's hint on the home page row reads in the language shown.
        function test_addModeHintTranslated_data() {
            return [
                { tag: "en_US", locale: "en_US", han: false },
                { tag: "ja_JP", locale: "ja_JP", han: true },
                { tag: "ko_KR", locale: "ko_KR", han: false },
                { tag: "zh_TW", locale: "zh_TW", han: true },
            ]
        }

        function test_addModeHintTranslated(data) {
            verify(catalogue.use(data.locale), "the catalogue loads")
            var m = open("qrc:/Station/SRDisplayManager.qml", 25)
            m.setAddMode(true)
            var hint = findChild(page.item, "addModeHint")
            verify(hint.text !== "空白页可在自定义图片/文字功能中添加显示", "the hint is shown in " + data.locale + ": " + hint.text)
            verify(hint.visible && hint.contentWidth > 0)
            if (!data.han)
                verify(!/[\u4e00-\u9fff]/.test(hint.text), "no Chinese characters in " + hint.text)
            // Its lines break between words.
            verify(hint.lineCount <= 3)
        }

        // The picture-delete button of a local picture: a cross of strokes of at least 1.5 px at
        // the smallest scale, on a disc that stands out at 3:1 from the tile, inside it; Tab
        // reaches the tile and its delete button, named for the picture.
        function test_pictureDeleteButton_data() {
            return [
                { tag: "100 %", scale: 1 },
                { tag: "1280 x 800", scale: 0.78 },
            ]
        }

        function test_pictureDeleteButton(data) {
            window.scale = data.scale
            var m = open("qrc:/Station/SRDisplayManager.qml", 25)
            m.devicePictureModel.append({ "pictureId": 7, "pictureName": "Sunset", "picturePath": "qrc:/Image/Function/screenDevice/true.svg", "isUploaded": false })
            mouseClick(findChild(page.item, "screenTab_1"))
            var tileItem = tile("pictureTile_Sunset")
            var remove = findChild(tileItem, "removePicture")
            waitForRendering(remove)
            var at = remove.mapToItem(tileItem, 0, 0)
            verify(at.x >= 0 && at.y >= 0 && at.x + remove.width <= tileItem.width && at.y + remove.height <= tileItem.height,
                   "inside the tile")
            var strokes = []
            for (var i = 0; i < remove.children.length; ++i) {
                if (remove.children[i].objectName === "removeStroke")
                    strokes.push(remove.children[i])
            }
            compare(strokes.length, 2)
            for (i = 0; i < strokes.length; ++i)
                verify(strokes[i].height >= 1.5, "stroke " + strokes[i].height + " px")
            // As drawn: the cross on its disc, the disc on the tile and picture round it.
            var box = remove.mapToItem(page.item, 0, 0)
            var shown = grabImage(page.item)
            for (i = 0; i < strokes.length; ++i)
                strokes[i].opacity = 0
            waitForRendering(remove)
            var noCross = grabImage(page.item)
            for (i = 0; i < strokes.length; ++i)
                strokes[i].opacity = 1
            remove.opacity = 0
            waitForRendering(remove)
            var noButton = grabImage(page.item)
            remove.opacity = 1
            var cross = Drawn.drawnRatio(shown, noCross, box.x, box.y, remove.width, remove.height)
            verify(cross >= 3, "the cross on the disc: " + cross.toFixed(2) + ":1")
            var disc = Drawn.drawnRatio(noCross, noButton, box.x, box.y, remove.width, remove.height)
            verify(disc >= 3, "the disc on the tile: " + disc.toFixed(2) + ":1")
            var area = remove.children[remove.children.length - 1]
            compare(area.Accessible.name, "Delete Sunset")
            area.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(callsOf(m, "removeDevicePicture"), ["removeDevicePicture(7)"])
            window.scale = 1
        }

        // Tab round the screen page's tabs and back: each stop has a name of its own and moving
        // the focus writes nothing.
        function test_tabRing_data() {
            return [
                { tag: "home page", tab: 0 },
                { tag: "pictures", tab: 1 },
                { tag: "text", tab: 2 },
            ]
        }

        function test_tabRing(data) {
            var m = open("qrc:/Station/SRDisplayManager.qml", 25)
            m.devicePictureModel.append({ "pictureId": 7, "pictureName": "Sunset", "picturePath": "", "isUploaded": false })
            mouseClick(findChild(page.item, "screenTab_" + data.tab))
            waitForRendering(page.item)
            var before = m.calls.length
            var first = findChild(page.item, "picCarousel")
            first.forceActiveFocus(Qt.TabFocusReason)
            var names = []
            var stops = 0
            for (var i = 0; i < 80; ++i) {
                var item = focused()
                if (i > 0 && item === first)
                    break
                ++stops
                var name = item.Accessible.name
                verify(name !== undefined && name !== "", "stop " + i + " (" + item + ") has a name")
                names.push(name)
                keyClick(Qt.Key_Tab)
            }
            verify(stops > 3 && stops < 80, "Tab comes round: " + names.join(", "))
            var seen = {}
            for (i = 0; i < names.length; ++i) {
                verify(seen[names[i]] === undefined, "\"" + names[i] + "\" names two stops: " + names.join(", "))
                seen[names[i]] = true
            }
            for (i = 0; i < stops; ++i)
                keyClick(Qt.Key_Backtab)
            verify(focused() === first, "Backtab goes back round")
            compare(m.calls.slice(before).filter(function (c) { return c.indexOf("setLatestColor") !== 0 }), [],
                    "moving the focus writes nothing")
        }

        // In Japanese, Korean and Traditional Chinese at 1280 x 800 every text of the composer, the
        // enlarged preview and the picture grid sits whole in its box and the page.
        function test_textsFitInLanguages_data() {
            var rows = []
            var locales = ["ja_JP", "ko_KR", "zh_TW"]
            var states = ["text", "enlarged preview", "pictures", "add mode"]
            for (var l = 0; l < locales.length; ++l) {
                for (var s = 0; s < states.length; ++s)
                    rows.push({ tag: locales[l] + ", " + states[s], locale: locales[l], state: states[s] })
            }
            return rows
        }

        function test_textsFitInLanguages(data) {
            window.scale = 0.78
            page.anchors.fill = undefined
            page.width = 1440 * 0.78
            page.height = 900 * 0.78
            verify(catalogue.use(data.locale))
            var m = open("qrc:/Station/SRDisplayManager.qml", 25)
            m.devicePictureModel.append({ "pictureId": 7, "pictureName": "Sunset over the bay", "picturePath": "", "isUploaded": true })
            var composer = findChild(page.item, "srTextPanel")
            if (data.state === "pictures") {
                mouseClick(findChild(page.item, "screenTab_1"))
                tile("pictureTile_Sunset over the bay")
            } else if (data.state === "add mode") {
                m.setAddMode(true)
            } else {
                mouseClick(findChild(page.item, "screenTab_2"))
                typeInto(findChild(composer, "textEdit"), "Hi")
                if (data.state === "enlarged preview") {
                    mouseClick(findChild(composer, "previewLabel"))
                    verify(composer.previewCard.visible)
                }
            }
            waitForRendering(page.item)
            compare(Drawn.textFaults(page.item, page.item), [])
            page.anchors.fill = scene
            window.scale = 1
        }
}
}
