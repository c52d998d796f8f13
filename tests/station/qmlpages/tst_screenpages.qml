import QtQuick 2.15
import QtTest 1.2
import "qrc:/Theme"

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

        function open(source, index) {
            scene.sr_device_manager = fakeDisplay.createObject(scene)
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
    }
}
