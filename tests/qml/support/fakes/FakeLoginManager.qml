import QtQuick 2.15

// login_manager.
Recorder {
    property bool loginSuccess: false
    property bool regisSuccess: false
    property string registerTip: ""
    property string poPupTip: ""
    property bool tureTip: false
    property bool verifySuccess: false
    property bool weixinBind: false
    property bool weixinLogin: false
    property bool scanBind: false
    property string userAccount: ""
    property string useEmail: ""
    property string nickName: ""
    property string wechatQRUrl: ""
    property string qrNotice: ""

    signal logStateChanged(int permission, bool state)
    signal weixinLoginSuccess
    signal bindSuccessful

    function reset() {
        calls = []
        loginSuccess = false
        regisSuccess = false
        registerTip = ""
        poPupTip = ""
        tureTip = false
        verifySuccess = false
        weixinBind = false
        weixinLogin = false
        scanBind = false
        userAccount = ""
        useEmail = ""
        nickName = ""
        wechatQRUrl = ""
        qrNotice = ""
    }

    function stopScanPolling() { record("stopScanPolling", arguments) }
    function setRegisSuccess(b) { record("setRegisSuccess", arguments); regisSuccess = b }
    function setRegisterTip(t) { record("setRegisterTip", arguments); registerTip = t }
    function setPoPupTip(t) { record("setPoPupTip", arguments); poPupTip = t }
    function setScanBind(b) { record("setScanBind", arguments); scanBind = b }
    function setVerifySuccess(b) { record("setVerifySuccess", arguments); verifySuccess = b }
    function loginUser(u, p) { record("loginUser", arguments); return {} }
    function registerUser(u, p, r, e) { record("registerUser", arguments); return {} }
    function getWechatQRcode() { record("getWechatQRcode", arguments) }
    function logOutSign() { record("logOutSign", arguments) }
    function wechatBindUser(mode, a, p) { record("wechatBindUser", arguments) }
    function receiveCode(e) { record("receiveCode", arguments) }
    function vaildateCode(e, c) { record("vaildateCode", arguments) }
    function findPassword(e, c, p) { record("findPassword", arguments) }
    function updatePassword(o, n, r) { record("updatePassword", arguments); return {} }
}
