#pragma once

#include "account/accountclient.h"

#include <QObject>
#include <QString>

class Clock;
class LoginPanelState;
class LoginSession;
class StoredLogin;
class Timer;

// The QR-code login and binding: asks the account service for a QR code, polls the scan, then
// signs in or binds the scanned account. The poll takes its turn among the account requests; each
// step goes on when the answer of the one before is in.
class QrLogin : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 3000;

    QrLogin(LoginPanelState &panel, LoginSession &session, AccountClient &client, StoredLogin &stored,
            Clock &clock, QObject *parent = nullptr);
    ~QrLogin() override;

    // A new QR code; the scan is polled from then on.
    void fetchQrCode();
    void stopScanPolling();
    // One poll tick; the poll timer calls it every 3000 ms.
    void checkScanStatus();
    // bind 1: binds the account and password given; 2: binds the account scanned.
    void bindUser(int bind, const QString &account, const QString &password);

signals:
    void loggedIn();
    void bound();

private:
    QString parseQrUuid(const QByteArray &page) const;
    void onAuthUrl(const AccountClient::Reply &reply);
    void onQrPage(const AccountClient::Reply &page);
    void startScanPolling();
    void onScanStatus(const AccountClient::Reply &result);
    void getAuthResult(const QString &code);
    void onAuthResult(const AccountClient::Reply &reply);
    void wechatLogin();
    void onWechatLogin(const AccountClient::Reply &reply);
    void onBound(const AccountClient::Reply &reply, int bind, const QString &account,
                 const QString &password);

    LoginPanelState &m_panel;
    LoginSession &m_session;
    AccountClient &m_client;
    StoredLogin &m_stored;
    Clock &m_clock;
    Timer *m_pollTimer = nullptr;
    QString m_qrState;
    QString m_qrTicket;
    int m_qrUserId = -1;
    int m_bindMode = -1;
};
