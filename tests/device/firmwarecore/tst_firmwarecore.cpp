/*
 * Checks the firmware code from its text helpers up to a whole transfer, with virtual devices in
 * place of hardware. The table-driven tests call static helpers directly: web addresses, the
 * emptying of the staging folder, the change log's HTML and the share of progress per part. The
 * transfer tests open a virtual keyboard from a scenario file and drive a FirmwareTransferRunner
 * in a fixed order: add the pending folders, start counting, take a part, begin, then hand
 * started() the result of the device's own start call. Signal spies, the device journal and the
 * reported firmware version then show how the run went.
 */
#include "device/firmwaretransfer.h"
#include "device/firmwareupdate.h"
#include "firmwarepauses.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane::test;

namespace
{
// Addresses are only built from this base and compared as text; no test here requests one. The
// trailing slash matters, because the expected patterns append the folder name directly to it.
const QString kBase = QStringLiteral("http://127.0.0.1:1/TolvoDriver/Firmware/");

// Describes one wired keyboard whose starting versions are V1.0.2 and V2.0.0. Only the "update"
// object differs between tests: it sets the pace of the simulated update, where it fails and what
// state it leaves behind.
QJsonObject scenario(const QJsonObject &update)
{
    const QJsonObject keyboard{
        {"id", "kb1"},
        {"list", QJsonObject{{"path", "sim/kb1"}, {"name", "Y45"}, {"connectType", "wired"}, {"type", 0}}},
        {"info", QJsonObject{{"DeviceName", "Y45"}, {"ChipType", 8}}},
        {"state", QJsonObject{{"FwVersion", QJsonObject{{"Version", "V1.0.2"}, {"VersionSec", "V2.0.0"}}}}},
        {"update", update}};
    return QJsonObject{{"devices", QJsonArray{keyboard}}};
}

// Creates missing parent folders first, so callers can name nested paths freely. An existing file
// is truncated, and a short write counts as failure. The file closes as the function returns, so
// the bytes are on disk before the caller reads them.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Takes the first argument of every recorded emission, in the order of emission, so a whole
// progress sequence can be compared at once.
QList<int> numbers(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.at(0).toInt());
    return out;
}

// Both ends are included: steps(0, 30) gives 0, 10, 20, 30.
QList<int> steps(int from, int to)
{
    QList<int> out;
    for (int p = from; p <= to; p += 10)
        out.append(p);
    return out;
}
} // namespace

class TestFirmwareCore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Keeps the opened device alive for the running test. open() hands out only the raw pointer,
    // which must not be used after cleanup() has let go of this reference.
    QSharedPointer<BaseDevice> m_device;

    // Returns null when the scenario can't be written or started, so each caller has to verify the
    // pointer before using it.
    BaseDevice *open(const QJsonObject &update)
    {
        const QString file = m_dir.filePath("scenario.json");
        if (!writeScenario(file, scenario(update)) || !startVirtualDevices(file))
            return nullptr;
        m_device = openScenarioDevice("kb1");
        // Cleared after opening, so that the first startFirmwareUpdate line in the journal belongs
        // to the test itself.
        VirtualDevices::clearJournal();
        return m_device.data();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // QtTest runs this after every data row, failed ones included, so no row inherits the device
    // of the row before.
    void cleanup() { m_device.reset(); }

    void addresses_data();
    void addresses();
    void stagingReset_data();
    void stagingReset();
    void logPieces_data();
    void logPieces();
    void overallProgress_data();
    void overallProgress();
    void transfer_data();
    void transfer();
    void twoPartsShareOneFigure();
};

void TestFirmwareCore::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected"); // a pattern; "" for no address

    // The digits after "key=" are checked for their number only, which is why the expected values
    // are patterns. The fixed part in front is escaped, so its dots match nothing but dots.
    const QString stamp = QStringLiteral("\\?key=\\d{14}$");
    QTest::newRow("version file") << Firmware::versionFileAddress(kBase, "Y45")
                                  << "^" + QRegularExpression::escape(kBase + "Y45/version.json") + stamp;
    // The slashes inside a folder name become %2F. "a/../b" therefore stays a single segment and
    // can't move the address to another folder.
    QTest::newRow("folder is one segment")
        << Firmware::versionFileAddress(kBase, "a/../b")
        << "^" + QRegularExpression::escape(kBase + "a%2F..%2Fb/version.json") + stamp;
    QTest::newRow("no service") << Firmware::versionFileAddress(QString(), "Y45") << "";
    // Unlike the folder name, an archive path keeps its slashes as separators; only the space is
    // encoded, as %20.
    QTest::newRow("archive path") << Firmware::archiveAddress(kBase, "Y45", "fw/app 1.zip")
                                  << "^" + QRegularExpression::escape(kBase + "Y45/fw/app%201.zip") + stamp;
    // A path that leaves the device's folder gives no address at all, instead of being shortened
    // to something that looks valid.
    QTest::newRow("archive climbing out") << Firmware::archiveAddress(kBase, "Y45", "../other/app.zip") << "";
    QTest::newRow("archive without path") << Firmware::archiveAddress(kBase, "Y45", "") << "";
    // With false as the last argument the query is left out, so the pattern ends right after the
    // file name.
    QTest::newRow("log without stamp")
        << Firmware::address(kBase, "Dongle_Telink", "dongle_update_log.json", false)
        << "^" + QRegularExpression::escape(kBase + "Dongle_Telink/dongle_update_log.json") + "$";
}

void TestFirmwareCore::addresses()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    // The empty case needs its own comparison: an empty pattern would match every address and the
    // row could not fail.
    if (expected.isEmpty())
        QCOMPARE(address, QString());
    else
        QVERIFY2(QRegularExpression(expected).match(address).hasMatch(), qPrintable(address));
}

void TestFirmwareCore::stagingReset_data()
{
    QTest::addColumn<bool>("emptyAppData");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("done");

    QTest::newRow("staging folder") << false << "/fw/firmwareUpgrade" << true;
    // With an empty root the relative part would read as an absolute path starting at the file
    // system's root, so the reset has to refuse.
    QTest::newRow("no data folder") << true << "/fw/firmwareUpgrade" << false;
    // This resolves to the sibling folder that the test fills with keep.txt. The folder exists, so
    // the refusal comes from its location and not from its absence.
    QTest::newRow("outside") << false << "/../outside" << false;
    // "/fw/.." resolves back to the data folder, which must not be emptied even though the path
    // doesn't leave it.
    QTest::newRow("the data folder itself") << false << "/fw/.." << false;
}

void TestFirmwareCore::stagingReset()
{
    QFETCH(bool, emptyAppData);
    QFETCH(QString, relative);
    QFETCH(bool, done);

    QTemporaryDir dir;
    const QString appData = dir.filePath("data");
    QVERIFY(writeFile(appData + "/fw/firmwareUpgrade/app/old.bin", "old"));
    QVERIFY(writeFile(dir.filePath("outside/keep.txt"), "keep"));

    QCOMPARE(Firmware::resetStagingFolder(emptyAppData ? QString() : appData, relative), done);
    QVERIFY(QFileInfo::exists(dir.filePath("outside/keep.txt")));
    // The old file is gone exactly when the reset reports success; a refused reset must leave the
    // staging content untouched as well.
    QCOMPARE(QFileInfo::exists(appData + "/fw/firmwareUpgrade/app/old.bin"), !done);
    if (done)
        QVERIFY(QDir(appData + relative).isEmpty());
}

void TestFirmwareCore::logPieces_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("piece");

    // Has a two-line Chinese text, a one-line English text and no Japanese one, so the rows can
    // tell line splitting from the fallback to English.
    const QJsonObject entry{{"Version", "1.0.3"},
                            {"Date", "2026-07-01"},
                            {"DescriptionZh", "A\nB"},
                            {"DescriptionEn", "English"}};
    // Each line of the description becomes its own bullet: "A\nB" turns into "• A<br>• B".
    QTest::newRow("chinese, two lines")
        << entry << QStringLiteral("中文(简体)") << 1.0
        << QStringLiteral("<span style=\"font-size: 14px;\">1.0.3（2026-07-01）<br><br></span>"
                          "<span style='color: #9A9EA6 ;'>• A<br>• B<br><br> </span>");
    // The heading's font size follows the scale: 14 × 1.25 = 17.5px. The description's style stays
    // as it is.
    QTest::newRow("scale 1.25") << entry << "English" << 1.25
                                << QStringLiteral(
                                       "<span style=\"font-size: 17.5px;\">1.0.3（2026-07-01）<br><br></span>"
                                       "<span style='color: #9A9EA6 ;'>• English<br><br> </span>");
    QTest::newRow("japanese without its text")
        << entry << QStringLiteral("日本語") << 1.0
        << QStringLiteral("<span style=\"font-size: 14px;\">1.0.3（2026-07-01）<br><br></span>"
                          "<span style='color: #9A9EA6 ;'>• English<br><br> </span>");
    // Inserting into this copy leaves entry unchanged, so the fallback row above still lacks a
    // Japanese text.
    QJsonObject japanese = entry;
    japanese.insert("DescriptionJa", QStringLiteral("日本"));
    QTest::newRow("japanese") << japanese << QStringLiteral("日本語") << 1.0
                              << QStringLiteral(
                                     "<span style=\"font-size: 14px;\">1.0.3（2026-07-01）<br><br></span>"
                                     "<span style='color: #9A9EA6 ;'>• 日本<br><br> </span>");
    // Version, date and description come from the log file, so their markup characters must show
    // up as text while the tags of the piece itself stay real. The empty language also takes the
    // English description.
    const QJsonObject markup{{"Version", "<i>9"}, {"Date", "d&"}, {"DescriptionEn", "<b>&"}};
    QTest::newRow("server markup escaped")
        << markup << "" << 1.0
        << QStringLiteral("<span style=\"font-size: 14px;\">&lt;i&gt;9（d&amp;）<br><br></span>"
                          "<span style='color: #9A9EA6 ;'>• &lt;b&gt;&amp;<br><br> </span>");
}

void TestFirmwareCore::logPieces()
{
    QFETCH(QJsonObject, entry);
    QFETCH(QString, language);
    QFETCH(double, scale);
    QFETCH(QString, piece);

    QTemporaryDir dir;
    const QString file = dir.filePath("log.json");
    // The same entry is written twice to show that each entry yields its own complete piece, in a
    // list of two.
    QVERIFY(writeFile(file, QJsonDocument(QJsonObject{{"Package", QJsonArray{entry, entry}}}).toJson()));
    const QStringList pieces = Firmware::logPieces(file, language, Firmware::logHeadingStart(scale),
                                                   QStringLiteral("（"), QStringLiteral("）"));
    QCOMPARE(pieces, QStringList({piece, piece}));
    // The same path now holds text that doesn't parse, which must give an empty list and no
    // partial piece.
    QVERIFY(writeFile(file, "not json"));
    QVERIFY(Firmware::logPieces(file, language, "", "", "").isEmpty());
}

void TestFirmwareCore::overallProgress_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("overall");
    QTest::newRow("one transfer") << 37 << 1 << 1 << 37;
    // Each of two parts covers half of the range and fractions are cut off: 37 / 2 = 18.5 gives
    // 18, and as the second part (100 + 37) / 2 = 68.5 gives 68.
    QTest::newRow("first of two") << 37 << 1 << 2 << 18;
    QTest::newRow("second of two") << 37 << 2 << 2 << 68;
    QTest::newRow("end of two") << 100 << 2 << 2 << 100;
    // With no part taken yet the number is 0, and the percentage passes through unchanged instead
    // of going below zero.
    QTest::newRow("before the first") << 40 << 0 << 2 << 40;
}

void TestFirmwareCore::overallProgress()
{
    QFETCH(int, percent);
    QFETCH(int, number);
    QFETCH(int, count);
    QFETCH(int, overall);
    QCOMPARE(FirmwareTransferRunner::overallProgress(percent, number, count), overall);
}

void TestFirmwareCore::transfer_data()
{
    QTest::addColumn<QJsonObject>("update");
    QTest::addColumn<bool>("withFiles");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("version"); // "Version" of "FwVersion" afterwards

    // Names only "Version", so the final check that "VersionSec" is still V2.0.0 shows that the
    // new state is merged into the old one.
    const QJsonObject after{{"FwVersion", QJsonObject{{"Version", "V1.0.3"}}}};
    QTest::newRow("completes") << QJsonObject{{"stepMs", 2}, {"afterUpdate", after}} << true << steps(0, 100)
                               << false << "V1.0.3";
    // The failing step itself isn't reported: progress stops at 30, and the version stays V1.0.2
    // because the update never completed.
    QTest::newRow("device error at 40") << QJsonObject{{"stepMs", 2}, {"errorAt", 40}, {"afterUpdate", after}}
                                        << true << steps(0, 30) << true << "V1.0.2";
    // No file means the start is refused, so there is an error without a single progress value.
    QTest::newRow("empty folder") << QJsonObject{{"afterUpdate", after}} << false << QList<int>() << true
                                  << "V1.0.2";
}

void TestFirmwareCore::transfer()
{
    QFETCH(QJsonObject, update);
    QFETCH(bool, withFiles);
    QFETCH(QList<int>, progress);
    QFETCH(bool, failed);
    QFETCH(QString, version);

    BaseDevice *device = open(update);
    QVERIFY(device);
    QTemporaryDir dir;
    const QString folder = dir.filePath("firmwareUpgrade");
    QVERIFY(QDir().mkpath(folder));
    if (withFiles) {
        QVERIFY(writeFile(folder + "/app/app.bin", "app"));
        QVERIFY(writeFile(folder + "/stack/stack.bin", "stack"));
    }

    FirmwareTransferRunner runner(nullptr);
    QSignalSpy progressSpy(&runner, &FirmwareTransferRunner::progressNum);
    QSignalSpy errors(&runner, &FirmwareTransferRunner::updateError);
    QSignalSpy finished(&runner, &FirmwareTransferRunner::finished);
    // The folder has to be pending before startCounting(), and takePart() removes it again, which
    // is why hasPending() must be false at the end.
    runner.addPending("mastercontrol", folder);
    runner.startCounting();
    const QString part = runner.takePart("mastercontrol");
    QCOMPARE(part, folder);
    runner.begin(device);
    // started() passes the outcome of the start on. For a refused start the error is expected in
    // the spy already, so the test waits only when the transfer really runs.
    const bool started = runner.started(device->startFirmwareUpdate(part, 8, {}));
    QCOMPARE(started, withFiles);
    // Waits for either ending, so a wrong one shows up in the counts below and not as a timeout.
    if (started)
        QTRY_COMPARE_WITH_TIMEOUT(finished.size() + errors.size(), 1, 5000);

    QCOMPARE(numbers(progressSpy), progress);
    QCOMPARE(errors.size(), failed ? 1 : 0);
    QCOMPARE(finished.size(), failed ? 0 : 1);
    QVERIFY(!runner.hasPending());
    // value(0) gives an empty object when nothing was journalled, and the comparisons that follow
    // then fail instead of reading past the list.
    const QJsonObject start = journalLines("kb1", {"startFirmwareUpdate"}).value(0);
    QCOMPARE(start.value("args").toArray(), QJsonArray({folder, 8, QJsonObject()}));
    QCOMPARE(start.value("result").toObject().value("Files").toArray().size(), withFiles ? 2 : 0);
    QCOMPARE(device->getFwVersion().value("DataMap").toMap().value("Version").toString(), version);
    QCOMPARE(device->getFwVersion().value("DataMap").toMap().value("VersionSec").toString(),
             QString("V2.0.0"));
}

void TestFirmwareCore::twoPartsShareOneFigure()
{
    BaseDevice *device = open(QJsonObject{{"stepMs", 2}});
    QVERIFY(device);
    QTemporaryDir dir;
    // The "transparent" folder lies inside the one registered for "mastercontrol", yet the two
    // count as separate parts.
    QVERIFY(writeFile(dir.filePath("transparent/t.bin"), "t"));
    QVERIFY(writeFile(dir.filePath("app/a.bin"), "a"));

    // Declared before the runner, so it is destroyed after the runner that uses it.
    ManualClock clock;
    FirmwareTransferRunner runner(nullptr);
    runner.setClock(clock);
    QList<int> waits;
    QSignalSpy progressSpy(&runner, &FirmwareTransferRunner::progressNum);
    QSignalSpy finished(&runner, &FirmwareTransferRunner::finished);
    // Called when a part has ended and another is pending. The folder is taken at once, but the
    // transfer starts only after the pause, so the inner lambda holds device and folder by value:
    // the outer one has returned by then.
    connect(&runner, &FirmwareTransferRunner::nextTransferDue, this, [&] {
        const QString folder = runner.takePart("mastercontrol");
        runner.pause(4000, [&runner, device, folder] {
            runner.begin(device);
            runner.started(device->startFirmwareUpdate(folder, 8, {}));
        });
    });
    runner.addPending("mastercontrol", dir.path());
    runner.addPending("transparentcontrol", dir.filePath("transparent"));
    // Comes after both addPending() calls, so the count is 2 and each part gets half of the range.
    runner.startCounting();
    QCOMPARE(runner.partCount(), 2);
    const QString first = runner.takePart("transparentcontrol");
    runner.begin(device);
    QVERIFY(runner.started(device->startFirmwareUpdate(first, 11, {})));
    QVERIFY(runThroughPauses(
        &runner, clock, [&finished] { return finished.size() == 1; }, &waits, 5000));

    // The first part gives 0, 5, ... 50 and the second 50, 55, ... 100. The value 50 appears
    // twice, once as the end of the first part and once as the start of the second.
    QList<int> expected;
    for (int p = 0; p <= 100; p += 10)
        expected.append(p / 2);
    for (int p = 0; p <= 100; p += 10)
        expected.append(p / 2 + 50);
    QCOMPARE(numbers(progressSpy), expected);
    // Exactly one pause took place, the one between the two parts; the first part was started
    // without any.
    QCOMPARE(waits, QList<int>({4000}));
    QCOMPARE(runner.partNumber(), 2);
}

ORVANE_TEST_MAIN(TestFirmwareCore)
#include "tst_firmwarecore.moc"
