import QtQuick 2.15
import "../support/fakes"

// ms_crossScreen_manager: records the calls; cross-screen stays off while refuseCrossScreen (fewer
// than two PCs), as the real one does. Its layout and pairing parts are this one object, so the page
// test keeps one list of calls.
Recorder {
    id: fake
    readonly property QtObject layout: fake
    readonly property QtObject pairing: fake
    property bool isLanMode: true
    property bool isCrossScreenEnabled: false
    property bool isClipboardEnabled: false
    property bool refuseCrossScreen: false
    property ListModel lanDeviceModel: ListModel {}
    property var pairingRequests: []
    property var pairedComputers: []
    property var endedAttempts: ({})
    readonly property string localComputerName: "pc-a"

    signal sig_showDialog(int x, int y, int width, int height)
    signal sig_hideDialog

    function addPc(id, select, online, name, ip, pairingState) {
        lanDeviceModel.append({ "deviceName": name || ("电脑" + (id + 1)), "deviceID": id,
                                "ipAddress": ip || "", "rfAddress": "", "deviceStatus": online ? 1 : 0,
                                "isSelect": select, "pairingState": pairingState || "" })
    }
    function loadInfo() { record("loadInfo", arguments) }
    function setIsLanMode(on) { record("setIsLanMode", arguments); isLanMode = on }
    function setIsCrossScreenEnabled(on) {
        record("setIsCrossScreenEnabled", arguments)
        if (!refuseCrossScreen)
            isCrossScreenEnabled = on
    }
    function setIsClipboardEnabled(on) { record("setIsClipboardEnabled", arguments); isClipboardEnabled = on }
    function startPairing(fingerprint) { record("startPairing", arguments); return true }
    function confirmPairing(fingerprint) { record("confirmPairing", arguments); return true }
    function cancelPairing(fingerprint) { record("cancelPairing", arguments); return true }
    function forgetComputer(fingerprint) { record("forgetComputer", arguments); return true }
    function swapDevices(i, j) {
        record("swapDevices", arguments)
        lanDeviceModel.move(i, j, 1)
        return true
    }
}
