import QtQuick 2.15
import QtTest 1.2
import "qrc:/Controls"

// The colour picker's square, hue bar and channel fields from the keyboard and to a screen reader:
// a value in a real range, steps that finish as a release does, nothing sent for a step past an
// end, and fields named after their channel.
Item {
    id: scene
    width: 700
    height: 500

    property real scaleFactor: 1

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: paletteComponent
        ColorPalette {
            x: 100
            y: 100
        }
    }

    Component {
        id: hueComponent
        HueSlider {
            x: 100
            y: 100
        }
    }

    Component {
        id: fieldsComponent
        Row {
            property alias red: red
            property alias green: green
            property alias blue: blue
            RGBTextField { id: red; channel: 0 }
            RGBTextField { id: green; channel: 1 }
            RGBTextField { id: blue; channel: 2 }
        }
    }

    SignalSpy {
        id: released
        signalName: "m_release"
    }

    TestCase {
        name: "ColourPicker"
        when: windowShown

        function init() {
            released.clear()
        }

        function palette(saturation, brightness) {
            var square = createTemporaryObject(paletteComponent, scene, { saturation: saturation, brightness: brightness })
            released.target = square
            square.forceActiveFocus(Qt.TabFocusReason)
            return square
        }

        // Up and Down (Page keys more, Home and End to the ends) step the brightness, the square's
        // value; Left and Right the saturation. Each step is one finished move.
        function test_squareKeys_data() {
            return [
                { tag: "Up", key: Qt.Key_Up, s: 0.5, b: 0.5, toS: 0.5, toB: 0.55, value: 55 },
                { tag: "Down", key: Qt.Key_Down, s: 0.5, b: 0.5, toS: 0.5, toB: 0.45, value: 45 },
                { tag: "Page Up", key: Qt.Key_PageUp, s: 0.5, b: 0.5, toS: 0.5, toB: 0.7, value: 70 },
                { tag: "Page Down", key: Qt.Key_PageDown, s: 0.5, b: 0.5, toS: 0.5, toB: 0.3, value: 30 },
                { tag: "Home", key: Qt.Key_Home, s: 0.5, b: 0.5, toS: 0.5, toB: 0, value: 0 },
                { tag: "End", key: Qt.Key_End, s: 0.5, b: 0.5, toS: 0.5, toB: 1, value: 100 },
                { tag: "Right", key: Qt.Key_Right, s: 0.5, b: 0.5, toS: 0.55, toB: 0.5, value: 50 },
                { tag: "Left", key: Qt.Key_Left, s: 0.5, b: 0.5, toS: 0.45, toB: 0.5, value: 50 },
            ]
        }

        function test_squareKeys(data) {
            var square = palette(data.s, data.b)
            compare(square.minimumValue, 0)
            compare(square.maximumValue, 100)
            compare(square.value, Math.round(data.b * 100))
            keyClick(data.key)
            fuzzyCompare(square.saturation, data.toS, 1e-9)
            fuzzyCompare(square.brightness, data.toB, 1e-9)
            compare(square.value, data.value)
            compare(released.count, 1)
        }

        // A screen reader's increase and decrease step the value as Up and Down do; past an end
        // nothing moves and nothing is written.
        function test_squareActions_data() {
            return [
                { tag: "increase", action: "increase", b: 0.5, value: 55, released: 1 },
                { tag: "decrease", action: "decrease", b: 0.5, value: 45, released: 1 },
                { tag: "increase at the top", action: "increase", b: 1, value: 100, released: 0 },
                { tag: "decrease at the bottom", action: "decrease", b: 0, value: 0, released: 0 },
            ]
        }

        function test_squareActions(data) {
            var square = palette(0.5, data.b)
            if (data.action === "increase")
                square.Accessible.increaseAction()
            else
                square.Accessible.decreaseAction()
            compare(square.value, data.value)
            compare(released.count, data.released)
            compare(square.Accessible.name, "Colour square")
        }

        function test_squareKeyPastTheEdgeWritesNothing() {
            var square = palette(1, 0.5)
            keyClick(Qt.Key_Right)
            compare(released.count, 0)
            keyClick(Qt.Key_Left)
            compare(released.count, 1)
        }

        function test_hueActions_data() {
            return [
                { tag: "increase", action: "increase", hue: 0.5, value: 185, released: 1 },
                { tag: "decrease", action: "decrease", hue: 0.5, value: 175, released: 1 },
                { tag: "increase at the end", action: "increase", hue: 1, value: 360, released: 0 },
                { tag: "decrease at the start", action: "decrease", hue: 0, value: 0, released: 0 },
            ]
        }

        function test_hueActions(data) {
            var slider = createTemporaryObject(hueComponent, scene, { hue: data.hue })
            released.target = slider
            if (data.action === "increase")
                slider.Accessible.increaseAction()
            else
                slider.Accessible.decreaseAction()
            compare(slider.value, data.value)
            compare(released.count, data.released)
        }

        // Three fields of one picker are three names, and Tab goes through them in order.
        function test_fieldsNamedByChannel() {
            var fields = createTemporaryObject(fieldsComponent, scene)
            compare(fields.red.Accessible.name, "Red")
            compare(fields.green.Accessible.name, "Green")
            compare(fields.blue.Accessible.name, "Blue")
            fields.red.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(fields.green.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(fields.blue.activeFocus)
        }
    }
}
