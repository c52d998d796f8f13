import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/Component"
import "qrc:/Controls"
import "qrc:/SoftwareSettings"

Item {
    id: host
    width: 1446
    height: 906

    property real scaleFactor: 1
    property QtObject pairmanager: FakePairing {}
    property QtObject device_list_HL: QtObject {
        function getDeviceImg(name) { return name.replace(/ /g, "-") }
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: pairInfoComponent
        PairInfo {}
    }
    Component {
        id: pairInfoJxComponent
        PairInfo_JX {}
    }
    Component {
        id: restartComponent
        RestartInfo {}
    }
    Component {
        id: chooserComponent
        ComBoxPairJx {}
    }
    Component {
        id: pageComponent
        ReceiverPairingPage {
            width: 1132
            height: 700
        }
    }

    SignalSpy {
        id: spy
    }

    TestCase {
        name: "Pairing"
        when: windowShown

        readonly property var mouseRow: ({ deviceName: "JX230", devicePath: "sim/m1", deviceType: 1 })

        function init() {
            pairmanager.reset([mouseRow])
            lang_HL.reset()
        }

        function cleanup() {
            spy.target = null
            spy.signalName = ""
            spy.clear()
            compare(qmlWarnings.take(), [])
        }

        function textOf(item) {
            return item.contentItem.text
        }

        function test_pairInfoWaitsForTheResult_data() {
            return [
                { tag: "mouse", type: 1, name: "M1", hint: ["Press the 3 mouse buttons [left, middle, right] simultaneously"] },
                { tag: "FN+4 keyboard", type: 0, name: "Y45 Air",
                  hint: ["Make sure the keyboard is switched to 2.4g mode;", "press and hold FN+4 according to the model",
                         "3 seconds to enter pairing"] },
                { tag: "FN+R keyboard", type: 0, name: "K1",
                  hint: ["Make sure the keyboard is switched to 2.4g mode;", "press and hold FN+R according to the model",
                         "3 seconds to enter pairing"] },
            ]
        }

        function test_pairInfoWaitsForTheResult(data) {
            pairmanager.deviceType = data.type
            pairmanager.deviceName = data.name
            var popup = createTemporaryObject(pairInfoComponent, host)
            popup.open()
            tryCompare(popup, "opened", true)
            var lines = []
            var hint = findChild(popup.contentItem, "pairHint")
            for (var i = 0; i < hint.children.length; ++i)
                if (hint.children[i].text !== undefined)
                    lines.push(hint.children[i].text)
            compare(lines, data.hint)

            var button = findChild(popup.contentItem, "pairInfoButton")
            compare(button.enabled, false)
            compare(textOf(button), "Pairing..")

            pairmanager.pairingResult = true
            pairmanager.pairingResultChanged()
            compare(button.enabled, true)
            compare(textOf(button), "Pairing successful!")
            compare(button.text, "Pairing successful!", "named by its words")

            spy.target = popup
            spy.signalName = "cancelAction"
            mouseClick(button)
            compare(spy.count, 1)

            // Opened again, it waits again.
            popup.close()
            tryCompare(popup, "visible", false)
            popup.open()
            tryCompare(popup, "opened", true)
            compare(button.enabled, false)
            pairmanager.pairingResult = false
            pairmanager.pairingResultChanged()
            compare(textOf(button), "Pairing failed, please try again")
        }

        // Escape closes a pairing pop-up as its button does: not while the pairing still runs.
        function test_escapeClosesOnceTheOutcomeIsKnown_data() {
            return [
                { tag: "pairing runs", component: pairInfoComponent, outcome: false, closes: 0 },
                { tag: "outcome known", component: pairInfoComponent, outcome: true, closes: 1 },
                { tag: "several devices", component: pairInfoJxComponent, outcome: false, closes: 1 },
            ]
        }

        function test_escapeClosesOnceTheOutcomeIsKnown(data) {
            var popup = createTemporaryObject(data.component, host)
            popup.open()
            tryCompare(popup, "opened", true)
            if (data.outcome)
                pairmanager.pairingResultChanged()
            spy.target = popup
            spy.signalName = "cancelAction"
            // A key goes to the active window; another test's window may hold the input focus.
            var shown = host.Window.window
            tryVerify(function () {
                if (!shown.active)
                    shown.requestActivate()
                return shown.active
            }, 30000)
            keyClick(Qt.Key_Escape)
            compare(spy.count, data.closes)
        }

        function test_pairInfoJx_data() {
            return [
                { tag: "success", result: true, text: "Pairing successful!", picture: "pairSuccessful.svg" },
                { tag: "failure", result: false, text: "Pairing failed, please try again", picture: "pairFailed_JX.svg" },
            ]
        }

        function test_pairInfoJx(data) {
            pairmanager.pairingResult = data.result
            var popup = createTemporaryObject(pairInfoJxComponent, host)
            popup.open()
            tryCompare(popup, "opened", true)
            compare(findChild(popup.contentItem, "pairJxText").text, data.text)
            var button = findChild(popup.contentItem, "pairJxButton")
            compare(textOf(button), data.text)
            // Named by its words: a screen reader heard an unnamed button.
            compare(button.text, data.text)
            verify(String(findChild(popup.contentItem, "pairJxPicture").source).endsWith(data.picture))
        }

        function test_restartButtons_data() {
            return [
                { tag: "restart now", button: "restartNowButton", signal: "cancelAction" },
                { tag: "later", button: "laterButton", signal: "confirmAction" },
            ]
        }

        function test_restartButtons(data) {
            var popup = createTemporaryObject(restartComponent, host)
            popup.open()
            tryCompare(popup, "opened", true)
            spy.target = popup
            spy.signalName = data.signal
            mouseClick(findChild(popup.contentItem, data.button))
            compare(spy.count, 1)
        }

        function test_deviceIdChooser_data() {
            return [
                { tag: "all slots", name: "JX230", items: ["Device ID1 Paired", "Device ID2", "Device ID3"] },
                { tag: "JX230 NL offers two", name: "JX230 NL", items: ["Device ID1 Paired", "Device ID2"] },
            ]
        }

        function test_deviceIdChooser(data) {
            pairmanager.deviceName = data.name
            pairmanager.deviceIdList = [true, false, false]
            pairmanager.pairState = 2
            var chooser = createTemporaryObject(chooserComponent, host)
            compare(chooser.displayText, "Device ID")
            compare(chooser.model, data.items)
            chooser.currentIndex = 1
            chooser.activated(1)
            compare(pairmanager.calls, ["setDeviceId(1)", "setPairState(3)"])
            // Back at state 2 later, the chosen slot moves the flow on again.
            pairmanager.calls = []
            pairmanager.setPairState(2)
            compare(pairmanager.calls, ["setPairState(2)", "setDeviceId(1)", "setPairState(3)"])
        }

        function test_continueStartsTheSteps_data() {
            return [
                { tag: "general", type: 1, chip: 2, page: "pairingSteps" },
                { tag: "multi-device receiver", type: 1, chip: 7, page: "pairingMultiSteps" },
                { tag: "keyboard on chip 7", type: 0, chip: 7, page: "pairingSteps" },
            ]
        }

        function test_continueStartsTheSteps(data) {
            pairmanager.reset([mouseRow, { deviceName: "Y45 Air", devicePath: "sim/k1", deviceType: 0 },
                               { deviceName: "H1 PLUS", devicePath: "sim/h1", deviceType: 3 },
                               { deviceName: "U32", devicePath: "sim/k2", deviceType: 0 }])
            pairmanager.deviceType = data.type
            pairmanager.chipType = data.chip
            var page = createTemporaryObject(pageComponent, host)
            var stack = findChild(page, "pairingStack")
            var choice = stack.currentItem
            verify(findChild(choice, "pairingCard2"))
            verify(!findChild(choice, "pairingCard3")) // three cards at most
            mouseClick(findChild(choice, "pairingCard1"))
            mouseClick(findChild(choice, "continueButton"))
            compare(pairmanager.calls, ["setCurrentIndex(1)", "setCurrentPath(\"sim/k1\")", "devicePairing(\"Y45 Air\")"])
            compare(pairmanager.firstPair, true)
            tryCompare(stack, "busy", false)
            compare(stack.currentItem.objectName, data.page)
        }

        // "Continue (Enter key)": Enter continues from the page and from its controls; on a card it
        // takes that card. The page no longer takes the focus itself (an unnamed pane to a screen
        // reader): it stays where the keyboard put it.
        function test_enterKeyContinuesToo_data() {
            return [
                { tag: "the page", from: "", selected: 0 },
                { tag: "the second card", from: "pairingCard1", selected: 1 },
                { tag: "the Continue button", from: "continueButton", selected: 0 },
            ]
        }

        function test_enterKeyContinuesToo(data) {
            pairmanager.reset([{ deviceName: "Y45", devicePath: "sim/k1", deviceType: 0 },
                               { deviceName: "JX230", devicePath: "sim/m1", deviceType: 1 }])
            var page = createTemporaryObject(pageComponent, host)
            var stack = findChild(page, "pairingStack")
            var choice = stack.currentItem
            verify(!choice.activeFocus, "the page takes no focus of its own")
            if (data.from === "") {
                choice.forceActiveFocus()
            } else {
                var control = findChild(choice, data.from)
                // A card is focused through its click area.
                var stop = control.activeFocusOnTab ? control : control.children[control.children.length - 1]
                stop.forceActiveFocus(Qt.TabFocusReason)
            }
            keyClick(Qt.Key_Return)
            compare(pairmanager.firstPair, true)
            compare(pairmanager.called("devicePairing"), 1)
            compare(pairmanager.calls[0], "setCurrentIndex(" + data.selected + ")")
        }

        function test_noDeviceNoContinue() {
            pairmanager.reset([])
            var page = createTemporaryObject(pageComponent, host)
            var button = findChild(page, "continueButton")
            compare(button.enabled, false)
            mouseClick(button)
            compare(pairmanager.called("devicePairing"), 0)
        }

        function openSteps(name, type, chip) {
            pairmanager.reset([{ deviceName: name, devicePath: "sim/x", deviceType: type }])
            pairmanager.deviceName = name
            pairmanager.deviceType = type
            pairmanager.chipType = chip
            var page = createTemporaryObject(pageComponent, host)
            var stack = findChild(page, "pairingStack")
            pairmanager.pairState = 1
            mouseClick(findChild(stack.currentItem, "continueButton"))
            tryCompare(stack, "busy", false)
            return page
        }

        function test_generalSteps() {
            var page = openSteps("JX230", 1, 2)
            var steps = findChild(page, "pairingSteps")
            var hint = findChild(steps, "manyReceiversHint")
            spy.target = page
            spy.signalName = "pairSuccess"
            compare(hint.visible, false)
            pairmanager.pairManyDongle()
            compare(hint.visible, true)
            pairmanager.pairOneDongle()
            compare(hint.visible, false)
            pairmanager.setPairState(2)
            compare(findChild(steps, "stepCard1").border.width, 3)
            compare(spy.count, 0)
            pairmanager.pairManyDongle()
            pairmanager.setPairState(3)
            compare(findChild(steps, "stepCard2").border.width, 3)
            compare(findChild(steps, "stepCard1").border.width, 0)
            compare(hint.visible, false)
            compare(spy.count, 1)

            // The result pop-up closed: back to the choice.
            page.backToChoice()
            compare(findChild(page, "pairingStack").currentItem.objectName, "pairingChoice")
        }

        function test_modelsWithoutReceiverWait() {
            openSteps("J50 Smart", 0, 2)
            compare(pairmanager.pairState, 2)
        }

        function test_singleSlotModelChoosesItself() {
            var page = openSteps("JX230AI", 1, 7)
            pairmanager.setPairState(2)
            compare(pairmanager.deviceId, 0)
            compare(pairmanager.pairState, 3)
            var multi = findChild(page, "pairingMultiSteps")
            compare(findChild(multi, "deviceIdChooser").enabled, false)
            // The slot list read again keeps the slot taken.
            pairmanager.deviceIdList = [true]
            compare(findChild(multi, "deviceIdChooser").displayText, "Device ID1 Paired")
            compare(findChild(multi, "multiCard2").opacity, 0.3)
            compare(findChild(multi, "multiCard2").border.width, 3)
        }
    }
}
