#include "../devicelist/devicelistfixture.h"
#include "device/homeadvertisements.h"
#include "fakeservices.h"
#include "testhome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace orvane::test;

namespace
{

const QString adPath = QStringLiteral("/v1/ads/openApi/list");

QJsonObject material(const QString &image, const QString &link, int sort)
{
    return {{"imageUrl", image}, {"jumpUrl", link}, {"sort", sort}};
}

// Two advertisements; the first's materials arrive out of order.
QByteArray twoAds(int code = 0)
{
    const QJsonArray data{
        QJsonObject{
            {"title", "JX230"},
            {"subtitle", "Light and fast"},
            {"iconLightUrl", "https://img.example/jx-light.png"},
            {"iconDarkUrl", "https://img.example/jx-dark.png"},
            {"materials", QJsonArray{material("https://img.example/3.png", "https://shop.example/3", 3),
                                     material("https://img.example/1.png", "file:///etc/passwd", 1),
                                     material("https://img.example/2.png", "", 2)}}},
        QJsonObject{{"title", "Y45"},
                    {"materials", QJsonArray{material("https://img.example/y.png", "HTTP://x.example", 0)}}}};
    return QJsonDocument(QJsonObject{{"code", code}, {"msg", "ok"}, {"data", data}}).toJson();
}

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

QJsonObject twoDevices()
{
    return scenarioOf({scenarioDevice("ms1", "JX230", "wired", 1, "1234"),
                       scenarioDevice("kb1", "Y45", "wired", 0, "a001")});
}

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
    MessageLog()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&MessageLog::handle);
        s_previous = m_previous;
    }
    ~MessageLog()
    {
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

private:
    FakeServices *m_services = nullptr;
};

void TestAdvertisements::init()
{
    m_services = new FakeServices(this);
    QVERIFY(m_services->listen());
    qputenv("ORVANE_URL_DRIVER_API2", m_services->baseUrl().toUtf8());
}

void TestAdvertisements::cleanup()
{
    qunsetenv("ORVANE_URL_DRIVER_API2");
    delete m_services;
    m_services = nullptr;
}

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
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("cards");
    QTest::newRow("two ads") << twoAds() << true << "" << 2;
    QTest::newRow("no code is success")
        << QByteArray(R"({"data": [{"title": "T", "materials": []}]})") << true << "" << 1;
    QTest::newRow("code as text") << QByteArray(R"({"code": "0", "data": [{"title": "T"}]})") << true << ""
                                  << 1;
    QTest::newRow("not JSON") << QByteArray("<html>") << false
                              << "[ERROR] DeviceListManager::getHomeAdInfo(): " << 0;
    QTest::newRow("refused") << QByteArray(R"({"code": 401, "msg": "no key", "data": [{}]})") << false
                             << "[ERROR] DeviceListManager::getHomeAdInfo(): Invalid code, no key" << 0;
    QTest::newRow("empty data") << QByteArray(R"({"code": 0, "data": []})") << false
                                << "[NOTICE] DeviceListManager::getHomeAdInfo(): \"Data\" array is empty"
                                << 0;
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
    if (QByteArray(QTest::currentDataTag()) == "two ads") {
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("link dropped, not http\\(s\\): file:///etc/passwd"));
    }
    const HomeAdvertisements::Reply reply = HomeAdvertisements::parseReply(body);
    QCOMPARE(reply.ok, ok);
    if (error.isEmpty())
        QVERIFY2(reply.error.isEmpty(), qPrintable(reply.error));
    else
        QVERIFY2(reply.error.startsWith(error), qPrintable(reply.error));
    QCOMPARE(reply.rows.size(), cards);
    for (const DeviceDataInfo &row : reply.rows) {
        QCOMPARE(row.deviceType, 99);
        QCOMPARE(row.imageUrls.size(), row.jumpUrls.size());
    }
}

void TestAdvertisements::cardsFollowTheDevices()
{
    m_services->addRoute(adRoute(twoAds()));
    ListSession s;
    QVERIFY(s.loadScenario(twoDevices()));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("link dropped"));
    QVERIFY(s.start());
    QTRY_COMPARE(s.manager->ads()->adCount(), 2);

    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0, 99, 99}));
    const DeviceDataInfo first = s.model()->deviceAt(2);
    QCOMPARE(first.deviceName, QStringLiteral("JX230"));
    QCOMPARE(first.subTitle, QStringLiteral("Light and fast"));
    QCOMPARE(first.imageSource, QStringLiteral("https://img.example/jx-light.png"));
    QCOMPARE(first.imageSourceDark, QStringLiteral("https://img.example/jx-dark.png"));
    QCOMPARE(first.imageUrls, (QStringList{"https://img.example/1.png", "https://img.example/2.png",
                                           "https://img.example/3.png"}));
    // Only web links survive, whatever the letter case of their scheme.
    QCOMPARE(first.jumpUrls, (QStringList{"", "", "https://shop.example/3"}));
    QCOMPARE(s.model()->deviceAt(3).jumpUrls, QStringList{"HTTP://x.example"});
    QCOMPARE(first.oldDeviceType, -1);

    const RecordedRequest request = m_services->requests().last();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, adPath);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(body.value("type").toString(), QStringLiteral("home_product_list"));
    QVERIFY(body.contains("terminalType"));
    QCOMPARE(body.value("terminalType").toString(), QString("")); // this build's edition
}

void TestAdvertisements::slowServiceDelaysNothing()
{
    m_services->addRoute(adRoute(twoAds(), 3000));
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
    devices.removeAt(1);
    scenario.insert("devices", devices);
    QVERIFY(s.editScenario(scenario));
    QVERIFY(s.editScenario(twoDevices()));
    QCOMPARE(s.manager->ads()->adCount(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(s.manager->ads()->adCount(), 2, 15000);
    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0, 99, 99}));
    // No earlier answer adds its cards afterwards. A real wait: the service answers over a
    // loopback socket, and an answer that is dropped leaves no trace.
    QTest::qWait(300);
    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0, 99, 99}));
}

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
    m_services->addRoute(adRoute(twoAds()));
    ListSession s;
    s.engine.setValue("HomepageAdDisplay", "false");
    s.engine.setValue("PreviousRecordedVersion", recordedVersion);
    QVERIFY(s.loadScenario(twoDevices()));
    if (requested) {
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("link dropped"));
    }
    QVERIFY(s.start());

    if (requested) {
        QTRY_COMPARE(s.manager->ads()->adCount(), 2);
        QCOMPARE(s.engine.value("HomepageAdDisplay", false), QJsonValue("true"));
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
    MessageLog log;
    QVERIFY(s.start());
    QTRY_VERIFY(log.contains("terminal_type: "));
    QVERIFY(log.contains("[ERROR] DeviceListManager::getHomeAdInfo(): busy"));
    QCOMPARE(s.manager->ads()->adCount(), 0);
    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0}));
}

// Made, the device side asks nothing of the service and runs no thread; started, it fetches the cards.
void TestAdvertisements::nothingBeforeStart()
{
    m_services->addRoute(adRoute(twoAds()));
    ListSession s;
    QVERIFY(s.loadScenario(twoDevices()));
    s.build();
    // A request made before this one would have reached the fake service by its answer.
    QNetworkAccessManager network;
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
    m_services->addRoute(adRoute(twoAds()));
    ListSession s;
    QVERIFY(s.loadScenario(twoDevices()));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("link dropped"));
    QVERIFY(s.start());
    QTRY_COMPARE(s.manager->ads()->adCount(), 2);

    QSignalSpy count(s.manager->ads(), &HomeAdFetcher::adCountChanged);
    s.manager->ads()->clear();
    QCOMPARE(rowTypes(s.model()), (QList<int>{1, 0}));
    QCOMPARE(s.manager->ads()->adCount(), 0);
    QCOMPARE(count.count(), 1);
}

ORVANE_TEST_MAIN(TestAdvertisements)
#include "tst_advertisements.moc"
