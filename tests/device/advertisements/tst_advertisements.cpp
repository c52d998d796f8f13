/*
 * Runs the home page's advertisement cards against a fake web service and a device list fed from
 * scenarios. The terminal type and the reply parser are called directly; the other tests add
 * routes, load a scenario, start a ListSession and wait until the fetcher's card count or a log
 * line shows that the answer was handled. Cards are rows of type 99 behind the device rows, and
 * their pictures are local copies of what the service served. The service's address reaches the
 * program through an environment variable, so routes and variable must be in place before a
 * session starts.
 */
#include "../devicelist/devicelistfixture.h"
#include "device/homeadvertisements.h"
#include "fakeservices.h"
#include "testhome.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace orvane::test;

namespace
{

const QString adPath = QStringLiteral("/v1/ads/openApi/list");

// The sort value, not the place in the array, decides where a card shows the material.
QJsonObject material(const QString &image, const QString &link, int sort)
{
    return {{"imageUrl", image}, {"jumpUrl", link}, {"sort", sort}};
}

// The pictures of twoAds(), each a PNG as many pixels wide as its place in this list, one high.
const QStringList pictureNames{"jx-light.png", "jx-dark.png", "1.png", "2.png", "3.png", "y.png"};

// A blank picture: tests tell pictures apart by their width alone. At one bit per pixel even 5000
// by 4000 takes only about 2.5 MB before it is packed.
QByteArray png(const QSize &size)
{
    QImage image(size, QImage::Format_Mono);
    // A new QImage holds undefined pixels, so they are set before the picture is encoded.
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Two advertisements; the first's materials arrive out of order. Pictures below pictures (a folder
// address ending in "/"): tests that start the list serve them from the fake service.
QByteArray twoAds(const QString &pictures = "https://img.example/", int code = 0)
{
    // In sort order the first advertisement's links are a file address, an empty text and a web
    // address, so one card covers a refused, an absent and a kept link. The second has no icons
    // and a link whose scheme is in capitals.
    const QJsonArray data{
        QJsonObject{{"title", "JX230"},
                    {"subtitle", "Light and fast"},
                    {"iconLightUrl", pictures + "jx-light.png"},
                    {"iconDarkUrl", pictures + "jx-dark.png"},
                    {"materials", QJsonArray{material(pictures + "3.png", "https://shop.example/3", 3),
                                             material(pictures + "1.png", "file:///etc/passwd", 1),
                                             material(pictures + "2.png", "", 2)}}},
        QJsonObject{{"title", "Y45"},
                    {"materials", QJsonArray{material(pictures + "y.png", "HTTP://x.example", 0)}}}};
    return QJsonDocument(QJsonObject{{"code", code}, {"msg", "ok"}, {"data", data}}).toJson();
}

// One advertisement whose light icon is at the given address.
QByteArray oneAdWithIcon(const QString &icon)
{
    // With no materials the icon is the only picture to fetch, so what is kept on disk afterwards
    // can come from nothing else.
    const QJsonArray data{
        QJsonObject{{"title", "JX230"}, {"iconLightUrl", icon}, {"materials", QJsonArray{}}}};
    return QJsonDocument(QJsonObject{{"code", 0}, {"data", data}}).toJson();
}

// The width of the picture a card's address shows: a local file only, or -1.
int shownWidth(const QString &address)
{
    const QUrl url(address);
    if (!url.isLocalFile())
        return -1;
    // The size is read from the picture's header. A missing or unreadable file gives an invalid
    // size, whose width is -1 too, so -1 means "no picture shown" in each of these cases.
    return QImageReader(url.toLocalFile()).size().width();
}

// The route of the advertisement list. With a status such as 503 the body is the error text
// instead of JSON.
FakeRoute adRoute(const QByteArray &body, int delayMs = 0, int status = 200)
{
    FakeRoute route;
    route.method = "POST";
    route.path = adPath;
    route.body = body;
    route.delayMs = delayMs;
    route.status = status;
    return route;
}

// These become the device rows of types 1 and 0, in this order, which the tests expect ahead of
// any card.
QJsonObject twoDevices()
{
    return scenarioOf({scenarioDevice("ms1", "JX230", "wired", 1, "1234"),
                       scenarioDevice("kb1", "Y45", "wired", 0, "a001")});
}

// Types in model order, so one comparison checks which rows there are and that the cards stand
// behind the devices.
QList<int> rowTypes(const DeviceModel *model)
{
    QList<int> types;
    for (const DeviceDataInfo &row : model->deviceList())
        types << row.deviceType;
    return types;
}

// Keeps the application's log lines while it lives; they still reach the test's own handler.
class MessageLog
{
public:
    // A Qt message handler is a bare function without an object, so it finds the list through
    // statics. They hold one list at a time: only one MessageLog may live at once.
    MessageLog()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&MessageLog::handle);
        s_previous = m_previous;
    }
    ~MessageLog()
    {
        // The former handler comes back before the list is let go. handle() tests s_lines, so a
        // call that comes after it is cleared passes the message on without keeping it.
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    bool contains(const QString &text) const
    {
        for (const QString &line : m_lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_lines)
            s_lines->append(message);
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList *s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous;
};

} // namespace

// Qt Test calls init() and cleanup() around each data row, so no route or recorded request carries
// over to the next. The sessions are locals of the test functions and are gone before cleanup()
// deletes the service they talk to.
class TestAdvertisements : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void terminalTypes_data();
    void terminalTypes();
    void replies_data();
    void replies();
    void cardsFollowTheDevices();
    void slowServiceDelaysNothing();
    void userSwitch_data();
    void userSwitch();
    void failedRequestLeavesNoCards();
    void nothingBeforeStart();
    void clearRemovesOnlyCards();
    void picturesOnlyFromTheWebWithinBudget_data();
    void picturesOnlyFromTheWebWithinBudget();

private:
    // Serves the pictures of twoAds() and answers their folder address.
    QString servePictures();

    // Made in init() and deleted in cleanup(); null between tests.
    FakeServices *m_services = nullptr;
};

QString TestAdvertisements::servePictures()
{
    // Width i + 1 marks the picture: jx-light.png is 1 wide, 1.png is 3 and y.png is 6.
    // cardsFollowTheDevices() reads these widths to learn which picture landed where.
    for (int i = 0; i < pictureNames.size(); ++i) {
        FakeRoute route;
        route.path = "/img/" + pictureNames.at(i);
        route.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
        route.body = png(QSize(i + 1, 1));
        m_services->addRoute(route);
    }
    return m_services->baseUrl() + "/img/";
}

void TestAdvertisements::init()
{
    m_services = new FakeServices(this);
    QVERIFY(m_services->listen());
    // Taken after listen() has succeeded and set before a test makes its session, so that the
    // session's requests go to the fake service.
    qputenv("ORVANE_URL_DRIVER_API2", m_services->baseUrl().toUtf8());
}

void TestAdvertisements::cleanup()
{
    // Unset before the service goes, so that nothing made later picks up the address of a deleted
    // one.
    qunsetenv("ORVANE_URL_DRIVER_API2");
    delete m_services;
    m_services = nullptr;
}

// For General the region picks the name: 0 gives china_isvel, 1 global_isvel, and 2 nothing. Game
// and Zizivivaz keep their china_ name even for region 1. An edition that is not known, or is
// written in another letter case, gives an empty text.
void TestAdvertisements::terminalTypes_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("terminal");
    QTest::newRow("General, mainland") << "General"
                                       << "0"
                                       << "china_isvel";
    QTest::newRow("General, global") << "General"
                                     << "1"
                                     << "global_isvel";
    QTest::newRow("General, unknown market") << "General"
                                             << "2"
                                             << "";
    QTest::newRow("Game") << "Game"
                          << "1"
                          << "china_game";
    QTest::newRow("Office") << "Office"
                            << "0"
                            << "china_office";
    QTest::newRow("Zizivivaz") << "Zizivivaz"
                               << "1"
                               << "china_zizivivaz";
    QTest::newRow("Audio") << "Audio"
                           << "0"
                           << "";
    QTest::newRow("case matters") << "office"
                                  << "0"
                                  << "";
}

void TestAdvertisements::terminalTypes()
{
    QFETCH(QString, edition);
    QFETCH(QString, region);
    QFETCH(QString, terminal);
    QCOMPARE(HomeAdvertisements::terminalType(edition, region), terminal);
}

void TestAdvertisements::replies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    // The start of the expected error, so the JSON parser's own words may follow the prefix; ""
    // means that there must be no error.
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("cards");
    QTest::newRow("two ads") << twoAds() << true << "" << 2;
    QTest::newRow("no code is success")
        << QByteArray(R"({"data": [{"title": "T", "materials": []}]})") << true << "" << 1;
    QTest::newRow("code as text") << QByteArray(R"({"code": "0", "data": [{"title": "T"}]})") << true << ""
                                  << 1;
    QTest::newRow("not JSON") << QByteArray("<html>") << false
                              << "[ERROR] DeviceListManager::getHomeAdInfo(): " << 0;
    // The data holds an entry, yet no card may come of it: a refused code outweighs the list.
    QTest::newRow("refused") << QByteArray(R"({"code": 401, "msg": "no key", "data": [{}]})") << false
                             << "[ERROR] DeviceListManager::getHomeAdInfo(): Invalid code, no key" << 0;
    QTest::newRow("empty data") << QByteArray(R"({"code": 0, "data": []})") << false
                                << "[NOTICE] DeviceListManager::getHomeAdInfo(): \"Data\" array is empty"
                                << 0;
    // An object in place of the list is reported with the same notice as an empty list.
    QTest::newRow("data not a list") << QByteArray(R"({"code": 0, "data": {"title": "T"}})") << false
                                     << "[NOTICE] DeviceListManager::getHomeAdInfo(): \"Data\" array is empty"
                                     << 0;
}

void TestAdvertisements::replies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, cards);
    // Only this row has a link that is dropped. Qt Test fails a test whose announced message never
    // comes, so the message is announced for this row alone.
    if (QByteArray(QTest::currentDataTag()) == "two ads") {
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("link dropped, not http\\(s\\): file:///etc/passwd"));
    }
    const HomeAdvertisements::Reply reply = HomeAdvertisements::parseReply(body);
    QCOMPARE(reply.ok, ok);
    // The empty case needs its own check: any error text starts with "", so startsWith() would let
    // an unexpected error through.
    if (error.isEmpty())
        QVERIFY2(reply.error.isEmpty(), qPrintable(reply.error));
    else
        QVERIFY2(reply.error.startsWith(error), qPrintable(reply.error));
    QCOMPARE(reply.rows.size(), cards);
    for (const DeviceDataInfo &row : reply.rows) {
        QCOMPARE(row.deviceType, 99);
        // Link i belongs to picture i, so a dropped link must leave an empty entry instead of
        // shortening its list.
        QCOMPARE(row.imageUrls.size(), row.jumpUrls.size());
    }
}

void TestAdvertisements::cardsFollowTheDevices()
{
    // servePictures() runs first, as an argument, and its folder address goes into the reply. Both
    // the pictures and the list are therefore served before the session asks for them.
    m_services->addRoute(adRoute(twoAds(servePictures())));
    ListSession s;
    QVERIFY(s.loadScenario(twoDevices()));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("link dropped"));
    QVERIFY(s.start());
    // The reply and its pictures arrive through the event loop, so the count is polled rather than
    // read once after start().
    QTRY_COMPARE(s.manager->ads()->adCount(), 2);

    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0, 99, 99}));
    // Rows 0 and 1 are the devices, so the cards are rows 2 and 3.
    const DeviceDataInfo first = s.model()->deviceAt(2);
    QCOMPARE(first.deviceName, QStringLiteral("JX230"));
    QCOMPARE(first.subTitle, QStringLiteral("Light and fast"));
    // The cards show local copies of the served pictures, the materials in "sort" order.
    QCOMPARE(shownWidth(first.imageSource), 1);
    QCOMPARE(shownWidth(first.imageSourceDark), 2);
    QCOMPARE(first.imageUrls.size(), 3);
    QCOMPARE(shownWidth(first.imageUrls.at(0)), 3);
    QCOMPARE(shownWidth(first.imageUrls.at(1)), 4);
    QCOMPARE(shownWidth(first.imageUrls.at(2)), 5);
    QCOMPARE(shownWidth(s.model()->deviceAt(3).imageUrls.value(0)), 6);
    // Only web links survive, whatever the letter case of their scheme.
    QCOMPARE(first.jumpUrls, (QStringList{"", "", "https://shop.example/3"}));
    QCOMPARE(s.model()->deviceAt(3).jumpUrls, QStringList{"HTTP://x.example"});
    QCOMPARE(first.oldDeviceType, -1);

    // The pictures come from the same service, so the advertisement request is picked by its path.
    // If the list was asked for more than once, the last request is kept.
    RecordedRequest request;
    for (const RecordedRequest &r : m_services->requests()) {
        if (r.path == adPath)
            request = r;
    }
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, adPath);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(body.value("type").toString(), QStringLiteral("home_product_list"));
    // Checked apart from the value, because a missing key would also read as an empty text below.
    QVERIFY(body.contains("terminalType"));
    QCOMPARE(body.value("terminalType").toString(), QString("")); // this build's edition
}

void TestAdvertisements::slowServiceDelaysNothing()
{
    // Three seconds of delay keep the answer away while the device rows are checked and the list
    // is rebuilt.
    m_services->addRoute(adRoute(twoAds(servePictures()), 3000));
    ListSession s;
    QVERIFY(s.loadScenario(twoDevices()));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("link dropped"));
    QVERIFY(s.start());
    // The devices are listed while the service has not answered.
    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0}));
    QCOMPARE(s.manager->ads()->adCount(), 0);

    // Two rebuilds while the answers are on their way.
    QJsonObject scenario = twoDevices();
    QJsonArray devices = scenario.value("devices").toArray();
    // Taking out the second device and then putting it back changes the list twice, so requests
    // from before and after a change can overlap.
    devices.removeAt(1);
    scenario.insert("devices", devices);
    QVERIFY(s.editScenario(scenario));
    QVERIFY(s.editScenario(twoDevices()));
    QCOMPARE(s.manager->ads()->adCount(), 0);

    // The default limit of five seconds would leave little room after a delay of three, all the
    // more when a rebuild asks again.
    QTRY_COMPARE_WITH_TIMEOUT(s.manager->ads()->adCount(), 2, 15000);
    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0, 99, 99}));
    // No earlier answer adds its cards afterwards. A real wait: the service answers over a
    // loopback socket, and an answer that is dropped leaves no trace.
    QTest::qWait(300);
    // Still four rows: if the answer to an earlier request added its cards as well, there would be
    // six or more.
    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0, 99, 99}));
}

// The recorded version decides what a stored "false" is worth. With 1.0.2 it holds and nothing is
// asked; with 1.0.1 it dates from before an update, so the switch goes back to "true" and the
// cards are fetched.
void TestAdvertisements::userSwitch_data()
{
    QTest::addColumn<QString>("recordedVersion");
    QTest::addColumn<bool>("requested");
    QTest::newRow("switched off in this version") << "1.0.2" << false;
    QTest::newRow("switched off before an update") << "1.0.1" << true;
}

void TestAdvertisements::userSwitch()
{
    QFETCH(QString, recordedVersion);
    QFETCH(bool, requested);
    m_services->addRoute(adRoute(twoAds(servePictures())));
    ListSession s;
    // Both settings are stored before start(), so the session finds them when it decides whether
    // to ask.
    s.engine.setValue("HomepageAdDisplay", "false");
    s.engine.setValue("PreviousRecordedVersion", recordedVersion);
    QVERIFY(s.loadScenario(twoDevices()));
    // Without a request there is no link to drop, and an announced message that never came would
    // fail the row.
    if (requested) {
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("link dropped"));
    }
    QVERIFY(s.start());

    if (requested) {
        QTRY_COMPARE(s.manager->ads()->adCount(), 2);
        QCOMPARE(s.engine.value("HomepageAdDisplay", false), QJsonValue("true"));
        // At least one, not exactly one, because a rebuild of the list may ask again.
        QVERIFY(m_services->requestCount(adPath) >= 1);
    } else {
        QCOMPARE(m_services->requestCount(adPath), 0);
        QCOMPARE(s.engine.value("HomepageAdDisplay", false), QJsonValue("false"));
        QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0}));
    }
}

void TestAdvertisements::failedRequestLeavesNoCards()
{
    m_services->addRoute(adRoute("busy", 0, 503));
    ListSession s;
    QVERIFY(s.loadScenario(twoDevices()));
    // Made before start(), so that no line of the request is missed.
    MessageLog log;
    QVERIFY(s.start());
    // The card count is 0 before the failure and after it, so it cannot show that the answer has
    // come. The log line does, and by then the error line must have been written too.
    QTRY_VERIFY(log.contains("terminal_type: "));
    // The body of the 503 answer, "busy", becomes the text of the error.
    QVERIFY(log.contains("[ERROR] DeviceListManager::getHomeAdInfo(): busy"));
    QCOMPARE(s.manager->ads()->adCount(), 0);
    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0}));
}

// Made, the device side asks nothing of the service and runs no thread; started, it fetches the cards.
void TestAdvertisements::nothingBeforeStart()
{
    m_services->addRoute(adRoute(twoAds(servePictures())));
    ListSession s;
    QVERIFY(s.loadScenario(twoDevices()));
    // build() makes the objects and run() sets them going. They are called apart here to look at
    // the state in between.
    s.build();
    // A request made before this one would have reached the fake service by its answer.
    QNetworkAccessManager network;
    // No route is added for /probe. The reply finishes with an error answer as well, and only the
    // round trip to the service counts.
    std::unique_ptr<QNetworkReply> probe(
        network.get(QNetworkRequest(QUrl(m_services->baseUrl() + "/probe"))));
    QSignalSpy answered(probe.get(), &QNetworkReply::finished);
    QVERIFY(answered.wait());
    QCOMPARE(m_services->requestCount(adPath), 0);
    QVERIFY(!s.devices->isRunning());
    QVERIFY(!s.tasks->isRunning());
    QCOMPARE(s.model()->count(), 0);

    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("link dropped"));
    s.run();
    QTRY_COMPARE(s.manager->ads()->adCount(), 2);
    QVERIFY(m_services->requestCount(adPath) >= 1);
    QVERIFY(s.devices->isRunning());
    QVERIFY(s.tasks->isRunning());
}

void TestAdvertisements::clearRemovesOnlyCards()
{
    m_services->addRoute(adRoute(twoAds(servePictures())));
    ListSession s;
    QVERIFY(s.loadScenario(twoDevices()));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("link dropped"));
    QVERIFY(s.start());
    QTRY_COMPARE(s.manager->ads()->adCount(), 2);

    // The spy is made once the cards are there, so it counts only what clear() causes: two cards
    // go with a single signal.
    QSignalSpy count(s.manager->ads(), &HomeAdFetcher::adCountChanged);
    s.manager->ads()->clear();
    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0}));
    QCOMPARE(s.manager->ads()->adCount(), 0);
    QCOMPARE(count.count(), 1);
}

// A card's picture comes only from the web and only within its budget: any other address, a file over
// its size or pixels, or no picture at all leaves "" (the page's placeholder), and nothing of it is
// kept.
void TestAdvertisements::picturesOnlyFromTheWebWithinBudget_data()
{
    QTest::addColumn<QString>("icon"); // "@" stands for the fake service's root
    // What /img/a.png serves; when empty, no picture route is added at all.
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<qint64>("announced"); // the length the service announces; -1: the real one
    QTest::addColumn<int>("width");        // of the picture shown; -1: none
    QTest::addColumn<QString>("logged");

    // Seven pixels wide, so it cannot be mistaken for the local file, which is nine wide.
    QTest::newRow("a picture") << "@/img/a.png" << png(QSize(7, 3)) << qint64(-1) << 7 << "";
    QTest::newRow("file: address refused")
        << "file://" + orvane::test::testHome() + "/local.png" << QByteArray() << qint64(-1) << -1
        << "picture dropped, not http(s): file://";
    QTest::newRow("resource address refused") << "qrc:/Image/Log/prompt_error.svg" << QByteArray()
                                              << qint64(-1) << -1 << "picture dropped, not http(s): qrc:";
    // The service announces 64 MiB, 67108864 bytes, for a picture of a few bytes, so it is the
    // announced length that has to bring the refusal.
    QTest::newRow("announced over its budget")
        << "@/img/a.png" << png(QSize(7, 3)) << qint64(64) * 1024 * 1024 << -1
        << "advertisement picture over budget";
    // 5000 by 4000 makes 20 million pixels, but a blank picture packs into a small PNG, so this
    // row tries the limit on pixels and not the one on file size.
    QTest::newRow("more pixels than its budget") << "@/img/a.png" << png(QSize(5000, 4000)) << qint64(-1)
                                                 << -1 << "picture refused, advertisement picture";
    QTest::newRow("not a picture") << "@/img/a.png" << QByteArray("<html>busy</html>") << qint64(-1) << -1
                                   << "picture refused, not a picture";
    QTest::newRow("not found") << "@/img/missing.png" << QByteArray() << qint64(-1) << -1
                               << "picture not fetched from";
}

void TestAdvertisements::picturesOnlyFromTheWebWithinBudget()
{
    QFETCH(QString, icon);
    QFETCH(QByteArray, served);
    QFETCH(qint64, announced);
    QFETCH(int, width);
    QFETCH(QString, logged);
    // A picture that would be shown if a local address were taken.
    QVERIFY(png(QSize(9, 9)).size() > 0);
    {
        // The inner block ends the file object, which writes its bytes out and closes it before a
        // session starts.
        QFile local(orvane::test::testHome() + "/local.png");
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write(png(QSize(9, 9)));
    }
    // Only addresses with "@" change; the file: and qrc: ones reach the program as they stand.
    icon.replace("@", m_services->baseUrl());
    if (!served.isEmpty()) {
        FakeRoute route;
        route.path = "/img/a.png";
        route.body = served;
        route.contentLength = announced;
        // Only a row that announces a length stalls; for -1 this is false.
        route.stall = announced >= 0;
        m_services->addRoute(route);
    }
    m_services->addRoute(adRoute(oneAdWithIcon(icon)));
    ListSession s;
    QVERIFY(s.loadScenario(twoDevices()));
    MessageLog log;
    QVERIFY(s.start());
    // The card comes in each row, even when its picture is refused, so the count can be waited for
    // and only the picture differs.
    QTRY_COMPARE_WITH_TIMEOUT(s.manager->ads()->adCount(), 1, 15000);

    const DeviceDataInfo card = s.model()->deviceAt(2);
    QCOMPARE(shownWidth(card.imageSource), width);
    // A width of -1 would also come from an address of a broken local file, so the address itself
    // has to be empty.
    if (width < 0)
        QCOMPARE(card.imageSource, QString(""));
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(logged));
    // Only what a card shows is kept.
    const QStringList kept = QDir(HomeAdFetcher::pictureFolder()).entryList(QDir::Files | QDir::Hidden);
    // Hidden files are in the listing, so a leftover download under a dot name would be counted as
    // well.
    QCOMPARE(kept.size(), width < 0 ? 0 : 1);
}

ORVANE_TEST_MAIN(TestAdvertisements)
#include "tst_advertisements.moc"
