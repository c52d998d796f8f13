/*
 * Checks how the sound effects manager fills its list of ids and names for a headset, and how the
 * list model answers reads and writes. The manager tests load a group by number and compare the
 * resulting rows as "id:name" text. The last test drives a bare model with no manager behind it,
 * so role numbers and refused writes are checked apart from the profiles.
 */
#include "headset/hpsoundeffectsmanager.h"
#include "headsettesting.h"
#include "testhome.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace orvane::test;

namespace
{
QStringList rows(const SoundEffectModel *model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        out << QString::number(model->data(index, 0).toInt()) + ":" + model->data(index, 1).toString();
    }
    return out;
}
} // namespace

class TestSoundEffects : public QObject
{
    Q_OBJECT
private slots:
    void groups_data();
    void groups();
    void loadInfoSelectsFirstGroup();
    void modelRoles();
};

void TestSoundEffects::groups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("XUN210 esports") << "XUN210" << 1
                                    << QStringList{"0:Valorant", "1:PUBG", "2:Delta", "3:League of Legends",
                                                   "4:CS2"};
    QTest::newRow("XUN210 default") << "XUN210" << 0 << QStringList{"0:Panorama", "1:FPS", "2:Music"};
    // The first load leaves three rows, so this out-of-range group must empty the list and not
    // just be ignored.
    QTest::newRow("beyond the groups") << "XUN210" << 2 << QStringList();
    QTest::newRow("negative") << "XUN210" << -1 << QStringList();
    QTest::newRow("no profile") << "NO-SUCH-HEADSET" << 0 << QStringList();
    // Sorted keys: "Default" is group 0 even when the file lists it second.
    QTest::newRow("a string skipped without an id, no name read as empty")
        << "HSLIST" << 1 << QStringList{"0:First", "1:", "2:Last"};
}

void TestSoundEffects::groups()
{
    QFETCH(QString, name);
    QFETCH(int, group);
    HpSoundEffectsManager manager(nullptr, name);
    // Attached before the loads, so the clearing and refilling are checked for consistent model
    // signals as they happen.
    QAbstractItemModelTester tester(manager.soundEffectModel());
    manager.loadSoundEffectConfig(1 - 1); // a filled list first, so the refill must clear it
    manager.loadSoundEffectConfig(group);
    QTEST(rows(manager.soundEffectModel()), "rows");
}

void TestSoundEffects::loadInfoSelectsFirstGroup()
{
    HpSoundEffectsManager manager(nullptr, "XUN210");
    // Moved off 0 first, so that the 0 compared below can only come from loadInfo().
    manager.setCurrentIndex(3);
    QSignalSpy url(&manager, &HpSoundEffectsManager::urlChanged);
    manager.loadInfo();
    QCOMPARE(manager.currentIndex(), 0);
    QCOMPARE(manager.soundEffectModel()->rowCount(), 3);
    QCOMPARE(manager.url(), QCoreApplication::applicationDirPath() + "/daytime_sound_effects/");
    QCOMPARE(url.count(), 1);
}

void TestSoundEffects::modelRoles()
{
    SoundEffectModel model;
    QCOMPARE(model.roleNames().value(0), QByteArray("id"));
    QCOMPARE(model.roleNames().value(1), QByteArray("name"));
    model.append(4, "A");
    QSignalSpy changed(&model, &SoundEffectModel::dataChanged);
    QVERIFY(model.setData(model.index(0), "B", 1));
    QVERIFY(model.setData(model.index(0), "7", 0));
    QCOMPARE(changed.count(), 2);
    // Role 2 and row 3 do not exist here. Both writes must be refused and leave the single row as
    // it is.
    QVERIFY(!model.setData(model.index(0), "C", 2));
    QVERIFY(!model.setData(model.index(3), "C", 1));
    QVERIFY(!model.data(model.index(0), 5).isValid());
    // The row began as "4:A"; the two accepted writes turned it into "7:B".
    QCOMPARE(rows(&model), QStringList{"7:B"});
    // The list is flat, so an item used as a parent has no rows of its own.
    QCOMPARE(model.rowCount(model.index(0)), 0);
}

ORVANE_TEST_MAIN(TestSoundEffects)
#include "tst_soundeffects.moc"
