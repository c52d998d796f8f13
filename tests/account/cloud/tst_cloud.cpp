// Cloud profiles against a fake driver and file service on loopback: what goes out, what the
// list shows, where downloads land and how refusals read.

#include "account/configuremanager.h"
#include "config/configmanager.h"
#include "core/deviceconfigengine.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "fakeservices.h"
#include "manualclock.h"
#include "testhome.h"

#include <QApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <ctime>

using namespace orvane::test;

namespace
{
// Used both to register the stub and to create it; the two must agree or init() would not get the
// stub as current converter.
constexpr int kStubType = 77;

// A converter that keeps what it is asked: the export and the device write are the task
// engine's business and tested there.
class StubConverter : public ConfigManager
{
public:
    using ConfigManager::ConfigManager;
    void saveConfigValue(const QString &, const QVariantMap &) override {}
    QVariantMap currentConfig(const QString &) override { return {}; }
    // Returns the file's JSON object as a map, which lets downloadTargets() compare what is sent
    // to the device with what the service delivered. Anything but an object gives an empty map.
    QVariantMap loadConfig(const QString &path) override
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    }
};

// Folder of the exported and downloaded copies, which lie in temp/<device>/ below it.
QString configDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// Text that is not a JSON object gives an empty object instead of an error.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

// Each test adds the replies it needs, starts an operation on the cloud profiles, waits with
// settle() and compares the requests received, the rows, the toasts and the error signals. The
// fake services and the manager are new for each data row, while the converters, the login and the
// prompts last for the whole run.
class TestCloud : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listParsing_data();
    void listParsing();
    void listDatesFollowTheTimeZone_data();
    void listDatesFollowTheTimeZone();
    void uploadChain_data();
    void uploadChain();
    void twoUploadsTwoSteps();
    void downloadTargets_data();
    void downloadTargets();
    void renames_data();
    void renames();
    void deleteRetries_data();
    void deleteRetries();
    void unsetServiceSendsNothing();

private:
    void serve(const QString &path, const QByteArray &body, int status = 200);
    // The defaults describe one usable row: ID 7, shown as "P", dated 2025/1/1 in UTC, with a file
    // served at /files/p.json. Tests of renaming, deleting and dates rely on these values.
    void listOne(const QByteArray &entry = R"({"id": 7, "name": "P_upload.json", "configType": "JX230",
        "uploadTime": "2025-01-01T20:00:00.000Z", "filePath": "{base}/files/p.json"})");
    QStringList rows() const;
    QStringList toastTexts() const;
    QList<RecordedRequest> requestsTo(const QString &path) const;
    QStringList filesUnder(const QString &folder) const;
    // Waits until the cloud requests started so far and their answers are done with.
    void settle();

    std::unique_ptr<FakeServices> m_services;
    // Members are built in this order and destroyed in reverse. The converters refer to the
    // profiles, and the manager is given the login, converters, prompts and clock, so each must
    // come after what it uses.
    DeviceConfigEngine m_profiles;
    ConfigConverters m_converters{m_profiles};
    LoginState m_login;
    ManualClock m_clock;
    PromptManager m_prompts;
    std::unique_ptr<ConfigureManager> m_manager;
    std::unique_ptr<QSignalSpy> m_toasts;
    std::unique_ptr<QSignalSpy> m_errors;
};

void TestCloud::initTestCase()
{
    // Upload times are shown as local dates, so the zone is fixed to keep the expected dates
    // independent of the machine. tzset() makes the C library take over the changed variable.
    qputenv("TZ", "UTC");
    tzset();
    // Done once, as m_converters lives for the whole run; init() then creates a new stub from this
    // factory for each test.
    m_converters.registerConfigManager(
        kStubType,
        [](DeviceConfigEngine &profiles, const QString &name, int chip, QObject *parent) -> ConfigManager * {
            return new StubConverter(profiles, name, chip, parent);
        });
}

void TestCloud::init()
{
    // downloadTargets() compares the complete contents of temp/, so files of earlier rows must be
    // gone.
    QDir(configDir() + "/temp").removeRecursively();
    m_services = std::make_unique<FakeServices>();
    QVERIFY(m_services->listen());
    // Set for each test, because every new fake has its own address and unsetServiceSendsNothing()
    // takes the driver address away.
    qputenv("ORVANE_URL_DRIVER_API", m_services->baseUrl().toUtf8());
    qputenv("ORVANE_URL_FILE", m_services->baseUrl().toUtf8());
    m_login.setToken(QStringLiteral("T"));
    m_manager = std::make_unique<ConfigureManager>(nullptr, &m_login, &m_converters, nullptr, nullptr,
                                                   &m_prompts, nullptr, m_clock);
    // This name is what the list request sends as configType and the folder that copies are stored
    // in.
    m_manager->device()->setDeviceName(QStringLiteral("JX230"));
    m_converters.createConfigManager(kStubType, QStringLiteral("JX230"), 0, nullptr);
    // The spies come last, so that nothing signalled during setup is counted.
    m_toasts = std::make_unique<QSignalSpy>(&m_prompts, &PromptManager::displayPromptPopup);
    m_errors = std::make_unique<QSignalSpy>(m_manager->cloud(), &CloudProfiles::errorOccur);
}

void TestCloud::cleanup()
{
    // Moves the converters off the stub while the manager is still there.
    m_converters.createConfigManager(-1, QString(), 0, nullptr);
    m_errors.reset();
    m_toasts.reset();
    m_manager.reset();
    m_services.reset();
    // Objects released with deleteLater() would otherwise wait for an event loop and reach into
    // the next test. This follows the resets, so deletions they scheduled are carried out too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCloud::serve(const QString &path, const QByteArray &body, int status)
{
    FakeRoute route;
    route.path = path;
    route.status = status;
    route.body = body;
    m_services->addRoute(route);
}

// Brings one entry into the list the regular way, by a request and its reply, and then clears the
// records so that a test counts just what it does itself. The list route stays in place; a test
// that wants another list reply has to clear the routes first.
void TestCloud::listOne(const QByteArray &entry)
{
    serve("/v1/driver/config3/get", R"({"code": 0, "data": [)" + entry + "]}");
    m_manager->cloud()->getCloudProfileList();
    settle();
    m_toasts->clear();
    m_errors->clear();
    m_services->clearRequests();
}

void TestCloud::settle()
{
    // Returns at once if nothing is running. A timeout of 15 seconds marks the test as failed but
    // leaves only this helper, so the caller goes on to its own checks.
    QVERIFY(QTest::qWaitFor([this] { return !m_manager->cloud()->isBusy(); }, 15000));
    // Runs whatever the final answer still left in the event queue before results are compared.
    QCoreApplication::processEvents();
}

QStringList TestCloud::rows() const
{
    QStringList out;
    CloudProfileModel *model = m_manager->cloud()->cloudProfileModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // The ID is filled in first and the three texts in a single call, so a percent sign
        // followed by a digit in a profile name is not taken for a place to fill.
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(model->data(index, CloudProfileModel::IdRole).toInt())
                   .arg(model->data(index, CloudProfileModel::DeviceRole).toString(),
                        model->data(index, CloudProfileModel::ProfileRole).toString(),
                        model->data(index, CloudProfileModel::DateRole).toString());
    }
    return out;
}

QStringList TestCloud::toastTexts() const
{
    QStringList out;
    // Joins the kind and the text of a prompt, as in "error:Failed to rename the profile".
    for (const QList<QVariant> &args : *m_toasts)
        out << args.at(0).toString() + ":" + args.at(1).toString();
    return out;
}

// Keeps the order of arrival, which lets tests speak of the first or second request to a path.
QList<RecordedRequest> TestCloud::requestsTo(const QString &path) const
{
    QList<RecordedRequest> out;
    for (const RecordedRequest &r : m_services->requests())
        if (r.path == path)
            out.append(r);
    return out;
}

QStringList TestCloud::filesUnder(const QString &folder) const
{
    QStringList out;
    // Hidden files count too, so a download stored under a name with a leading dot would be
    // noticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, hence the sorting. A folder that does not exist gives an
    // empty list.
    out.sort();
    return out;
}

void TestCloud::listParsing_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("expected"); // rows after a list holding "1|JX230|old|"
    QTest::addColumn<QStringList>("toasts");

    // A reply that is rejected must leave the earlier row in place and raise one error; an
    // accepted one replaces the whole list.
    const QStringList old{"1|JX230|old|"};
    const QStringList failed{"error:Failed to upload the profile"};
    // The ending "_upload.json" is removed for display, and month and day have no leading zeros.
    QTest::newRow("entry") << QByteArray(R"({"code": 0, "data": [{"id": 7, "name": "P_upload.json",
        "configType": "JX230", "uploadTime": "2025-01-01T20:00:00.000Z", "filePath": "http://h/p"}]})")
                           << QStringList{"7|JX230|P|2025/1/1"} << QStringList();
    // Both lower-case endings go, including the one in the middle, which leaves "a", "b" and
    // "_UPLOAD.JSON". The time "x" cannot be read as a date, so that column stays empty.
    QTest::newRow("every ending removed, case kept")
        << QByteArray(R"({"code": 0, "data": [{"id": 2, "name": "a_upload.jsonb_upload.json_UPLOAD.JSON",
            "configType": "JX230", "uploadTime": "x"}]})")
        << QStringList{"2|JX230|ab_UPLOAD.JSON|"} << QStringList();
    // An empty array is a valid answer: the old row disappears and no toast is shown.
    QTest::newRow("empty list") << QByteArray(R"({"code": 0, "data": []})") << QStringList() << QStringList();
    QTest::newRow("no code") << QByteArray(R"({"data": []})") << old << failed;
    QTest::newRow("refused") << QByteArray(R"({"code": 3, "data": []})") << old << failed;
    // The text "0" does not count as the number 0, so this is a failure like a missing code.
    QTest::newRow("code as text") << QByteArray(R"({"code": "0", "data": []})") << old << failed;
    QTest::newRow("data not an array") << QByteArray(R"({"code": 0, "data": {"id": 7}})") << old << failed;
    // An entry that is not an object makes the reply fail instead of being skipped.
    QTest::newRow("entry not an object") << QByteArray(R"({"code": 0, "data": [5]})") << old << failed;
    QTest::newRow("not JSON") << QByteArray("<html>") << old << failed;
}

void TestCloud::listParsing()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, toasts);
    qputenv("TZ", "UTC");
    tzset();
    // Puts the old row in place, so that a kept list can be told from a replaced one.
    listOne(R"({"id": 1, "name": "old", "configType": "JX230", "uploadTime": ""})");
    // Removes the list reply that listOne() set up, so the next request gets the one under test.
    m_services->clearRoutes();
    serve("/v1/driver/config3/get", reply);

    m_manager->cloud()->getCloudProfileList();
    settle();

    const QList<RecordedRequest> sent = requestsTo("/v1/driver/config3/get");
    QCOMPARE(sent.size(), 1);
    // Compared as bytes: this request's body is compact JSON, unlike the indented one that
    // registers an upload.
    QCOMPARE(sent.first().body, QByteArray(R"({"configType":"JX230"})"));
    QCOMPARE(sent.first().header("Authorization"), QByteArray("Bearer T"));
    QCOMPARE(sent.first().header("lang"), QByteArray("zh"));
    QCOMPARE(rows(), expected);
    QCOMPARE(toastTexts(), toasts);
    // Failures here come with both a toast and an errorOccur signal, one of each.
    QCOMPARE(m_errors->size(), toasts.size());
}

void TestCloud::listDatesFollowTheTimeZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("date");
    QTest::newRow("UTC") << QByteArray("UTC") << "2025/1/1";
    // The entry's time is 20:00 UTC. That is 04:00 on January 2 in Shanghai, eight hours ahead,
    // and 12:00 on January 1 in Los Angeles, eight hours behind in winter.
    QTest::newRow("Shanghai, the next day") << QByteArray("Asia/Shanghai") << "2025/1/2";
    QTest::newRow("Los Angeles") << QByteArray("America/Los_Angeles") << "2025/1/1";
}

void TestCloud::listDatesFollowTheTimeZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, date);
    qputenv("TZ", zone);
    tzset();
    listOne();
    // Put back before the comparison, which would leave the function on a failure and pass the
    // zone on to other tests. It also means that the date must have been formed when the reply was
    // read, not when rows() asks for it.
    qputenv("TZ", "UTC");
    tzset();
    QCOMPARE(rows(), QStringList{"7|JX230|P|" + date});
}

void TestCloud::uploadChain_data()
{
    QTest::addColumn<QByteArray>("uploadReply");
    QTest::addColumn<QByteArray>("saveReply");
    QTest::addColumn<bool>("registers");
    QTest::addColumn<QStringList>("toasts");

    // Uploading takes two steps: the file service stores the file and returns its path, then the
    // driver service registers that path. This is a good first reply, used in the rows that reach
    // the second step.
    const QByteArray stored = R"({"code": 0, "data": {"filePath": "http://files/p.json"}})";
    QTest::newRow("stored and registered") << stored << QByteArray(R"({"code": 0})") << true
                                           << QStringList{"normal:Succeed to upload the cloud profile path"};
    QTest::newRow("registration refused") << stored << QByteArray(R"({"code": 2, "msg": "no"})") << true
                                          << QStringList{"error:Failed to upload the cloud profile path"};
    // As in the first step, a reply without a code is a failure, whatever its message says.
    QTest::newRow("registration without code")
        << stored << QByteArray(R"({"msg": "ok"})") << true
        << QStringList{"error:Failed to upload the cloud profile path"};
    QTest::newRow("upload without code") << QByteArray(R"({"data": {"filePath": "x"}})") << QByteArray()
                                         << false << QStringList{"error:Failed to upload the profile"};
    QTest::newRow("upload refused") << QByteArray(R"({"code": 1, "data": {"filePath": "x"}})") << QByteArray()
                                    << false << QStringList{"error:Failed to upload the profile"};
    // Code 0 alone is not enough: without a path there is nothing to register, so the second
    // request must not be sent.
    QTest::newRow("upload without a path") << QByteArray(R"({"code": 0, "data": {}})") << QByteArray()
                                           << false << QStringList{"error:Failed to upload the profile"};
    QTest::newRow("upload not JSON") << QByteArray("oops") << QByteArray() << false
                                     << QStringList{"error:Failed to upload the profile"};
}

void TestCloud::uploadChain()
{
    QFETCH(QByteArray, uploadReply);
    QFETCH(QByteArray, saveReply);
    QFETCH(bool, registers);
    QFETCH(QStringList, toasts);
    serve("/v1/file/upload", uploadReply);
    serve("/v1/driver/config3/save", saveReply);
    ConfigManager *converter = m_converters.configManager();
    QSignalSpy asked(converter, &ConfigManager::requestDeviceData);
    QSignalSpy progress(m_manager->cloud(), &CloudProfiles::progressChanged);

    // This only asks the converter for the device's data. The upload waits until the converter
    // signals that the copy has been written, which the test does by hand further down.
    m_manager->cloud()->readDeviceProfile(QStringLiteral("P"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("P"));
    QVERIFY(m_manager->cloud()->isReadyToRead());
    QCOMPARE(progress.size(), 1);
    // What the converter does at the end of the export.
    QVERIFY(m_profiles.createUploadConfig(QJsonDocument(parse(R"({"dpi": {"Size": 4}})")), "JX230", "P"));
    // The copy must exist by now, since this signal starts the upload that reads it.
    emit converter->cloudConfigSaved();
    settle();

    const QString copy = configDir() + "/temp/JX230/P_upload.json";
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QList<RecordedRequest> uploads = requestsTo("/v1/file/upload");
    QCOMPARE(uploads.size(), 1);
    // The token is not among the headers of the request itself; it is expected inside the
    // multipart body, as a header line of the part.
    QVERIFY(uploads.first().header("Authorization").isEmpty());
    const QByteArray body = uploads.first().body;
    QVERIFY(body.contains("\r\nAuthorization: Bearer T\r\n"));
    // The name sent is fixed and does not reveal the profile's name, which follows in the
    // registration.
    QVERIFY(body.contains("Content-Disposition: form-data; name=\"file\"; filename=\"profile.json\""));
    // The file's bytes stand between the blank line that ends the part's headers and the next
    // boundary, so any change to them on the way would show.
    QVERIFY(body.contains("\r\n\r\n" + bytes + "\r\n--"));

    const QList<RecordedRequest> saves = requestsTo("/v1/driver/config3/save");
    QCOMPARE(saves.size(), registers ? 1 : 0);
    if (registers) {
        // The path is the one from the first reply, and the name keeps the ending that the list
        // removes again for display.
        const QJsonObject expected{{"filePath", "http://files/p.json"},
                                   {"configContent", ""},
                                   {"configType", "JX230"},
                                   {"name", "P_upload.json"}};
        QCOMPARE(saves.first().body, QJsonDocument(expected).toJson(QJsonDocument::Indented));
        QCOMPARE(saves.first().header("Authorization"), QByteArray("Bearer T"));
        QCOMPARE(saves.first().header("lang"), QByteArray("zh"));
    }
    QCOMPARE(toastTexts(), toasts);
    // A failure in either step gives one error signal, and a success gives none.
    QCOMPARE(m_errors->size(), toasts.first().startsWith("error") ? 1 : 0);
}

void TestCloud::twoUploadsTwoSteps()
{
    serve("/v1/file/upload", R"({"code": 0, "data": {"filePath": "p"}})");
    serve("/v1/driver/config3/save", R"({"code": 0})");
    ConfigManager *converter = m_converters.configManager();
    // Two rounds on the same converter. If the first round still listened to cloudConfigSaved, the
    // second signal would start an extra upload and the count would be 3 instead of 2.
    for (const char *name : {"A", "B"}) {
        m_manager->cloud()->readDeviceProfile(QString::fromLatin1(name));
        QVERIFY(m_profiles.createUploadConfig(QJsonDocument(QJsonObject{{"n", name}}), "JX230", name));
        emit converter->cloudConfigSaved();
        settle();
    }
    QCOMPARE(requestsTo("/v1/file/upload").size(), 2);
    const QList<RecordedRequest> saves = requestsTo("/v1/driver/config3/save");
    QCOMPARE(saves.size(), 2);
    QCOMPARE(QJsonDocument::fromJson(saves.at(1).body).object().value("name").toString(), "B_upload.json");
}

void TestCloud::downloadTargets_data()
{
    QTest::addColumn<QByteArray>("entry");  // the list entry; "{base}" is the fake's address
    QTest::addColumn<QByteArray>("served"); // body at /files/p.json
    QTest::addColumn<QStringList>("files"); // files below temp/ afterwards
    QTest::addColumn<bool>("requested");

    const QStringList none;
    const QByteArray doc = R"({"dpi":{"Size":4}})";
    const QByteArray row =
        R"({"id": 7, "name": "%1", "configType": "JX230", "uploadTime": "", "filePath": "%2"})";
    // Fills name and address into the row in one call, so the text of one cannot be altered by
    // filling in the other.
    auto entry = [&](const char *name, const char *path) {
        return QString::fromLatin1(row).arg(QLatin1String(name), QLatin1String(path)).toUtf8();
    };
    QTest::newRow("written") << entry("P_upload.json", "{base}/files/p.json") << doc
                             << QStringList{"JX230/P_download.json"} << true;
    // The file is fetched, but since it cannot be parsed nothing is stored and nothing goes to the
    // device.
    QTest::newRow("not JSON") << entry("P", "{base}/files/p.json") << QByteArray("nope") << none << true;
    // This row and the next three have addresses that are not http or lack a host. They are
    // refused before any request is made.
    QTest::newRow("file address") << entry("P", "file:///etc/passwd") << doc << none << false;
    QTest::newRow("resource address") << entry("P", "qrc:/x.json") << doc << none << false;
    QTest::newRow("ftp address") << entry("P", "ftp://h/x") << doc << none << false;
    QTest::newRow("no host") << entry("P", "http:///x") << doc << none << false;
    // The leading dot and both slashes become underscores, so "../../evil" turns into "_._.._evil"
    // and stays one file name in the device's folder.
    QTest::newRow("server name climbs out") << entry("../../evil", "{base}/files/p.json") << doc
                                            << QStringList{"JX230/_._.._evil_download.json"} << true;
    QTest::newRow("server name with a slash")
        << entry("a/b", "{base}/files/p.json") << doc << QStringList{"JX230/a_b_download.json"} << true;
}

void TestCloud::downloadTargets()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, served);
    QFETCH(QStringList, files);
    QFETCH(bool, requested);
    serve("/files/p.json", served);
    listOne(entry);
    // The entry is listed even if its address is unusable; the address matters only when the
    // download is asked for.
    QCOMPARE(m_manager->cloud()->cloudProfileModel()->rowCount(), 1);
    // Watches for the moment the profile is passed on to the device, which must not happen after a
    // failure.
    QSignalSpy written(m_converters.configManager(), &ConfigManager::writeDeviceData);

    m_manager->cloud()->downloadConfig(0);
    settle();

    QCOMPARE(requestsTo("/files/p.json").size(), requested ? 1 : 0);
    // The file's address comes from the list reply, and the token is not sent along to it.
    if (requested)
        QVERIFY(requestsTo("/files/p.json").first().header("Authorization").isEmpty());
    QCOMPARE(filesUnder(configDir() + "/temp"), files);
    // Searches from one level above the configuration folder. For the climbing name exactly one
    // match is expected, the one in temp/; a second would mean that a file landed elsewhere.
    QCOMPARE(filesUnder(configDir() + "/..").filter("evil").size(), files.filter("evil").size());
    // A download must not leave the flag set that readDeviceProfile() raises for an upload.
    QVERIFY(!m_manager->cloud()->isReadyToRead());
    if (files.isEmpty()) {
        QCOMPARE(toastTexts(), QStringList{"error:Failed to download the profile"});
        QCOMPARE(m_errors->size(), 1);
        QCOMPARE(written.size(), 0);
        return;
    }
    QFile file(configDir() + "/temp/" + files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The stored file holds the same JSON written with indentation, not the compact bytes that
    // were served.
    QCOMPARE(file.readAll(), QJsonDocument::fromJson(served).toJson(QJsonDocument::Indented));
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().at(0).toMap(), parse(served).toVariantMap());
    QCOMPARE(written.first().at(1).toInt(), 0);
    QCOMPARE(m_errors->size(), 0);
}

void TestCloud::renames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("toasts");
    QTest::newRow("renamed") << "Q" << QByteArray(R"({"code": 0})") << 1 << "Q"
                             << QStringList{"normal:Succeed to rename the profile"};
    // An unchanged name is no reason to ask the service, so there is neither a request nor a
    // toast.
    QTest::newRow("same name") << "P" << QByteArray(R"({"code": 0})") << 0 << "P" << QStringList();
    QTest::newRow("refused") << "Q" << QByteArray(R"({"code": 1})") << 1 << "P"
                             << QStringList{"error:Failed to rename the profile"};
    QTest::newRow("no code") << "Q" << QByteArray("{}") << 1 << "P"
                             << QStringList{"error:Failed to rename the profile"};
}

void TestCloud::renames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, reply);
    QFETCH(int, sent);
    QFETCH(QString, shown);
    QFETCH(QStringList, toasts);
    serve("/v1/driver/config3/update", reply);
    // Clears the recorded requests, so the counts below start at the rename.
    listOne();

    m_manager->cloud()->renameConfig(0, name);
    settle();

    // Counts requests to any path, so fetching the list again after a rename would be noticed too.
    QCOMPARE(m_services->requests().size(), sent);
    if (sent) {
        const RecordedRequest request = m_services->requests().first();
        // The address holds "//v1"; Qt's HTTP layer folds the empty segment before it is sent.
        QCOMPARE(request.rawPath, QStringLiteral("/v1/driver/config3/update"));
        // The new name goes out as typed, without the "_upload.json" ending that registration
        // uses.
        QCOMPARE(request.body, QByteArray(R"({"id":7,"name":"Q"})"));
    }
    // The shown name changes only after the service agrees; a refusal or a reply without a code
    // leaves "P".
    QCOMPARE(m_manager->cloud()
                 ->cloudProfileModel()
                 ->data(m_manager->cloud()->cloudProfileModel()->index(0, 0), CloudProfileModel::ProfileRole)
                 .toString(),
             shown);
    QCOMPARE(toastTexts(), toasts);
    // A failed rename shows a toast but no errorOccur, unlike a failed list, upload or download.
    QCOMPARE(m_errors->size(), 0);
}

void TestCloud::deleteRetries_data()
{
    QTest::addColumn<int>("status"); // 0: nobody listens
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("toasts");
    QTest::newRow("deleted") << 200 << QByteArray(R"({"code": 0})") << 1 << 0
                             << QStringList{"normal:Succeed to delete the profile"};
    // An HTTP success with another code than 0 is a definite answer, so one request is enough and
    // the row stays.
    QTest::newRow("refused, not retried")
        << 200 << QByteArray(R"({"code": 5})") << 1 << 1 << QStringList{"error:Failed to delete the profile"};
    // An HTTP error is tried again, up to three requests in all, and the user sees one toast at
    // the end instead of three.
    QTest::newRow("server error, three tries")
        << 500 << QByteArray("{}") << 3 << 1 << QStringList{"error:Failed to delete the profile"};
}

void TestCloud::deleteRetries()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(int, requests);
    QFETCH(int, rows);
    QFETCH(QStringList, toasts);
    serve("/v1/driver/config3/delete/7", reply, status);
    listOne();

    m_manager->cloud()->deleteConfig(0);
    // The cloud profiles have to stay busy between tries, or this would return before the third
    // request.
    settle();

    QCOMPARE(requestsTo("/v1/driver/config3/delete/7").size(), requests);
    // The service deletes on a GET request with the ID in the path, here 7 from the listed entry.
    QCOMPARE(requestsTo("/v1/driver/config3/delete/7").first().method, QByteArray("GET"));
    QCOMPARE(m_manager->cloud()->cloudProfileModel()->rowCount(), rows);
    QCOMPARE(toastTexts(), toasts);
    // The counter is back at 0 however the deletion ended; the repeated delete below depends on
    // that.
    QCOMPARE(m_manager->cloud()->cloudDeleteRetries(), 0);
    QCOMPARE(m_errors->size(), 0);

    // The next delete counts from the start again.
    if (status == 500) {
        // Without clearing, the three requests of the first delete would be added to the three
        // expected now.
        m_services->clearRequests();
        m_manager->cloud()->deleteConfig(0);
        settle();
        QCOMPARE(requestsTo("/v1/driver/config3/delete/7").size(), 3);
    }
}

void TestCloud::unsetServiceSendsNothing()
{
    // Needs the address still in place, so that there is a row to rename and to delete.
    listOne();
    // The manager already exists at this point, so the address has to be looked up for each
    // request and not kept from construction.
    qputenv("ORVANE_URL_DRIVER_API", "");
    m_manager->cloud()->getCloudProfileList();
    settle();
    // Each operation is settled before the next begins, which keeps the toasts below in the order
    // of the calls.
    m_manager->cloud()->renameConfig(0, QStringLiteral("Q"));
    settle();
    m_manager->cloud()->deleteConfig(0);
    settle();
    QCOMPARE(m_services->requests().size(), 0);
    // The row from before is untouched: neither the rename nor the deletion is applied locally
    // without an answer.
    QCOMPARE(rows(), QStringList{"7|JX230|P|2025/1/1"});
    QCOMPARE(toastTexts(),
             (QStringList{"error:Failed to upload the profile", "error:Failed to rename the profile",
                          "error:Failed to delete the profile"}));
}

// The moc output follows in this source file because the Q_OBJECT class is declared here and not
// in a header.
ORVANE_TEST_MAIN(TestCloud)
#include "tst_cloud.moc"
