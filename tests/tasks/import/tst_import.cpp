/*
 * Checks how a map of settings is written to a device: the import runs on the handler's worker
 * thread, and importAndWait() blocks the test until its reports are in. The table tests compare
 * the set and add calls in the device's journal, the log, the progress and the errors with what a
 * row expects. Others measure the pauses between calls, import the same data twice, or copy the
 * settings of device A to device B and compare both. handlerFor() has to come first in each test,
 * because the helpers work on the handler and the recorder it prepares.
 */
#include "transfertesting.h"

#include <memory>

using namespace transfertest;

namespace
{

// Gathers the named state entries of a virtual device into one object, so that two devices, or one
// device at two moments, can be compared with a single ==.
QJsonObject stateOf(const QString &id, const QStringList &entries)
{
    QJsonObject state;
    for (const QString &entry : entries)
        state.insert(entry, jsonOf(VirtualDevices::state(id, entry)));
    return state;
}

// The settings map without what an import never writes; paths "entry/DataMap/Field" keep only
// that field of an entry.
QJsonObject comparable(const QVariantMap &settings, const QStringList &skipped, const QStringList &narrowed)
{
    // Working on JSON lets nested lists and maps be compared by value.
    QJsonObject out = QJsonObject::fromVariantMap(settings);
    for (const QString &key : skipped)
        out.remove(key);
    // Example: "returnRate/DataMap/WirelessReturnRate" replaces the whole returnRate entry with
    // just that number. Use one path per entry, since a second path with the same first part would
    // start from the value already cut down.
    for (const QString &path : narrowed) {
        const QStringList parts = path.split('/');
        QJsonValue value = out.value(parts.first());
        // Starts at 1 because the first part was looked up above. A missing step yields an
        // undefined value, and inserting that into a QJsonObject removes the key.
        for (int i = 1; i < parts.size(); ++i)
            value = value.toObject().value(parts.at(i));
        out.insert(parts.first(), value);
    }
    return out;
}

} // namespace

// Each test prepares a device, imports a map and then reads the shared recorder and journal; the
// two helpers above the slots wrap the import and the export that the tests have in common.
class ImportTest : public TransferFixture
{
    Q_OBJECT

    void importAndWait(const QVariantMap &data, int writeType = 0)
    {
        // Only hands the data to the worker, so a test that checked the device without waiting
        // would see a half finished import. If the wait fails, QVERIFY leaves just this helper and
        // the test goes on.
        m_handler->onWriteDeviceData(data, writeType);
        QVERIFY(m_reports->waitIdle());
    }

    // Exports the device the handler points at, on this thread. It clears the recorder first, so a
    // test has to check the errors and progress of an import before it calls this.
    QVariantMap exportNow()
    {
        m_reports->clear();
        m_handler->readDeviceData("copy");
        // The void lambda is needed because QCOMPARE returns without a value on failure; the
        // caller then gets an empty map.
        [&] { QCOMPARE(m_reports->settings.size(), 1); }();
        return m_reports->settings.value(0);
    }

private slots:
    // Needed by writes() and wrongKinds(), which look up log lines in MessageLog.
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }

    void cleanup() { resetTransfer(); }

    // What reaches the device for a data map, and what the run reports.
    void writes_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QJsonObject>("patch");
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QJsonArray>("calls"); // [op, args...] of every set/add call
        // Empty means that the log is not checked for the row, and logLines is then ignored.
        QTest::addColumn<QString>("logPrefix");
        QTest::addColumn<QStringList>("logLines"); // every log line that starts with logPrefix
        // The percentages in the order reported: one entry per task that was counted, so a list
        // with only 100 means a single task.
        QTest::addColumn<QVariantList>("progress");
        // Empty means the import must end without an error.
        QTest::addColumn<QString>("error");

        // An empty patch: the device keeps its scenario as it is.
        const QJsonObject none;
        // The same key is written twice, once per layer, each with the LayoutID of its own record,
        // and each write logs that number.
        QTest::newRow("keyboard: records keep their own layers")
            << "kbB" << none << parse(R"({"key": [
                {"KeyID": 1, "KeyType": 2, "LayoutID": 0, "KeyInfo": {"KeyCode": 4}},
                {"KeyID": 1, "KeyType": 2, "LayoutID": 1, "KeyInfo": {"KeyCode": 5}}]})")
            << parseArray(R"([
                ["setKeyLayout", {"KeyID": 1, "KeyType": 2, "LayoutID": 0, "KeyInfo": {"KeyCode": 4}}],
                ["setKeyLayout", {"KeyID": 1, "KeyType": 2, "LayoutID": 1, "KeyInfo": {"KeyCode": 5}}]])")
            << "layoutID: " << QStringList{"layoutID: 0", "layoutID: 1"} << QVariantList{100} << "";
        // The group's name sets the layer: "Mac Fn" is 3. It is added to the first record, which
        // has none, and replaces the 0 in the second.
        QTest::newRow("keyboard: a layout group writes its layer")
            << "kbB" << none << parse(R"({"key": [{"Mac Fn": [
                {"KeyID": 1, "KeyType": 2, "KeyInfo": {"KeyCode": 4}},
                {"KeyID": 2, "KeyType": 2, "LayoutID": 0, "KeyInfo": {"KeyCode": 5}}]}]})")
            << parseArray(R"([
                ["setKeyLayout", {"KeyID": 1, "KeyType": 2, "LayoutID": 3, "KeyInfo": {"KeyCode": 4}}],
                ["setKeyLayout", {"KeyID": 2, "KeyType": 2, "LayoutID": 3, "KeyInfo": {"KeyCode": 5}}]])")
            << "layoutID: " << QStringList{} << QVariantList{100} << "";
        // Type 0 is simply added. Type 1 has colours per key and takes two calls with the same
        // map, the one that carries the type and colours first.
        QTest::newRow("keyboard: a static effect's colours before it is added")
            << "kbB" << none << parse(R"({"customLightModelInfo": [
                {"ID": 4, "Type": 0, "Name": "A", "Brightness": 50},
                {"ID": 5, "Type": 1, "Name": "B", "Brightness": 60, "SolidInfoList": [{"R": 1, "G": 2, "B": 3, "KeyID": 4}]}]})")
            << parseArray(R"([
                ["addCustomLightModel", {"ID": 4, "Type": 0, "Name": "A", "Brightness": 50}],
                ["setCustomLightModelType", {"ID": 5, "Type": 1, "Name": "B", "Brightness": 60, "SolidInfoList": [{"R": 1, "G": 2, "B": 3, "KeyID": 4}]}],
                ["addCustomLightModel", {"ID": 5, "Type": 1, "Name": "B", "Brightness": 60, "SolidInfoList": [{"R": 1, "G": 2, "B": 3, "KeyID": 4}]}]])")
            << "" << QStringList{} << QVariantList{100} << "";
        // No RT sets come with the id, so the id is the only thing written.
        QTest::newRow("keyboard: the RT id alone") << "kbB" << none << parse(R"({"globalRTConfigID": 2})")
                                                   << parseArray(R"([["setGlobalRTConfigID", 2]])") << ""
                                                   << QStringList{} << QVariantList{100} << "";
        // One call per set, and the id that selects among them last, once the set it names has
        // been written.
        QTest::newRow("keyboard: RT sets before the id")
            << "kbB" << none
            << parse(
                   R"({"globalRTConfigID": 1, "globalRTInfoList": [{"ID": 0, "KeyInfo": {"TTravel": 9}}, {"ID": 1, "KeyInfo": {"TTravel": 8}}]})")
            << parseArray(R"([["setGlobalRTConfigInfo", {"ID": 0, "KeyInfo": {"TTravel": 9}}],
                              ["setGlobalRTConfigInfo", {"ID": 1, "KeyInfo": {"TTravel": 8}}],
                              ["setGlobalRTConfigID", 1]])")
            << "" << QStringList{} << QVariantList{100} << "";
        // Wireless8KSwitch is missing, so neither rate is written. That is logged but is no
        // failure, and the task is not counted: sleep time alone brings progress to 100.
        QTest::newRow("keyboard: the rate needs all three keys")
            << "kbB" << none
            << parse(R"({"WirelessReturnRate": 4000, "WiredReturnRate": 1000, "SleepTime": 7})")
            << parseArray(R"([["setSleepTime", 7]])") << "Map does not exist: 设置回报"
            << QStringList{"Map does not exist: 设置回报率"} << QVariantList{100} << "";
        // The first argument is the connection, 0 for wired and 1 for wireless. The switch is
        // written between the two rates.
        QTest::newRow("keyboard: each rate to its own connection, with the 8K switch")
            << "kbB" << none
            << parse(R"({"WirelessReturnRate": 4000, "WiredReturnRate": 1000, "Wireless8KSwitch": 1})")
            << parseArray(
                   R"([["setReturnRate", 0, 1000], ["setWireless8KSwitch", 1], ["setReturnRate", 1, 4000]])")
            << "" << QStringList{} << QVariantList{100} << "";
        // Equal rates need only one call, with -1 for both connections. A switch value of -1 means
        // no setWireless8KSwitch call.
        QTest::newRow("keyboard: one rate for both, the switch left as it is")
            << "kbB" << none
            << parse(R"({"WirelessReturnRate": 1000, "WiredReturnRate": 1000, "Wireless8KSwitch": -1})")
            << parseArray(R"([["setReturnRate", -1, 1000]])") << "" << QStringList{} << QVariantList{100}
            << "";
        // The patch leaves return rate as the only supported feature, so the requested switch is
        // dropped while both rates are still written.
        QTest::newRow("keyboard: no 8K switch where the device has none")
            << "kbB" << parse(R"({"state": {"SupportParameterInfo": {"supReturnRate": true}}})")
            << parse(R"({"WirelessReturnRate": 500, "WiredReturnRate": 1000, "Wireless8KSwitch": 1})")
            << parseArray(R"([["setReturnRate", 0, 1000], ["setReturnRate", 1, 500]])") << "" << QStringList{}
            << QVariantList{100} << "";
        // Sleep time is not among the supported features here. Its task is logged as skipped and
        // does not count, so the macro alone gives 100.
        QTest::newRow("keyboard: macros on supMulMacro alone")
            << "kbB" << parse(R"({"state": {"SupportParameterInfo": {"supMulMacro": true}}})")
            << parse(R"({"macro": [{"ID": 3, "Name": "M"}], "SleepTime": 7})")
            << parseArray(R"([["setMacro", {"ID": 3, "Name": "M"}]])")
            << "Skipping unsupported task: 设置休眠" << QStringList{"Skipping unsupported task: 设置休眠时间"}
            << QVariantList{100} << "";
        // An empty list is valid: nothing is sent, yet the task counts as done, unlike the next
        // row, where no task is found at all.
        QTest::newRow("keyboard: an empty macro list")
            << "kbB" << none << parse(R"({"macro": []})") << QJsonArray() << "" << QStringList{}
            << QVariantList{100} << "";
        // No key of the map belongs to a task. The import then fails without any progress report.
        QTest::newRow("keyboard: nothing to write")
            << "kbB" << none << parse(R"({"Unknown": 1})") << QJsonArray() << "" << QStringList{}
            << QVariantList{} << "Write failed";
        // SleepTime would be written on a keyboard, but with device type 2 no task is built.
        QTest::newRow("a station: nothing to write")
            << "kbB" << parse(R"({"info": {"DeviceType": 2}})") << parse(R"({"SleepTime": 7})")
            << QJsonArray() << "" << QStringList{} << QVariantList{} << "Write failed";

        // Five tasks are worth 20 percent each. A write that the device refuses ends the run:
        // progress stays at 40 and the last two values are never sent. A value of the wrong kind
        // behaves differently, see wrongKinds().
        QTest::newRow("mouse: the third of five writes fails")
            << "msB" << parse(R"({"fail": {"setGlassOver": false}})")
            << parse(
                   R"({"BtnPressDelay": 1, "BtnLiftDelay": 2, "GlassOver": 3, "SensorAngle": 4, "MotionSync": 5})")
            << parseArray(R"([["setBtnPressDelay", 1], ["setBtnLiftDelay", 2], ["setGlassOver", 3]])")
            << "写入" << QStringList{"写入设置玻璃面开关失败"} << QVariantList{20, 40} << "Write failed";
        // The position in the list is sent as the first argument. The three calls belong to one
        // task, so there is one progress report.
        QTest::newRow("mouse: sensor modes by index")
            << "msB" << none << parse(R"({"rateVariantList": [3, 5, 7]})")
            << parseArray(R"([["setSensorMode", 0, 3], ["setSensorMode", 1, 5], ["setSensorMode", 2, 7]])")
            << "" << QStringList{} << QVariantList{100} << "";
        // With both lists empty the level can still be set by itself, through a different call.
        QTest::newRow("mouse: the current level alone")
            << "msB" << none << parse(R"({"DPIListX": [], "DPIListY": [], "CurDpiGear": 2})")
            << parseArray(R"([["setCurDpiLevel", 2]])") << "" << QStringList{} << QVariantList{100} << "";
        // Level 0 with no lists leaves nothing to send. It is logged, and the import still
        // succeeds.
        QTest::newRow("mouse: no levels and level 0")
            << "msB" << none << parse(R"({"DPIListX": [], "DPIListY": [], "CurDpiGear": 0})") << QJsonArray()
            << "DpiListInfo" << QStringList{"DpiListInfo is empty"} << QVariantList{100} << "";
        // One filled list is not enough: neither the levels nor the current one is sent, although
        // CurDpiGear is valid.
        QTest::newRow("mouse: one list empty")
            << "msB" << none << parse(R"({"DPIListX": [400, 800], "DPIListY": [], "CurDpiGear": 1})")
            << QJsonArray() << "DpiListInfo" << QStringList{"DpiListInfo is empty"} << QVariantList{100}
            << "";
        // Here the lists are usable and the level is not. This too is only logged, whereas null
        // for a plain number fails the import in wrongKinds().
        QTest::newRow("mouse: a null level")
            << "msB" << none << parse(R"({"DPIListX": [400], "DPIListY": [400], "CurDpiGear": null})")
            << QJsonArray() << "DpiListInfo" << QStringList{"DpiListInfo is empty"} << QVariantList{100}
            << "";
        // The DPI call receives the complete map, SleepTime included. SleepTime is also a task of
        // its own, hence two calls and the progress 50, 100.
        QTest::newRow("mouse: the levels, with the whole map")
            << "msB" << none
            << parse(
                   R"({"DPIListX": [400, 800], "DPIListY": [400, 800], "CurDpiGear": 1, "Size": 2, "SleepTime": 4})")
            << parseArray(
                   R"([["setDPIListInfo", {"DPIListX": [400, 800], "DPIListY": [400, 800], "CurDpiGear": 1, "Size": 2, "SleepTime": 4}],
                              ["setSleepTime", 4]])")
            << "" << QStringList{} << QVariantList{50, 100} << "";
        // returnRate is ignored when a wired rate is present: 500 is never sent. Both calls belong
        // to one task.
        QTest::newRow("mouse: the wired rate first, then the wireless one")
            << "msB" << none
            << parse(R"({"wiredReturnRate": 1000, "returnRate": 500, "wirelessReturnRate": 4000})")
            << parseArray(R"([["setReturnRate", 0, 1000], ["setReturnRate", 1, 4000]])") << ""
            << QStringList{} << QVariantList{100} << "";
        // A null wired rate counts as absent, so returnRate takes its place on connection 0; with
        // no wireless rate there is no second call.
        QTest::newRow("mouse: the one rate, as wired")
            << "msB" << none << parse(R"({"wiredReturnRate": null, "returnRate": 500})")
            << parseArray(R"([["setReturnRate", 0, 500]])") << "" << QStringList{} << QVariantList{100} << "";
        // Truncation gives -1 where rounding or rounding down would give -2.
        QTest::newRow("mouse: the height cut toward zero")
            << "msB" << none << parse(R"({"SilentHeight": -1.9})")
            << parseArray(R"([["setSilentHeight", -1]])") << "" << QStringList{} << QVariantList{100} << "";
        // The call gets a map with exactly these six fields, so Extra must not reach the device.
        QTest::newRow("mouse: only the six light values")
            << "msB" << none
            << parse(R"({"ModelID": 2, "Speed": 3, "Brightness": 4, "R": 5, "G": 6, "B": 7, "Extra": 1})")
            << parseArray(
                   R"([["setTrendLightModelInfo", {"ModelID": 2, "Speed": 3, "Brightness": 4, "R": 5, "G": 6, "B": 7}]])")
            << "" << QStringList{} << QVariantList{100} << "";
    }
    void writes()
    {
        QFETCH(QString, device);
        QFETCH(QJsonObject, patch);
        QFETCH(QJsonObject, data);
        QFETCH(QJsonArray, calls);
        QFETCH(QString, logPrefix);
        QFETCH(QStringList, logLines);
        QFETCH(QVariantList, progress);
        QFETCH(QString, error);

        // The worker has to be running, since the import is carried out there.
        handlerFor(device, patch, Worker::Running);
        importAndWait(data.toVariantMap());

        // Compares calls by these two prefixes, so whatever the import reads from the device on
        // its way does not matter.
        QCOMPARE(deviceCalls(device, {"set", "add"}), calls);
        if (!logPrefix.isEmpty())
            QCOMPARE(MessageLog::startingWith(logPrefix), logLines);
        QCOMPARE(m_reports->progress, progress);
        QCOMPARE(m_reports->errors, error.isEmpty() ? QStringList() : QStringList{error});
    }

    // A value the task cannot write is refused before any device call; later tasks run, and the
    // import ends as failed.
    void wrongKinds_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QJsonObject>("data");
        // The key that the warning must name.
        QTest::addColumn<QString>("key");
        // The calls of the tasks that are still carried out; the refused one must not show up
        // among them.
        QTest::addColumn<QJsonArray>("calls");

        // A text is refused even if it holds digits: "5" is not turned into 5.
        QTest::newRow("a text for a number") << "msB" << parse(R"({"SleepTime": "5", "KeyScanRate": 2})")
                                             << "SleepTime" << parseArray(R"([["setKeyScanRate", 2]])");
        QTest::newRow("null for a number") << "msB" << parse(R"({"SleepTime": null, "KeyScanRate": 2})")
                                           << "SleepTime" << parseArray(R"([["setKeyScanRate", 2]])");
        // One bad element refuses the whole list. The valid 3 at index 0 is not sent either, as
        // the check comes before the first call.
        QTest::newRow("a text among sensor modes")
            << "msB" << parse(R"({"rateVariantList": [3, "x"], "SleepTime": 5})") << "rateVariantList"
            << parseArray(R"([["setSleepTime", 5]])");
        // A text is an error here, unlike the empty lists in writes_data(), which are only logged.
        QTest::newRow("DPI levels as a text")
            << "msB" << parse(R"({"DPIListX": "400", "DPIListY": [400], "CurDpiGear": 1, "MotionSync": 1})")
            << "DPIListX" << parseArray(R"([["setMotionSync", 1]])");
        QTest::newRow("a text for the wired rate")
            << "msB" << parse(R"({"wiredReturnRate": "1000", "macro": [{"ID": 1, "Name": "M"}]})")
            << "wiredReturnRate" << parseArray(R"([["setMacro", {"ID": 1, "Name": "M"}]])");
        QTest::newRow("a list for a map")
            << "kbB" << parse(R"({"ChargeLightModelInfo": [1], "AtmosphereLightModelInfo": {"Speed": 2}})")
            << "ChargeLightModelInfo" << parseArray(R"([["setAtmosphereLightModelInfo", {"Speed": 2}]])");
        QTest::newRow("a map for a list")
            << "kbB"
            << parse(R"({"triggerInfoList": {"TTravel": 1}, "DeadZone": [{"ID": 1, "DeadZone": 2}]})")
            << "triggerInfoList" << parseArray(R"([["setDeadZoneList", [{"ID": 1, "DeadZone": 2}]]])");
        // The first macro is valid but is not written either. The empty DeadZone list is a legal
        // value and is sent as it stands.
        QTest::newRow("a number among macros")
            << "kbB" << parse(R"({"macro": [{"ID": 1, "Name": "M"}, 5], "DeadZone": []})") << "macro"
            << parseArray(R"([["setDeadZoneList", []]])");
        // The check reaches into the group: the 7 behind a valid record refuses all of "Win Fn".
        QTest::newRow("a number in a layout group")
            << "kbB" << parse(R"({"key": [{"Win Fn": [{"KeyID": 1, "KeyType": 2}, 7]}], "DeadZone": []})")
            << "key" << parseArray(R"([["setDeadZoneList", []]])");
        // Rates and switch form one task, so the valid wireless rate and the valid switch are held
        // back with the bad one.
        QTest::newRow("a keyboard's wired rate as a text")
            << "kbB"
            << parse(R"({"WirelessReturnRate": 500, "WiredReturnRate": "fast", "Wireless8KSwitch": 1})")
            << "WiredReturnRate" << QJsonArray();
        // The id 2 is valid by itself, but it is not sent when the sets that came with it are
        // refused.
        QTest::newRow("RT sets as a text")
            << "kbB" << parse(R"({"globalRTConfigID": 2, "globalRTInfoList": "x", "DeadZone": []})")
            << "globalRTInfoList" << parseArray(R"([["setDeadZoneList", []]])");
    }
    void wrongKinds()
    {
        QFETCH(QString, device);
        QFETCH(QJsonObject, data);
        QFETCH(QString, key);
        QFETCH(QJsonArray, calls);

        handlerFor(device, {}, Worker::Running);
        importAndWait(data.toVariantMap());

        QCOMPARE(deviceCalls(device, {"set", "add"}), calls);
        // Each refusal logs a warning with this start; exactly one is expected per row.
        const QStringList warnings =
            MessageLog::startingWith("TaskInitializer::start() value of the wrong kind");
        QCOMPARE(warnings.size(), 1);
        // The quotes belong to the match, so a longer key that merely contains this one does not
        // count.
        QVERIFY2(warnings.first().contains('"' + key + '"'), qPrintable(warnings.first()));
        // Later tasks did run, but a failed import must not report itself as complete.
        QVERIFY(!m_reports->progress.contains(100));
        QCOMPARE(m_reports->errors, QStringList{"Write failed"});
    }

    // Imports run on the worker, spaced by the runner's pause; sensor modes wait before each write.
    void pauses_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QJsonObject>("data");
        // One device call per task, in the order in which the tasks run, so that each gap covers
        // one pause of the runner.
        QTest::addColumn<QStringList>("taskOps");
        // The shortest gap allowed, in milliseconds: 100 for keyboards, 50 for mice.
        QTest::addColumn<int>("pause");

        QTest::newRow("keyboard")
            << "kbB"
            << parse(R"({"SleepTime": 1, "PerformanceModelID": 2, "CurLightModel": 3, "BackLightSwitch": 0})")
            << QStringList{"setSleepTime", "setPerformanceMode", "setCurLightModel", "setBackLightSwitch"}
            << 100;
        // The three sensor modes are written inside one task and have a wait of their own, so they
        // are left out of taskOps and measured separately.
        QTest::newRow("mouse")
            << "msB" << parse(R"({"BtnPressDelay": 1, "BtnLiftDelay": 2, "GlassOver": 0, "SensorAngle": 3,
                                            "rateVariantList": [1, 2, 3]})")
            << QStringList{"setBtnPressDelay", "setBtnLiftDelay", "setGlassOver", "setSensorAngle"} << 50;
    }
    void pauses()
    {
        QFETCH(QString, device);
        QFETCH(QJsonObject, data);
        QFETCH(QStringList, taskOps);
        QFETCH(int, pause);

        handlerFor(device, {}, Worker::Running);
        importAndWait(data.toVariantMap());

        const QVector<qint64> gaps = gapsBetween(device, taskOps);
        // Four calls give three gaps; a missing call would otherwise leave the loop with less to
        // check, unnoticed.
        QCOMPARE(gaps.size(), taskOps.size() - 1);
        for (qint64 gap : gaps)
            QVERIFY2(gap >= pause, qPrintable(QString::number(gap)));
        // Each sensor mode at least 25 ms after the call before it.
        const QVector<qint64> modeGaps = gapsBetween(device, {"setSensorAngle", "setSensorMode"});
        for (qint64 gap : modeGaps)
            QVERIFY2(gap >= 25, qPrintable(QString::number(gap)));
        // For the mouse, setSensorAngle and the three modes are four calls with three gaps. The
        // keyboard makes neither call, so its list is empty.
        QCOMPARE(modeGaps.size(), device == "msB" ? 3 : 0);
        for (const QJsonObject &line : orvane::test::journalLines(device)) {
            // Lines that record a signal are passed over; the rest, reads as well as writes, must
            // come from the worker.
            if (!line.value("op").toString().startsWith("signal:"))
                QCOMPARE(line.value("thread").toString(), QStringLiteral("ReadDataHandler"));
        }
    }

    // The stored profile is written at every device open: the effects must not pile up.
    void importTwiceKeepsEffects()
    {
        handlerFor("kbB", {}, Worker::Running);
        const QVariantMap data = dataMap("keyboard-data.json");
        // Both the list of effects and the effects stored one by one are compared.
        const QStringList effects{"CustomLightModelInfo", "CustomLightModel"};

        importAndWait(data, 1);
        // The state after the first import is the reference. If the second import added the
        // effects again, the list would grow and the comparison fail.
        const QJsonObject once = stateOf("kbB", effects);
        importAndWait(data, 1);

        QCOMPARE(stateOf("kbB", effects), once);
        // The two states would also be equal if no effect had been written, so the expected number
        // is checked as well.
        QCOMPARE(once.value("CustomLightModelInfo").toArray().size(), 2);
        QCOMPARE(m_reports->errors, QStringList());
    }

    // B, given the data map that describes A, ends up with A's settings wherever the import writes.
    void roundTrip_data()
    {
        // The device whose settings are copied; the data file describes it.
        QTest::addColumn<QString>("a");
        // The device that is written to; its scenario has to differ from A's in every entry
        // listed.
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("entries");   // state entries that the import sets whole
        QTest::addColumn<QStringList>("skipped");   // settings entries the import never writes
        QTest::addColumn<QStringList>("narrowed");  // settings entries it writes in part
        QTest::addColumn<QJsonObject>("patchA");    // A's scenario sections changed ...
        QTest::addColumn<QJsonObject>("dataPatch"); // ... and the data map's keys to match

        // ReturnRate is not among the entries of this row, and of the exported rates only the
        // wireless one is compared. The rows with patched rates below check it whole.
        QTest::newRow("keyboards") << "kbA"
                                   << "kbB"
                                   << "keyboard-data.json"
                                   << QStringList{"SleepTime",
                                                  "PerformanceMode",
                                                  "CurLightModel",
                                                  "TrendLightModelInfo",
                                                  "CustomLightModelInfo",
                                                  "CustomLightModel",
                                                  "BackLightSwitch",
                                                  "CurSideLightModel",
                                                  "ChargeLightModelInfo",
                                                  "AtmosphereLightModelInfo",
                                                  "SideLightModelInfo",
                                                  "KeyInfoList",
                                                  "GlobalRTConfigID",
                                                  "TriggerInfoList",
                                                  "Macro"}
                                   << QStringList{"CurFWVersion", "CurDongleVersion", "otherLightSwitch"}
                                   << QStringList{"returnRate/DataMap/WirelessReturnRate"} << QJsonObject()
                                   << QJsonObject();
        // The same idea for mice. The wired rate sits directly in returnRate, so its path has no
        // DataMap step, while the one for the 8K switch does.
        QTest::newRow("mice")
            << "msA"
            << "msB"
            << "mouse-data.json"
            << QStringList{"DPIListInfo",    "ParameterListInfo",  "SleepTime",      "KeyInfoList",
                           "SensorModeInfo", "RFStrengthenSwitch", "LowPowerSwitch", "CurLightModel",
                           "KeyScanRate",    "SendPackageType",    "Macro"}
            << QStringList{"CurFWVersion", "CurDongleVersion"}
            << QStringList{"returnRate/wiredReturnRate", "wireless8KSwitch/DataMap/Wireless8KSwitch"}
            << QJsonObject() << QJsonObject();
        // Every rate on its own connection: a wired rate unlike the wireless one, the 8K switch on.
        QTest::newRow("keyboards, wired 1000 / wireless 500 / 8K on")
            << "kbA"
            << "kbB"
            << "keyboard-data.json" << QStringList{"ReturnRate"}
            << QStringList{"CurFWVersion", "CurDongleVersion", "otherLightSwitch"} << QStringList{}
            << parse(
                   R"({"state": {"ReturnRate": {"WiredReturnRate": 1000, "ReturnRate": 1000, "WirelessReturnRate": 500, "Wireless8KSwitch": 1}}})")
            << parse(R"({"WiredReturnRate": 1000, "WirelessReturnRate": 500, "Wireless8KSwitch": 1})");
        // The mouse's data map spells these keys with a small first letter, where the keyboard's
        // uses a capital. Both patches have to state the same rates: if only one is changed, B can
        // no longer match A.
        QTest::newRow("mice, wired 1000 / wireless 500")
            << "msA"
            << "msB"
            << "mouse-data.json" << QStringList{"ReturnRate"}
            << QStringList{"CurFWVersion", "CurDongleVersion"} << QStringList{}
            << parse(
                   R"({"state": {"ReturnRate": {"WiredReturnRate": 1000, "ReturnRate": 1000, "WirelessReturnRate": 500, "Wireless8KSwitch": 1}}})")
            << parse(
                   R"({"wiredReturnRate": 1000, "returnRate": 1000, "wirelessReturnRate": 500, "wireless8KSwitch": 1})");
    }
    void roundTrip()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, data);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, skipped);
        QFETCH(QStringList, narrowed);
        QFETCH(QJsonObject, patchA);
        QFETCH(QJsonObject, dataPatch);

        handlerFor(a, patchA, Worker::Running);
        // A's export and state are taken while the handler still points at A; the same handler is
        // then moved to B.
        const QVariantMap exportA = exportNow();
        const QJsonObject stateA = stateOf(a, entries);
        pointAt(b);
        // Each entry starts out different, so that only the import can make it equal.
        const QJsonObject before = stateOf(b, entries);
        for (const QString &entry : entries)
            QVERIFY2(before.value(entry) != stateA.value(entry), qPrintable(entry));

        // Drops the reports of A's export, so that the errors and progress checked below are those
        // of the import alone.
        m_reports->clear();
        QVariantMap imported = dataMap(data);
        // insert() replaces a key that the data file already has, so the row's values win.
        for (auto it = dataPatch.begin(); it != dataPatch.end(); ++it)
            imported.insert(it.key(), it.value().toVariant());
        importAndWait(imported, 1);
        // Checked before exportNow() below, which clears the recorder.
        QCOMPARE(m_reports->errors, QStringList());
        QCOMPARE(m_reports->progress.last().toInt(), 100);
        // The write type passed in must come back unchanged with every report of the run.
        QVERIFY(std::all_of(m_reports->writeTypes.cbegin(), m_reports->writeTypes.cend(),
                            [](const QVariant &t) { return t.toInt() == 1; }));

        // Compares the devices' stored state directly, while the exports below compare what a
        // reader of the two devices would get.
        QCOMPARE(stateOf(b, entries), stateA);
        const QVariantMap exportB = exportNow();
        // The entries that describe the device itself are left out on both sides, as an import
        // does not write them.
        QCOMPARE(
            comparable(exportB, skipped + QStringList{"deviceName", "deviceType", "chipType"}, narrowed),
            comparable(exportA, skipped + QStringList{"deviceName", "deviceType", "chipType"}, narrowed));
        // comparable() was told to drop the name, so it is checked here: both devices of a pair
        // must report the same one.
        QCOMPARE(exportB.value("deviceName"), exportA.value("deviceName"));
    }
};

ORVANE_TEST_MAIN(ImportTest)
#include "tst_import.moc"
