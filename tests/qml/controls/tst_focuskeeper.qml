import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import Tolvo.Accessibility 1.0
import "qrc:/Controls"
import "qrc:/Theme"

// The window's focus keeper, in a window of its own: it watches every control of the window.
Item {
    id: scene
    width: 800
    height: 700

    property real scaleFactor: 1

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    // A page with a control that opens a modal Popup of QtQuick.Controls, and a panel whose Tab ring
    // holds a control that hides as it is used.
    Component {
        id: keeperComponent
        Item {
            property alias popup: popup
            property alias panel: panel
            property alias hiding: hiding
            property int hidingKeys: 0
            width: 600
            height: 500
            PillButton {
                objectName: "opener"
                text: "Open"
                onClicked: popup.open()
            }
            PillButton {
                objectName: "behind"
                x: 200
                text: "Behind"
            }
            Popup {
                id: popup
                modal: true
                focus: true
                x: 100
                y: 100
                width: 300
                height: 200
                // The card a screen reader hears as the dialog; the focus lands there first.
                contentItem: Item {
                    focus: true
                    Accessible.role: Accessible.Dialog
                    Accessible.name: "Notice"
                    PillButton {
                        objectName: "confirm"
                        text: "Confirm"
                        onClicked: popup.close()
                    }
                }
            }
            Rectangle {
                id: panel
                y: 300
                width: 400
                height: 150
                visible: false
                FocusTrap {}
                PillButton {
                    id: hiding
                    objectName: "hiding"
                    text: "Hides"
                    Keys.onPressed: parent.parent.hidingKeys += 1
                }
                PillButton {
                    objectName: "stays"
                    x: 200
                    text: "Stays"
                }
                FocusTrap {
                    atEnd: true
                }
            }
        }
    }

    AccessibleModal {
        id: accessible
    }

    TestCase {
        name: "FocusKeeper"
        when: windowShown

        // Where the focus goes round a pop-up and a panel (the window's focus keeper): into the
        // pop-up's first control as it opens, back to the control that opened it as it closes (Qt
        // gives it to the window's content), into the panel when its control hides with it (Qt
        // leaves it on the hidden control, which still takes the keys), and never behind the panel.
        function test_focusKeeper_data() {
            return [
                { tag: "pop-up opened by Space", case: "open", focus: "confirm" },
                { tag: "pop-up closed by its button", case: "confirm", focus: "opener" },
                { tag: "pop-up closed from outside", case: "close", focus: "opener" },
                { tag: "panel's control hides", case: "hide", focus: "stays", keys: 0 },
                { tag: "control behind the panel", case: "behind", focus: "hiding" },
            ]
        }

        function test_focusKeeper(data) {
            accessible.keepFocusIn(scene.Window.window)
            var page = createTemporaryObject(keeperComponent, scene)
            var opener = findChild(page, "opener")
            if (data.case === "hide" || data.case === "behind") {
                findChild(page, "behind").forceActiveFocus(Qt.TabFocusReason)
                page.panel.visible = true
                verify(page.hiding.activeFocus, "the panel opens on its first control")
                if (data.case === "hide") {
                    page.hiding.visible = false
                    keyClick(Qt.Key_Space)
                    compare(page.hidingKeys, data.keys, "the hidden control took a key")
                } else {
                    findChild(page, "behind").forceActiveFocus(Qt.TabFocusReason)
                }
            } else {
                opener.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
                tryVerify(function () { return page.popup.opened })
                if (data.case === "confirm") {
                    tryVerify(function () { return findChild(page, "confirm").activeFocus })
                    keyClick(Qt.Key_Space)
                } else if (data.case === "close") {
                    page.popup.close()
                }
                if (data.case !== "open")
                    tryVerify(function () { return !page.popup.visible })
            }
            var control = findChild(page, data.focus)
            tryVerify(function () { return control.activeFocus }, 2000, "the focus is on " + data.focus + ", not "
                      + scene.Window.window.activeFocusItem)
            verify(findChild(control, "focusRing").visible, "and its ring is drawn")
        }

    }
}
