/*
 * Plays the account service from memory: answer() picks a branch by path, checks the request
 * against the stored users, codes, tokens and tickets, and fills in the route. A login by QR code
 * runs through several requests: getAuthUrl creates a ticket and its state, setScan() or a POST to
 * /_fake/qr/ marks it as scanned, qrconnect reports the code, getAuthResult trades state and code
 * for a user id, and vxAuth login or bind uses that id. Each step relies on what the one before
 * left in the ticket.
 */
#include "fakeaccounts.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>

namespace orvane::test
{

namespace
{
// Failures also travel with HTTP status 200; the client has to read the outcome from code in the
// body.
void json(FakeRoute *route, int code, const QString &msg, const QJsonValue &data = QJsonValue())
{
    QJsonObject reply{{QStringLiteral("code"), code}, {QStringLiteral("msg"), msg}};
    if (!data.isUndefined())
        reply.insert(QStringLiteral("data"), data);
    route->status = 200;
    route->body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    route->headers = {qMakePair(QByteArray("Content-Type"), QByteArray("application/json;charset=UTF-8"))};
}

// Returns two hex digits per byte, so randomText(16) is 32 characters long.
QString randomText(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (char &c : raw)
        c = char(QRandomGenerator::global()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

// A picture that looks like a QR code: a pattern of the ticket's bits with three finder squares.
QByteArray qrPicture(const QString &ticket)
{
    const int cells = 25;
    const int scale = 8;
    // 25 cells of 8 pixels each make a picture 200 pixels square.
    QImage image(cells * scale, cells * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray seed = ticket.toUtf8();
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            // Finder squares of 7 cells sit in three corners; the bottom right one is left to the
            // pattern, as in a real QR code.
            const bool finder = (x < 7 && y < 7) || (x >= cells - 7 && y < 7) || (x < 7 && y >= cells - 7);
            bool dark;
            if (finder) {
                // Moves the cell into the square's own 0 to 6 range: in the right-hand square, x =
                // 20 becomes 20 - 18 = 2.
                const int fx = x < 7 ? x : x - (cells - 7);
                const int fy = y < 7 ? y : y - (cells - 7);
                // Dark outer ring and dark 3 x 3 core, with a light ring between them.
                dark = fx == 0 || fy == 0 || fx == 6 || fy == 6 || (fx >= 2 && fx <= 4 && fy >= 2 && fy <= 4);
            } else {
                // Depends only on the ticket and the cell, so asking again for a ticket gives the
                // same picture. The products are computed as int before the cast: x reaches 24
                // here and would overflow from 30 on, which limits how far cells can grow.
                const uint h = qHash(seed) ^ uint(x * 73856093) ^ uint(y * 19349663);
                dark = (h >> 7) & 1;
            }
            if (dark) {
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        image.setPixel(x * scale + dx, y * scale + dy, qRgb(0, 0, 0));
            }
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is written into png through the buffer, so no file is involved.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
} // namespace

bool FakeAccounts::load(const QJsonObject &accounts, QString *error)
{
    // Users and codes are replaced, not merged, while tokens and tickets stay. An older token
    // works on only if its username exists in the new list.
    m_users.clear();
    m_codes.clear();
    for (const QJsonValue &v : accounts.value(QStringLiteral("users")).toArray()) {
        const QJsonObject o = v.toObject();
        User user;
        user.username = o.value(QStringLiteral("username")).toString();
        user.password = o.value(QStringLiteral("password")).toString();
        user.email = o.value(QStringLiteral("email")).toString();
        // Without a nickname in the data the username is shown instead.
        user.nickname = o.value(QStringLiteral("nickname")).toString(user.username);
        user.roleIds = o.value(QStringLiteral("roleIds")).toArray();
        user.isBindVx = o.value(QStringLiteral("isBindVx")).toBool();
        // Loading stops at the first nameless user; those read before it remain in m_users and the
        // codes stay empty.
        if (user.username.isEmpty()) {
            if (error)
                *error = QStringLiteral("a user without \"username\"");
            return false;
        }
        m_users.append(user);
    }
    const QJsonObject codes = accounts.value(QStringLiteral("codes")).toObject();
    for (auto it = codes.begin(); it != codes.end(); ++it)
        m_codes.insert(it.key(), it.value().toString());
    return true;
}

// Takes a username or an email, and an empty text finds nobody; otherwise a request without an
// email would match a user who has none. The pointer leads into m_users, so don't keep it across
// an append or another load().
FakeAccounts::User *FakeAccounts::findUser(const QString &nameOrEmail)
{
    for (User &user : m_users) {
        if (!nameOrEmail.isEmpty() && (user.username == nameOrEmail || user.email == nameOrEmail))
            return &user;
    }
    return nullptr;
}

// Goes from the token to a username and from there to the user, and gives null for a missing
// header, another scheme or an unknown token. The 7 is the length of "Bearer " with its space.
FakeAccounts::User *FakeAccounts::userByToken(const RecordedRequest &request)
{
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return nullptr;
    const QString name = m_tokens.value(QString::fromUtf8(header.mid(7)));
    return name.isEmpty() ? nullptr : findUser(name);
}

QJsonObject FakeAccounts::userData(const User &user, const QString &token) const
{
    QJsonObject data{{QStringLiteral("username"), user.username},
                     {QStringLiteral("email"), user.email},
                     {QStringLiteral("nickname"), user.nickname},
                     {QStringLiteral("roleIds"), user.roleIds},
                     {QStringLiteral("isBindVx"), user.isBindVx}};
    // The bind replies pass an empty token, and the field is then left out instead of being sent
    // empty.
    if (!token.isEmpty())
        data.insert(QStringLiteral("token"), token);
    return data;
}

QString FakeAccounts::issueToken(const User &user)
{
    const QString token = randomText(16);
    // Tokens add up: a second login leaves the first token of that user working until its own
    // logout.
    m_tokens.insert(token, user.username);
    return token;
}

bool FakeAccounts::setScan(const QString &ticket, int errcode, const QString &code, const QString &username)
{
    // Checked first because the [] below would create a ticket for an unknown id.
    if (!m_tickets.contains(ticket))
        return false;
    Ticket &t = m_tickets[ticket];
    t.errcode = errcode;
    t.code = code;
    t.username = username;
    return true;
}

// Fills route and returns true when the path is one it serves, including when the reply is an
// error. For any other path it returns false and leaves route untouched. Within a branch the order
// of the checks matters, as the first one that fails decides the code the client sees.
bool FakeAccounts::answer(const RecordedRequest &request, const QString &baseUrl, FakeRoute *route)
{
    const QString path = request.path;
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // A missing key, a value that is no string and a body that is no JSON object all read as empty
    // text, so the checks below need no separate case for them.
    const auto text = [&body](const char *key) { return body.value(QLatin1String(key)).toString(); };

    if (path == QLatin1String("/authLogin/login")) {
        User *user = findUser(text("username"));
        if (!user)
            json(route, 10001, QStringLiteral("user does not exist"));
        else if (user->password != text("password"))
            json(route, 10003, QStringLiteral("wrong password"));
        else
            json(route, 0, QStringLiteral("ok"), userData(*user, issueToken(*user)));
        return true;
    }
    if (path == QLatin1String("/authLogin/logout")) {
        const QByteArray header = request.header("Authorization");
        // Removing the token is also the test of it: a second logout with the same token removes
        // nothing and gets 10011.
        if (header.startsWith("Bearer ") && m_tokens.remove(QString::fromUtf8(header.mid(7))) > 0)
            json(route, 0, QStringLiteral("ok"));
        else
            json(route, 10011, QStringLiteral("login timeout"));
        return true;
    }
    if (path == QLatin1String("/authLogin/register")) {
        static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
        if (text("userGroup") != QLatin1String("tolvo"))
            json(route, 7, QStringLiteral("bad user group"));
        else if (text("username").isEmpty())
            json(route, 10013, QStringLiteral("username empty"));
        else if (text("password").isEmpty())
            json(route, 10014, QStringLiteral("password empty"));
        else if (findUser(text("username")) || findUser(text("email")))
            json(route, 10006, QStringLiteral("in use"));
        else if (text("password") != text("rePassword"))
            json(route, 10009, QStringLiteral("passwords differ"));
        else if (!email.match(text("email")).hasMatch())
            json(route, 10010, QStringLiteral("bad email"));
        else {
            User user;
            user.username = text("username");
            user.password = text("password");
            user.email = text("email");
            user.nickname = user.username;
            user.roleIds = QJsonArray{2};
            // Stored without a token: registering does not log in, so the client has to call login
            // next.
            m_users.append(user);
            json(route, 0, QStringLiteral("ok"));
        }
        return true;
    }
    if (path == QLatin1String("/authLogin/changePassword")) {
        User *user = userByToken(request);
        if (!user)
            json(route, 10011, QStringLiteral("login timeout"));
        else if (user->password != text("password"))
            json(route, 10012, QStringLiteral("wrong original password"));
        else if (text("newPassword") != text("rePassword"))
            json(route, 10009, QStringLiteral("passwords differ"));
        else if (text("newPassword") == user->password)
            json(route, 10007, QStringLiteral("same password"));
        else {
            user->password = text("newPassword");
            json(route, 0, QStringLiteral("ok"));
        }
        return true;
    }
    if (path == QLatin1String("/authLogin/findPassword")) {
        if (text("email").isEmpty()) {
            json(route, 10013, QString());
        } else if (!findUser(text("email"))) {
            json(route, 10047, QString());
        } else {
            // A code from load() or from an earlier request is kept, so a test may choose its own;
            // otherwise the code is 123456.
            if (!m_codes.contains(text("email")))
                m_codes.insert(text("email"), QStringLiteral("123456"));
            json(route, 0, QStringLiteral("ok"));
        }
        return true;
    }
    if (path == QLatin1String("/authLogin/validatePassword") ||
        path == QLatin1String("/authLogin/newPassword")) {
        // Both steps of the reset run the same checks. validatePassword only confirms the code,
        // newPassword confirms it again and then stores the password, so the code must not be used
        // up by the first step. A wrong code or unknown user gives 10017 in the first and 20005 in
        // the second.
        const bool last = path.endsWith(QLatin1String("newPassword"));
        User *user = findUser(text("email"));
        if (text("captcha").isEmpty())
            json(route, 10029, QString());
        else if (!user || m_codes.value(text("email")) != text("captcha"))
            json(route, last ? 20005 : 10017, QString());
        else {
            if (last)
                user->password = text("password");
            json(route, 0, QStringLiteral("ok"));
        }
        return true;
    }
    if (path == QLatin1String("/v1/vxAuth/getAuthUrl/xml")) {
        // The ticket has two keys: the id goes into the picture's page and the polling, the state
        // comes back in the later vxAuth calls, and m_stateTicket leads from state to id.
        Ticket ticket;
        ticket.state = randomText(8);
        const QString id = randomText(6);
        m_tickets.insert(id, ticket);
        m_stateTicket.insert(ticket.state, id);
        json(route, 0, QStringLiteral("ok"),
             QJsonObject{{QStringLiteral("url"), baseUrl + QStringLiteral("/_fake/qr/page/") + id},
                         {QStringLiteral("state"), ticket.state}});
        return true;
    }
    // Has to stand before the shorter /_fake/qr/ prefix, which would take a POST to a page path
    // and read "page/..." as the ticket id.
    if (path.startsWith(QLatin1String("/_fake/qr/page/"))) {
        const QString id = path.mid(15);
        route->status = m_tickets.contains(id) ? 200 : 404;
        route->body = QStringLiteral("<html><body><uuid>%1</uuid></body></html>").arg(id).toUtf8();
        route->headers = {qMakePair(QByteArray("Content-Type"), QByteArray("application/xml"))};
        return true;
    }
    if (path.startsWith(QLatin1String("/_fake/qr/")) && request.method == "POST") {
        const QString id = path.mid(10);
        if (!m_tickets.contains(id)) {
            json(route, 404, QStringLiteral("no such ticket"));
            return true;
        }
        // The test's way to act as the phone. Each field is overwritten, so a post without code
        // clears an earlier code, and one without errcode sets 408.
        setScan(id, body.value(QStringLiteral("errcode")).toInt(408), text("code"), text("username"));
        json(route, 0, QStringLiteral("ok"));
        return true;
    }
    if (path.startsWith(QLatin1String("/connect/qrcode/"))) {
        route->status = 200;
        // Drawn for whatever id the path holds, with no check that such a ticket exists.
        route->body = qrPicture(path.mid(16));
        route->headers = {qMakePair(QByteArray("Content-Type"), QByteArray("image/png"))};
        return true;
    }
    if (path == QLatin1String("/connect/l/qrconnect")) {
        const QString id = QUrlQuery(request.query).queryItemValue(QStringLiteral("uuid"));
        // value() hands out a copy and creates nothing, so polling an unknown id leaves m_tickets
        // as it was; such an id is answered with 402.
        const Ticket ticket = m_tickets.value(id);
        QString status =
            QStringLiteral("window.wx_errcode=%1;").arg(m_tickets.contains(id) ? ticket.errcode : 402);
        // The client gets a script to pick apart: after a scan with errcode 405 and code "abc" it
        // reads window.wx_errcode=405;window.wx_code='abc'; in one line.
        if (!ticket.code.isEmpty())
            status += QStringLiteral("window.wx_code='%1';").arg(ticket.code);
        route->status = 200;
        route->body = status.toUtf8();
        route->headers = {qMakePair(QByteArray("Content-Type"), QByteArray("application/javascript"))};
        return true;
    }
    if (path == QLatin1String("/v1/vxAuth/getAuthResult")) {
        const QUrlQuery query(request.query);
        const QString id = m_stateTicket.value(query.queryItemValue(QStringLiteral("state")));
        if (id.isEmpty() || !m_tickets.contains(id)) {
            json(route, 10101, QStringLiteral("authorization expired"));
            return true;
        }
        Ticket &ticket = m_tickets[id];
        // An empty stored code is refused by itself, or a request without a code would pass before
        // the scan.
        if (ticket.code.isEmpty() || ticket.code != query.queryItemValue(QStringLiteral("code"))) {
            json(route, 2, QStringLiteral("not scanned"));
            return true;
        }
        // Assigned at the first successful exchange and kept, so repeating the request returns the
        // same id. The reference to the ticket is what makes it last.
        if (ticket.userId == 0)
            ticket.userId = 1000 + m_next++;
        json(route, 0, QStringLiteral("ok"), QJsonArray{QJsonObject{{QStringLiteral("id"), ticket.userId}}});
        return true;
    }
    if (path == QLatin1String("/v1/vxAuth/login")) {
        const QString id = m_stateTicket.value(text("state"));
        const Ticket ticket = m_tickets.value(id);
        // A userId of 0 means getAuthResult has not succeeded yet. Without that test a request
        // lacking an id, which reads as 0, would match such a ticket.
        if (id.isEmpty() || ticket.userId == 0 || body.value(QStringLiteral("id")).toInt() != ticket.userId) {
            json(route, 10001, QStringLiteral("user id empty"));
            return true;
        }
        // The account named in setScan() comes first, then one bound to this ticket's userId, and
        // failing both a new one is made. As userId belongs to the ticket, a fresh scan reaches an
        // existing account through the name only.
        User *user = findUser(ticket.username);
        if (!user) {
            for (User &u : m_users) {
                if (u.wechatId == ticket.userId)
                    user = &u;
            }
        }
        if (!user) {
            User wechatOnly;
            wechatOnly.username = QStringLiteral("wx_%1").arg(ticket.userId);
            wechatOnly.nickname = QStringLiteral("WeChat %1").arg(ticket.userId);
            wechatOnly.roleIds = QJsonArray{2};
            wechatOnly.wechatId = ticket.userId;
            m_users.append(wechatOnly);
            // Points at the stored copy, not the local one, and is taken after the append, which
            // may move the list.
            user = &m_users.last();
        }
        json(route, 0, QStringLiteral("ok"), userData(*user, issueToken(*user)));
        return true;
    }
    if (path == QLatin1String("/v1/vxAuth/bind")) {
        User *current = userByToken(request);
        const QString id = m_stateTicket.value(text("state"));
        if (!current) {
            json(route, 10011, QStringLiteral("login timeout"));
        } else if (id.isEmpty()) {
            json(route, 10101, QStringLiteral("authorization expired"));
        } else if (body.contains(QStringLiteral("userName"))) {
            User *target = findUser(text("userName"));
            if (!target)
                json(route, 10001, QString());
            else if (target->password != text("password"))
                json(route, 10003, QString());
            else {
                target->isBindVx = true;
                // The id comes from getAuthResult, so that call has to precede bind if a login
                // with the same state is to find this account by wechatId.
                target->wechatId = m_tickets.value(id).userId;
                json(route, 0, QStringLiteral("ok"), userData(*target, QString()));
            }
        } else {
            current->isBindVx = true;
            current->wechatId = m_tickets.value(id).userId;
            json(route, 0, QStringLiteral("ok"), userData(*current, QString()));
        }
        return true;
    }
    return false;
}

} // namespace orvane::test
