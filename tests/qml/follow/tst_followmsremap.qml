import QtQuick 2.15
import QtTest 1.15
import "qrc:/Mouse"
import "../support/fakes"

// The mouse remap page over a recording ms_remap_manager: after the user has chosen, each control
// shows what the manager takes from elsewhere (the device, a reload), and the user's next step
// writes what follows from that newest value.
Item {
    id: scene
    width: 1446
    height: 760

    property real scaleFactor: 1
    property QtObject device_manager_HL: FakeDeviceManager {
        property int chipType: 6
    }
    property QtObject device_list_HL: FakeDeviceList {}
    property QtObject configure_Manager: FakeConfigureManager {}
    property QtObject ms_remap_manager: null

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component { id: remapManager; FollowMsRemap {} }
    Component {
        id: remapPage
        MsRemapPage { anchors.fill: parent; pageIndex: 21 }
    }

    TestCase {
        name: "FollowMsRemap"
        when: windowShown

        function cleanup() {
            ms_remap_manager = null
            compare(qmlWarnings.take(), [])
        }

        function last(calls, name) {
            var mine = calls.filter(function (c) { return c.indexOf(name + "(") === 0 })
            return mine.length ? mine[mine.length - 1] : ""
        }

        function button(p, row) {
            return findChild(findChild(p, "keysPanel"), "keyItem_" + row)
        }

        function slot(p, index) {
            return findChild(findChild(p, "keyCombinationPanel"), "combSlot_" + index)
        }

        function paletteKey(p, alias) {
            var keys = findChild(p, "keyboardContent").children
            for (var i = 0; i < keys.length; ++i)
                if (keys[i].objectName === "charControl" && keys[i].alias === alias)
                    return keys[i]
            return null
        }

        // Rows: open the page, the user chooses, the manager changes, then one user step.
        function test_controls_data() {
            return [
                // Apply writes the combination to the button selected last, whoever selected it.
                { tag: "selected button",
                  setup: function(m) { m.combinationTexts = ["Left Ctrl", "C", ""] },
                  user: function(p) { mouseClick(button(p, 2)) },
                  userWrite: "currentIndex(2)", written: function(m) { return last(m.calls, "currentIndex") },
                  device: function(m) { m.currentIndex = 4 },
                  shows: function(p) { return [button(p, 2).checked, button(p, 4).checked] }, shown: [false, true],
                  step: function(p) { mouseClick(findChild(p, "applyButton")) },
                  sent: function(m) { return last(m.calls, "onApplyBtnClicked") }, write: "onApplyBtnClicked(4)" },
                // A restored button shows a function the device reports later, and offers restoring it.
                { tag: "button function",
                  user: function(p) { mouseClick(findChild(button(p, 1), "restoreButton")) },
                  userWrite: "restoreKey(1)", written: function(m) { return last(m.calls, "restoreKey") },
                  device: function(m) {
                      m.keyModel.setProperty(1, "funcState", "mouse")
                      m.keyModel.setProperty(1, "funcName", "Sniper button")
                  },
                  shows: function(p) {
                      return [findChild(button(p, 1), "keyFunction").text, findChild(button(p, 1), "restoreButton").visible]
                  },
                  shown: ["Sniper button", true],
                  step: function(p) { mouseClick(findChild(button(p, 1), "restoreButton")) },
                  sent: function(m) { return m.called("restoreKey") + " " + last(m.calls, "restoreKey") },
                  write: "2 restoreKey(1)" },
                // A slot shows the key the manager holds for it; its remove mark takes that slot out.
                { tag: "combination slot",
                  user: function(p) { mouseClick(paletteKey(p, "Left Ctrl")) },
                  userWrite: "onCharControlClicked(0, \"Left Ctrl\")",
                  written: function(m) { return last(m.calls, "onCharControlClicked") },
                  device: function(m) { m.combinationTexts = ["Left Ctrl", "V", ""] },
                  shows: function(p) { return findChild(slot(p, 1), "slotText").text }, shown: "V",
                  step: function(p) { mouseClick(findChild(slot(p, 1), "slotRemove")) },
                  sent: function(m) { return last(m.calls, "onKeyCombiationControlRemove") },
                  write: "onKeyCombiationControlRemove(1)" },
                // The next key goes into the slot the manager has selected.
                { tag: "selected slot",
                  user: function(p) { mouseClick(slot(p, 1)) },
                  userWrite: 1, written: function(m) { return m.combCurrentIndex },
                  device: function(m) { m.combCurrentIndex = 0 },
                  shows: function(p) { return [slot(p, 0).border.width, slot(p, 1).border.width] }, shown: [1, 0],
                  step: function(p) { mouseClick(paletteKey(p, "V")) },
                  sent: function(m) { return last(m.calls, "onCharControlClicked") }, write: "onCharControlClicked(0, \"V\")" },
            ]
        }

        function test_controls(data) {
            var m = createTemporaryObject(remapManager, scene)
            if (data.setup)
                data.setup(m)
            ms_remap_manager = m
            var p = createTemporaryObject(remapPage, scene)
            verify(p)
            waitForRendering(p)
            data.user(p)
            compare(data.written(m), data.userWrite)
            data.device(m)
            compare(data.shows(p), data.shown)
            data.step(p)
            compare(data.sent(m), data.write)
        }
    }
}
