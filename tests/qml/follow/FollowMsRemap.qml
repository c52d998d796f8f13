import QtQuick 2.15
import "../support/fakes"
import "../support/fakes/CapabilityTable.js" as CapabilityTable

// ms_remap_manager as models for the mouse remap page: a JX230-like mouse on the "Combination"
// tab, its buttons (keyModel), the keyboard palette (paletteModel) and the combination's slots.
// Commands are recorded; the fake keeps what it is sent, as the real one does once the device took it.
Recorder {
    id: fake

    property string deviceName: ""
    readonly property var capabilities: CapabilityTable.ofModel(deviceName)
    property var submoduleNames: ["Common", "Combination"]
    property var commonModuleNames: ["Basic", "Extended", "Keyboard"]
    property string submoduleName: "Combination"
    property int currentIndex: 0
    property int combCurrentIndex: 0
    property var combinationTexts: ["", "", ""]
    readonly property bool applyBtnEnabled: combinationTexts.join("") !== ""

    property ListModel keyModel: ListModel {
        ListElement { name: "Left"; img: ""; x: 200; y: 40; alignLeft: false; funcState: "default"; funcName: "Left"; funcIcon: ""; macroId: 0 }
        ListElement { name: "Right"; img: ""; x: 640; y: 40; alignLeft: true; funcState: "mouse"; funcName: "Fire button"; funcIcon: ""; macroId: 0 }
        ListElement { name: "Middle"; img: ""; x: 640; y: 75; alignLeft: true; funcState: "default"; funcName: "Middle"; funcIcon: ""; macroId: 0 }
        ListElement { name: "Forward"; img: ""; x: 200; y: 140; alignLeft: false; funcState: "default"; funcName: "Forward"; funcIcon: ""; macroId: 0 }
        ListElement { name: "Back"; img: ""; x: 200; y: 180; alignLeft: false; funcState: "default"; funcName: "Back"; funcIcon: ""; macroId: 0 }
    }
    property ListModel paletteModel: ListModel {
        ListElement { keyword: "Ctrl_L"; name: "Left Ctrl"; alias: "Left Ctrl"; img: ""; code: 224; mCode: 0; type: 1; stype: 0; tip: ""; style: "keyboard"; x: 0; y: 0; w: 64; h: 32 }
        ListElement { keyword: "C"; name: "C"; alias: "C"; img: ""; code: 6; mCode: 0; type: 1; stype: 0; tip: ""; style: "keyboard"; x: 64; y: 0; w: 32; h: 32 }
        ListElement { keyword: "V"; name: "V"; alias: "V"; img: ""; code: 25; mCode: 0; type: 1; stype: 0; tip: ""; style: "keyboard"; x: 96; y: 0; w: 32; h: 32 }
    }
    property ListModel charModel: ListModel {}

    signal combCharAdded(string text, int sIndex)

    function loadInfo() {}
    function showPalette(index) { record("showPalette", arguments) }
    function putIntoSlot(slot, alias) {
        var texts = combinationTexts.slice()
        texts[slot] = alias
        combinationTexts = texts
    }
    function onCharControlClicked(fn) {
        record("onCharControlClicked", [combCurrentIndex, fn.alias])
        putIntoSlot(combCurrentIndex, fn.alias)
        combCharAdded(fn.alias, combCurrentIndex)
    }
    function onKeyDropped(row, fn) { record("onKeyDropped", [row, fn.alias]) }
    function onMacroControlClicked(index) { record("onMacroControlClicked", arguments) }
    function onKeyCombiationControlDropped(slot, fn) { record("onKeyCombiationControlDropped", [slot, fn.alias]) }
    function onKeyCombiationControlRemove(slot) {
        record("onKeyCombiationControlRemove", arguments)
        putIntoSlot(slot, "")
    }
    function onApplyBtnClicked(index) { record("onApplyBtnClicked", arguments) }
    function restoreKey(row) {
        record("restoreKey", arguments)
        keyModel.setProperty(row, "funcState", "default")
        keyModel.setProperty(row, "funcName", keyModel.get(row).name)
    }

    onCurrentIndexChanged: record("currentIndex", [currentIndex])
}
