#pragma once
#include "fakeservices.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace orvane::test
{

// The account service and the QR-login service as the fake answers them: users, e-mail codes,
// tokens issued at login and checked on logout, password change and bind, and QR tickets whose
// scan status a test (or a person trying the app) sets with POST /_fake/qr/<ticket>.
class FakeAccounts
{
public:
    struct User {
        QString username;
        QString password;
        QString email;
        QString nickname;
        QJsonArray roleIds;
        bool isBindVx = false;
        int wechatId = 0; // the WeChat identity bound to the account; 0: none
    };
    struct Ticket {
        QString state;
        int errcode = 408;
        QString code;     // authorisation code once scanned
        QString username; // the account the scan belongs to; empty: a WeChat-only user
        int userId = 0;
    };

    // {"users": [{"username", "password", "email", "nickname", "roleIds", "isBindVx"}],
    //  "codes": {"<email>": "<code>"}}
    bool load(const QJsonObject &accounts, QString *error);

    // True when the request is one of the account or QR routes; fills the answer.
    bool answer(const RecordedRequest &request, const QString &baseUrl, FakeRoute *route);

    // What POST /_fake/qr/<ticket> does; false for an unknown ticket.
    bool setScan(const QString &ticket, int errcode, const QString &code,
                 const QString &username = QString());

    QList<User> users() const { return m_users; }
    QHash<QString, Ticket> tickets() const { return m_tickets; }

private:
    User *findUser(const QString &nameOrEmail);
    User *userByToken(const RecordedRequest &request);
    QJsonObject userData(const User &user, const QString &token) const;
    QString issueToken(const User &user);

    QList<User> m_users;
    QHash<QString, QString> m_codes;       // e-mail -> code sent
    QHash<QString, QString> m_tokens;      // token -> username
    QHash<QString, Ticket> m_tickets;      // ticket -> its state and scan
    QHash<QString, QString> m_stateTicket; // state -> ticket
    int m_next = 1;
};

} // namespace orvane::test
