import QtQuick 2.15
import QtTest 1.2
import "qrc:/Component"
import "../../qml/support/fakes"
import "qrc:/Theme"

// The account pages against the recording login manager: what each form lets through, what it
// calls, and the timers that clear or re-enable things.
Item {
    id: scene
    width: 1200
    height: 800

    property real scaleFactor: 1

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    UserCenter {
        id: center
        visible: false
    }

    UserPopup {
        id: userPopup
    }

    BindOriginalAccount {
        id: bindOriginal
    }

    ForgetPassword {
        id: forget
        visible: false
    }

    SignalSpy {
        id: loginExitSpy
        target: center
        signalName: "loginExit"
    }

    TestCase {
        name: "AccountPages"
        when: windowShown

        function find(root, name) {
            return findChild(root, name)
        }

        function type(field, text) {
            field.input.forceActiveFocus()
            tryVerify(function () { return field.input.activeFocus })
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function init() {
            login_manager.reset()
            loginExitSpy.clear()
        }

        function cleanup() {
            center.visible = false
            userPopup.close()
            bindOriginal.close()
            forget.visible = false
        }

        function test_loginNeedsBothFields() {
            center.visible = true
            center.selectedTab = "login"
            center.regisVisible = false
            center.loginVisible = true
            var account = find(center, "loginAccount")
            var password = find(center, "loginPassword")
            var button = find(center, "loginButton")
            account.text = ""
            password.text = ""
            type(account, "alice")
            verify(!button.enabled)
            keyClick(Qt.Key_Return)
            compare(login_manager.called("loginUser"), 0)
            type(password, "pw123456")
            verify(button.enabled)
            account.text = ""
            verify(!button.enabled)
            type(account, "a@x.io")
            password.input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(login_manager.calls.filter(function (c) { return c.indexOf("loginUser(") === 0 }),
                    ['loginUser("a@x.io", "pw123456")'])
            compare(loginExitSpy.count, 1)
            // A change of the login empties both fields.
            login_manager.loginSuccess = true
            compare(account.text, "")
            compare(password.text, "")
        }

        function test_tipClearsAfterFiveSeconds() {
            center.visible = true
            login_manager.registerTip = "Incorrect username or password"
            var tip = find(center, "registerTip")
            var timer = find(center, "registerTipTimer")
            verify(tip.visible)
            verify(timer.running)
            compare(timer.interval, 5000)
            compare(login_manager.registerTip, "Incorrect username or password")
            timer.triggered()
            compare(login_manager.registerTip, "")
            verify(!tip.visible)
            verify(!timer.running)
        }

        function test_registrationRefusesHyphenAndUnderscore_data() {
            return [{ tag: "account", field: "regAccount" }, { tag: "password", field: "regPassword" },
                    { tag: "confirm", field: "regConfirm" }, { tag: "email", field: "regEmail" }]
        }

        function test_registrationRefusesHyphenAndUnderscore(data) {
            center.visible = true
            center.regisVisible = true
            // The view switch settles before typing, so no key lands on the view going away.
            waitForRendering(center)
            var field = find(center, data.field)
            field.text = ""
            type(field, "a-b_c@x.io")
            compare(field.text, "abc@x.io")
        }

        function test_scanTabAsksForACode() {
            center.visible = true
            center.loginVisible = true
            mouseClick(find(center, "tab_scan"))
            compare(center.selectedTab, "scan")
            verify(find(center, "scanView").visible)
            verify(!find(center, "loginView").visible)
            compare(login_manager.called("getWechatQRcode"), 1)

            // No code: the tab says why, until a code is there.
            var notice = find(center, "qrNotice")
            verify(!notice.visible)
            login_manager.qrNotice = "No QR code can be shown: the account service is not configured."
            verify(notice.visible)
            compare(notice.text, login_manager.qrNotice)
            verify(!find(center, "qrImage").visible)
            login_manager.wechatQRUrl = "qrc:/Image/Function/Version/dongleDevice.png"
            verify(!notice.visible)
        }

        // The two tabs are a tab strip: Left and Right open the other one as a click does, and
        // the focus goes along.
        function test_tabArrows_data() {
            return [
                { tag: "Right from login", from: "login", key: Qt.Key_Right, to: "scan", codes: 1 },
                { tag: "Left from scan", from: "scan", key: Qt.Key_Left, to: "login", codes: 0 },
            ]
        }

        function test_tabArrows(data) {
            center.visible = true
            if (data.from === "scan")
                center.showScan()
            else
                center.showLogin()
            login_manager.reset()
            find(find(center, "tab_" + data.from), "tabArea").forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(center.selectedTab, data.to)
            compare(find(center, "scanView").visible, data.to === "scan")
            compare(login_manager.called("getWechatQRcode"), data.codes)
            var area = find(find(center, "tab_" + data.to), "tabArea")
            verify(area.activeFocus)
            verify(area.Accessible.checked)
        }

        function test_unboundQrLogin() {
            login_manager.loginSuccess = true
            login_manager.weixinLogin = true
            login_manager.weixinBind = false
            userPopup.open()
            var bind = find(userPopup.contentItem, "bindButton")
            var change = find(userPopup.contentItem, "passwordButton")
            verify(bind.visible)
            compare(bind.text, "Bind Original Account")
            verify(!change.enabled)
            compare(change.text, "Change password (requires account binding)")
            compare(userPopup.height, 256)
            login_manager.weixinBind = true
            verify(!bind.visible)
            verify(change.enabled)
            compare(change.text, "Change Password")
            compare(userPopup.height, 216)
        }

        function test_bindWeChatSetsScanBind() {
            login_manager.weixinLogin = false
            userPopup.open()
            var bind = find(userPopup.contentItem, "bindButton")
            compare(bind.text, "Bind WeChat")
            mouseClick(bind)
            verify(login_manager.scanBind)
            compare(login_manager.called("getWechatQRcode"), 1)
        }

        function test_bindOriginalRefusesEleventhCharacter() {
            bindOriginal.open()
            var account = find(bindOriginal.contentItem, "bindAccount")
            var password = find(bindOriginal.contentItem, "bindPassword")
            var confirm = find(bindOriginal.contentItem, "confirmButton")
            type(account, "bob")
            verify(!confirm.enabled)
            type(password, "abcdefghijk")
            compare(password.text, "abcdefghij")
            verify(confirm.enabled)
            mouseClick(confirm)
            compare(login_manager.calls[login_manager.calls.length - 1], 'wechatBindUser(1, "bob", "abcdefghij")')
            compare(account.text, "")
            compare(password.text, "")
        }

        function test_sendCodeWaitsSixtySeconds() {
            forget.visible = true
            compare(login_manager.verifySuccess, false)
            var send = find(forget, "sendButton")
            verify(send.enabled)
            mouseClick(send)
            compare(login_manager.calls[login_manager.calls.length - 1], 'receiveCode("")')
            verify(!send.enabled)
            compare(send.text, "Resend(60s)")
            var timer = find(forget, "countdownTimer")
            verify(timer.running)
            compare(timer.interval, 1000)
            timer.triggered()
            compare(send.text, "Resend(59s)")
            // Jump to the last second: the button comes back with the count at 60.
            forget.countdown = 1
            timer.triggered()
            verify(send.enabled)
            compare(forget.countdown, 60)
            compare(send.text, "Send Code")
        }

        function test_forgetPasswordStartsAtTheCodeCheck() {
            login_manager.verifySuccess = true
            forget.visible = true
            compare(login_manager.verifySuccess, false)
            verify(!find(forget, "newPassword").visible)
            login_manager.verifySuccess = true
            mouseClick(find(forget, "cancelButton"))
            compare(login_manager.verifySuccess, false)
        }
    }
}
