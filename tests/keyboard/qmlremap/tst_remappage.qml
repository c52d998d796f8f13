import QtQuick 2.15
import QtTest 1.2
import "qrc:/Theme"

// KBRemapPage over a recording remap manager: when it loads, what its layer list and tabs offer,
// the character in hand, and a page without managers.
Item {
    id: scene
    width: 1440
    height: 800

    property real scaleFactor: 1
    property QtObject kb_remap_manager: null
    property QtObject kb_macro_manager: null
    property QtObject device_manager_HL: session

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    // The keyboard's macros: what the Macro tab's panel reads.
    QtObject {
        id: macroStub
        signal macroCreated
        signal macroRemoved(int index)
        property ListModel macroInfoModel: ListModel {}
        property int currentIndex: -1
        property QtObject macroModel: null
        property QtObject recorder: QtObject { property bool isRecording: false }
    }

    QtObject {
        id: session
        property QtObject pages: QtObject { property int pageIndex: 0 }
    }

    Component {
        id: remapComponent
        QtObject {
            id: remapMock
            property var calls: []
            // The tabs, the layer and the palette tab; a choice is recorded.
            property QtObject tabs: QtObject {
                property var submoduleNameList: []
                property string moduleName: "Common"
                property int layerID: 0
                property int charactersPanelIndex: -1
                // What the sub-module panels and the knob panels read.
                property bool enabled: false
                function setCharactersPanelIndex(index) { remapMock.record("setCharactersPanelIndex", arguments) }
                function setLayerID(layer) { remapMock.record("setLayerID", arguments) }
                function setModuleName(name) { remapMock.record("setModuleName", arguments) }
            }
            // The character in hand.
            property QtObject held: QtObject {
                property bool displayed: false
                property string displayText: ""
                property string displayImage: ""
                property int x: 0
                property int y: 0
                property int x1: 0
                property int y1: 0
                property int x2: 0
                property int y2: 0
                property bool dragActive: false
            }
            // The DKS editor.
            property QtObject dks: QtObject {
                property int count: 0
                property bool roundBtn1Activated: false
                property bool roundBtn2Activated: false
                property bool roundBtn3Activated: false
                property bool roundBtn4Activated: false
                property int releasePosition1: 1
                property int releasePosition2: 2
                property int releasePosition3: 3
            }
            // One character for the palette to show.
            property ListModel palette: ListModel {
                property string style: "basic"
                property int unitSize: 32
                property string editor: "default"
                property int heldIndex: -1
                ListElement {
                    keywords: "A"; name: "A"; alias: "A"; url: ""; code: 4; type: 1; stype: 0; tip: ""; text: "A"
                    selected: false; unitX: 0; unitY: 0; unitWidth: 1; unitHeight: 1
                }
            }
            // The MT and TGL editors.
            property QtObject tapHold: QtObject {
                property bool clickBtnSelected: false
                property bool longPressBtnSelected: false
                property int mtInterval: 1000
                property int tglInterval: 1000
            }
            // The RS and SOCD editors.
            property QtObject pairs: QtObject {
                property bool rsBtn1On: false
                property bool rsBtn2On: false
                property bool socdBtn1On: false
                property bool socdBtn2On: false
                property bool rsQuickTriggerBtnOn: false
                property bool socdQuickTriggerBtnOn: false
                property bool simultaneousTriggerBtnOn: false
                property int socdMode: 1
                property int priorityTrigger1: 0
                property int priorityTrigger2: 0
                property int physicalTravel: 350
                property int rsLevel: 36
                property int socdLevel: 36
            }
            // What the keyboard told about itself.
            property QtObject keyboard: QtObject {
                property int systemMode: 0
                property string deviceName: "Y45"
                property var profileNameList: []
            }
            // The knob panels.
            property QtObject knobs: QtObject {
                property real lRx: 0
                property real lRy: 0
                property real fBx: 0
                property real fBy: 0
                property string leftRollerText: ""
                property string rightRollerText: ""
                property string forwordRollerText: ""
                property string backRollerText: ""
                property string clickRollerText: ""
                property var rollerList: []
                property var clickedList: []
            }
            function translate(text) { return text }
            // Macros and profiles on keys.
            property QtObject bindings: QtObject {
                function retranslateProfileNames() { remapMock.record("retranslateProfileNames", arguments) }
            }
            function record(name, args) { calls = calls.concat([name + JSON.stringify(Array.prototype.slice.call(args))]) }
            function setKeyboardTopItem(index) { record("setKeyboardTopItem", arguments) }
            function loadInfo(index) { record("loadInfo", arguments) }
            function setCharacterControlsParentItem(item) { record("setCharacterControlsParentItem", [item !== null]) }
            function resetSubmodules() { record("resetSubmodules", arguments) }
        }
    }

    Component {
        id: socdComponent
        Loader {
            width: 1392
            height: 300
            source: "qrc:/KeyBoard/Remap/SOCDSettingPanel.qml"
        }
    }

    // The macro being edited: its playback mode.
    QtObject {
        id: macroEditor
        property int macroPlaybackMode: 1
        property int timesOfCycle: 1
        property var calls: []
        function setMacroPlaybackMode(mode) { calls = calls.concat(["setMacroPlaybackMode[" + mode + "]"]); macroPlaybackMode = mode }
        function setTimesOfCycle(times) { timesOfCycle = times }
    }

    Component {
        id: playbackComponent
        Loader {
            width: 900
            source: "qrc:/KeyBoard/Remap/Macro/PlaybackSettings.qml"
            onLoaded: item.editor = macroEditor
        }
    }

    Component {
        id: pageComponent
        Loader {
            width: 1392
            height: 716
            source: "qrc:/KeyBoard/KBRemapPage.qml"
            onLoaded: item.pageIndex = 2
        }
    }

    TestCase {
        name: "RemapPage"
        when: windowShown

        function init() {
            scene.kb_macro_manager = null
            qmlWarnings.take()
            session.pages.pageIndex = 0
            scene.kb_remap_manager = null
        }

        function cleanup() {
            compare(qmlWarnings.take(), [])
        }

        function makePage() {
            var loader = createTemporaryObject(pageComponent, scene)
            verify(loader.item)
            return loader.item
        }

        function pageCalls(remap) {
            return remap.calls.filter(function(call) { return call.indexOf("setCharacterControlsParentItem") !== 0 })
        }

        function test_loadsOnlyOnItsOwnModule() {
            var remap = createTemporaryObject(remapComponent, scene)
            scene.kb_remap_manager = remap
            var page = makePage()
            compare(pageCalls(remap), [])
            session.pages.pageIndex = 5
            compare(pageCalls(remap), [])
            session.pages.pageIndex = 2
            compare(pageCalls(remap), ['setKeyboardTopItem[2]', 'loadInfo[2]', 'setCharactersPanelIndex[0]'])
            verify(findChild(page, "kbCharControl") !== null)
            // The page shows the keyboard's caps itself.
            verify(findChild(findChild(page, "keyboardItem"), "kbTopPane") !== null)
        }

        function test_withoutManagers() {
            session.pages.pageIndex = 2
            var page = makePage()
            verify(findChild(page, "layerList"))
            verify(!findChild(page, "heldCharacter").visible)
        }

        function test_layers_data() {
            return [
                { tag: "Windows", mode: 0, layers: [0, 1] },
                { tag: "Mac", mode: 1, layers: [2, 3] },
                { tag: "both", mode: 2, layers: [0, 1, 2, 3] },
            ]
        }

        function test_layers(data) {
            var remap = createTemporaryObject(remapComponent, scene)
            remap.keyboard.systemMode = data.mode
            scene.kb_remap_manager = remap
            var page = makePage()
            var list = findChild(page, "layerList")
            compare(list.count, data.layers.length)
            for (var i = 0; i < data.layers.length; ++i) {
                list.positionViewAtIndex(i, 0)
                var button = findChild(list, "layerButton_" + data.layers[i])
                verify(button, "layer " + data.layers[i])
                mouseClick(button)
            }
            var clicks = remap.calls.filter(function(call) { return call.indexOf("setLayerID") === 0 })
            compare(clicks, data.layers.map(function(layer) { return "setLayerID[" + layer + "]" }))
        }

        // The layers are a radio group: an arrow asks for the one beside, round at the ends, and
        // the focus goes along.
        function test_layerArrows_data() {
            return [
                { tag: "Down", mode: 2, from: "layerButton_0", key: Qt.Key_Down, to: "layerButton_1",
                  calls: ['setLayerID[1]'] },
                { tag: "Right at the last", mode: 0, from: "layerButton_1", key: Qt.Key_Right, to: "layerButton_0",
                  calls: ['setLayerID[0]'] },
            ]
        }

        function test_layerArrows(data) {
            var remap = createTemporaryObject(remapComponent, scene)
            remap.keyboard.systemMode = data.mode
            scene.kb_remap_manager = remap
            var page = makePage()
            var list = findChild(page, "layerList")
            list.forceLayout()
            remap.calls = []
            findChild(list, data.from).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(remap.calls.filter(function(call) { return call.indexOf("setLayerID") === 0 }), data.calls)
            verify(findChild(list, data.to).activeFocus, "the focus went along")
        }

        // The SOCD modes, each pair's priority key and the macro playback modes are radio groups:
        // an arrow writes the one beside, round at the ends, and the focus goes along.
        function test_socdAndPlaybackArrows_data() {
            return [
                { tag: "SOCD mode, Down", component: socdComponent, from: "socdMode_1", key: Qt.Key_Down,
                  to: "socdMode_2", property: "socdMode", value: 2 },
                { tag: "SOCD mode, Up at the first", component: socdComponent, from: "socdMode_1", key: Qt.Key_Up,
                  to: "socdMode_3", property: "socdMode", value: 3 },
                { tag: "priority key, Right", component: socdComponent, mode: 2, from: "priorityW", key: Qt.Key_Right,
                  to: "priorityS", property: "priorityTrigger1", value: 1 },
                { tag: "playback mode, Down", component: playbackComponent, from: "playbackMode1", key: Qt.Key_Down,
                  to: "playbackMode2", property: "macroPlaybackMode", value: 2 },
                { tag: "playback mode, Left at the first", component: playbackComponent, from: "playbackMode1",
                  key: Qt.Key_Left, to: "playbackMode3", property: "macroPlaybackMode", value: 3 },
            ]
        }

        // The click area a keyboard user reaches in a mode row; a button is its own.
        function focusOf(item) {
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].accessibleRole !== undefined)
                    return item.children[i]
            }
            return item
        }

        // A ClickArea says through current what a button says through checked.
        function chosen(item) {
            return item.checkable !== undefined ? item.checked : item.current
        }

        function test_socdAndPlaybackArrows(data) {
            var remap = createTemporaryObject(remapComponent, scene)
            remap.pairs.socdBtn1On = true
            remap.pairs.socdMode = data.mode === undefined ? 1 : data.mode
            scene.kb_remap_manager = remap
            macroEditor.macroPlaybackMode = 1
            macroEditor.calls = []
            var loader = createTemporaryObject(data.component, scene)
            verify(loader.item)
            waitForRendering(loader.item)
            var from = focusOf(findChild(loader.item, data.from))
            var to = focusOf(findChild(loader.item, data.to))
            from.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare((data.component === playbackComponent ? macroEditor : remap.pairs)[data.property], data.value)
            verify(to.activeFocus, "the focus went along")
            verify(chosen(to))
            verify(!chosen(from))
        }

        // The module tabs and the palette's Basic/Extended titles are tab strips: Left and Right
        // ask for the tab beside, round at the ends, and the focus goes along.
        function test_tabArrows_data() {
            return [
                { tag: "module, Right", bar: "tabBar", from: "tab_Common", key: Qt.Key_Right, to: "tab_Profile",
                  calls: ['resetSubmodules[]', 'setModuleName["Profile"]'] },
                { tag: "module, Left at the first", bar: "tabBar", from: "tab_Common", key: Qt.Key_Left,
                  to: "tab_Macro", calls: ['resetSubmodules[]', 'setModuleName["Macro"]'] },
                { tag: "module, Down is not along", bar: "tabBar", from: "tab_Common", key: Qt.Key_Down,
                  to: "tab_Common", calls: [] },
                { tag: "palette, Right", bar: "paletteTitles", from: "paletteTitle_0", key: Qt.Key_Right,
                  to: "paletteTitle_1", calls: ['setCharactersPanelIndex[1]'] },
                { tag: "palette, Right at the last", bar: "paletteTitles", from: "paletteTitle_1", key: Qt.Key_Right,
                  to: "paletteTitle_0", calls: ['setCharactersPanelIndex[0]'] },
            ]
        }

        function test_tabArrows(data) {
            var remap = createTemporaryObject(remapComponent, scene)
            scene.kb_remap_manager = remap
            scene.kb_macro_manager = macroStub
            var page = makePage()
            remap.tabs.submoduleNameList = ["Common", "Profile", "DKS", "Macro"]
            var bar = findChild(page, data.bar)
            if (bar.forceLayout)
                bar.forceLayout()
            waitForRendering(page)
            var from = findChild(findChild(bar, data.from), "tabArea")
            from.forceActiveFocus(Qt.TabFocusReason)
            remap.calls = []
            keyClick(data.key)
            compare(remap.calls.filter(function(call) { return /^(setModuleName|resetSubmodules|setCharactersPanelIndex)/.test(call) }),
                    data.calls)
            verify(findChild(findChild(bar, data.to), "tabArea").activeFocus, "the focus went along")
        }

        // A tab shows once its panel exists.
        function test_tabs() {
            var remap = createTemporaryObject(remapComponent, scene)
            scene.kb_remap_manager = remap
            scene.kb_macro_manager = macroStub
            var page = makePage()
            remap.tabs.submoduleNameList = ["Common", "Profile", "DKS", "Macro"]
            var bar = findChild(page, "tabBar")
            compare(bar.count, 4)
            bar.forceLayout()
            verify(findChild(bar, "tab_DKS"))
            var tab = findChild(bar, "tab_Common")
            verify(tab)
            mouseClick(tab)
            var clicks = remap.calls.filter(function(call) { return call.indexOf("setModuleName") === 0
                                                                   || call.indexOf("resetSubmodules") === 0 })
            compare(clicks, ['resetSubmodules[]', 'setModuleName["Common"]'])
            remap.tabs.submoduleNameList = []
            compare(bar.count, 0)
            verify(findChild(page, "commonSettingPanel").visible)
        }

        // The Macro tab comes with the keyboard's macro manager: without one it would open onto nothing.
        function test_macroTabOnlyWithItsManager() {
            var remap = createTemporaryObject(remapComponent, scene)
            scene.kb_remap_manager = remap
            var page = makePage()
            remap.tabs.submoduleNameList = ["Common", "Profile", "Macro"]
            var bar = findChild(page, "tabBar")
            compare(bar.count, 2)
            scene.kb_macro_manager = macroStub
            compare(bar.count, 3)
            bar.forceLayout()
            verify(findChild(bar, "tab_Macro"))
            scene.kb_macro_manager = null
            compare(bar.count, 2)
        }

        // Tooltips follow the language: only the Extended palette is built again.
        function test_languageChange_data() {
            return [
                { tag: "Extended shown", index: 1, calls: ['setCharactersPanelIndex[0]', 'setCharactersPanelIndex[1]'] },
                { tag: "Basic shown", index: 0, calls: [] },
            ]
        }

        function test_languageChange(data) {
            var remap = createTemporaryObject(remapComponent, scene)
            remap.tabs.charactersPanelIndex = data.index
            scene.kb_remap_manager = remap
            makePage()
            remap.calls = []
            lang_HL.optLanguageName = "日本語"
            lang_HL.reset()
            compare(remap.calls.filter(function(call) { return call.indexOf("setCharactersPanelIndex") === 0 }),
                    data.calls.concat(data.calls))
        }

        function test_characterInHand() {
            var remap = createTemporaryObject(remapComponent, scene)
            scene.kb_remap_manager = remap
            var page = makePage()
            var held = findChild(page, "heldCharacter")
            verify(!held.visible)
            remap.held.displayText = "A"
            remap.held.displayed = true
            verify(held.visible)
            compare(held.rotation, -31)
            var area = findChild(page, "inHandArea")
            verify(area.enabled)
            remap.held.displayed = false
            verify(!area.enabled)
        }
    }
}
