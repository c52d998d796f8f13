/*
 * Checks how a device's settings are exported: a test picks a virtual device with handlerFor(),
 * optionally patching its scenario, asks for the export, and compares three records of the run.
 * These are the reports gathered in m_reports (settings, progress, errors, file names), the
 * journal of device calls, and the captured log. Most tests call readDeviceData(), which runs on
 * the calling thread, so results can be checked as soon as it returns. The last two also use the
 * handler's worker thread and have to wait for the reports. The handler and the recorder are
 * shared by all tests, so cleanup() resets them between runs.
 */
#include "core/deviceconfigengine.h"
#include "device/configconverters.h"
#include "loopstall.h"
#include "recordingconfig.h"
#include "transfertesting.h"

#include <QElapsedTimer>

#include <memory>

using namespace transfertest;

// Qt Test finds the private slots by name and runs each test once per row of the slot with the
// same name plus "_data". Helpers such as onlySettings() stay outside the slots section, otherwise
// they would be run as tests.
class ExportTest : public TransferFixture
{
    Q_OBJECT

    QVariantMap onlySettings() const
    {
        // On failure QCOMPARE executes a plain return, which a function with a return value cannot
        // contain, hence the void lambda. A failure therefore leaves only the lambda: it is
        // recorded, and the caller goes on with value(0), an empty map if no settings arrived.
        [&] { QCOMPARE(m_reports->settings.size(), 1); }();
        return m_reports->settings.value(0);
    }

private slots:
    // Runs once before the first test; numbering() depends on it, because it reads the builder's
    // and the runner's lines back from MessageLog.
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }

    // Qt Test calls this after every data row, even a failed one, so reports of one row cannot
    // count in the next.
    void cleanup() { resetTransfer(); }

    // The list of the device type and connection; only supported tasks are numbered.
    void numbering_data()
    {
        // The rows below must stream their values in the order of these columns, and numbering()
        // fetches them by exactly these names and types.
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("listed"); // the builder's log line
        // Tasks left once the unsupported ones are dropped, so it can be far below the number in
        // the log line: the wireless keyboard lists 18 and runs 3.
        QTest::addColumn<int>("total");
        // One settings key per task that runs, so each list is as long as its total. The three
        // keys that describe the device itself are added in numbering().
        QTest::addColumn<QStringList>("keys");

        QTest::newRow("wired keyboard, 15 of its 17 tasks") << "kbA"
                                                            << "17 keyboard tasks added to queue.\n"
                                                            << 15
                                                            << QStringList{"sleepTime",
                                                                           "performanceMode",
                                                                           "returnRate",
                                                                           "curLightModel",
                                                                           "trendLightModelInfo",
                                                                           "customLight",
                                                                           "backLightSwitch",
                                                                           "CurSideLightModel",
                                                                           "chargeLightModelInfo",
                                                                           "atmosphereLightModelInfo",
                                                                           "sideLightModelInfo",
                                                                           "key",
                                                                           "globalRTConfigID",
                                                                           "triggerInfoList",
                                                                           "macro"};
        QTest::newRow("wireless keyboard")
            << "kbW"
            << "18 keyboard tasks added to queue.\n"
            << 3 << QStringList{"CurFWVersion", "CurDongleVersion", "sleepTime"};
        // The one row where nothing is dropped: 13 tasks listed, 13 run.
        QTest::newRow("wired mouse") << "msA"
                                     << "13 tasks added to queue.\n"
                                     << 13
                                     << QStringList{"CurFWVersion",
                                                    "dpi",
                                                    "returnRate",
                                                    "parameter",
                                                    "macro",
                                                    "key",
                                                    "rateVariantList",
                                                    "rfStrength",
                                                    "SwitchState",
                                                    "lightModelInfo",
                                                    "wireless8KSwitch",
                                                    "keyScanRate",
                                                    "sendPackageType"};
        QTest::newRow("wireless mouse") << "msW"
                                        << "14 tasks added to queue.\n"
                                        << 2 << QStringList{"CurFWVersion", "CurDongleVersion"};
        QTest::newRow("built-in keyboard")
            << "kb1"
            << "17 keyboard tasks added to queue.\n"
            << 10 << QStringList{"CurFWVersion", "sleepTime",       "performanceMode",
                                 "returnRate",   "curLightModel",   "trendLightModelInfo",
                                 "customLight",  "backLightSwitch", "key",
                                 "macro"};
        QTest::newRow("built-in mouse")
            << "ms1"
            << "14 tasks added to queue.\n"
            << 10 << QStringList{"CurFWVersion", "CurDongleVersion", "dpi",
                                 "returnRate",   "parameter",        "macro",
                                 "key",          "rfStrength",       "SwitchState",
                                 "keyScanRate"};
    }
    void numbering()
    {
        QFETCH(QString, device);
        QFETCH(QString, listed);
        QFETCH(int, total);
        QFETCH(QStringList, keys);

        // Blocks until the export has ended, so the checks below need no wait.
        handlerFor(device).readDeviceData("upload");

        // The first three characters, such as "17 ", pick out the builder's line. Comparing with a
        // list of one also proves that the line was logged only once, its trailing line break
        // included.
        QCOMPARE(MessageLog::startingWith(listed.left(3)), QStringList{listed});
        QStringList started, expectedStarted;
        // Cuts each line at its first colon, so that only the numbering is compared and not the
        // text behind it.
        for (const QString &line : MessageLog::startingWith("Task "))
            started.append(line.section(':', 0, 0));
        // The numbers must run from 1 to total without a gap: a task that was dropped must not use
        // one up.
        for (int n = 1; n <= total; ++n)
            expectedStarted.append(QStringLiteral("Task %1 of %2 started").arg(n).arg(total));
        QCOMPARE(started, expectedStarted);
        QVariantList progress;
        // Integer division rounds down. With 3 tasks the reports are 33, 66 and 100, with 15 they
        // start at 6 and 13; the last one is 100 for every total.
        for (int n = 1; n <= total; ++n)
            progress.append(n * 100 / total);
        QCOMPARE(m_reports->progress, progress);
        QCOMPARE(m_reports->errors, QStringList());

        const QVariantMap settings = onlySettings();
        // These three come with every export, whatever tasks the device supports. The expected
        // keys are in task order while the map returns its own sorted, so both lists are sorted
        // before they are compared.
        QStringList expectedKeys = keys + QStringList{"deviceType", "deviceName", "chipType"};
        QStringList actualKeys = settings.keys();
        expectedKeys.sort();
        actualKeys.sort();
        QCOMPARE(actualKeys, expectedKeys);
        // The name passed to readDeviceData() must come back exactly once, as it tells the
        // receiver which request has ended.
        QCOMPARE(m_reports->files, QStringList{"upload"});
        const bool builtIn = isBuiltInDevice(device);
        // The first two letters of the id choose between keyboard and mouse, and isBuiltInDevice()
        // between the two names: "kbA" gives "Test K1", "msA" gives "Test M1".
        const char *model =
            device.startsWith("kb") ? (builtIn ? "Y45" : "Test K1") : (builtIn ? "JX230" : "Test M1");
        QCOMPARE(settings.value("deviceName").toString(), QString(model));
        // Device type 0 is a keyboard, 1 a mouse.
        QCOMPARE(settings.value("deviceType").toInt(), device.startsWith("kb") ? 0 : 1);
    }

    // Keys are asked for layer by layer, named after the profile's hierarchy; static effects and
    // macros are read one by one.
    void keyboardExport()
    {
        handlerFor("kbA").readDeviceData(QString());
        const QVariantMap settings = onlySettings();

        QCOMPARE(settings.value("chipType").toInt(), 8);
        const QVariantMap key = settings.value("key").toMap();
        // Exactly two layers are expected; a map returns its keys sorted, so the order here does
        // not show which layer was read first.
        QCOMPARE(key.keys(), (QStringList{"Win Default", "Win Fn"}));
        // This does show it: one call per layer, each with all four key ids, the layer number last
        // and rising from 0.
        const QJsonArray keyReads = deviceCalls("kbA", {"getKeyInfoList"});
        QCOMPARE(keyReads,
                 parseArray(R"([["getKeyInfoList", [1, 2, 3, 4], 0], ["getKeyInfoList", [1, 2, 3, 4], 1]])"));
        // ID counts records from 0 and KeyID counts keys from 1, so the record at index 3 has ID 3
        // and KeyID 4.
        QCOMPARE(jsonOf(key.value("Win Fn").toMap().value("DataList").toList().value(3)),
                 QJsonValue(parse(R"({"ID": 3, "KeyID": 4, "KeyType": 2, "KeyInfo": {"KeyCode": 5}})")));

        // The Type 1 effect must have a colour for each lit key and the "code" of 1, while the
        // Type 2 effect has only its start and end colours. The whole entry is compared, so an
        // added or lost field fails as well.
        QCOMPARE(jsonOf(settings.value("customLight")), QJsonValue(parse(R"({"DataList": [
            {"ID": 0, "Type": 2, "Name": "Dusk", "Brightness": 80,
             "StartR": 255, "StartG": 128, "StartB": 0, "EndR": 0, "EndG": 0, "EndB": 255},
            {"code": 1, "ID": 1, "Type": 1, "Name": "Keys", "Brightness": 60,
             "DataList": [{"R": 255, "G": 0, "B": 0, "KeyID": 1}, {"R": 0, "G": 255, "B": 0, "KeyID": 3}]}]})")));
        const QVariantList macros = settings.value("macro").toMap().value("DataList").toList();
        QCOMPARE(macros.size(), 2);
        // Both spellings of the cycle field are expected, so leaving out either one breaks this
        // check.
        QCOMPARE(jsonOf(macros.value(1)),
                 QJsonValue(parse(R"({"code": 1, "ID": 2, "Name": "Hold", "PlayType": 2,
            "CycleNUmber": 1, "CycleNumber": 1, "IgnoreDelay": true, "InfoList": [{"Type": 2, "Action": 1, "KeyCode": 1, "Delay": 10}]})")));
        // Asked for directly, the export runs on the asking thread.
        for (const QJsonObject &line : orvane::test::journalLines("kbA"))
            if (line.value("op").toString().startsWith("get"))
                QCOMPARE(line.value("thread").toString(), QStringLiteral("gui"));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("device");
        // Changes to the device's scenario before the export; a state entry given here takes the
        // place of the scenario's own.
        QTest::addColumn<QJsonObject>("patch");
        QTest::addColumn<QString>("error"); // empty: the export succeeds
        // The last call in the device's journal. It shows where the export stopped; empty means
        // that the device was never called.
        QTest::addColumn<QString>("lastCall");
        // Looked at only when the export succeeds.
        QTest::addColumn<QString>("absentKey");

        // Sleep time is the first task of this keyboard, so nothing may be read after it, and the
        // device's own message becomes the error.
        QTest::newRow("the device's message")
            << "kbA" << parse(R"({"fail": {"getSleepTime": {"code": 0, "msg": "busy"}}})") << "busy"
            << "getSleepTime"
            << "";
        // The key task fails before it calls the device: the last call belongs to the side light,
        // the task just before it in the list.
        QTest::newRow("no layer names in the profile")
            << "kbA" << parse(R"({"info": {"DeviceName": "Test K0"}})") << "读取按键功能失败"
            << "getSideLightModelInfo"
            << "";
        // A rate set to null has to end in an error, whereas 0 is exported, as
        // mouseKeysAndScanRate() checks.
        QTest::newRow("key scan rate -1")
            << "msA" << parse(R"({"state": {"KeyScanRate": null}})") << "读取按键扫码率失败"
            << "getKeyScanRate"
            << "";
        // No message comes with this code, so the error is the export's own text.
        QTest::newRow("return rate code 2")
            << "msA" << parse(R"({"fail": {"getReturnRate": {"code": 2}}})") << "读取回报率失败"
            << "getReturnRate"
            << "";
        // Macro 1 can be read and macro 2 cannot. The whole export fails, and macro 1 is not
        // delivered on its own.
        QTest::newRow("second macro unreadable")
            << "kbA"
            << parse(
                   R"({"state": {"Macro": {"1": {"Name": "Burst", "PlayType": 1, "InfoList": []}, "2": "unreadable"}}})")
            << "unsupported"
            << "getMacro"
            << "";
        QTest::newRow("custom light list fails")
            << "kbA" << parse(R"({"fail": {"getCustomLightModelInfo": {"code": 0, "msg": "light busy"}}})")
            << "light busy"
            << "getCustomLightModelInfo"
            << "";
        // An empty list ends the task after getMacroInfo, with no getMacro call. That counts as
        // success: the "macro" key is missing and progress still reaches 100.
        QTest::newRow("no macros: done, without a macro entry")
            << "kbA" << parse(R"({"state": {"Macro": {}}})") << ""
            << "getMacroInfo"
            << "macro";
        // Neither keyboard nor mouse, so no task is built: the device is asked for its info and
        // for nothing else.
        QTest::newRow("a station") << "kbA" << parse(R"({"info": {"DeviceType": 2}})")
                                   << "Nothing to export from this device"
                                   << "getDeviceInfo"
                                   << "";
        QTest::newRow("no device") << "" << QJsonObject() << "Nothing to export from this device"
                                   << ""
                                   << "";
    }
    void failures()
    {
        QFETCH(QString, device);
        QFETCH(QJsonObject, patch);
        QFETCH(QString, error);
        QFETCH(QString, lastCall);
        QFETCH(QString, absentKey);

        handlerFor(device, patch).readDeviceData("upload");

        const QStringList ops = opsOf(deviceCalls(device));
        // last() must not be called on an empty list, which is what the row without a device
        // gives.
        QCOMPARE(ops.isEmpty() ? QString() : ops.last(), lastCall);
        if (error.isEmpty()) {
            QCOMPARE(m_reports->errors, QStringList());
            QVERIFY(!onlySettings().contains(absentKey));
            QCOMPARE(m_reports->progress.last().toInt(), 100);
        } else {
            QCOMPARE(m_reports->errors, QStringList{error});
            // A failed export delivers no settings at all, not even those read before the error.
            QCOMPARE(m_reports->settings.size(), 0);
        }
    }

    void mouseReturnRate_data()
    {
        QTest::addColumn<QJsonObject>("patch");
        QTest::addColumn<QJsonObject>("returnRate");

        // With four rates listed the export has a single rate; the next row, with five, expects
        // the wired and the wireless one beside it.
        QTest::newRow("four report rates") << parse(R"({"state": {
            "SupportParameterInfo": {"supReturnRate": true, "reportList": [125, 500, 1000, 2000]},
            "ReturnRate": {"ReturnRate": 500}}})")
                                           << parse(R"({"returnRate": 500})");
        QTest::newRow("five report rates")
            << parse(R"({"state": {
            "SupportParameterInfo": {"supReturnRate": true, "reportList": [125, 500, 1000, 2000, 4000]},
            "ReturnRate": {"WiredReturnRate": 1000, "WirelessReturnRate": 4000, "ReturnRate": 1000}}})")
            << parse(R"({"wiredReturnRate": 1000, "wirelessReturnRate": 4000, "returnRate": 1000})");
        // Without a list the single rate is taken from WiredReturnRate, here 2000, and the
        // wireless 4000 is left out.
        QTest::newRow("no report rates listed") << parse(R"({"state": {
            "SupportParameterInfo": {"supReturnRate": true},
            "ReturnRate": {"WiredReturnRate": 2000, "WirelessReturnRate": 4000}}})")
                                                << parse(R"({"returnRate": 2000})");
    }
    void mouseReturnRate()
    {
        QFETCH(QJsonObject, patch);
        QFETCH(QJsonObject, returnRate);

        handlerFor("msA", patch).readDeviceData(QString());
        QCOMPARE(jsonOf(onlySettings().value("returnRate")), QJsonValue(returnRate));
    }

    // Buttons come from the profile's objects that have a key; a scan rate of 0 is a value.
    void mouseKeysAndScanRate()
    {
        handlerFor("msA",
                   parse(R"({"state": {"SupportParameterInfo": {"supKey": true, "supKeyScanRate": true},
                                               "KeyScanRate": 0}})"))
            .readDeviceData(QString());

        const QVariantMap settings = onlySettings();
        // The ids asked for need not follow each other: 3 is missing here. A mouse has one read,
        // for layer 0, where the keyboard has one per layer.
        QCOMPARE(deviceCalls("msA", {"getKeyInfoList"}),
                 parseArray(R"([["getKeyInfoList", [0, 1, 2, 4], 0]])"));
        QCOMPARE(jsonOf(settings.value("keyScanRate")),
                 QJsonValue(parse(R"({"DataMap": {"KeyScanRate": 0}})")));
    }

    // The pause after every task spaces the device calls.
    void pauses()
    {
        // Only these four tasks are supported, so the calls measured below follow one another
        // directly.
        handlerFor("kbA", parse(R"({"state": {"SupportParameterInfo": {"supSleepTime": true,
            "supPerformanceMode": true, "supReturnRate": true, "supCurLightModel": true}}})"))
            .readDeviceData(QString());

        // Four calls give three gaps. The count is checked first, since an empty list would pass
        // the loop without testing anything.
        const QVector<qint64> gaps =
            gapsBetween("kbA", {"getSleepTime", "getPerformanceMode", "getReturnRate", "getCurLightModel"});
        QCOMPARE(gaps.size(), 3);
        // Only a lower bound is checked, because a busy machine may stretch a gap but cannot
        // shorten the pause.
        for (qint64 gap : gaps)
            QVERIFY2(gap >= 50, qPrintable(QString::number(gap)));
    }

    // The export a converter asks for (the cloud profile upload) runs on the engine's worker with
    // its pauses: the window's loop goes on, for a whole keyboard and a whole mouse.
    void converterExportLeavesTheWindowFree()
    {
        ReadDataHandler &handler = handlerFor("kbA", {}, Worker::Running);
        DeviceConfigEngine profiles;
        ConfigConverters converters(profiles);
        // The factory below captures this by reference, so it has to exist for as long as managers
        // are made or used.
        orvane::test::SavedSettings saved;
        const auto recording = [&saved](DeviceConfigEngine &p, const QString &name, int chip,
                                        QObject *parent) {
            return new orvane::test::RecordingConfig(saved, p, name, chip, parent);
        };
        // One factory serves both types; 0 and 1 are the values paired with the keyboard and the
        // mouse in the list below.
        converters.registerConfigManager(0, recording);
        converters.registerConfigManager(1, recording);

        const QList<QPair<QString, int>> devices{{"kbA", 0}, {"msA", 1}};
        for (const auto &device : devices) {
            // The same handler serves both devices, so it is pointed at the next one before a
            // manager is made for it.
            pointAt(device.first);
            converters.createConfigManager(device.second, device.first, 0, &handler);
            // Cleared after the manager is made, so that only the export is judged. Without this
            // the mouse's round would still hold "kbA" among the files, and the wait for exactly
            // one name would time out.
            m_reports->clear();
            VirtualDevices::clearJournal();
            orvane::test::LoopStall stall;
            converters.configManager()->requestReadDeviceData(device.first);
            // Keeps the event loop running while it waits, which is what the stall meter observes;
            // the limit is 20 seconds.
            QTRY_COMPARE_WITH_TIMEOUT(m_reports->files, QStringList{device.first}, 20000);
            // Stopped before the checks, so that their own time does not count as a stall.
            stall.stop();
            // The pause between tasks is at least 50 ms, as pauses() checks, so a single one spent
            // on the window's thread would break this limit.
            QVERIFY2(stall.longestStallMs() < 50, qPrintable(stall.report()));

            QCOMPARE(m_reports->errors, QStringList());
            const QVector<QJsonObject> reads = orvane::test::journalLines(device.first);
            // Makes sure the loop below has calls to check; an empty journal would pass it.
            QVERIFY(reads.size() > 10);
            for (const QJsonObject &line : reads)
                QCOMPARE(line.value("thread").toString(), QStringLiteral("ReadDataHandler"));
        }
        // Locals are destroyed in reverse order, so `saved` goes before `converters`. This call,
        // with a type that has no factory and with no handler, is made while `saved` still exists
        // and after both exports have ended.
        converters.createConfigManager(-1, QString(), 0, nullptr);
    }

    // An export asked for while another runs waits until that one has ended.
    void twoExportsAtOnce()
    {
        // The 300 ms delay in the second task keeps the first export busy long enough for the
        // second request to arrive in the middle of it.
        ReadDataHandler &handler = handlerFor(
            "kbA", parse(R"({"delayMs": {"getPerformanceMode": 300}, "state": {"SupportParameterInfo": {
                "supSleepTime": true, "supPerformanceMode": true, "supCurLightModel": true}}})"));
        handler.start();
        // Leaves the export to the worker started above, whereas readDeviceData() below runs it on
        // this thread.
        handler.setReadDeviceData("first");
        QElapsedTimer clock;
        clock.start();
        // Waits until the worker has made its first device call; otherwise the second export could
        // get ahead of it. The 5 second limit keeps a worker that never starts from hanging the
        // test.
        while (orvane::test::journalCount("getSleepTime", "kbA") == 0 && !clock.hasExpired(5000))
            QThread::usleep(500);
        handler.readDeviceData("second");
        QVERIFY(m_reports->waitIdle());

        QStringList threads;
        for (const QJsonObject &line : orvane::test::journalLines("kbA")) {
            // Looks at the reads only, as other journal lines do not belong to an export's tasks.
            if (!line.value("op").toString().startsWith("get"))
                continue;
            const QString thread = line.value("thread").toString();
            // Notes a thread only when it differs from the one before. Two exports in sequence
            // give two names; interleaved reads would give a longer list, such as worker, gui,
            // worker.
            if (threads.isEmpty() || threads.last() != thread)
                threads.append(thread);
        }
        QCOMPARE(threads, (QStringList{"ReadDataHandler", "gui"}));
        QStringList files = m_reports->files;
        // Sorted because both reports must arrive, in whichever order.
        files.sort();
        QCOMPARE(files, (QStringList{"first", "second"}));
        QCOMPARE(m_reports->errors, QStringList());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below, after the class.
ORVANE_TEST_MAIN(ExportTest)
#include "tst_export.moc"
