/*
 * Checks the station's list models and the table that picks session managers for a device. The
 * model tests change a model by hand and compare its rows, roles and return values, mostly while a
 * QAbstractItemModelTester watches the signals. The table test fills one table from the headset
 * and station registrations, runs the factory found for a type and name, and compares the
 * published names in order. Tests build their own objects, so none relies on another having run.
 */
#include "device/sessionmanagertable.h"
#include "headset/headsetsession.h"
#include "station/screenmodels.h"
#include "station/stationsession.h"
#include "testhome.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace orvane::test;

class TestModels : public QObject
{
    Q_OBJECT
private slots:
    void picModelOutsideRows();
    void picModelRemoveMovesCurrent_data();
    void picModelRemoveMovesCurrent();
    void picModelClearKeepsCurrent();
    void displayModelRoles();
    void localIdsCountOn();
    void sessionManagers_data();
    void sessionManagers();
};

void TestModels::picModelOutsideRows()
{
    PicModel model;
    // The tester stays connected for the rest of the test and reports a failure when rows change
    // without matching signals.
    QAbstractItemModelTester tester(&model);
    model.append(0, "Data", "home");
    QCOMPARE(model.get(-1), QVariantMap());
    // count() is one past the last row. Both ends give an empty map instead of a row.
    QCOMPARE(model.get(model.count()), QVariantMap());
    QCOMPARE(model.get(0), (QVariantMap{{"id", 0}, {"name", "Data"}, {"picPath", "home"}}));
    QVERIFY(!model.data(model.index(0), 3).isValid());
    QVERIFY(!model.setData(model.index(0), "x", 3));
    QSignalSpy current(&model, &PicModel::currentIndexChanged);
    // The signal is expected although the index itself stays at 0, because the data of the current
    // row changed.
    QVERIFY(model.setData(model.index(0), "b", 1));
    QCOMPARE(current.size(), 1); // the carousel rebinds its current row
    QCOMPARE(model.roleNames().value(2), QByteArray("picPath"));
}

void TestModels::picModelRemoveMovesCurrent_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("after");
    // The new current row is the one before the removed row, but not below 0: removing 3 gives 2
    // from either side, removing 0 gives 0. Row 5 of five does not exist, so 4 stays.
    QTest::newRow("row 0") << 2 << 0 << 0;
    QTest::newRow("row 3 from 1") << 1 << 3 << 2;
    QTest::newRow("row 3 from 4") << 4 << 3 << 2;
    QTest::newRow("outside") << 4 << 5 << 4;
}

void TestModels::picModelRemoveMovesCurrent()
{
    QFETCH(int, current);
    QFETCH(int, removed);
    PicModel model;
    QAbstractItemModelTester tester(&model);
    for (int id = 0; id < 5; ++id)
        model.append(id, QString::number(id), QString());
    model.setCurrentIndex(current);
    QCOMPARE(model.removeAt(removed), removed < 5);
    QTEST(model.currentIndex(), "after");
    QCOMPARE(model.count(), model.rowCount());
}

void TestModels::picModelClearKeepsCurrent()
{
    PicModel model;
    model.append(0, "Data", "");
    model.append(1, "a", "");
    model.setCurrentIndex(1);
    // clear() leaves the current index alone, so it can point at a row that no longer exists.
    model.clear();
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.currentIndex(), 1);
}

void TestModels::displayModelRoles()
{
    CustomDisplayTextModel model;
    QAbstractItemModelTester tester(&model);
    model.append(3, "b", true, "p", 9);
    QCOMPARE(model.roleNames().value(261), QByteArray("time"));
    QCOMPARE(model.data(model.index(0), 261).toInt(), 9);
    // 262 is one past the time role, 261, and is refused for writing as well as for reading.
    QVERIFY(!model.setData(model.index(0), 1, 262));
    QVERIFY(!model.data(model.index(0), 262).isValid());
    model.setTimeAt(4, 1); // no such row
    model.setTimeAt(0, 12);
    QCOMPARE(model.rows().at(0).time, 12);
    model.removeAt(2);
    QCOMPARE(model.rowCount(), 1);
}

// Ids count up from 1 and a removed id is not given out again: after 1 is removed, c gets 3.
// clear() starts the count over, so d gets 1.
void TestModels::localIdsCountOn()
{
    ScreenPictureModel model;
    QAbstractItemModelTester tester(&model);
    model.addPicture("file:///a.png", "a", false, false);
    model.addPicture("file:///b.png", "b", false, false);
    model.removeById(1);
    model.addPicture("file:///c.png", "c", true, false);
    QCOMPARE(model.pictureNameById(3), QString("c"));
    QCOMPARE(model.pictureNameById(1), QString());
    model.setUploadedByName("b", true);
    // With a removed, b has moved up to row 0.
    QCOMPARE(model.data(model.index(0), ScreenPictureModel::IsUploadedRole).toBool(), true);
    // The role can be read but not written through setData(); the flag was set by picture name
    // above.
    QVERIFY(!model.setData(model.index(0), true, ScreenPictureModel::IsUploadedRole));
    model.clear();
    model.addPicture("file:///d.png", "d", false, false);
    QCOMPARE(model.pictureNameById(1), QString("d"));
}

void TestModels::sessionManagers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("published");

    QTest::newRow("station") << 5 << "NQF4 PLUS"
                             << QStringList{"sr_device_manager", "st_lighting_manager", "st_setting_manager"};
    QTest::newRow("station type 6") << 6 << "XUTL5"
                                    << QStringList{"sr_device_manager", "st_lighting_manager",
                                                   "st_setting_manager"};
    QTest::newRow("hub") << 4 << "H1 PLUS" << QStringList{"st_lighting_manager", "st_setting_manager"};
    // For type 3 the name decides the set, so ZW1, ZW5 and XUN210 publish different lists.
    QTest::newRow("ZW1 after its headset managers")
        << 3 << "ZW1"
        << QStringList{"hp_audio_manager", "hp_surround_manager", "hp_microphone_manager",
                       "hp_settings_manager", "st_lighting_manager"};
    QTest::newRow("ZW5 has no light") << 3 << "ZW5"
                                      << QStringList{"hp_audio_manager", "hp_surround_manager",
                                                     "hp_microphone_manager", "hp_settings_manager"};
    QTest::newRow("other audio") << 3 << "XUN210"
                                 << QStringList{"sound_effects_manager", "st_lighting_manager",
                                                "st_setting_manager"};
}

void TestModels::sessionManagers()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    SessionManagerTable table;
    // Both registrations fill the same table, and the ZW1 row expects names of both kinds from a
    // single factory.
    registerHeadsetSessions(table);
    registerStationSessions(table);
    const SessionManagerTable::Factory factory = table.find(type, name);
    QVERIFY(factory);
    SessionServices services;
    services.deviceName = name;
    // Adopts the managers that come without a parent and deletes them when the test ends. It is
    // declared after services, so it is destroyed while services still exists.
    QObject parent;
    SessionManagerSet made;
    factory(services, made);
    QStringList published;
    for (const auto &manager : made.published()) {
        published << manager.first;
        if (manager.second && !manager.second->parent())
            manager.second->setParent(&parent);
    }
    QTEST(published, "published");
}

ORVANE_TEST_MAIN(TestModels)
#include "tst_models.moc"
