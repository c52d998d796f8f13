import QtQuick 2.15
import QtTest 1.2
import "qrc:/Theme"

// The station lighting page over a recording fake of st_lighting_manager.
Item {
    id: scene
    width: 1440
    height: 900

    property real scaleFactor: 1
    property QtObject device_manager_HL: QtObject {
        property int pageIndex: 27
        property string deviceName: "NQF4 PLUS"
    }
    property QtObject device_list_HL: QtObject {
        function getDeviceImg(name) { return name.replace(/ /g, "-") }
    }
    property QtObject st_lighting_manager: null

    Component { id: fakeLighting; FakeStLighting {} }
    Loader { id: fontManager; source: "qrc:/FontManager.qml" }
    Loader { id: page; anchors.fill: parent }

    TestCase {
        name: "STLightingPage"
        when: windowShown

        function open(props) {
            scene.device_manager_HL.deviceName = props && props.deviceName ? props.deviceName : "NQF4 PLUS"
            scene.st_lighting_manager = fakeLighting.createObject(scene, props || {})
            page.setSource("qrc:/Station/STLightingPage.qml")
            verify(page.item)
            waitForRendering(page.item)
            return scene.st_lighting_manager
        }

        function init() {
            qmlWarnings.take()
        }

        function cleanup() {
            page.source = ""
            scene.st_lighting_manager = null
            compare(qmlWarnings.take(), [])
        }

        function test_gridSwitchesEffects() {
            var m = open()
            compare(m.called("loadInfo"), 1)
            var effect = findChild(page.item, "effect_2")
            verify(effect)
            mouseClick(effect)
            compare(m.calls.filter(function (c) { return c.indexOf("switchLightMode") === 0 }), ["switchLightMode(2)"])
        }
    }
}
