import QtQuick 2.15
import QtTest 1.2
import "qrc:/Controls"

// A key cap of the travel page with RT mode on carries three lines: both sensitivities, the legend
// and the travel. On the smallest cap (a letter key in the window on a 1280 x 800 screen) and on a
// large one none is drawn over another.
Item {
    id: scene
    width: 200
    height: 200

    property real scaleFactor: 1
    // The window's scale, as the caps read it.
    property QtObject window: QtObject {
        property real scale: 1
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
        onLoaded: Qt.application.fontManager = item
    }

    Component {
        id: capComponent
        KeyboardKeyControl {
            state: "travel"
            crtSwitch: "1"
            traveltext: "1.20"
            pSensitivitytext: "0.10"
            rSensitivitytext: "0.15"
        }
    }

    TestCase {
        name: "TravelKey"
        when: windowShown

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // The text as drawn, in the cap's coordinates.
        function drawn(cap, text) {
            var box = text.mapToItem(cap, 0, (text.height - text.contentHeight) / 2, text.width, text.contentHeight)
            return { top: box.y, bottom: box.y + box.height }
        }

        function init() {
            fontManager.active = true
            tryVerify(function() { return fontManager.status === Loader.Ready })
        }

        function test_threeLinesApart_data() {
            // A letter key is 42 x 42 at the window's scale; 0.78 is its scale on a 1280 x 800 screen.
            return [
                { tag: "letter, small window", scale: 0.78, legend: "A" },
                { tag: "two words, small window", scale: 0.78, legend: "Num Lock" },
                { tag: "letter, large window", scale: 1, legend: "Q" },
                { tag: "two words, large window", scale: 1, legend: "Page Up" }
            ]
        }

        function test_threeLinesApart(data) {
            scene.window.scale = data.scale
            var cap = createTemporaryObject(capComponent, scene, {
                width: 42 * data.scale, height: 42 * data.scale, centerText: data.legend
            })
            verify(cap)
            waitForRendering(cap)
            var legend = find(cap, "keyCenterText")
            var values = find(cap, "keyRtValues")
            var travel = find(cap, "keyTravelText")
            verify(legend.visible && values.visible && travel.visible)
            var top = values.mapToItem(cap, 0, 0, values.width, values.height)
            var middle = drawn(cap, legend)
            var bottom = drawn(cap, travel)
            verify(top.y + top.height <= middle.top + 0.5,
                   "the sensitivities end at " + (top.y + top.height) + ", the legend starts at " + middle.top)
            verify(middle.bottom <= bottom.top + 0.5,
                   "the legend ends at " + middle.bottom + ", the travel starts at " + bottom.top)
            verify(bottom.bottom <= cap.height + 0.5)
        }
    }
}
