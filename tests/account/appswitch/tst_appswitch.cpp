/*
 * Checks which device slots are set when the foreground program changes. One case goes through the
 * window source and the watcher thread; the others emit the watcher's path or title signal
 * directly and look at the calls right afterwards. The evidence is the journal of device calls,
 * narrowed to those that belong to a switch, so a bound program shows up as a bare setCurConfig
 * and an unbound one as a lookup of the default followed by a restore.
 */
#include "account/appgamemanager.h"
#include "profilefixture.h"

using namespace orvane::test;

namespace
{

// Filter for the journal, so that calls made while the devices start do not disturb the exact
// comparisons. The first two appear when a default is restored.
const QStringList switchOps{"getDeviceParameter", "getDefaultConfig", "setCurConfig"};

// Applications in order, each bound to Y45 slot <row + 1>.
void addApps(ConfigureManager *manager, const QStringList &names)
{
    // Needs an empty list, since getConfig(row) addresses the application just added by position.
    // As slots follow rows, "setCurConfig [2]" means that the second application was matched.
    for (int row = 0; row < names.size(); ++row) {
        manager->apps()->addGameConfiguration(names.at(row), "/x/" + names.at(row), "", "", false);
        manager->apps()->appModel()->getConfig(row)->addConfig("Y45", 0, row + 1, "P");
    }
}

} // namespace

// The manager and its devices are built anew for each data row, so a journal comparison concerns a
// single switch.
class TestAppSwitch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void foregroundProgramSwitchesItsDevices();
    void unboundProgramRestoresDefaults();
    void titlesSelectTheirAliasApplication_data();
    void titlesSelectTheirAliasApplication();
    void productNameMatchesWhenTheFileNameDoesNot();
    void emptyListCallsNothing();

private:
    std::unique_ptr<ProfileFixture> f;
};

void TestAppSwitch::init()
{
    // Each case starts from its own list, not from what the previous one saved.
    QFile::remove(AppProfiles::gameAppConfigsPath());
    f = std::make_unique<ProfileFixture>();
    QVERIFY(f->start({y45(), jx230()}));
}

void TestAppSwitch::cleanup()
{
    f.reset();
}

// Through the watcher thread: the switch still reaches the devices from the GUI thread.
void TestAppSwitch::foregroundProgramSwitchesItsDevices()
{
    // An unbound application in front makes the match land on row 1, so simply using the first row
    // would fail.
    f->manager->apps()->addGameConfiguration("other", "/x/other", "", "", false);
    f->manager->apps()->addGameConfiguration("g", "/x/g", "", "", false);
    f->manager->apps()->appModel()->getConfig(1)->addConfig("Y45", 0, 2, "P2");
    f->manager->apps()->appModel()->getConfig(1)->addConfig("JX230", 1, 1, "M1");
    // Neither of these two may cause a call: no N500 is connected, and a slot of -1 is passed
    // over.
    f->manager->apps()->appModel()->getConfig(1)->addConfig("N500", 1, 3, "absent device");
    f->manager->apps()->appModel()->getConfig(1)->addConfig("Y45", 0, -1, "skipped");
    f->manager->apps()->appGameManager()->setPassInterval(10);
    // The stored path is /x/g, but the window's program is /opt/g.bin, so the match rests on the
    // file name without its ending.
    f->source->addWindow(7, "g - editor", 4242, "/opt/g.bin");
    f->source->activate(7);

    // The switch starts on another thread, so the test has to wait for the calls, for up to five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(journalLines(QString(), {"setCurConfig"}).size(), 2, 5000);
    QCOMPARE(ProfileFixture::calls("kb1", switchOps), QStringList{"setCurConfig [2]"});
    QCOMPARE(ProfileFixture::calls("ms1", switchOps), QStringList{"setCurConfig [1]"});
    for (const QJsonObject &line : journalLines(QString(), {"setCurConfig"}))
        QCOMPARE(line.value("thread").toString(), QStringLiteral("gui"));
}

void TestAppSwitch::unboundProgramRestoresDefaults()
{
    // The default is slot 0 while "g" is bound to slot 2, so the [0] below can only come from the
    // default.
    VirtualDevices::setState("kb1", "DefaultConfig", QVariantMap{{"ID", 0}});
    f->manager->apps()->addGameConfiguration("g", "/x/g", "", "", false);
    f->manager->apps()->appModel()->getConfig(0)->addConfig("Y45", 0, 2, "P2");
    f->manager->apps()->appModel()->getConfig(0)->addConfig("JX230", 1, 1, "M1");

    // Emitted by hand, so no watcher pass is needed; the checks below expect the calls to be
    // complete when emit returns.
    emit f->manager->apps()->appGameManager()->sendPath("h", "");

    QCOMPARE(ProfileFixture::calls("kb1", switchOps),
             (QStringList{"getDeviceParameter []", "getDefaultConfig []", "setCurConfig [0]"}));
    // A single-slot device keeps its slot.
    QCOMPARE(ProfileFixture::calls("ms1", switchOps), QStringList{"getDeviceParameter []"});
}

void TestAppSwitch::titlesSelectTheirAliasApplication_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("apps");
    QTest::addColumn<QStringList>("calls"); // on kb1

    const QStringList restore{"getDeviceParameter []", "getDefaultConfig []", "setCurConfig [0]"};
    // Both applications could match, yet slot 2 is expected: the alias wins over an application
    // named like the title. Outer blanks are ignored.
    QTest::newRow("group 1 padded") << "  VALORANT  " << QStringList{"VALORANT", "aclos-launcher"}
                                    << QStringList{"setCurConfig [2]"};
    // The title only contains the group's name, with more text behind it, and that is enough.
    QTest::newRow("group 1 by a part")
        << "无畏契约 - 更新" << QStringList{"notes", "无畏契约登录器"} << QStringList{"setCurConfig [2]"};
    QTest::newRow("group 2 padded") << " 诛仙世界 " << QStringList{"诛仙世界", "ZXSJGame"}
                                    << QStringList{"setCurConfig [2]"};
    // Here the expected application is in the first row, hence slot 1.
    QTest::newRow("group 3 padded") << " 逆水寒 OL " << QStringList{"GacRunnerNG", "LootHoarder"}
                                    << QStringList{"setCurConfig [1]"};
    // The application is stored in lower case, so the alias is compared without regard to case.
    QTest::newRow("group 4 in other letters")
        << " League of Legends (TM) Client " << QStringList{"League of Legends (TM) Client", "leagueclientux"}
        << QStringList{"setCurConfig [2]"};
    QTest::newRow("group 5 padded") << " Honkai: Star Rail " << QStringList{"notes", "StarRail"}
                                    << QStringList{"setCurConfig [2]"};
    QTest::newRow("no group: the name itself")
        << "  Notes  " << QStringList{"other", "notes"} << QStringList{"setCurConfig [2]"};
    // A title that belongs to a group does not fall back to an application of its own name; the
    // defaults are restored instead.
    QTest::newRow("group without its applications restores")
        << "VALORANT" << QStringList{"VALORANT"} << restore;
    // Case is ignored, so both rows match and the earlier one is taken, although the later one has
    // the exact spelling.
    QTest::newRow("first of two matches")
        << "StarRail" << QStringList{"starrail", "StarRail"} << QStringList{"setCurConfig [1]"};
}

void TestAppSwitch::titlesSelectTheirAliasApplication()
{
    QFETCH(QString, title);
    QFETCH(QStringList, apps);
    QFETCH(QStringList, calls);
    addApps(f->manager.get(), apps);

    emit f->manager->apps()->appGameManager()->sendTitle(title);
    QCOMPARE(ProfileFixture::calls("kb1", switchOps), calls);
}

void TestAppSwitch::productNameMatchesWhenTheFileNameDoesNot()
{
    f->manager->apps()->addGameConfiguration("a", "/x/a", "", "", false);
    f->manager->apps()->addGameConfiguration("b", "/x/b", "", "Game B", false);
    f->manager->apps()->appModel()->getConfig(1)->addConfig("Y45", 0, 2, "P2");

    // No application is called "launcher", so the second value decides. It equals "Game B" once
    // blanks and case are ignored.
    emit f->manager->apps()->appGameManager()->sendPath("launcher", " game b");
    QCOMPARE(ProfileFixture::calls("kb1", switchOps), QStringList{"setCurConfig [2]"});
}

void TestAppSwitch::emptyListCallsNothing()
{
    emit f->manager->apps()->appGameManager()->sendPath("g", "");
    emit f->manager->apps()->appGameManager()->sendPath("", "");
    emit f->manager->apps()->appGameManager()->sendTitle("VALORANT");
    // With no applications listed, not even the defaults are looked up, unlike a list that has
    // entries but no match.
    QVERIFY(journalLines(QString(), switchOps).isEmpty());
}

ORVANE_TEST_MAIN(TestAppSwitch)
#include "tst_appswitch.moc"
