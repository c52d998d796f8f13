import QtQuick 2.15

// login_manager.
Recorder {
    property bool loginSuccess: false
    property bool regisSuccess: false

    signal logStateChanged(int permission, bool state)
    signal weixinLoginSuccess
    signal bindSuccessful

    function reset() {
        calls = []
        loginSuccess = false
        regisSuccess = false
    }

    function stopScanPolling() { record("stopScanPolling", arguments) }
    function setRegisSuccess(b) { record("setRegisSuccess", arguments); regisSuccess = b }
}
