// Downloads past their budget: a firmware archive through the update downloader and a cloud profile
// through the profile manager, from a server thread that sends as much as it is let. Each is refused
// with its message as soon as the length is announced or the bytes passed the limit, nothing of it is
// kept, and neither the memory nor the window's event loop pays for it.
#include "budgetprobe.h"
#include "mountnamespace.h"
#include "streamingserver.h"
#include "testhome.h"

#include "account/configuremanager.h"
#include "config/configmanager.h"
#include "core/clock.h"
#include "core/deviceconfigengine.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "core/updatemanager.h"
#include "device/configconverters.h"
#include "fakeservices.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using orvane::test::BudgetProbe;
using orvane::test::StreamingServer;

namespace
{
// 64 bits wide so that the products below fit: 2048 * MiB is 2147483648, one more than a 32-bit
// int holds.
constexpr qint64 MiB = 1024 * 1024;
// Has to be the same in initTestCase(), which registers the stub under it, and in
// profileDownload(), which asks for it.
constexpr int kStubType = 78;

// The device write is not this test's business.
class StubConverter : public ConfigManager
{
public:
    using ConfigManager::ConfigManager;
    // Empty on purpose: profileDownload() watches the writeDeviceData signal to see whether a
    // profile went on to the device.
    void saveConfigValue(const QString &, const QVariantMap &) override {}
    QVariantMap currentConfig(const QString &) override { return {}; }
    QVariantMap loadConfig(const QString &) override { return {}; }
};

QStringList filesUnder(const QString &folder)
{
    // Hidden files count too, so a leftover under a dotted name is found. A folder that does not
    // exist gives an empty list, just like an empty one.
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

QByteArray numbers(qint64 bytes)
{
    QByteArray out = "[";
    out.reserve(int(bytes));
    // Leaves room for the closing "0]", so the result does not outgrow `bytes`. With 7 the text
    // grows from 1 to 3 to 5 bytes and ends as [0,0,0]. With 7 MiB it holds 3670015 zeros.
    while (out.size() + 3 < bytes)
        out += "0,";
    out += "0]";
    return out;
}
} // namespace

class DownloadBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firmwareDownload_data();
    void firmwareDownload();
    void profileDownload_data();
    void profileDownload();

private:
    // Declared before m_converters, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    DeviceConfigEngine m_profiles;
    ConfigConverters m_converters{m_profiles};
};

void DownloadBudgetTest::initTestCase()
{
    // Has to run before any row calls createConfigManager() with kStubType; the factory then gives
    // that call a StubConverter.
    m_converters.registerConfigManager(
        kStubType,
        [](DeviceConfigEngine &profiles, const QString &name, int chip, QObject *parent) -> ConfigManager * {
            return new StubConverter(profiles, name, chip, parent);
        });
}

void DownloadBudgetTest::firmwareDownload_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<bool>("tinyDisk");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");

    // The announced length alone is past the limit, and the log line quotes it: 2048 MiB is
    // 2147483648 bytes, against 128 MiB or 134217728.
    QTest::newRow("a 2 GB archive announced")
        << 2048 * MiB << 2048 * MiB << false << "The firmware download is larger than its limit of 128 MiB."
        << "firmware archive download over budget: 2147483648 bytes, limit 134217728 bytes";
    // Without a length only the bytes that arrived can show the excess. How many those are varies
    // from run to run, so the expected log line stops before the number.
    QTest::newRow("an endless archive without a length")
        << 4096 * MiB << qint64(-1) << false << "The firmware download is larger than its limit of 128 MiB."
        << "firmware archive download over budget: ";
    // 8 MiB is well within the budget of 128 MiB, so what stops this one is the small file system
    // mounted over the target folder.
    QTest::newRow("a disk that fills up")
        << 8 * MiB << 8 * MiB << true << "The download could not be saved: No space left on device"
        << "archive.zip: No space left on device";
}

void DownloadBudgetTest::firmwareDownload()
{
    QFETCH(qint64, bytes);
    QFETCH(qint64, announced);
    QFETCH(bool, tinyDisk);
    QFETCH(QString, message);
    QFETCH(QString, logged);

    StreamingServer server(QByteArray(MiB, 'F'), bytes, announced);
    QVERIFY(server.port() != 0);
    QTemporaryDir folder;
    if (tinyDisk) {
        if (!orvane::test::hasMountNamespace())
            QSKIP("no mount namespace here for a full disk");
        QVERIFY(orvane::test::mountTinyFileSystem(folder.path(), 1024));
    }
    const QString target = folder.filePath(QStringLiteral("archive.zip"));
    UpdateManager downloader;
    // Both spies are in place before the download starts, so no early signal is missed.
    QSignalSpy finished(&downloader, &UpdateManager::downloadFinished);
    QSignalSpy refused(&downloader, &UpdateManager::downloadRefused);

    orvane::test::KeptLogLines log;
    // Started only now, so that building the server and mounting the disk are not measured.
    BudgetProbe probe;
    downloader.downloadFile(server.url("/fw/archive.zip"), target);
    // Runs the event loop while it waits, which the downloader needs to get on. The long limit is
    // for a download that would not be refused and went on to its end.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 120000);
    ORVANE_VERIFY_WITHIN_BUDGET(probe);

    QCOMPARE(finished.first().at(0).toBool(), false);
    // One refusal, not one for each block that arrives after the limit; the signal and errorText()
    // have to give the same text.
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().at(0).toString(), message);
    QCOMPARE(downloader.errorText(), message);
    QVERIFY2(!log.find(logged).isEmpty(), qPrintable(log.all().join('\n')));
    QVERIFY(!QFileInfo::exists(target));
    // Refused as soon as it showed: not much more than the budget went over the wire.
    QVERIFY2(server.sent() < 160 * MiB, qPrintable(QString::number(server.sent())));
    // Before `folder` goes out of scope: a directory that is still a mount point cannot be
    // removed.
    if (tinyDisk)
        orvane::test::unmountFileSystem(folder.path());
}

void DownloadBudgetTest::profileDownload_data()
{
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<QString>("message"); // how the toast begins
    QTest::addColumn<QString>("logged");

    // 1536 MiB is 1610612736 bytes, against a limit of 8 MiB or 8388608. The body is nothing but
    // spaces, since it is to be refused for its length and not for its content.
    QTest::newRow("a 1.5 GB profile announced")
        << QByteArray(MiB, ' ') << 1536 * MiB << 1536 * MiB
        << "The downloaded profile is larger than its limit of 8 MiB."
        << "profile download over budget: 1610612736 bytes, limit 8388608 bytes";
    QTest::newRow("an endless profile without a length")
        << QByteArray(MiB, ' ') << 4096 * MiB << qint64(-1)
        << "The downloaded profile is larger than its limit of 8 MiB."
        << "profile download over budget: ";
    // 7 MiB passes the limit of 8 MiB on the size, so the body is received and the number of
    // elements, over 3.6 million against 500000, decides.
    QTest::newRow("7 MiB of numbers")
        << numbers(7 * MiB) << 7 * MiB << 7 * MiB << "The downloaded profile holds more than "
        << "profile download over budget: more than 500000 elements";
}

void DownloadBudgetTest::profileDownload()
{
    QFETCH(QByteArray, piece);
    QFETCH(qint64, bytes);
    QFETCH(qint64, announced);
    QFETCH(QString, message);
    QFETCH(QString, logged);

    StreamingServer profile(piece, bytes, announced);
    orvane::test::FakeServices services;
    QVERIFY(services.listen());
    // Two servers take part: the fake service answers the request for the list, and the path in
    // that list sends the download to the streaming server.
    qputenv("ORVANE_URL_DRIVER_API", services.baseUrl().toUtf8());
    orvane::test::FakeRoute list;
    list.path = QStringLiteral("/v1/driver/config3/get");
    // The raw string ends with the opening quote of the filePath value; the text added after the
    // URL closes it.
    list.body = R"({"code": 0, "data": [{"id": 7, "name": "P_upload.json", "configType": "JX230",
        "uploadTime": "2025-01-01T20:00:00.000Z", "filePath": ")" +
                profile.url("/files/p.json").toUtf8() + "\"}]}";
    services.addRoute(list);

    LoginState login;
    login.setToken(QStringLiteral("T"));
    PromptManager prompts;
    ConfigureManager manager(nullptr, &login, &m_converters, nullptr, nullptr, &prompts, nullptr,
                             Clock::system());
    manager.device()->setDeviceName(QStringLiteral("JX230"));
    // Has to come before the `written` spy below, which attaches to the manager that is current at
    // that moment.
    m_converters.createConfigManager(kStubType, QStringLiteral("JX230"), 0, nullptr);
    manager.cloud()->getCloudProfileList();
    // downloadConfig(0) means the first row of this model, so the list must have arrived first.
    QTRY_COMPARE(manager.cloud()->cloudProfileModel()->rowCount(), 1);
    // Attached only after the list is in, so that a prompt from loading it would not be counted as
    // one from the download.
    QSignalSpy toasts(&prompts, &PromptManager::displayPromptPopup);
    QSignalSpy written(m_converters.configManager(), &ConfigManager::writeDeviceData);
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/temp";

    orvane::test::KeptLogLines log;
    BudgetProbe probe;
    // The answer comes while the window's loop goes on; a large one is parsed off that thread.
    manager.cloud()->downloadConfig(0);
    QTRY_VERIFY_WITH_TIMEOUT(!toasts.isEmpty(), 30000);
    ORVANE_VERIFY_WITHIN_BUDGET(probe);

    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("error"));
    QVERIFY2(toasts.first().at(1).toString().startsWith(message),
             qPrintable(toasts.first().at(1).toString()));
    QVERIFY2(!log.find(logged).isEmpty(), qPrintable(log.all().join('\n')));
    // Nothing of the refused profile may reach the device or stay behind in the temp folder.
    QCOMPARE(written.size(), 0);
    QCOMPARE(filesUnder(temp), QStringList());
    // The bound leaves room above the 8 MiB limit for what is still in socket buffers when the
    // client hangs up. The row with numbers sends 7 MiB at most and meets it anyway.
    QVERIFY2(profile.sent() < 64 * MiB, qPrintable(QString::number(profile.sent())));
    // m_converters is shared by the rows, so this one ends by asking for a type that the test has
    // not registered.
    m_converters.createConfigManager(-1, QString(), 0, nullptr);
}

int main(int argc, char *argv[])
{
    // Before any thread exists: the full disk is a tmpfs of this process's own.
    orvane::test::enterMountNamespace();
    // The home and both names come before the test object: its members build a profile store, and
    // QStandardPaths derives the configuration folder from all three.
    orvane::test::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    DownloadBudgetTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_downloadbudget.moc"
