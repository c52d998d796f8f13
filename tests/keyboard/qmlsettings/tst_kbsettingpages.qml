import QtQuick 2.15
import QtTest 1.2
import "qrc:/KeyBoard"
import "qrc:/KeyBoard/Setting"
import "../../qml/support/fakes"

Item {
    id: host
    width: 1446
    height: 906

    property real scaleFactor: 1
    property QtObject kb_set_manager: FakeKeyboardSettings {}
    property QtObject kb_performance_manager: FakePerformance {}
    property QtObject device_manager_HL: FakeDeviceManager { pages.pageIndex: 4 }
    property QtObject configure_Manager: FakeConfigureManager {}

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Component {
        id: settingsPage
        KBSettingPage { pageIndex: 4 }
    }
    Component {
        id: performancePage
        KBPerformancePage { pageIndex: 1 }
    }

    // The housing colours of a model sold in three, and the manager's answer to a choice.
    Recorder {
        id: colourManager
        property int prodColorType: 1
        property ListModel productColorModel: ListModel {
            ListElement { colorName: "Black"; rectColor: "#1A1A1A"; textColor: "#FFFFFF" }
            ListElement { colorName: "White"; rectColor: "#F2F2F2"; textColor: "#000000" }
            ListElement { colorName: "Pink"; rectColor: "#F2C0D0"; textColor: "#000000" }
        }
        function writeProdColorType(type) { record("writeProdColorType", arguments); prodColorType = type }
    }

    Component {
        id: colourPanel
        ProductColorDisplayPanel {
            width: 600
            manager: colourManager
        }
    }

    TestCase {
        name: "KeyboardSettingPages"
        when: windowShown

        function init() {
            kb_set_manager.calls = []
            kb_set_manager.resetAnswer = true
            kb_set_manager.usbReport = -1
            configure_Manager.calls = []
            device_manager_HL.pages.pageIndex = 4
        }

        function cleanup() {
            compare(qmlWarnings.take(), [])
        }

        function open(component) {
            var page = createTemporaryObject(component, host)
            verify(page)
            waitForRendering(page)
            return page
        }

        function test_resetDropsBindingsOnlyAfterAReset_data() {
            return [
                { tag: "reset", answer: true, deleted: ["deleteGameConfigById(1)", "deleteGameConfigById(2)",
                                                        "deleteGameConfigById(3)"] },
                { tag: "refused", answer: false, deleted: [] },
            ]
        }

        function test_resetDropsBindingsOnlyAfterAReset(data) {
            var page = open(settingsPage)
            compare(kb_set_manager.called("loadInfo"), 1)
            kb_set_manager.resetAnswer = data.answer
            mouseClick(findChild(page, "factoryResetButton"))
            var popup = findChild(page, "kbFactoryResetPopup")
            verify(popup.visible)
            popup.rightBtnClicked()
            compare(kb_set_manager.called("resetToDeviceDefaults"), 1)
            compare(configure_Manager.calls.filter(function (c) { return c.indexOf("deleteGameConfigById") === 0 }),
                    data.deleted)
            verify(!popup.visible)
        }

        function test_cancelCallsNothing() {
            var page = open(settingsPage)
            mouseClick(findChild(page, "factoryResetButton"))
            findChild(page, "kbFactoryResetPopup").leftBtnClicked()
            compare(kb_set_manager.called("resetToDeviceDefaults"), 0)
            compare(configure_Manager.calls, [])
        }

        // A log or the reset question dims the whole window, not only the page beside the title bar
        // and the module tabs, and sits in its middle.
        function test_dialogsDimTheWindow_data() {
            return [
                { tag: "firmware log", dialog: "firmwareUpdateLogPopup", open: function () { kb_set_manager.updateLogs.firmwareUpdateLogPopupOpened() } },
                { tag: "dongle log", dialog: "dongleUpdateLogPopup", open: function () { kb_set_manager.updateLogs.dongleUpdateLogPopupOpened() } },
                { tag: "factory reset", dialog: "kbFactoryResetPopup", open: function (page) { mouseClick(findChild(page, "factoryResetButton")) } },
            ]
        }

        function test_dialogsDimTheWindow(data) {
            var page = createTemporaryObject(settingsPage, host, { x: 40, y: 120 })
            waitForRendering(page)
            data.open(page)
            var dialog = findChild(page, data.dialog)
            verify(dialog.visible)
            // The mask beside it.
            var mask = null
            for (var i = 0; i < dialog.parent.children.length; ++i) {
                if (dialog.parent.children[i].dismissesOnEscape === true)
                    mask = dialog.parent.children[i]
            }
            verify(mask && mask.visible)
            var corner = mask.mapToItem(null, 0, 0)
            compare(Qt.rect(corner.x, corner.y, mask.width, mask.height), Qt.rect(0, 0, host.width, host.height))
            var middle = dialog.mapToItem(null, dialog.width / 2, dialog.height / 2)
            fuzzyCompare(middle.x, host.width / 2, 1)
            fuzzyCompare(middle.y, host.height / 2, 1)
            // Drawn over the mask, not dimmed by it.
            var edge = dialog.mapToItem(host, 6, dialog.height / 2)
            var drawn = grabImage(host).pixel(edge.x, edge.y)
            verify(Qt.colorEqual(drawn, dialog.color), "drawn " + drawn + ", the dialog is " + dialog.color)
            // Left with the page: another module shows.
            page.visible = false
            verify(!dialog.visible)
        }

        function test_filterPosition_data() {
            return [
                { tag: "6", level: 6, position: -3 },
                { tag: "3", level: 3, position: 0 },
                { tag: "0", level: 0, position: 3 },
                { tag: "9", level: 9, position: 0 },
            ]
        }

        function test_filterPosition(data) {
            var page = open(settingsPage)
            compare(page.positionOf(data.level), data.position)
        }

        // The sleep slider is named as every slider of a card with a switch is, "<title> level",
        // and reads its minutes.
        function test_sleepSliderName() {
            var page = open(settingsPage)
            var slider = findChild(page, "kbSleepSlider")
            verify(slider.visible)
            compare(slider.Accessible.name, "Wireless Sleep Time level")
        }

        function test_reportPanel() {
            kb_set_manager.deviceName = "N200diy-98"
            var page = open(settingsPage)
            var panel = findChild(page, "usbReportPanel")
            verify(panel.visible)
            for (var i = 0; i < 4; ++i)
                verify(!findChild(panel, "rate" + i).lit, "nothing lit at -1")
            kb_set_manager.usbReport = 2
            verify(findChild(panel, "rate2").lit)
            mouseClick(findChild(panel, "rate3"))
            compare(kb_set_manager.calls.filter(function (c) { return c.indexOf("setUsbRp") === 0 }), ["setUsbRp(3)"])
            kb_set_manager.deviceName = "Y45"
            verify(!panel.visible)
        }

        function test_performanceCards_data() {
            return [
                { tag: "Standard", mode: 3, auto: false, charged: false, checked: 3, picture: "standardMode" },
                { tag: "forced by charging", mode: 3, auto: true, charged: true, checked: 1, picture: "hyperCoreMode" },
                { tag: "automatic but on battery", mode: 2, auto: true, charged: false, checked: 2, picture: "firePowerMode" },
            ]
        }

        function test_performanceCards(data) {
            device_manager_HL.pages.pageIndex = 1
            kb_performance_manager.mode = data.mode
            kb_performance_manager.autoSupernucleus = data.auto
            kb_performance_manager.charged = data.charged
            var page = open(performancePage)
            for (var card = 1; card <= 3; ++card)
                compare(findChild(page, "modeCard" + card).checked, card === data.checked, "card " + card)
            // The picture of the shown mode fills the page behind the cards.
            var picture = findChild(page, "performanceBackground")
            compare(String(picture.source), "qrc:/Image/Function/Performance/" + data.picture + "_background.png")
            tryCompare(picture, "status", Image.Ready)
            compare(picture.width, page.width)
            compare(picture.height, page.height)
        }

        // The cards are a radio group: an arrow asks for the mode beside, round at the ends, and
        // the card follows the manager's answer.
        function test_performanceCardArrows_data() {
            return [
                { tag: "Right", mode: 2, key: Qt.Key_Right, to: 3 },
                { tag: "Left at the first", mode: 1, key: Qt.Key_Left, to: 3 },
                { tag: "Up", mode: 3, key: Qt.Key_Up, to: 2 },
            ]
        }

        function test_performanceCardArrows(data) {
            device_manager_HL.pages.pageIndex = 1
            kb_performance_manager.mode = data.mode
            kb_performance_manager.autoSupernucleus = false
            kb_performance_manager.calls = []
            var page = open(performancePage)
            findChild(page, "modeCard" + data.mode).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(kb_performance_manager.calls.filter(function (c) { return c.indexOf("setPerformanceMode") === 0 }),
                    ["setPerformanceMode(" + data.to + ")"])
            verify(findChild(page, "modeCard" + data.to).activeFocus)
            for (var card = 1; card <= 3; ++card)
                compare(findChild(page, "modeCard" + card).checked, card === data.to, "card " + card)
        }

        // The colour buttons are a radio group: Tab stops on each, an arrow writes the colour
        // beside (round at the ends) and the tick follows the manager.
        function test_productColourArrows_data() {
            return [
                { tag: "Right", from: 1, key: Qt.Key_Right, to: 2 },
                { tag: "Down", from: 2, key: Qt.Key_Down, to: 3 },
                { tag: "Left at the first", from: 1, key: Qt.Key_Left, to: 3 },
            ]
        }

        function test_productColourArrows(data) {
            colourManager.prodColorType = data.from
            colourManager.calls = []
            var panel = open(colourPanel)
            var from = findChild(findChild(panel, "productColor" + data.from), "colourArea")
            var to = findChild(findChild(panel, "productColor" + data.to), "colourArea")
            compare(from.Accessible.role, Accessible.RadioButton)
            compare(from.Accessible.name, ["Black", "White", "Pink"][data.from - 1])
            from.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(colourManager.calls, ["writeProdColorType(" + data.to + ")"])
            verify(to.activeFocus)
            verify(findChild(panel, "productColor" + data.to).checked)
            verify(to.Accessible.checked)
            verify(!findChild(panel, "productColor" + data.from).checked)
        }
    }
}
