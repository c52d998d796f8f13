import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/Theme"

// The travel page by keys alone, over the real managers of the built-in keyboard: a key chosen
// with the arrows and Space is selected as a click selects it, and the stroke set from the keyboard
// reaches that key on the device.
Item {
    id: scene
    width: 1500
    height: 800

    property real scaleFactor: 1
    property QtObject device_manager_HL: session

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    QtObject {
        id: session
        property QtObject pages: QtObject { property int pageIndex: 0 }
    }

    Component {
        id: pageComponent
        Loader {
            width: 1392
            height: 716
            source: "qrc:/KeyBoard/KBTravelDistancePage.qml"
            onLoaded: item.pageIndex = 5
        }
    }

    TestCase {
        name: "TravelByKeys"
        when: windowShown

        function init() {
            qmlWarnings.take()
        }

        function cleanup() {
            remapSetup.close()
            compare(qmlWarnings.take(), [])
        }

        function openPage() {
            verify(remapSetup.open("", "kb1", "Y45"))
            var before = remapSetup.journalCount("getTriggerInfoList")
            session.pages.pageIndex = 0
            var loader = createTemporaryObject(pageComponent, scene)
            verify(loader.item)
            session.pages.pageIndex = 5
            tryVerify(function() { return remapSetup.journalCount("getTriggerInfoList") > before }, 5000)
            verify(remapSetup.drainTasks())
            waitForRendering(loader.item)
            return loader.item
        }

        function focused() {
            return scene.Window.activeFocusItem
        }

        // Tab from the window's start until the item has the focus; false when a round passes.
        function tabTo(item) {
            for (var i = 0; i < 60; ++i) {
                if (item.activeFocus)
                    return true
                keyClick(Qt.Key_Tab)
            }
            return item.activeFocus
        }

        function test_selectAKeyAndSetItsStroke_data() {
            return [
                { tag: "Space", key: Qt.Key_Space },
                { tag: "Enter", key: Qt.Key_Return },
            ]
        }

        function test_selectAKeyAndSetItsStroke(data) {
            var page = openPage()
            var keys = findChild(page, "keyFocus")
            var stroke = findChild(page, "travelSlider")
            verify(!stroke.enabled, "the stroke waits for a key")
            verify(findChild(page, "chooseKeysTip").visible)
            verify(tabTo(keys), "the keyboard is a Tab stop")
            keyClick(Qt.Key_Right)
            var cap = keys.current
            verify(cap && cap.objectName === "keyCap")
            var before = remapSetup.journalArgs("setTriggerTravel").length
            keyClick(data.key)
            tryVerify(function() { return cap.selected }, 1000, "the key is selected")
            compare(kb_service_manager.selectedCount, 1)
            // Drawn as a selected cap.
            waitForRendering(page)
            var image = grabImage(page)
            var centre = cap.mapToItem(page, cap.width / 2, 3)
            verify(Qt.colorEqual(image.pixel(centre.x, centre.y), Theme.themeOneColor4),
                   "the cap is drawn " + image.pixel(centre.x, centre.y))
            // Again: the selection is let go, as a second click lets it go.
            keyClick(data.key)
            tryVerify(function() { return !cap.selected }, 1000, "the key is let go")
            compare(kb_service_manager.selectedCount, 0)
            verify(!stroke.enabled)
            keyClick(data.key)
            tryVerify(function() { return cap.selected })
            verify(stroke.enabled && !findChild(page, "chooseKeysTip").visible)
            verify(tabTo(stroke), "Tab reaches the stroke")
            var travel = kb_travelDistance_manager.travel
            keyClick(Qt.Key_Right)
            var writes = remapSetup.journalArgs("setTriggerTravel")
            compare(writes.length, before + 1)
            var args = writes[writes.length - 1]
            var sentKeys = Object.keys(args[0])
            compare(sentKeys.length, 1, JSON.stringify(args))
            compare(args[0][sentKeys[0]], cap.layoutKey, JSON.stringify(args))
            verify(args[1] > travel, JSON.stringify(args) + " from " + travel)
            tryCompare(kb_travelDistance_manager, "travel", args[1])
            compare(cap.traveltext, (args[1] / 100).toFixed(2))
        }
    }
}
