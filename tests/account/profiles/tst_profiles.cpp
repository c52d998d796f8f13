/*
 * Runs the profile manager against virtual devices and checks which device calls it makes, which
 * slot tiles it lists and which name it shows as current. Each test starts the fixture with
 * described devices, chooses one as the home page would, acts on the manager, then moves the fake
 * clock past the pause involved. After that it compares the journal of device calls, the tiles,
 * the toasts and the current name. The clock has to be advanced before the comparison, because
 * list reloads, delete retries and followed reports wait on it.
 */
#include "account/profilereads.h"
#include "kindreplies.h"
#include "profilefixture.h"

#include <QElapsedTimer>

using namespace orvane::test;

// Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once per
// row, so the column names and types in both must match exactly or QFETCH aborts.
class TestProfiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initDeviceRows_data();
    void initDeviceRows();
    void addAndLimit_data();
    void addAndLimit();
    void addsStopAtTheDeviceLimit();
    void deviceReports_data();
    void deviceReports();
    void deletes_data();
    void deletes();
    void deleteRetriesAreSpacedApart();
    void loginSlotOffset_data();
    void loginSlotOffset();
    void titleBarNameFollowsTheCurrentSlot();

private:
    // Rebuilt for each data row, so clock time and the chosen device of one row cannot reach the
    // next.
    std::unique_ptr<ProfileFixture> f;
};

void TestProfiles::init()
{
    f = std::make_unique<ProfileFixture>();
}

// Runs even when a failed check returned early. Without it, the assignment in init would build the
// new fixture before destroying the old one, and the two would exist side by side.
void TestProfiles::cleanup()
{
    f.reset();
}

// Each row: Y45 is shown first, then the home page chooses the row's device.
void TestProfiles::initDeviceRows_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QStringList>("rows");
    // Counts tiles, not slot IDs. With the add tile "-1:" at position 0, slot 0 sits at index 1.
    QTest::addColumn<int>("selectedIndex");
    QTest::addColumn<QString>("curConfigName");
    QTest::addColumn<QString>("deviceName");

    QTest::newRow("keyboard with three of five slots")
        << homeRow("kb1", "Y45", 0) << QStringList{"-1:", "0:P0", "1:P1", "2:P2"} << 1 << "P0"
        << "Y45";
    // With no add tile in front, the one slot is at index 0, while the same slot of the keyboard
    // is at 1.
    QTest::newRow("single-slot mouse has no add tile")
        << homeRow("ms1", "JX230", 1) << QStringList{"0:P0"} << 0 << "P0"
        << "JX230";
    // Neither hs1 nor zz9 is among the started devices. They differ in the name that remains: the
    // headset row expects an empty device name, the unknown path expects the name the home page
    // passed.
    QTest::newRow("headset keeps no slots") << homeRow("hs1", "ZW5", 3) << QStringList{} << 1 << ""
                                            << "";
    QTest::newRow("path not enumerated") << homeRow("zz9", "Y45", 0) << QStringList{} << 1 << ""
                                         << "Y45";
}

void TestProfiles::initDeviceRows()
{
    QFETCH(QVariantMap, row);
    QFETCH(QStringList, rows);
    QFETCH(int, selectedIndex);
    QFETCH(QString, curConfigName);
    QFETCH(QString, deviceName);
    QVERIFY(f->start({y45(), jx230()}));
    // Y45 is shown first so that tiles or a name left over from it would fail the comparison with
    // the row's device.
    QVERIFY(f->choose("kb1", "Y45", 0));

    // Set up before initDevice, so that the reply caused by that call is the one waited for.
    orvane::test::KindReplies current(f->tasks.get(), ProfileReads::curConfig);
    f->manager->initDevice(row);
    // Rows that list no slots are not expected to bring a reply, and waiting for one would spin
    // until the timeout and fail.
    if (!rows.isEmpty())
        QTRY_VERIFY(!current.isEmpty());
    // Gives queued work one more turn before comparing; for the rows without slots it is the one
    // turn of the event loop this test asks for.
    QCoreApplication::processEvents();

    QCOMPARE(f->rows(), rows);
    QCOMPARE(f->manager->selection()->selectedIndex(), selectedIndex);
    QCOMPARE(f->manager->curConfigName(), curConfigName);
    QCOMPARE(f->manager->device()->deviceName(), deviceName);
    QVERIFY(f->toastTexts().isEmpty());
}

void TestProfiles::addAndLimit_data()
{
    QTest::addColumn<QJsonObject>("fail");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("toasts");
    QTest::addColumn<QString>("curConfigName");
    // The ID the manager would hand out next. Slots 0, 1 and 2 are taken at the start, so 3 means
    // the add left nothing behind and 4 means slot 3 is in use.
    QTest::addColumn<int>("availableId");

    QTest::newRow("free slot") << QJsonObject() << true
                               << QStringList{"addConfig [{\"ID\":3,\"Name\":\"P\"}]", "setDefaultConfig [3]",
                                              "getConfigInfo []"}
                               << QStringList() << "P" << 4;
    // A refused add ends the sequence: no default is set and no list is read, even after the
    // settle time.
    QTest::newRow("device refuses the slot")
        << QJsonObject{{"addConfig", false}} << false << QStringList{"addConfig [{\"ID\":3,\"Name\":\"P\"}]"}
        << QStringList{"error:Failed to add configuration"} << "P0" << 3;
    // The slot exists although it could not be made current, so the add still returns true and ID
    // 3 is used up, but the name stays P0 and no list read follows.
    QTest::newRow("device refuses the default")
        << QJsonObject{{"setDefaultConfig", false}} << true
        << QStringList{"addConfig [{\"ID\":3,\"Name\":\"P\"}]", "setDefaultConfig [3]"}
        << QStringList{"error:Failed to set the current configuration"} << "P0" << 4;
}

void TestProfiles::addAndLimit()
{
    QFETCH(QJsonObject, fail);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, toasts);
    QFETCH(QString, curConfigName);
    QFETCH(int, availableId);
    QVERIFY(f->start({y45(fail)}));
    QVERIFY(f->choose("kb1", "Y45", 0));

    // The result tells whether the device took the slot; a refused default shows up as a toast
    // instead.
    QCOMPARE(f->manager->addDeviceConfigInfo({{"Name", "P"}}), result);
    // The new slot is listed once the device has settled.
    QCOMPARE(journalCount("getConfigInfo", "kb1"), 0);
    // The list read falls due at exactly this time, so in the first row getConfigInfo appears in
    // the journal after this step.
    f->clock.advance(ConfigureManager::kAddSettleMs);
    QCOMPARE(ProfileFixture::calls("kb1", {"addConfig", "setDefaultConfig", "getConfigInfo"}), calls);
    QCOMPARE(f->toastTexts(), toasts);
    QCOMPARE(f->manager->curConfigName(), curConfigName);
    QCOMPARE(f->manager->getAvailableKeyboardID(), availableId);
}

// Y45 starts with three of five slots, so two adds fill IDs 3 and 4 and a third has no room.
void TestProfiles::addsStopAtTheDeviceLimit()
{
    QVERIFY(f->start({y45()}));
    QVERIFY(f->choose("kb1", "Y45", 0));
    // True means that there is still room for a slot, in spite of the name.
    QVERIFY(f->manager->getMaxConfigure());
    QVERIFY(f->manager->addDeviceConfigInfo({{"Name", "P"}}));
    // Nothing else is asked of the device while it settles.
    QCOMPARE(f->manager->addDeviceConfigInfo({{"Name", "Q"}}), false);
    // Ends the settle time of P; the same request for Q that was just refused is accepted after
    // it.
    f->clock.advance(ConfigureManager::kAddSettleMs);
    QVERIFY(f->manager->addDeviceConfigInfo({{"Name", "Q"}}));
    f->clock.advance(ConfigureManager::kAddSettleMs);
    QCOMPARE(f->rows(), (QStringList{"-1:", "0:P0", "1:P1", "2:P2", "3:P", "4:Q"}));
    // Each added slot becomes the current one, so the name is that of the last add.
    QCOMPARE(f->manager->curConfigName(), QStringLiteral("Q"));
    // The add refused during the settle time leaves no toast, unlike reaching the limit.
    QVERIFY(f->toastTexts().isEmpty());

    // Asking at the limit raises the toast by itself, before another add is tried.
    QCOMPARE(f->manager->getMaxConfigure(), false);
    QCOMPARE(f->toastTexts(), QStringList{"normal:Number of custom configurations reached the limit"});
    QCOMPARE(f->manager->addDeviceConfigInfo({{"Name", "R"}}), false);
    // The two calls are P and the second try of Q. The early try of Q and the add of R were turned
    // down without asking the device.
    QCOMPARE(journalCount("addConfig", "kb1"), 2);
}

// Y45 reports a slot switched on the device itself.
void TestProfiles::deviceReports_data()
{
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<QVariantList>("reports");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("curConfigName");
    QTest::addColumn<int>("tips");

    // The report carries slot 2 while the device is then told 3: the ID sent with setCurConfigID
    // is one above the stored one.
    const QVariantMap toTwo{{"DeviceName", "Y45"}, {"CurConfigID", 2}};
    QTest::newRow("another slot, reported twice")
        << "kb1" << QVariantList{toTwo, toTwo} << QStringList{"setCurConfigID [3]"} << "P2" << 1;
    QTest::newRow("the current slot")
        << "kb1" << QVariantList{QVariantMap{{"DeviceName", "Y45"}, {"CurConfigID", 0}}} << QStringList()
        << "P0" << 0;
    // The signal comes from kb1 but names another device, so the name inside the report decides
    // whether it is followed.
    QTest::newRow("a report of another device")
        << "kb1" << QVariantList{QVariantMap{{"DeviceName", "Y46"}, {"CurConfigID", 2}}} << QStringList()
        << "P0" << 0;
    QTest::newRow("single-slot device")
        << "ms1" << QVariantList{QVariantMap{{"DeviceName", "JX230"}, {"CurConfigID", 2}}} << QStringList()
        << "P0" << 0;
}

void TestProfiles::deviceReports()
{
    QFETCH(QString, deviceId);
    QFETCH(QVariantList, reports);
    QFETCH(QStringList, calls);
    QFETCH(QString, curConfigName);
    QFETCH(int, tips);
    QVERIFY(f->start({y45(), jx230()}));
    if (deviceId == "ms1")
        QVERIFY(f->choose("ms1", "JX230", 1));
    else
        QVERIFY(f->choose("kb1", "Y45", 0));
    // Attached after choosing the device, so tips from the first display are not counted.
    QSignalSpy tip(f->manager.get(), &ConfigureManager::changeConfigureTip);

    // The reports go out back to back with no time passing on the clock, so a repeat falls into
    // the pause of the first and must lead to one switch and one tip.
    for (const QVariant &report : reports)
        QVERIFY(VirtualDevices::emitSignal(deviceId, "emitCustomChange", {report}));
    // The reports come through the event loop; the manager follows after a pause and the pages reload
    // after another.
    QCoreApplication::processEvents();
    // One step covers both pauses; the second, which starts when the first ends, has to run out
    // within the same advance.
    f->clock.advance(ConfigureManager::kFollowDelayMs + ConfigureManager::kTipDelayMs);

    QCOMPARE(ProfileFixture::calls(deviceId, {"setCurConfigID", "setCurConfig"}), calls);
    QCOMPARE(f->manager->curConfigName(), curConfigName);
    QCOMPARE(tip.count(), tips);
}

void TestProfiles::deletes_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("current");
    // A "times" value makes the first calls fail and later ones succeed: 3 lets the fourth attempt
    // through, 4 outlasts all the attempts. A plain false refuses the call.
    QTest::addColumn<QJsonObject>("fail");
    QTest::addColumn<int>("deletedId");
    QTest::addColumn<bool>("result"); // false: refused before the device was asked
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<QString>("curConfigName");

    QTest::newRow("third attempt fails, fourth deletes")
        << QList<int>{0, 1, 2} << 0 << QJsonObject{{"deleteConfig", QJsonObject{{"times", 3}}}} << 1 << true
        << QStringList{"deleteConfig [1]", "deleteConfig [1]", "deleteConfig [1]", "deleteConfig [1]"}
        << QStringList{"-1:", "0:P0", "2:P2"} << "P0";
    // The result is true although the slot stays, since it is returned before the retries have
    // run.
    QTest::newRow("four failures keep the slot")
        << QList<int>{0, 1, 2} << 0 << QJsonObject{{"deleteConfig", QJsonObject{{"times", 4}}}} << 1 << true
        << QStringList{"deleteConfig [1]", "deleteConfig [1]", "deleteConfig [1]", "deleteConfig [1]"}
        << QStringList{"-1:", "0:P0", "1:P1", "2:P2"} << "P0";
    // The hand-over comes before the delete, so the device is never asked to delete its current
    // slot. Of 1 and 3, the lower ID takes over.
    QTest::newRow("current slot hands over to the lowest other")
        << QList<int>{1, 2, 3} << 2 << QJsonObject() << 2 << true
        << QStringList{"setDefaultConfig [1]", "deleteConfig [2]"} << QStringList{"-1:", "1:P1", "3:P3"}
        << "P1";
    QTest::newRow("current slot 0 hands over to 1")
        << QList<int>{0, 1} << 0 << QJsonObject() << 0 << true
        << QStringList{"setDefaultConfig [1]", "deleteConfig [0]"} << QStringList{"-1:", "1:P1"} << "P1";
    QTest::newRow("last slot is refused without a call")
        << QList<int>{0} << 0 << QJsonObject() << 0 << false << QStringList() << QStringList{"-1:", "0:P0"}
        << "P0";
    // When the device refuses the new default, no delete is sent and the current slot remains.
    QTest::newRow("refused hand-over keeps the slot")
        << QList<int>{0, 1} << 0 << QJsonObject{{"setDefaultConfig", false}} << 0 << false
        << QStringList{"setDefaultConfig [1]"} << QStringList{"-1:", "0:P0", "1:P1"} << "P0";
}

void TestProfiles::deletes()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, current);
    QFETCH(QJsonObject, fail);
    QFETCH(int, deletedId);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, rowsAfter);
    QFETCH(QString, curConfigName);
    QVERIFY(f->start({slotDevice("kb1", "Y45", 0, 5, ids, current, current, fail)}));
    QVERIFY(f->choose("kb1", "Y45", 0));

    // The manager takes a tile index, not a slot ID. For slots 0, 1, 2 the ID 1 is at index 2,
    // behind the add tile and slot 0.
    QCOMPARE(f->manager->deleteDeviceConfigInfo(f->manager->selection()->findConfigIndexById(deletedId)),
             result);
    // Longer than all the pauses together, since there is one pause fewer than there are attempts.
    f->clock.advance(ConfigureManager::kDeleteAttempts * ConfigureManager::kDeleteRetryMs);
    QCOMPARE(ProfileFixture::calls("kb1", {"setDefaultConfig", "deleteConfig"}), calls);
    QCOMPARE(f->rows(), rowsAfter);
    QCOMPARE(f->manager->curConfigName(), curConfigName);
    // The highlighted tile must match the name after the tiles have moved up: in the first row
    // index 1 is "0:P0", which gives P0.
    QCOMPARE(f->rows().value(f->manager->selection()->selectedIndex()).section(':', 1), curConfigName);
    const QStringList toasts = f->toastTexts();
    // A refused hand-over is the one case that brings a toast; four failed deletes stay silent.
    QCOMPARE(toasts.isEmpty(), !fail.contains("setDefaultConfig"));
}

void TestProfiles::deleteRetriesAreSpacedApart()
{
    QVERIFY(f->start({y45({{"deleteConfig", QJsonObject{{"times", 3}}}})}));
    QVERIFY(f->choose("kb1", "Y45", 0));
    // Index 2 is slot 1, because the add tile takes index 0.
    QVERIFY(f->manager->deleteDeviceConfigInfo(2));
    // Each retry waits its pause on the clock; the window's loop is free meanwhile.
    for (int attempt = 1; attempt < ConfigureManager::kDeleteAttempts; ++attempt) {
        // The first attempt is made at once, with no time on the clock. One millisecond before the
        // pause ends the count is unchanged, and the last millisecond brings the next attempt.
        QCOMPARE(journalCount("deleteConfig", "kb1"), attempt);
        f->clock.advance(ConfigureManager::kDeleteRetryMs - 1);
        QCOMPARE(journalCount("deleteConfig", "kb1"), attempt);
        f->clock.advance(1);
    }
    QCOMPARE(journalCount("deleteConfig", "kb1"), ConfigureManager::kDeleteAttempts);
    QCOMPARE(f->rows(), (QStringList{"-1:", "0:P0", "2:P2"}));
}

// The "Zizivivaz" edition shifts a logged-in user's slots on chip 11 devices by the cloud slots.
void TestProfiles::loginSlotOffset_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("chipType");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("deviceCurConfig");

    QTest::newRow("Zizivivaz, logged in, chip 11")
        << "Zizivivaz" << true << 11 << QStringList{"setCurConfigID [5]"} << 5;
    // This row and the two below each change one condition of the first row, which shows that all
    // three are needed for the shift.
    QTest::newRow("other edition") << "Audio" << true << 11 << QStringList() << 0;
    QTest::newRow("logged out") << "Zizivivaz" << false << 11 << QStringList() << 0;
    QTest::newRow("other chip") << "Zizivivaz" << true << 8 << QStringList() << 0;
}

void TestProfiles::loginSlotOffset()
{
    QFETCH(QString, edition);
    QFETCH(bool, loggedIn);
    QFETCH(int, chipType);
    QFETCH(QStringList, calls);
    QFETCH(int, deviceCurConfig);
    QVERIFY(f->start({slotDevice("kb1", "Y45", 0, 5, {0, 1, 4}, 0, 0, {}, chipType)}));
    // Edition and login state are set before initDevice, because the slot sent to the device is
    // settled while it runs.
    f->manager->setEdition(edition);
    f->login.setLoginSuccess(loggedIn);
    f->login.setPermission(loggedIn ? 1 : 3);

    orvane::test::KindReplies current(f->tasks.get(), ProfileReads::curConfig);
    f->manager->initDevice(homeRow("kb1", "Y45", 0));
    QTRY_VERIFY(!current.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(ProfileFixture::calls("kb1", {"setCurConfigID"}), calls);
    // The stored slot is one below what the device is told.
    QCOMPARE(f->manager->curConfigName(), calls.isEmpty() ? QStringLiteral("P0") : QStringLiteral("P4"));

    // The state is set on the device directly. The same ConfigID 0 reads back as 5 in the shifted
    // row and as 0 in the others.
    VirtualDevices::setState("kb1", "CurConfig", QVariantMap{{"ConfigID", 0}});
    QCOMPARE(f->manager->getDeviceCurConfig(), deviceCurConfig);
}

// The device list's reCurConfigure and the title bar read the manager's curConfigName.
void TestProfiles::titleBarNameFollowsTheCurrentSlot()
{
    QVERIFY(f->start({y45()}));
    QVERIFY(f->choose("kb1", "Y45", 0));
    // Attached after the device is chosen, so the one change counted is the switch from P0 to P2.
    QSignalSpy named(f->manager->selection(), &ProfileSelection::curConfigNameChanged);
    QVERIFY(f->manager->setDeviceDefaultConfig(f->manager->selection()->findConfigIndexById(2)));
    QCOMPARE(f->manager->curConfigName(), QStringLiteral("P2"));
    QCOMPARE(named.count(), 1);
    QCOMPARE(ProfileFixture::calls("kb1", {"setDefaultConfig"}), QStringList{"setDefaultConfig [2]"});

    // The tile of the current slot calls nothing.
    QVERIFY(f->manager->setDeviceDefaultConfig(f->manager->selection()->findConfigIndexById(2)));
    // The second request succeeds without a further device call, so the count stays at 1.
    QCOMPARE(journalCount("setDefaultConfig", "kb1"), 1);

    f->manager->slotResDefaultSet();
    QCOMPARE(f->manager->curConfigName(), QStringLiteral(""));
}

ORVANE_TEST_MAIN(TestProfiles)
#include "tst_profiles.moc"
