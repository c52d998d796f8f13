/*
 * Opens a session on a simulated keyboard and checks what its performance manager shows, writes
 * and stores. Data comes in by two paths: a queued read started by loadInfo(), and battery reports
 * emitted by the device. A manual choice goes the other way, to the device journal, the session's
 * saved entries and its toasts. Device and manager number the modes differently: device 0, 1 and 2
 * are shown as 2, 1 and 3. Every test must call open() first, and one that changes the mode has to
 * wait for the first read.
 */
#include "kbsettingstesting.h"
#include "keyboard/kbperformancemanager.h"
#include "keyboard/keyboardreads.h"
#include "kindreplies.h"
#include "queuedwork.h"
#include "testhome.h"

#include <QtTest>

using namespace orvane::test;

// The performance mode of a keyboard session: the mode read through the task engine, the rules of
// a manual choice while powered, and charging as the device reports it.
class TestPerformance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory outlives the session.
    // Pointers returned by open() are used only until cleanup() resets this.
    std::unique_ptr<KeyboardSession> m_session;

    // Returns null when the session does not open, so callers verify the pointer before use. The
    // fail object names device calls and the reply each gives instead of its normal one.
    KBPerformanceManager *open(const QString &connect, const QJsonObject &mode, const QJsonObject &fail = {})
    {
        m_session = std::make_unique<KeyboardSession>();
        if (!m_session->open(
                m_dir, keyboardDevice("Y45", connect, {{"ChipType", 8}}, {{"PerformanceMode", mode}}, fail)))
            return nullptr;
        return m_session->manager<KBPerformanceManager>("kb_performance_manager");
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs after each data row as well, so no row sees the toasts or saved entries of the one
    // before.
    void cleanup() { m_session.reset(); }

    void sessionPublishesInOrder();
    void readsTheMode_data();
    void readsTheMode();
    void manualChoice_data();
    void manualChoice();
    void chargingFollowsBatteryReports();
};

void TestPerformance::sessionPublishesInOrder()
{
    QVERIFY(open("wired", {{"ModeID", 2}}));
    // The whole list is compared, so a missing, extra or reordered name fails.
    QCOMPARE(m_session->publishedNames(),
             QStringList({"kb_service_manager", "kb_lighting_manager", "kb_performance_manager",
                          "kb_remap_manager", "kb_set_manager", "kb_travelDistance_manager"}));
}

void TestPerformance::readsTheMode_data()
{
    QTest::addColumn<QJsonObject>("mode");
    QTest::addColumn<QJsonObject>("fail");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("toast");

    // The device holds mode 1 with the switch on, yet 3 and false are expected: a refused reply
    // must change neither value.
    QTest::newRow("refused read") << QJsonObject{{"ModeID", 1}, {"AutoSupernucleus", 1}}
                                  << QJsonObject{{"getPerformanceMode", QJsonObject{{"code", 0}}}} << 3
                                  << false << "error: Failed to get performance mode";
    QTest::newRow("0 is Fire") << QJsonObject{{"ModeID", 0}} << QJsonObject() << 2 << false << "";
    QTest::newRow("1 is Hyper Core") << QJsonObject{{"ModeID", 1}, {"AutoSupernucleus", 1}} << QJsonObject()
                                     << 1 << true << "";
    QTest::newRow("2 is Standard") << QJsonObject{{"ModeID", 2}} << QJsonObject() << 3 << false << "";
    // Mode 7 has no shown counterpart, so 3 stays, as after a refused read. The switch of the same
    // reply is still taken, and 2 counts as on.
    QTest::newRow("unknown mode kept")
        << QJsonObject{{"ModeID", 7}, {"AutoSupernucleus", 2}} << QJsonObject() << 3 << true << "";
}

void TestPerformance::readsTheMode()
{
    QFETCH(QJsonObject, mode);
    QFETCH(QJsonObject, fail);
    QFETCH(int, shown);
    QFETCH(bool, automatic);
    QFETCH(QString, toast);

    KBPerformanceManager *performance = open("wired", mode, fail);
    QVERIFY(performance);
    // Created before loadInfo() so that the reply cannot arrive uncounted.
    orvane::test::KindReplies replies(m_session->tasks(), KeyboardReads::performanceMode);
    performance->loadInfo(1);
    // Waiting for the mode itself would not do: rows that expect 3 could pass before any reply was
    // handled. The reply is awaited first, then the remaining tasks are drained.
    QTRY_COMPARE(replies.size(), 1);
    QVERIFY(orvane::test::drainTasks(*m_session->tasks()));
    QVERIFY(performance->wired());
    QCOMPARE(performance->mode(), shown);
    QCOMPARE(performance->autoSupernucleus(), automatic);
    QCOMPARE(m_session->toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
}

void TestPerformance::manualChoice_data()
{
    QTest::addColumn<QString>("connect");
    QTest::addColumn<int>("autoOn");
    QTest::addColumn<QJsonObject>("fail");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<QJsonArray>>("modeWrites");
    QTest::addColumn<QList<QJsonArray>>("switchWrites");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("toast");

    using Writes = QList<QJsonArray>;
    // Choosing Fire writes device mode 0, then switches the automatic mode off with 0, because the
    // keyboard is wired and the switch was on. It is written although mode 2 is already shown.
    QTest::newRow("wired, automatic on, Fire")
        << "wired" << 1 << QJsonObject() << 2 << Writes{{0}} << Writes{{0}}
        << QStringList{"performanceMode", "autoSupernucleus"} << 2 << "";
    QTest::newRow("wired, automatic off, Hyper Core")
        << "wired" << 0 << QJsonObject() << 1 << Writes{{1}} << Writes() << QStringList{"performanceMode"}
        << 1 << "";
    // The switch is on here too, but without the cable it is neither written nor stored.
    QTest::newRow("wireless, automatic on, Standard")
        << "wireless" << 1 << QJsonObject() << 3 << Writes{{2}} << Writes() << QStringList{"performanceMode"}
        << 3 << "";
    QTest::newRow("no such mode") << "wired" << 1 << QJsonObject() << 4 << Writes() << Writes()
                                  << QStringList() << 2 << "";
    // The write is attempted once and refused. Nothing is stored, the switch is left alone and the
    // shown mode stays 2.
    QTest::newRow("refused") << "wired" << 1 << QJsonObject{{"setPerformanceMode", false}} << 1 << Writes{{1}}
                             << Writes() << QStringList() << 2
                             << "error: Failed to set wired automatic entry into super core mode";
}

void TestPerformance::manualChoice()
{
    QFETCH(QString, connect);
    QFETCH(int, autoOn);
    QFETCH(QJsonObject, fail);
    QFETCH(int, choice);
    QFETCH(QList<QJsonArray>, modeWrites);
    QFETCH(QList<QJsonArray>, switchWrites);
    QFETCH(QStringList, stored);
    QFETCH(int, mode);
    QFETCH(QString, toast);

    // Every row starts from device mode 0, shown as 2, so an expected mode of 2 in the rejected
    // rows means unchanged.
    KBPerformanceManager *performance = open(connect, {{"ModeID", 0}, {"AutoSupernucleus", autoOn}}, fail);
    QVERIFY(performance);
    performance->loadInfo(1);
    QTRY_COMPARE(performance->mode(), 2);
    QTRY_COMPARE(performance->autoSupernucleus(), autoOn == 1);
    VirtualDevices::clearJournal();

    performance->setPerformanceMode(choice);
    // There is no waiting from here on: the writes, the saved entries and the shown mode must be
    // in place when setPerformanceMode() returns.
    QCOMPARE(callArgs("setPerformanceMode"), modeWrites);
    QCOMPARE(callArgs("setAutoSupernucleus"), switchWrites);
    QCOMPARE(m_session->savedKeys(), stored);
    // The saved number is the device's, not the shown one: choice 3 is stored as ModelID 2.
    if (stored.contains("performanceMode"))
        QCOMPARE(m_session->saved.first().second,
                 QVariantMap({{"ModelID", modeWrites.first().at(0).toInt()}}));
    if (stored.contains("autoSupernucleus")) {
        QCOMPARE(m_session->saved.last().second, QVariantMap({{"AutoSupernucleus", 0}}));
        QVERIFY(!performance->autoSupernucleus());
    }
    QCOMPARE(performance->mode(), mode);
    QCOMPARE(m_session->toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});

    // The switch already in the state asked for is not written again.
    VirtualDevices::clearJournal();
    // Passes the current state back: 0 after the first row switched it off, 1 in the wireless row
    // where it stayed on.
    performance->writeAutoSupernucleus(performance->autoSupernucleus() ? 1 : 0);
    QCOMPARE(journalCount("setAutoSupernucleus"), 0);
}

void TestPerformance::chargingFollowsBatteryReports()
{
    KBPerformanceManager *performance = open("wireless", {{"ModeID", 2}, {"AutoSupernucleus", 1}});
    QVERIFY(performance);
    // The reports build on each other in one session. Status 2 and 3 mean charging and 1 does not,
    // while a report without BatStatus keeps the last value, here true.
    const QList<QPair<QVariantMap, bool>> reports{{{{"BatStatus", 2}}, true},
                                                  {{{"DPI", 800}}, true},
                                                  {{{"BatStatus", 1}}, false},
                                                  {{{"BatStatus", 3}, {"Battery", 40}}, true}};
    for (const auto &report : reports) {
        QVERIFY(VirtualDevices::emitSignal("kb1", "emitCustomChange", {report.first}));
        QTRY_COMPARE(performance->charged(), report.second);
        // The DPI report expects the value already shown, so the wait above passes at once.
        // Delivering the queued work and comparing again catches a change that comes late.
        orvane::test::deliverQueued();
        QCOMPARE(performance->charged(), report.second);
    }
}

ORVANE_TEST_MAIN(TestPerformance)
#include "tst_performance.moc"
