/*
 * Runs a chain of asynchronous requests, each started from the callback of an earlier one:
 * authorisation address, QR page, repeated scan polls, exchange of the scanned code, then a
 * sign-in or a bind. The steps share m_qrState, m_qrTicket and m_qrUserId, and a step that finds
 * its value empty or invalid gives up. fetchQrCode() starts the chain and also restarts it when
 * the code expires or the service turns down certain steps. Outcomes reach the user as panel
 * texts, session changes and the loggedIn() or bound() signal.
 */
#include "account/qrlogin.h"

#include "account/accountclient.h"
#include "account/accountlog.h"
#include "account/loginpanelstate.h"
#include "account/loginsession.h"
#include "account/storedlogin.h"
#include "core/clock.h"
#include "core/serviceurls.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QXmlStreamReader>

using namespace AccountReplies;

namespace
{
// Login and bind have separate tables because one code can need different words: 10001 is an empty
// user ID here but a missing user in kBindTexts. QT_TRANSLATE_NOOP only marks the text for
// extraction; the translation happens when a text is shown.
const CodeText kQrLoginTexts[] = {
    {10001, QT_TRANSLATE_NOOP("LoginManager", "User ID cannot be empty")},
    {10006, QT_TRANSLATE_NOOP("LoginManager", "This account is already in use")},
    {10020, QT_TRANSLATE_NOOP("LoginManager", "User is frozen or deactivated")},
    {10103, QT_TRANSLATE_NOOP("LoginManager", "Failed to fetch WeChat user info")},
};

const CodeText kBindTexts[] = {
    {10001, QT_TRANSLATE_NOOP("LoginManager", "User does not exist")},
    {10002, QT_TRANSLATE_NOOP("LoginManager", "Invalid user")},
    {10003, QT_TRANSLATE_NOOP("LoginManager", "Incorrect username or password")},
    {10014, QT_TRANSLATE_NOOP("LoginManager", "Password cannot be empty")},
    {10101, QT_TRANSLATE_NOOP("LoginManager", "WeChat authorization expired")},
    {10102, QT_TRANSLATE_NOOP("LoginManager", "Username cannot be empty")},
    {10103, QT_TRANSLATE_NOOP("LoginManager", "Failed to fetch WeChat user info")},
};
} // namespace

QrLogin::QrLogin(LoginPanelState &panel, LoginSession &session, AccountClient &client, StoredLogin &stored,
                 Clock &clock, QObject *parent)
    : QObject(parent), m_panel(panel), m_session(session), m_client(client), m_stored(stored), m_clock(clock)
{
}

QrLogin::~QrLogin()
{
    // The timer is a child object and is deleted only in the QObject base destructor, so it is
    // stopped here while this object's members still exist.
    if (m_pollTimer)
        m_pollTimer->stop();
}

void QrLogin::stopScanPolling()
{
    if (m_pollTimer)
        m_pollTimer->stop();
}

void QrLogin::fetchQrCode()
{
    // The old ticket must not be polled while a new one is being requested. Polling resumes only
    // in onQrPage(), once a new ticket has been read.
    stopScanPolling();
    // Without the account service and the QR hosts nothing can be asked: the tab says why it is empty.
    if (ServiceUrls::base(ServiceUrls::Service::Auth).isEmpty() ||
        ServiceUrls::root(ServiceUrls::Service::Qr).isEmpty() ||
        ServiceUrls::root(ServiceUrls::Service::QrPoll).isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: no QR code, the account service is not configured";
        m_panel.setWechatQRUrl(QString());
        m_panel.setQrNotice(QCoreApplication::translate(
            "LoginManager", "No QR code can be shown: the account service is not configured."));
        return;
    }
    m_panel.setQrNotice(QString());
    m_client.get(QStringLiteral("v1/vxAuth/getAuthUrl/xml"), AccountClient::NoExtra, "application/json",
                 QString(), [this](const AccountClient::Reply &reply) { onAuthUrl(reply); });
}

void QrLogin::onAuthUrl(const AccountClient::Reply &reply)
{
    if (!reply.ok) {
        m_panel.setWechatQRUrl(QString());
        qCInfo(lcAccount).noquote() << "Failed to get WeChat auth parameters. Error:" << reply.body;
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        m_panel.setWechatQRUrl(QString());
        qCInfo(lcAccount) << "JSON parse error:" << error.errorString();
        return;
    }
    const QJsonObject object = doc.object();
    if (!object.contains(QStringLiteral("code")) || replyCode(object, -1) != 0 ||
        !object.contains(QStringLiteral("data"))) {
        m_panel.setWechatQRUrl(QString());
        qCInfo(lcAccount) << "Invalid API response structure";
        return;
    }
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    const QString url = data.value(QStringLiteral("url")).toString();
    // Kept for the whole attempt: getAuthResult(), wechatLogin() and bindUser() all send this
    // state back, and each refuses to run when it is empty.
    m_qrState = data.value(QStringLiteral("state")).toString();
    if (url.isEmpty() || m_qrState.isEmpty()) {
        m_panel.setWechatQRUrl(QString());
        qCInfo(lcAccount) << "Missing required parameters in response";
        return;
    }
    QNetworkRequest pageRequest{QUrl(url)};
    pageRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/xml"));
    m_client.send(pageRequest, [this](const AccountClient::Reply &page) { onQrPage(page); });
}

void QrLogin::onQrPage(const AccountClient::Reply &page)
{
    if (!page.ok) {
        m_panel.setWechatQRUrl(QString());
        qCInfo(lcAccount) << "WeChat QR code request failed";
        return;
    }
    // Overwrites the earlier ticket even when parsing fails, so a poll tick cannot go on asking
    // about the previous code.
    m_qrTicket = parseQrUuid(page.body);
    if (m_qrTicket.isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: the QR page holds no ticket";
        return;
    }
    const QString origin = ServiceUrls::root(ServiceUrls::Service::Qr);
    if (origin.isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: service unavailable (ORVANE_URL_QR not set)";
        m_panel.setWechatQRUrl(QString());
        return;
    }
    // The panel gets an image address rather than image data: a ticket "abc" gives the QR root
    // followed by "/connect/qrcode/abc". Polling begins only now, since each poll needs the
    // ticket.
    m_panel.setWechatQRUrl(origin + QStringLiteral("/connect/qrcode/") + m_qrTicket);
    startScanPolling();
}

QString QrLogin::parseQrUuid(const QByteArray &page) const
{
    // Takes the text that directly follows the first uuid start tag with content, so
    // <uuid>abc</uuid> gives "abc". An empty element is followed by its end tag instead, and the
    // search goes on. Malformed XML ends the loop and gives an empty string, which the caller
    // treats as no ticket.
    QXmlStreamReader xml(page);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("uuid")) {
            if (xml.readNext() == QXmlStreamReader::Characters)
                return xml.text().toString();
        }
    }
    return {};
}

void QrLogin::startScanPolling()
{
    // The timer is created on first use and then reused, so timeout is connected once and a
    // restarted scan does not cause double polls.
    if (!m_pollTimer) {
        m_pollTimer = new Timer(m_clock, this);
        m_pollTimer->setInterval(kPollIntervalMs);
        connect(m_pollTimer, &Timer::timeout, this, &QrLogin::checkScanStatus);
    }
    m_pollTimer->start(kPollIntervalMs);
}

void QrLogin::checkScanStatus()
{
    // A tick during a waiting request would overlap it; the next tick comes in 3000 ms.
    if (!m_client.enter("checkScanStatus"))
        return;
    if (m_qrTicket.isEmpty()) {
        qCInfo(lcAccount) << "UUID is empty, cannot check scan status";
        return;
    }
    QString host = ServiceUrls::root(ServiceUrls::Service::QrPoll);
    const QString origin = ServiceUrls::root(ServiceUrls::Service::Qr);
    if (host.isEmpty() || origin.isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: service unavailable (ORVANE_URL_QR not set)";
        return;
    }
    QUrl url(host + QStringLiteral("/connect/l/qrconnect"));
    url.setQuery(QStringLiteral("uuid=%1&last=404").arg(m_qrTicket));
    QNetworkRequest request(url);
    AccountClient::applyConvention(request, "application/json");
    // Setting an invalid QVariant removes the Content-Type header, so this has to stay after
    // applyConvention(), or a type set there would remain on this body-less request.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());
    request.setRawHeader("Referer", (origin + QStringLiteral("/")).toUtf8());
    m_client.send(request, [this](const AccountClient::Reply &reply) { onScanStatus(reply); });
}

void QrLogin::onScanStatus(const AccountClient::Reply &result)
{
    if (!result.ok) {
        qCInfo(lcAccount).noquote() << "WeChat scan check failed:" << result.body;
        return;
    }
    QByteArray bytes = result.body;
    // Anything from the first NUL byte on is dropped, so the patterns below see only the text
    // before it.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = QString::fromUtf8(bytes);
    // The reply is script text, not JSON. For example, window.wx_errcode=405;window.wx_code='abc';
    // gives 405 and "abc". The code pattern needs at least one character between the quotes, so
    // wx_code='' counts as no code. Being static, both patterns are compiled only once.
    static const QRegularExpression errcodeForm(QStringLiteral("window\\.wx_errcode=(\\d+);"));
    static const QRegularExpression codeForm(QStringLiteral("window\\.wx_code='([^']+)'"));
    const QRegularExpressionMatch errMatch = errcodeForm.match(text);
    bool ok = false;
    // -1 stands for no usable status. A run of digits too large for int also matches the pattern,
    // but toInt() then clears ok and the next check turns the result into -1, which ends in the
    // default branch.
    int errcode = errMatch.hasMatch() ? errMatch.captured(1).toInt(&ok) : -1;
    if (errMatch.hasMatch() && !ok)
        errcode = -1;
    const QRegularExpressionMatch codeMatch = codeForm.match(text);
    const QString code = codeMatch.hasMatch() ? codeMatch.captured(1) : QString();
    // The authorisation code is a secret of this login; the log shows only whether there is one.
    qCDebug(lcAccount) << "WeChat scan status - errcode:" << errcode
                       << "code:" << (code.isEmpty() ? "" : "<redacted>");
    // Only 402 and 405 move the chain on. The other statuses leave the timer running, so the next
    // tick simply asks again.
    switch (errcode) {
    case 402:
        qCInfo(lcAccount) << "QR code expired, regenerating...";
        fetchQrCode();
        break;
    case 403:
    case 404:
    case 408:
        break;
    case 405:
        qCInfo(lcAccount) << "QR code scanned, getting final result...";
        // The timer is not stopped here but in onAuthResult(), once the service has returned a
        // user entry. If this exchange fails in transfer, polling is therefore still active.
        getAuthResult(code);
        break;
    default:
        qCInfo(lcAccount) << "Unknown WeChat scan status:" << errcode;
        break;
    }
}

void QrLogin::getAuthResult(const QString &code)
{
    if (m_qrState.isEmpty()) {
        qCInfo(lcAccount) << "WeChat state is empty, cannot verify";
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("code"), code);
    query.addQueryItem(QStringLiteral("state"), m_qrState);
    qCDebug(lcAccount) << "Final verify URL:"
                       << "<redacted>";
    // m_bindMode is the mode of the latest bindUser() call that passed its checks, or -1 before
    // the first one. The Authorization flag is added only for mode 2. FullyEncoded keeps reserved
    // characters in the code or state from breaking the query.
    m_client.get(QStringLiteral("v1/vxAuth/getAuthResult"),
                 AccountClient::Lang |
                     (m_bindMode == 2 ? AccountClient::Authorization : AccountClient::NoExtra),
                 "application/json;charset=UTF-8", query.toString(QUrl::FullyEncoded),
                 [this](const AccountClient::Reply &reply) { onAuthResult(reply); });
}

void QrLogin::onAuthResult(const AccountClient::Reply &reply)
{
    if (!reply.ok) {
        qCInfo(lcAccount) << "网络出错";
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "JSON解析错误:" << error.errorString();
        return;
    }
    const QJsonObject object = doc.object();
    const int result = replyCode(object, -1);
    // Codes 2, 10101 and 10103 mean this scan cannot be used, so each shows its reason and starts
    // over with a new QR code. An unlisted code only shows a text and leaves the present QR code
    // and its polling as they are.
    switch (result) {
    case 0: {
        if (!object.contains(QStringLiteral("data")))
            return;
        const QJsonArray data = object.value(QStringLiteral("data")).toArray();
        if (data.isEmpty()) {
            qCInfo(lcAccount) << "Error: 'data' array is empty!";
            return;
        }
        // Going through QVariant accepts the id as a number or as text, so 42 and "42" both give
        // 42. A missing id becomes 0, which wechatLogin() rejects. Only the first array entry is
        // used.
        m_qrUserId = data.first().toObject().value(QStringLiteral("id")).toVariant().toInt();
        // The scan is settled from here on, so polling stops before the sign-in or bind request
        // goes out. A later refusal therefore has to call fetchQrCode() to give the user something
        // to scan again.
        stopScanPolling();
        if (m_panel.scanBind())
            bindUser(2, QString(), QString());
        else
            wechatLogin();
        return;
    }
    case 2:
        m_panel.setRegisterTip(QCoreApplication::translate("LoginManager", "Not scanned"));
        fetchQrCode();
        return;
    case 10101:
        m_panel.setRegisterTip(QCoreApplication::translate("LoginManager", "WeChat authorization expired"));
        fetchQrCode();
        return;
    case 10103:
        m_panel.setRegisterTip(
            QCoreApplication::translate("LoginManager", "Failed to fetch WeChat user info"));
        fetchQrCode();
        return;
    default:
        m_panel.setRegisterTip(unknownCode(result));
        return;
    }
}

void QrLogin::wechatLogin()
{
    // Catches both the initial -1 and the 0 left by an id that could not be converted.
    if (m_qrUserId < 1) {
        qCInfo(lcAccount) << "用户ID无效" << m_qrUserId;
        return;
    }
    if (m_qrState.isEmpty()) {
        qCInfo(lcAccount) << "微信state为空";
        return;
    }
    m_client.post(QStringLiteral("v1/vxAuth/login"),
                  {{QStringLiteral("state"), m_qrState}, {QStringLiteral("id"), m_qrUserId}},
                  AccountClient::NoExtra, false,
                  [this](const AccountClient::Reply &reply) { onWechatLogin(reply); });
}

void QrLogin::onWechatLogin(const AccountClient::Reply &reply)
{
    // fromJson() fills this only when the transfer succeeded; the braces give it a defined value,
    // NoError, for the other case.
    QJsonParseError error{};
    const QJsonDocument doc = reply.ok ? QJsonDocument::fromJson(reply.body, &error) : QJsonDocument();
    if (!reply.ok || error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "LoginManager: QR login failed in transfer or reply";
        m_panel.setRegisterTip(QCoreApplication::translate("LoginManager", "WeChat login network error"));
        return;
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    const QString msg = object.value(QStringLiteral("msg")).toString();
    if (code != 0) {
        // Polling ended in onAuthResult(), so after any refusal a new code is needed before the
        // user can try again.
        fetchQrCode();
        // The tip is chosen in three steps: the table's text for a known code, else the service's
        // own message, else a fixed text when that message is empty.
        if (const char *text = textFor(kQrLoginTexts, code)) {
            m_panel.setRegisterTip(translated(text));
        } else {
            qCInfo(lcAccount).noquote() << "[WechatLogin] 未知错误码：" << code << "信息：" << msg;
            m_panel.setRegisterTip(msg.isEmpty() ? QStringLiteral("未知错误") : msg);
        }
        return;
    }
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    m_panel.showAccount(data);
    m_session.takePermission(data, true);
    m_panel.setWeixinBind(data.value(QStringLiteral("isBindVx")).toVariant().toBool());
    m_panel.setRegisSuccess(false);
    m_panel.setLoginSuccess(true);
    m_panel.setWeixinLogin(true);
    // The token goes to the session before setSignedIn(true), so whatever reacts to the signed-in
    // state already finds the token in place.
    m_session.takeToken(data.value(QStringLiteral("token")).toString());
    // The window follows the manager, so the profile requests see the same login.
    m_session.setSignedIn(true);
    m_panel.setRegisterTip(QStringLiteral("登录成功"));
    // Emitted last, so receivers see the panel, permissions, token and signed-in state all
    // updated.
    emit loggedIn();
}

void QrLogin::bindUser(int bind, const QString &account, const QString &password)
{
    if (m_qrState.isEmpty()) {
        qCInfo(lcAccount) << "Error: WeChat state is empty";
        return;
    }
    // Only mode 1 needs credentials. Mode 2 passes empty strings and identifies the scanned
    // account by the state alone, as onAuthResult() does with bindUser(2, QString(), QString()).
    if (bind == 1 && (account.isEmpty() || password.isEmpty())) {
        qCInfo(lcAccount) << "Error: Account or password is empty for bind operation";
        return;
    }
    m_bindMode = bind;
    QVariantMap body{{QStringLiteral("state"), m_qrState}};
    if (bind == 1) {
        body.insert(QStringLiteral("userName"), account);
        body.insert(QStringLiteral("password"), password);
    }
    // The reply arrives after this call has returned, so the callback captures mode, account and
    // password by value; onBound() needs them to remember the login. Reading m_bindMode there
    // instead could pick up a later call's mode.
    m_client.post(QStringLiteral("v1/vxAuth/bind"), body, AccountClient::Authorization, true,
                  [this, bind, account, password](const AccountClient::Reply &reply) {
                      onBound(reply, bind, account, password);
                  });
}

void QrLogin::onBound(const AccountClient::Reply &reply, int bind, const QString &account,
                      const QString &password)
{
    if (!reply.ok) {
        qCInfo(lcAccount).noquote() << "Network request failed:" << reply.body;
        m_panel.setPoPupTip(QCoreApplication::translate("LoginManager", "Network connection failed"));
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "LoginManager: bind reply is not JSON:" << error.errorString();
        m_panel.setPoPupTip(QCoreApplication::translate("LoginManager", "Server data error"));
        return;
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    const QString msg = object.value(QStringLiteral("msg")).toString();
    // A mode-2 bind follows a scan whose polling has already stopped, so a refusal needs a new QR
    // code. With mode 1 the user can correct the typed account or password and send it again with
    // the same state.
    if (code != 0 && bind == 2)
        fetchQrCode();
    if (code == 0) {
        // A success without data still emits bound(), but the panel, the permissions and the
        // stored login keep their earlier values.
        if (object.contains(QStringLiteral("data"))) {
            const QJsonObject data = object.value(QStringLiteral("data")).toObject();
            m_panel.showAccount(data);
            m_panel.setWeixinBind(data.value(QStringLiteral("isBindVx")).toVariant().toBool());
            m_session.takePermission(data, false);
            // A mode-2 bind carries no credentials; the stored login stays as it was.
            if (bind == 1)
                m_stored.rememberLogin(account, password);
        }
        emit bound();
    } else if (const char *text = textFor(kBindTexts, code)) {
        m_panel.setPoPupTip(translated(text));
    } else {
        qCInfo(lcAccount) << "[WechatBind] Unknown error code:" << code;
        m_panel.setPoPupTip(msg.isEmpty() ? QStringLiteral("未知错误") : msg);
    }
    // Reached after success and refusal alike, for every reply that parsed as a JSON object.
    clearPoPupTipLater(m_panel, m_clock, false);
}
