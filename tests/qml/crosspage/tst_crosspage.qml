import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/Mouse"
import "qrc:/Controls"
import "qrc:/Theme"
import "../support/fakes"

Item {
    id: host
    width: 1446
    height: 826

    property real scaleFactor: 1
    property QtObject device_manager_HL: FakeDeviceManager {}
    property QtObject configure_Manager: FakeConfigureManager {}
    property QtObject ms_crossScreen_manager: null

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }
    Component {
        id: managerComponent
        FakeCrossScreenManager {}
    }
    Component {
        id: pageComponent
        MsCrossScreenPage { pageIndex: 50 }
    }
    // A modal mask of the scene over the page, as a dialog of the main window lays it.
    Component {
        id: maskComponent
        DismissMask { visible: true }
    }

    TestCase {
        name: "CrossScreenPage"
        when: windowShown

        function init() {
            device_manager_HL.pages.pageIndex = 50
            ms_crossScreen_manager = createTemporaryObject(managerComponent, host)
            ms_crossScreen_manager.addPc(0, true, false)
            ms_crossScreen_manager.addPc(1, false, true, "pc-b", "198.18.0.2", "paired")
        }

        function cleanup() {
            compare(qmlWarnings.take(), [])
        }

        function open() {
            var page = createTemporaryObject(pageComponent, host)
            verify(page)
            waitForRendering(page)
            ms_crossScreen_manager.calls = []
            return page
        }

        function child(page, name) {
            var item = findChild(page, name)
            verify(item, name)
            return item
        }

        function shown(item) {
            for (var p = item; p; p = p.parent) {
                if (!p.visible)
                    return false
            }
            return true
        }

        function exchangeButtons(page) {
            var buttons = []
            for (var i = 0; i < 4; ++i) {
                var b = findChild(page, "lanExchange_" + i)
                if (b && shown(b))
                    buttons.push(i)
            }
            return buttons
        }

        // The texts of the LAN row's items of this name, left to right as drawn ("" for one hidden).
        function rowTexts(page, name) {
            var row = child(page, "lanRow")
            var found = []
            var search = function (item) {
                if (item.objectName === name)
                    found.push({ x: item.mapToItem(row, 0, 0).x, text: shown(item) ? item.text : "" })
                for (var i = 0; i < item.children.length; ++i)
                    search(item.children[i])
            }
            search(row)
            found.sort(function (a, b) { return a.x - b.x })
            return found.map(function (f) { return f.text })
        }

        // The "computer" labels of the LAN row.
        function numbers(page) {
            return rowTexts(page, "computerNumber")
        }

        // What a chip of the pairing area says, and the action it offers ("" for none).
        function chip(page, name) {
            var item = child(page, name)
            var action = findChild(item, name.indexOf("pairedChip") === 0 ? name.replace("pairedChip", "forget")
                                                                          : name.replace("requestChip", "pairRequest"))
            return [item.label, action && shown(action) ? action.text : ""]
        }

        function request(state, extra) {
            var r = { fingerprint: "b1", name: "pc-b", address: "198.18.0.2", state: state, code: "",
                      initiatedHere: false, peerConfirmed: false, lastOutcome: "" }
            for (var key in extra)
                r[key] = extra[key]
            return r
        }

        function test_toggles_data() {
            return [
                { tag: "clipboard on while cross-screen off turns cross-screen on first", cross: false, clip: false,
                  toggle: "clipboardToggle", calls: ["setIsCrossScreenEnabled(true)", "setIsClipboardEnabled(true)"],
                  crossAfter: true, clipAfter: true },
                { tag: "clipboard on while cross-screen on", cross: true, clip: false, toggle: "clipboardToggle",
                  calls: ["setIsClipboardEnabled(true)"], crossAfter: true, clipAfter: true },
                { tag: "clipboard off leaves cross-screen", cross: true, clip: true, toggle: "clipboardToggle",
                  calls: ["setIsClipboardEnabled(false)"], crossAfter: true, clipAfter: false },
                { tag: "cross-screen off turns the clipboard off first", cross: true, clip: true,
                  toggle: "crossScreenToggle", calls: ["setIsClipboardEnabled(false)", "setIsCrossScreenEnabled(false)"],
                  crossAfter: false, clipAfter: false },
                { tag: "cross-screen on", cross: false, clip: false, toggle: "crossScreenToggle",
                  calls: ["setIsCrossScreenEnabled(true)"], crossAfter: true, clipAfter: false },
                { tag: "refused cross-screen shows off again", cross: false, clip: false, refuse: true,
                  toggle: "crossScreenToggle", calls: ["setIsCrossScreenEnabled(true)"], crossAfter: false,
                  clipAfter: false }
            ]
        }

        function test_toggles(data) {
            ms_crossScreen_manager.isCrossScreenEnabled = data.cross
            ms_crossScreen_manager.isClipboardEnabled = data.clip
            ms_crossScreen_manager.refuseCrossScreen = !!data.refuse
            var page = open()
            var toggle = child(page, data.toggle)
            mouseClick(toggle)
            compare(ms_crossScreen_manager.calls, data.calls)
            compare(child(page, "crossScreenToggle").checked, data.crossAfter)
            compare(child(page, "clipboardToggle").checked, data.clipAfter)
            // A refusal says why, under the switch, without the pointer on it.
            mouseMove(page, 1, page.height - 1)
            var tip = child(page, "crossScreenItemTip")
            var refusal = "Cross-screen needs at least two computers for this mouse."
            tryCompare(tip, "visible", !!data.refuse)
            compare(child(page, "crossScreenItemTipText").text === refusal, !!data.refuse)
            // The binding is back: the manager's later changes still show.
            ms_crossScreen_manager.isCrossScreenEnabled = !data.crossAfter
            compare(child(page, "crossScreenToggle").checked, !data.crossAfter)
        }

        // The cut switch's tip shows for the pointer on its pill, and never while a modal dialog is
        // over the page: neither the page's own guide nor a mask of the main window.
        function test_cutTipUnderModalDialogs_data() {
            return [
                { tag: "nothing over the page", shown: true },
                { tag: "the guide", guide: true, shown: false },
                { tag: "a mask of the main window", mask: true, shown: false },
            ]
        }

        function test_cutTipUnderModalDialogs(data) {
            var page = open()
            var pill = child(page, "clipboardItem")
            var tip = child(page, "clipboardItemTip")
            verify(shown(pill))
            if (data.guide) {
                mouseClick(child(page, "instructionsButton"))
                tryCompare(child(page, "guideFirstPop"), "opened", true)
            }
            if (data.mask)
                createTemporaryObject(maskComponent, host)
            mouseMove(pill, pill.width - 4, pill.height / 2)
            mouseMove(pill, pill.width - 6, pill.height / 2)
            tryCompare(tip, "visible", data.shown)
            wait(200)
            compare(tip.visible, data.shown)
            if (data.guide)
                child(page, "guideFirstPop").close()
            mouseMove(page, 1, page.height - 1)
        }

        function test_loadsOnlyAsTheCurrentTab() {
            device_manager_HL.pages.pageIndex = 20
            var page = open()
            device_manager_HL.pages.pageIndex = 24
            configure_Manager.changeConfigureTip()
            compare(ms_crossScreen_manager.called("loadInfo"), 0)
            device_manager_HL.pages.pageIndex = 50
            compare(ms_crossScreen_manager.called("loadInfo"), 1)
            configure_Manager.changeConfigureTip()
            compare(ms_crossScreen_manager.called("loadInfo"), 2)
        }

        function test_exchangeButtons_data() {
            return [
                { tag: "one PC", pcs: 1, buttons: [] },
                { tag: "two PCs", pcs: 2, buttons: [0] },
                { tag: "three PCs", pcs: 3, buttons: [0, 1] }
            ]
        }

        function test_exchangeButtons(data) {
            ms_crossScreen_manager.lanDeviceModel.clear()
            for (var i = 0; i < data.pcs; ++i)
                ms_crossScreen_manager.addPc(i, i === 0, false)
            var page = open()
            compare(exchangeButtons(page), data.buttons)
        }

        function test_swapMovesTheNumbers() {
            ms_crossScreen_manager.addPc(2, false, false)
            var page = open()
            compare(numbers(page), ["computer1", "computer2", "computer3"])
            mouseClick(child(page, "lanExchange_1"))
            compare(ms_crossScreen_manager.calls, ["swapDevices(1, 2)"])
            // The row lays its entries out again on the next polish.
            tryVerify(function () { return numbers(page).join() === "computer1,computer3,computer2" }, 2000,
                      numbers(page).join())
        }

        // The icon-only swap button is a named button the keyboard presses.
        function test_swapByKeyboard() {
            ms_crossScreen_manager.addPc(2, false, false)
            var page = open()
            var area = findChild(child(page, "lanExchange_0"), "exchangeArea")
            verify(area)
            compare(area.Accessible.role, Accessible.Button)
            compare(area.Accessible.name, "Swap positions")
            area.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(ms_crossScreen_manager.calls, ["swapDevices(0, 1)"])
        }

        function test_modes() {
            var page = open()
            verify(shown(child(page, "clipboardItem")))
            verify(shown(child(page, "lanRow")))
            mouseClick(child(page, "offlineModeButton"))
            compare(ms_crossScreen_manager.calls, ["setIsLanMode(false)"])
            verify(!shown(child(page, "clipboardItem")))
            verify(!shown(child(page, "lanRow")))
            verify(shown(child(page, "offlineRow")))
            mouseClick(child(page, "lanModeButton"))
            compare(ms_crossScreen_manager.calls, ["setIsLanMode(false)", "setIsLanMode(true)"])
        }

        // The two modes are a radio group a screen reader hears: an arrow chooses the other one,
        // round at the ends, and the focus goes along.
        function test_modeArrows_data() {
            return [
                { tag: "Right from LAN", lan: true, from: "lanModeButton", key: Qt.Key_Right, to: "offlineModeButton",
                  calls: ["setIsLanMode(false)"] },
                { tag: "Down from offline", lan: false, from: "offlineModeButton", key: Qt.Key_Down,
                  to: "lanModeButton", calls: ["setIsLanMode(true)"] },
                { tag: "Left from LAN", lan: true, from: "lanModeButton", key: Qt.Key_Left, to: "offlineModeButton",
                  calls: ["setIsLanMode(false)"] }
            ]
        }

        function test_modeArrows(data) {
            ms_crossScreen_manager.isLanMode = data.lan
            var page = open()
            var from = findChild(child(page, data.from), "modeArea")
            var to = findChild(child(page, data.to), "modeArea")
            compare(from.Accessible.role, Accessible.RadioButton)
            compare(to.Accessible.name, data.lan ? "Offline mode" : "LAN mode")
            verify(from.Accessible.checked)
            from.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(ms_crossScreen_manager.calls, data.calls)
            compare(ms_crossScreen_manager.isLanMode, !data.lan)
            verify(to.activeFocus, "the focus went along")
            verify(to.Accessible.checked)
            verify(!from.Accessible.checked)
        }

        // Each mode's half holds its name whole when the switch has room for both (a long offline
        // name takes room the LAN one does not need); names too long for any room end in "…". The
        // blue thumb stays inside the chosen half.
        function test_modeHalves_data() {
            return [
                { tag: "short names", names: ["LAN mode", "Offline mode"], cut: [false, false] },
                { tag: "a long second name", names: ["LAN", "Offline mode, longer"], cut: [false, false] },
                { tag: "a long first name", names: ["LAN mode, longer", "Off"], cut: [false, false] },
                { tag: "longer than the panel", names: ["LAN mode ".repeat(20), "Offline mode ".repeat(20)],
                  cut: [true, true] }
            ]
        }

        function test_modeHalves(data) {
            ms_crossScreen_manager.isLanMode = false
            var page = open()
            var switcher = child(page, "modeSwitcher")
            switcher.names = data.names
            var halves = [child(page, "lanModeButton"), child(page, "offlineModeButton")]
            verify(switcher.width <= page.width - 96, "the switch stays inside its panel")
            compare(halves[0].x, 0)
            compare(halves[0].x + halves[0].width, halves[1].x)
            compare(halves[1].x + halves[1].width, switcher.width)
            for (var i = 0; i < 2; ++i) {
                var text = child(halves[i], "modeText")
                compare(text.truncated, data.cut[i], data.names[i])
                verify(text.x >= 0 && text.x + text.width <= halves[i].width, "name " + i + " inside its half")
                compare(child(halves[i], "modeArea").Accessible.name, data.names[i])
            }
            var thumb = child(switcher, "modeThumb")
            tryVerify(function () { return thumb.x >= halves[1].x && thumb.x + thumb.width <= switcher.width },
                      1000, "the thumb is in the offline half")
        }

        function test_edgeStrip() {
            var page = open()
            var strip = child(page, "switchWindow")
            verify(!strip.visible)
            ms_crossScreen_manager.sig_showDialog(2540, 0, 20, 1600)
            verify(strip.visible)
            compare([strip.x, strip.y, strip.width, strip.height], [2540, 0, 20, 1600])
            ms_crossScreen_manager.sig_showDialog(0, 0, 20, 1080)
            compare([strip.x, strip.y, strip.width, strip.height], [0, 0, 20, 1080])
            ms_crossScreen_manager.sig_hideDialog()
            verify(!strip.visible)
        }

        function test_pairedComputersAndForget() {
            ms_crossScreen_manager.pairedComputers = [{ fingerprint: "b1", name: "pc-b" },
                                                      { fingerprint: "c1", name: "pc-c" }]
            var page = open()
            verify(shown(child(page, "pairingArea")))
            verify(!shown(child(page, "noPairedComputers")))
            mouseClick(child(page, "forget_1"))
            compare(ms_crossScreen_manager.calls, ["forgetComputer(\"c1\")"])
            ms_crossScreen_manager.pairedComputers = []
            verify(shown(child(page, "noPairedComputers")))
            // Offline mode knows no computers of the LAN.
            mouseClick(child(page, "offlineModeButton"))
            verify(!shown(child(page, "pairingArea")))
        }

        // Each computer's tile and chip say where its pairing stands (pc-a is this computer).
        function test_tileAndChipTexts_data() {
            return [
                { tag: "paired", tile: "paired", paired: true, chip: "pairedChip_0", texts: ["pc-b", "Forget"],
                  line: "Paired" },
                { tag: "waiting", tile: "waiting", request: request("waiting", { code: "042917", initiatedHere: true }),
                  chip: "requestChip_0", texts: ["Waiting for pc-b to confirm", "Cancel"],
                  line: "Waiting for confirmation" },
                { tag: "asking", tile: "asking", request: request("confirming", { code: "042917" }),
                  chip: "requestChip_0", texts: ["pc-b asks to pair", "Compare codes…"], line: "Asks to pair" },
                { tag: "wants to pair", tile: "wantsToPair", request: request("wantsToPair"),
                  chip: "requestChip_0", texts: ["pc-b wants to pair", "Pair…"], line: "Wants to pair" },
                { tag: "old pairing version", tile: "needsNewer", request: request("needsNewer"),
                  chip: "requestChip_0", texts: ["pc-b needs a newer Orvane to pair", ""],
                  line: "Needs a newer Orvane to pair" }
            ]
        }

        function test_tileAndChipTexts(data) {
            ms_crossScreen_manager.lanDeviceModel.setProperty(1, "pairingState", data.tile)
            ms_crossScreen_manager.pairedComputers = data.paired ? [{ fingerprint: "b1", name: "pc-b" }] : []
            ms_crossScreen_manager.pairingRequests = data.request ? [data.request] : []
            var page = open()
            compare(rowTexts(page, "pairingStatus"), ["", data.line])
            compare(chip(page, data.chip), data.texts)
            // Online, with its name and address, paired or not.
            compare(rowTexts(page, "computerNumber"), ["computer1", "computer2"])
            verify(rowTexts(page, "offlineMark").every(function (t) { return t === "" }))
        }

        // "Forget" on a computer that still announces itself: it shows online, by name and address,
        // wanting to pair.
        function test_forgottenWhileAnnouncing() {
            ms_crossScreen_manager.pairedComputers = [{ fingerprint: "b1", name: "pc-b" }]
            var page = open()
            mouseClick(child(page, "forget_0"))
            compare(ms_crossScreen_manager.calls, ["forgetComputer(\"b1\")"])
            ms_crossScreen_manager.pairedComputers = []
            ms_crossScreen_manager.pairingRequests = [request("wantsToPair")]
            ms_crossScreen_manager.lanDeviceModel.setProperty(1, "pairingState", "wantsToPair")
            compare(rowTexts(page, "pairingStatus"), ["", "Wants to pair"])
            compare(rowTexts(page, "peerName"), ["name:电脑1", "name:pc-b"])
            compare(rowTexts(page, "peerAddress"), ["IP:", "IP:198.18.0.2"])
            compare(rowTexts(page, "offlineMark"), ["", ""])
            compare(chip(page, "requestChip_0"), ["pc-b wants to pair", "Pair…"])
            verify(!child(page, "pairingPop").opened)
        }

        // A computer that asks while the page is shown opens the pop-up by itself; the user pairs,
        // waits for the other user, and may cancel the wait.
        function test_askedToPair() {
            ms_crossScreen_manager.pairingRequests = [request("wantsToPair")]
            var page = open()
            var pop = child(page, "pairingPop")
            verify(!pop.opened)
            ms_crossScreen_manager.pairingRequests = [request("confirming", { code: "042917" })]
            tryCompare(pop, "opened", true)
            compare(child(pop.contentItem, "pairingLocalName").text, "This computer: pc-a")
            compare(child(pop.contentItem, "pairingPeerName").text, "Other computer: pc-b")
            compare(child(pop.contentItem, "pairingCode").text, "042 917")
            // One dialog to a screen reader, the pop-up's frame, every line of it read.
            compare(pop.contentItem.parent.Accessible.role, Accessible.Dialog)
            compare(pop.contentItem.parent.Accessible.name, "Pair computers")
            compare(pop.contentItem.Accessible.role, Accessible.NoRole)
            compare(unread(pop.contentItem, "", []), [])
            mouseClick(child(pop.contentItem, "pairingConfirm"))
            compare(ms_crossScreen_manager.calls, ["confirmPairing(\"b1\")"])
            ms_crossScreen_manager.pairingRequests = [request("waiting", { code: "042917" })]
            verify(pop.opened)
            compare(child(pop.contentItem, "pairingGuidance").text, "Waiting for pc-b to confirm")
            verify(!shown(child(pop.contentItem, "pairingConfirm")))
            waitForRendering(pop.contentItem)
            mouseClick(child(pop.contentItem, "pairingCancel"))
            compare(ms_crossScreen_manager.calls, ["confirmPairing(\"b1\")", "cancelPairing(\"b1\")"])
            tryCompare(pop, "visible", false)
        }

        // "Pair…" starts an attempt: the digits show once known, and the pop-up says how it ended.
        function test_pairingStartedHere_data() {
            return [
                { tag: "the other declines", ended: request("wantsToPair", { lastOutcome: "declined" }),
                  guidance: "pc-b did not pair." },
                { tag: "the time runs out", ended: request("wantsToPair", { lastOutcome: "timedOut" }),
                  guidance: "Not paired: the code was not confirmed on both computers within 2 minutes." },
                { tag: "a broken exchange, kept away", ended: null, outcome: "refused",
                  guidance: "Not paired: pc-b did not follow the pairing exchange." },
                { tag: "both confirmed", ended: null, paired: true, guidance: "Paired with pc-b." }
            ]
        }

        function test_pairingStartedHere(data) {
            ms_crossScreen_manager.pairingRequests = [request("wantsToPair")]
            var page = open()
            var pop = child(page, "pairingPop")
            verify(!pop.opened)
            mouseClick(child(page, "pairRequest_0"))
            compare(ms_crossScreen_manager.calls, ["startPairing(\"b1\")"])
            tryCompare(pop, "opened", true)
            ms_crossScreen_manager.pairingRequests = [request("connecting", { initiatedHere: true })]
            compare(child(pop.contentItem, "pairingCode").text, "Working out the code…")
            waitForRendering(pop.contentItem)
            mouseClick(child(pop.contentItem, "pairingConfirm"))
            compare(ms_crossScreen_manager.calls, ["startPairing(\"b1\")"])
            ms_crossScreen_manager.pairingRequests = [request("confirming", { code: "123456", initiatedHere: true })]
            compare(child(pop.contentItem, "pairingCode").text, "123 456")
            compare(chip(page, "requestChip_0"), ["Compare the code with pc-b", "Compare codes…"])

            ms_crossScreen_manager.pairingRequests = data.ended ? [data.ended] : []
            if (data.outcome)
                ms_crossScreen_manager.endedAttempts = { "b1": { name: "pc-b", outcome: data.outcome } }
            if (data.paired)
                ms_crossScreen_manager.pairedComputers = [{ fingerprint: "b1", name: "pc-b" }]
            compare(child(pop.contentItem, "pairingGuidance").text, data.guidance)
            verify(!shown(child(pop.contentItem, "pairingCode")))
            waitForRendering(pop.contentItem)
            mouseClick(child(pop.contentItem, "pairingClose"))
            tryCompare(pop, "visible", false)
        }

        function test_guidePages() {
            var page = open()
            mouseClick(child(page, "instructionsButton"))
            var first = child(page, "guideFirstPop")
            var second = child(page, "guideSecondPop")
            tryCompare(first, "opened", true)
            first.nextClicked()
            tryCompare(second, "opened", true)
            compare(first.visible, false)
            second.prevClicked()
            tryCompare(first, "opened", true)
            first.confirmClicked()
            tryCompare(second, "opened", true)
            second.confirmClicked()
            tryCompare(second, "visible", false)
        }

        // The texts of a pop-up a screen reader cannot read: neither is the text in the tree nor does
        // an item around it that is (a button, the dialog) say its words. A text drawing a picture is
        // said with `pictureWords` in the picture's place.
        function unread(item, pictureWords, out) {
            var shown = typeof item.text === "string" ? item.text.replace(/<[^>]*>/g, "").trim() : ""
            if (item.visible && shown.length > 1) {
                var words = shown.replace(/\s{2,}/g, " " + pictureWords + " ")
                // A text the tree holds says itself (the code digit by digit).
                var said = item.Accessible.role !== Accessible.NoRole && item.Accessible.name.length > 0
                for (var p = item.parent; p && !said; p = p.parent) {
                    if (p.Accessible.role !== Accessible.NoRole)
                        said = (p.Accessible.name + " " + p.Accessible.description).toLowerCase()
                                .indexOf(words.toLowerCase()) >= 0
                }
                if (!said)
                    out.push(shown)
            }
            for (var i = 0; i < item.children.length; ++i)
                unread(item.children[i], pictureWords, out)
            return out
        }

        // Each page of the guide is a dialog named by its title, its mode said with it, and every
        // line of it is read: a line that draws a picture is said in words instead.
        function test_guideReadsToAScreenReader() {
            var page = open()
            mouseClick(child(page, "instructionsButton"))
            var pops = [child(page, "guideFirstPop"), child(page, "guideSecondPop")]
            tryCompare(pops[0], "opened", true)
            for (var i = 0; i < 2; ++i) {
                var content = pops[i].contentItem
                // One dialog, the pop-up's frame: what it holds is no second one.
                compare(content.parent.Accessible.role, Accessible.Dialog)
                compare(content.parent.Accessible.name, "Operating Instructions")
                compare(content.parent.Accessible.description, i === 0 ? "LAN mode" : "Offline mode")
                compare(content.Accessible.role, Accessible.NoRole)
                compare(unread(content, "the swap button to", []), [])
                if (i === 0)
                    pops[0].nextClicked()
                tryCompare(pops[1], "opened", true)
            }
            pops[1].close()
        }

        function luminance(c) {
            function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }

        // The coloured words of the offline page read on the guide in either theme, with room to spare
        // for the smoothing of their edges.
        function test_guideColouredWords_data() {
            return [{ tag: "light", theme: "LightTheme.qml" }, { tag: "dark", theme: "DarkTheme.qml" }]
        }

        function test_guideColouredWords(data) {
            Theme.name = data.theme
            var page = open()
            var second = child(page, "guideSecondPop")
            var rich = second.conditions[1]
            var colours = rich.match(/color="[^"]*"/g)
            var plate = luminance(Theme.crossGuideBackground)
            var lowest = 100
            for (var i = 0; i < colours.length; ++i) {
                var ink = luminance(Qt.lighter(colours[i].slice(7, -1), 1))
                lowest = Math.min(lowest, (Math.max(ink, plate) + 0.05) / (Math.min(ink, plate) + 0.05))
            }
            Theme.name = "LightTheme.qml"
            verify(colours.length === 3)
            verify(lowest >= 5.5, "the coloured words are " + lowest.toFixed(2) + ":1 on the guide")
        }

        // A guide text longer than its column shows a named scroll bar, and Down scrolls it from any
        // button of the guide to its last line.
        function test_guideTextScrolls() {
            var page = open()
            mouseClick(child(page, "instructionsButton"))
            var first = child(page, "guideFirstPop")
            var second = child(page, "guideSecondPop")
            tryCompare(first, "opened", true)
            first.nextClicked()
            tryCompare(second, "opened", true)
            var text = child(second.contentItem, "guideText")
            var bar = child(second.contentItem, "guideScrollBar")
            compare(bar.Accessible.name, "Scroll Operating Instructions")
            compare(bar.visible, text.contentHeight > text.height)
            verify(text.contentHeight > text.height, "the offline page is longer than its column")
            var confirm = child(second.contentItem, "guideConfirmArea")
            confirm.forceActiveFocus()
            for (var i = 0; i < 40 && text.contentY < text.contentHeight - text.height - 0.5; ++i)
                keyClick(Qt.Key_Down)
            fuzzyCompare(text.contentY, text.contentHeight - text.height, 1)
            compare(bar.value, 100)
            keyClick(Qt.Key_Up)
            verify(text.contentY < text.contentHeight - text.height - 1)
            second.close()
        }

        // The guide's arrows and its confirm button answer the keyboard as they answer the pointer.
        function test_guideByKeyboard() {
            var page = open()
            mouseClick(child(page, "instructionsButton"))
            var first = child(page, "guideFirstPop")
            var second = child(page, "guideSecondPop")
            tryCompare(first, "opened", true)
            var next = child(first.contentItem, "guideArrowAfter").children[0]
            compare(next.Accessible.name, "Next page")
            next.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(second, "opened", true)
            var confirm = child(second.contentItem, "guideConfirmArea")
            compare(confirm.Accessible.name, "confirm")
            confirm.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryCompare(second, "visible", false)
        }
    }
}
