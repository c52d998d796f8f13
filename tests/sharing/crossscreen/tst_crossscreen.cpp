/*
 * Runs an MsCrossScreenManager against a virtual mouse and checks what it reads, shows, stores and
 * writes. A typical test calls open with an order of PC slots and the slot of this PC, feeds the
 * manager a map built by reply in place of the task engine's answer, and then compares the
 * manager's state, the rows of its device model, the settings file or the journal of calls the
 * mouse received. The fixture, clock, prompts, journal and message log are shared, so open clears
 * the journal and the log, and cleanup closes the fixture after every test.
 */
#include "../support/crossscreenfixture.h"
#include "core/promptmanager.h"
#include "lan/sharing/hlandevicemodel.h"
#include "manualclock.h"
#include "messagelog.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace orvane::test;

using Order = QVector<qint32>;
using Stored = QMap<QString, QString>;

namespace
{
QVariantList numbers(const Order &order)
{
    QVariantList out;
    for (const qint32 v : order)
        out << v;
    return out;
}

// The task engine's reply for the mouse of the fixture.
QVariantMap reply(const Order &order, int currentId)
{
    return {{QStringLiteral("rfBuffer"), kRf},
            {QStringLiteral("deviceArray"), numbers(order)},
            {QStringLiteral("currentID"), currentId},
            {QStringLiteral("dgRF"), kRf.value(currentId, 0u)}};
}

// Gives one element for each recorded call of op, in journal order, holding that call's arguments:
// a single write of the order 1, 0, 2 gives [[1, 0, 2]]. An empty array means op was not called
// since the journal was last cleared.
QJsonArray setterCalls(const QString &op)
{
    QJsonArray out;
    for (const QJsonObject &line : journalLines(QStringLiteral("ms1"), {op}))
        out.append(line.value(QStringLiteral("args")));
    return out;
}
} // namespace

class TestCrossScreen : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    CrossScreenFixture m_fx;
    // Members are initialised in the order they are declared, so m_clock must stay above this one,
    // which is built from it.
    PromptManager m_prompts{m_clock};

    // The fixture's mouse with the order and slot given, and a settings file holding stored.
    MsCrossScreenManager *open(const Order &order, int currentId, const Stored &stored = {},
                               const QJsonObject &fail = {})
    {
        QJsonObject scenario = CrossScreenFixture::scenario();
        QJsonArray devices = scenario.value("devices").toArray();
        QJsonObject mouse = devices.at(0).toObject();
        QJsonObject state = mouse.value("state").toObject();
        state.insert("DeviceArray", QJsonArray::fromVariantList(numbers(order)));
        state.insert("CurrentDeviceId", currentId);
        state.insert("DeviceRF", QJsonValue::fromVariant(kRf.value(currentId, 0u)));
        // toObject and toArray return copies. Each changed level must be put back into the one
        // above it, state into mouse, mouse into devices and devices into scenario, or the manager
        // would open on the unchanged fixture.
        mouse.insert("state", state);
        // fail maps the name of a call to its forced result: {"setDeviceArray", false} makes the
        // mouse refuse a new order.
        if (!fail.isEmpty())
            mouse.insert("fail", fail);
        devices.replace(0, mouse);
        scenario.insert("devices", devices);
        MsCrossScreenManager *manager = m_fx.open(scenario, stored, &m_prompts, m_clock);
        // Whatever opening the manager recorded is dropped here, so that tests count only what
        // follows.
        VirtualDevices::clearJournal();
        MessageLog::clear();
        return manager;
    }

    QJsonValue storedValue(const char *key) const
    {
        // The raw JSON value is returned, so a test can tell the text "true" from the boolean; a
        // missing key reads as "" through toString.
        return m_fx.config->value(QString::fromLatin1(key), false);
    }

    QStringList rowNames() const
    {
        QStringList out;
        const HLanDeviceModel *model = m_fx.manager->lanDeviceModel();
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r).data(HLanDeviceModel::DeviceNameRole).toString();
        return out;
    }

    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        MessageLog::install(MessageLog::KeepDebugQuiet);
        QVERIFY(m_fx.dir.isValid());
    }

    void cleanupTestCase() { m_fx.stopSession(); }

    // QtTest calls this after each data row as well, and after a failed one, so every open starts
    // from a closed fixture.
    void cleanup() { m_fx.close(); }

    // A read in flight refuses a second; one that never answers frees the way after 8000 ms.
    // The page lists the paired computers and forgets one through the manager.
    void pairedComputersAndForget()
    {
        MsCrossScreenManager *manager = open({0, 1}, 0);
        QVERIFY(manager);
        QTemporaryDir other;
        LanKeyring otherKeys(other.path());
        QSignalSpy changed(manager->pairing(), &CrossScreenPairing::pairingChanged);
        // Pairing is done on the session's keyring and not through the manager; the manager's
        // pairing object must pass the change on.
        QVERIFY(m_fx.session->keyring()->pair(otherKeys.certificatePem(), QStringLiteral("pc-b")));
        QCOMPARE(changed.size(), 1);
        const QVariantList paired = manager->pairing()->pairedComputers();
        QCOMPARE(paired.size(), 1);
        const QVariantMap entry = paired.at(0).toMap();
        QCOMPARE(entry.value(QStringLiteral("name")).toString(), QStringLiteral("pc-b"));
        QCOMPARE(entry.value(QStringLiteral("fingerprint")).toString(),
                 QString::fromLatin1(otherKeys.fingerprint().toHex()));
        QVERIFY(manager->pairing()->pairingRequests().isEmpty());
        QVERIFY(!manager->pairing()->confirmPairing(
            entry.value(QStringLiteral("fingerprint")).toString())); // asks no more
        // The fingerprint in hex, as listed, is the key for forgetting. The total of 2 signals
        // also shows that the refused confirmPairing above sent none.
        QVERIFY(manager->pairing()->forgetComputer(entry.value(QStringLiteral("fingerprint")).toString()));
        QCOMPARE(changed.size(), 2);
        QVERIFY(manager->pairing()->pairedComputers().isEmpty());
        QVERIFY(!manager->pairing()->localComputerName().isEmpty());
    }

    void loadingAndItsTimeout()
    {
        MsCrossScreenManager *manager = open({0, 1, 2}, 0);
        QVERIFY(manager);
        QSignalSpy requests(manager, &MsCrossScreenManager::sigGetMsCrossInfoChanged);
        manager->loadInfo();
        manager->loadInfo();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(MessageLog::count("MsCrossScreenManager::loadInfo ignored, cross info is loading"), 1);

        // One millisecond short of the limit the read still counts as running. The loadInfo
        // refused here must not restart the timer, or the next single millisecond would not bring
        // the timeout.
        m_clock.advance(MsCrossScreenManager::loadTimeoutMs - 1);
        QCOMPARE(MessageLog::count("MsCrossScreenManager::loadInfo timeout"), 0);
        manager->loadInfo();
        QCOMPARE(requests.size(), 1);
        m_clock.advance(1);
        QCOMPARE(MessageLog::count("MsCrossScreenManager::loadInfo timeout"), 1);
        manager->loadInfo();
        QCOMPARE(requests.size(), 2);

        // A reply ends the loading at once, and a late timer of the first read says nothing.
        m_clock.advance(MsCrossScreenManager::loadTimeoutMs / 2);
        manager->slot_msCrossInfoChanged(reply({0, 1, 2}, 0));
        manager->loadInfo();
        QCOMPARE(requests.size(), 3);
        m_clock.advance(MsCrossScreenManager::loadTimeoutMs / 2);
        QCOMPARE(MessageLog::count("MsCrossScreenManager::loadInfo timeout"), 1);
        manager->loadInfo();
        QCOMPARE(requests.size(), 3);
        m_clock.advance(MsCrossScreenManager::loadTimeoutMs / 2);
        QCOMPARE(MessageLog::count("MsCrossScreenManager::loadInfo timeout"), 2);
    }

    void replies_data()
    {
        QTest::addColumn<Order>("order");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<int>("replies");
        QTest::addColumn<bool>("lanMode");
        QTest::addColumn<bool>("crossScreen");
        QTest::addColumn<QString>("storedCrossScreen"); // "" missing

        // With two PCs or more and no stored choice, the first reply turns cross screen on and
        // writes "true" to the file.
        QTest::newRow("fresh file, 2 PCs") << Order{0, 1} << Stored{} << 1 << false << true << "true";
        QTest::newRow("fresh file, 3 PCs, two replies")
            << Order{0, 1, 2} << Stored{} << 2 << false << true << "true";
        QTest::newRow("stored false survives replies")
            << Order{0, 1} << Stored{{"isCrossScreenEnabled", "false"}} << 2 << false << false << "false";
        QTest::newRow("stored false survives LAN mode")
            << Order{0, 1} << Stored{{"isCrossScreenEnabled", "false"}, {"isLanMode", "true"}} << 2 << true
            << false << "false";
        // With one PC the switch stays off and nothing is stored: the missing key reads as "". A
        // stored "false" would survive later replies and keep the switch off even with a second
        // PC.
        QTest::newRow("one PC cannot switch") << Order{0} << Stored{} << 1 << false << false << "";
        QTest::newRow("stored true, LAN mode")
            << Order{1, 0} << Stored{{"isCrossScreenEnabled", "true"}, {"isLanMode", "true"}} << 1 << true
            << true << "true";
    }

    void replies()
    {
        QFETCH(Order, order);
        QFETCH(Stored, stored);
        QFETCH(int, replies);
        QFETCH(bool, lanMode);
        QFETCH(bool, crossScreen);
        QFETCH(QString, storedCrossScreen);

        MsCrossScreenManager *manager = open(order, 0, stored);
        QVERIFY(manager);
        for (int i = 0; i < replies; ++i)
            manager->slot_msCrossInfoChanged(reply(order, 0));
        QCOMPARE(manager->isLanMode(), lanMode);
        QCOMPARE(manager->isCrossScreenEnabled(), crossScreen);
        QVERIFY(!manager->isClipboardEnabled());
        QCOMPARE(storedValue("isCrossScreenEnabled").toString(), storedCrossScreen);
        QCOMPARE(manager->deviceArray(), order);
        QCOMPARE(manager->lanDeviceModel()->rowCount(), order.size());
        // What QML reads.
        QCOMPARE(qvariant_cast<QObject *>(manager->property("lanDeviceModel")), manager->lanDeviceModel());
        QCOMPARE(manager->property("isCrossScreenEnabled").toBool(), crossScreen);
        // Reading never writes to the mouse.
        QCOMPARE(setterCalls("setDeviceArray").size() + setterCalls("setCurrentDeviceId").size(), 0);
    }

    void switchesAreStoredAsText()
    {
        MsCrossScreenManager *manager = open({0, 1}, 0);
        QVERIFY(manager);
        // The reply turns cross screen on, as in the fresh file rows of replies, so setting it to
        // false below is a real change and the two calls give two signals.
        manager->slot_msCrossInfoChanged(reply({0, 1}, 0));
        QSignalSpy crossScreen(manager, &MsCrossScreenManager::isCrossScreenEnabledChanged);
        manager->setIsCrossScreenEnabled(false);
        // Compared as a JSON string: a stored boolean false would not be equal.
        QCOMPARE(storedValue("isCrossScreenEnabled"), QJsonValue("false"));
        manager->setIsCrossScreenEnabled(true);
        QCOMPARE(storedValue("isCrossScreenEnabled"), QJsonValue("true"));
        QCOMPARE(crossScreen.size(), 2);
        manager->setIsClipboardEnabled(true);
        QCOMPARE(storedValue("isClipboardEnabled"), QJsonValue("true"));
        manager->setIsClipboardEnabled(false);
        QCOMPARE(storedValue("isClipboardEnabled"), QJsonValue("false"));
        manager->setIsLanMode(false);
        QCOMPARE(storedValue("isLanMode"), QJsonValue("false"));
        manager->setIsLanMode(true);
        QCOMPARE(storedValue("isLanMode"), QJsonValue("true"));
    }

    void swaps_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QJsonArray>("writes");
        QTest::addColumn<Order>("order");

        const QJsonArray none;
        QTest::newRow("0 and 1") << 0 << 1 << false << true << QJsonArray{QJsonArray{1, 0, 2}}
                                 << Order{1, 0, 2};
        QTest::newRow("2 and 1") << 2 << 1 << false << true << QJsonArray{QJsonArray{0, 2, 1}}
                                 << Order{0, 2, 1};
        // This row and the two after it are refused before the mouse is asked: false comes back
        // and no write is made.
        QTest::newRow("same position") << 0 << 0 << false << false << none << Order{0, 1, 2};
        QTest::newRow("past the end") << 0 << 5 << false << false << none << Order{0, 1, 2};
        QTest::newRow("negative") << -1 << 0 << false << false << none << Order{0, 1, 2};
        // The write is tried once and refused; the manager's order and the rows shown must both
        // stay as they were.
        QTest::newRow("the mouse refuses")
            << 0 << 1 << true << false << QJsonArray{QJsonArray{1, 0, 2}} << Order{0, 1, 2};
    }

    void swaps()
    {
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(bool, refused);
        QFETCH(bool, result);
        QFETCH(QJsonArray, writes);
        QFETCH(Order, order);

        MsCrossScreenManager *manager =
            open({0, 1, 2}, 0, {}, refused ? QJsonObject{{"setDeviceArray", false}} : QJsonObject{});
        QVERIFY(manager);
        // open only puts the order on the mouse. The manager learns it from this reply, so without
        // it there would be nothing to swap.
        manager->slot_msCrossInfoChanged(reply({0, 1, 2}, 0));
        const QStringList before = rowNames();
        VirtualDevices::clearJournal();

        QCOMPARE(manager->swapDevices(i, j), result);
        QCOMPARE(setterCalls("setDeviceArray"), writes);
        QCOMPARE(manager->deviceArray(), order);
        QCOMPARE(MessageLog::count(QStringLiteral("设备序列写入鼠标失败")), refused ? 1 : 0);
        // Names move with their PCs: the rows must equal the earlier ones with the same two
        // entries exchanged.
        QStringList rows = before;
        if (result)
            rows.swapItemsAt(i, j);
        QCOMPARE(rowNames(), rows);
        // What the mouse holds now.
        QCOMPARE(m_fx.device->getDeviceArray(), order);
    }

    void edgeReports_data()
    {
        QTest::addColumn<Order>("order");
        QTest::addColumn<int>("currentId");
        // Cast to MouseMoveWatcher::Direction below; in these rows 2 is left, 3 is right and 0 is
        // top.
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QJsonArray>("switches");
        QTest::addColumn<QString>("log");

        QTest::newRow("first of three, right")
            << Order{0, 1, 2} << 0 << 3 << false << QJsonArray{QJsonArray{1}} << "";
        QTest::newRow("middle, left") << Order{0, 1, 2} << 1 << 2 << false << QJsonArray{QJsonArray{0}} << "";
        // Neighbours go by position and not by slot number: in 2, 0, 1 this PC's slot 0 is at
        // position 1, so right is position 2, which holds slot 1.
        QTest::newRow("middle, right, reordered")
            << Order{2, 0, 1} << 0 << 3 << false << QJsonArray{QJsonArray{1}} << "";
        // The ends do not wrap round: left of position 0 there is nothing, so no switch is
        // written.
        QTest::newRow("first, left") << Order{0, 1, 2} << 0 << 2 << false << QJsonArray{} << "Setting failed";
        QTest::newRow("last, right") << Order{0, 1, 2} << 2 << 3 << false << QJsonArray{} << "Setting failed";
        QTest::newRow("top") << Order{0, 1, 2} << 1 << 0 << false << QJsonArray{} << "Setting failed";
        QTest::newRow("this PC not in the order")
            << Order{1, 2} << 0 << 3 << false << QJsonArray{} << "Setting failed";
        QTest::newRow("one PC") << Order{0} << 0 << 3 << false << QJsonArray{}
                                << "deviceArray size no more than 1";
        QTest::newRow("the mouse refuses")
            << Order{0, 1, 2} << 0 << 3 << true << QJsonArray{QJsonArray{1}} << "";
    }

    void edgeReports()
    {
        QFETCH(Order, order);
        QFETCH(int, currentId);
        QFETCH(int, direction);
        QFETCH(bool, refused);
        QFETCH(QJsonArray, switches);
        QFETCH(QString, log);

        MsCrossScreenManager *manager =
            open(order, currentId, {}, refused ? QJsonObject{{"setCurrentDeviceId", false}} : QJsonObject{});
        QVERIFY(manager);
        manager->slot_msCrossInfoChanged(reply(order, currentId));
        VirtualDevices::clearJournal();
        MessageLog::clear();

        manager->slot_setDeviceID(static_cast<MouseMoveWatcher::Direction>(direction), 1919, 500);
        QCOMPARE(setterCalls("setCurrentDeviceId"), switches);
        // An empty log column skips the check; it does not demand that nothing was logged.
        if (!log.isEmpty())
            QCOMPARE(MessageLog::count(log), 1);
        // The slot of this PC stays what it is: the switch moved the mouse, not this PC.
        QCOMPARE(manager->currentId(), currentId);
    }

    void positionFollowsTheOrder_data()
    {
        QTest::addColumn<Order>("order");
        QTest::addColumn<int>("currentId");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");

        QTest::newRow("first") << Order{0, 1, 2} << 0 << true << false;
        // Position, not slot number, decides: slot 0 in 1, 0, 2 is at neither end, so both flags
        // are false.
        QTest::newRow("middle") << Order{1, 0, 2} << 0 << false << false;
        QTest::newRow("last") << Order{1, 2, 0} << 0 << false << true;
        QTest::newRow("absent") << Order{1, 2} << 0 << false << false;
    }

    void positionFollowsTheOrder()
    {
        QFETCH(Order, order);
        QFETCH(int, currentId);
        QFETCH(bool, left);
        QFETCH(bool, right);

        MsCrossScreenManager *manager = open(order, currentId);
        QVERIFY(manager);
        QSignalSpy positions(manager, &MsCrossScreenManager::sig_setCurrentPosition);
        manager->slot_msCrossInfoChanged(reply(order, currentId));
        QVERIFY(!positions.isEmpty());
        QCOMPARE(positions.last(), (QVariantList{left, right}));
    }

    // What peers say changes what is shown, never what the mouse holds.
    void peersChangeOnlyTheView()
    {
        MsCrossScreenManager *manager = open({0, 1, 2}, 0, {{"isLanMode", "true"}});
        QVERIFY(manager);
        manager->slot_msCrossInfoChanged(reply({0, 1, 2}, 0));
        VirtualDevices::clearJournal();

        // The key is the slot. Slot 1 takes the peer's name, and the others keep the default,
        // whose number is the slot plus one.
        manager->onUpdateDevice({{1, {"198.18.0.2", "pc-b"}}});
        QCOMPARE(rowNames(), (QStringList{"电脑1", "pc-b", "电脑3"}));
        // One byte for each slot: 02 01 00 reads as 2, 1, 0. Names belong to slots, so slot 2
        // carries 电脑3 to the front.
        manager->onPeerDeviceArray({}, QByteArray::fromHex("020100"));
        QCOMPARE(manager->deviceArray(), (Order{2, 1, 0}));
        QCOMPARE(rowNames(), (QStringList{"电脑3", "pc-b", "电脑1"}));
        QCOMPARE(setterCalls("setDeviceArray"), QJsonArray{});

        // Offline mode forgets the peers.
        manager->setIsLanMode(false);
        // Both the name pc-b and the order the peer sent are gone; the rows again show 0, 1, 2 as
        // the mouse has them.
        QCOMPARE(rowNames(), (QStringList{"电脑1", "电脑2", "电脑3"}));
    }

    // A received set that lost files is not on the clipboard: the user is told which and how many.
    void incompleteSetIsTold_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("text");

        const QString folder =
            QStringLiteral("~/.cache/Tolvo/Orvane/ClipboardFiles/20260101-000000-000-0001");
        QTest::newRow("one folder, one file missing")
            << QStringList{"photos"} << 1
            << QStringLiteral(
                   "\u201cphotos\u201d did not arrive whole (files missing: 1), so nothing was put "
                   "on the clipboard. What came is in ") +
                   folder;
        // The first item is named and the others are counted, 3 - 1 = 2. The missing figure is
        // separate: it counts files, and one folder may hold many.
        QTest::newRow("three items, two files missing")
            << QStringList{"a.txt", "b.txt", "c.txt"} << 2
            << QStringLiteral("\u201ca.txt\u201d and 2 more did not arrive whole (files missing: 2), so "
                              "nothing was put on the clipboard. What came is in ") +
                   folder;
        // A name of 60 characters is cut to 39 and an ellipsis, 40 in all.
        QTest::newRow("a long name is cut")
            << QStringList{QString(60, QLatin1Char('n'))} << 3
            << QStringLiteral("\u201c") + QString(39, QLatin1Char('n')) +
                   QStringLiteral(
                       "\u2026\u201d did not arrive whole (files missing: 3), so nothing was put on "
                       "the clipboard. What came is in ") +
                   folder;
    }

    void incompleteSetIsTold()
    {
        QFETCH(QStringList, items);
        QFETCH(int, missing);
        QFETCH(QString, text);

        // open hands m_prompts to the manager, so it must run before the signal is emitted for a
        // popup to appear there.
        QVERIFY(open({0, 1}, 0));
        QSignalSpy shown(&m_prompts, &PromptManager::displayPromptPopup);
        emit m_fx.session->sigSetIncomplete(
            items, missing,
            QDir::homePath() +
                QStringLiteral("/.cache/Tolvo/Orvane/ClipboardFiles/20260101-000000-000-0001"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("error"));
        QCOMPARE(shown.at(0).at(1).toString(), text);
    }

    void unreadableReplies_data()
    {
        QTest::addColumn<QVariantMap>("map");

        // The first three maps start as a readable reply and have one field spoiled, so a refusal
        // can only come from that field.
        QVariantMap rfText = reply({0, 1}, 0);
        rfText.insert("rfBuffer", QStringLiteral("abc"));
        QVariantMap orderWithText = reply({0, 1}, 0);
        // The text "1" could be converted to a number; the reply must be refused all the same, not
        // partly read.
        orderWithText.insert("deviceArray", QVariantList{0, QStringLiteral("1")});
        QVariantMap noCurrent = reply({0, 1}, 0);
        noCurrent.remove("currentID");
        QTest::newRow("rfBuffer a string") << rfText;
        QTest::newRow("order with a string") << orderWithText;
        QTest::newRow("no currentID") << noCurrent;
        QTest::newRow("empty map") << QVariantMap();
    }

    void unreadableReplies()
    {
        QFETCH(QVariantMap, map);

        // The stored "false" differs from the true the manager reports until a reply is read, so
        // isLanMode shows below whether the settings were applied.
        MsCrossScreenManager *manager = open({0, 1}, 0, {{"isLanMode", "false"}});
        QVERIFY(manager);
        const QByteArray before = fileBytes(m_fx.config->userConfigFilePath());
        manager->slot_msCrossInfoChanged(map);
        QCOMPARE(manager->deviceArray(), Order{});
        QCOMPARE(manager->lanDeviceModel()->rowCount(), 0);
        QVERIFY(manager->isLanMode()); // nothing applied
        QCOMPARE(fileBytes(m_fx.config->userConfigFilePath()), before);
        // Joined into one text so that a failure prints the names of the calls; it must be empty,
        // as an unreadable reply may cause no recorded call to the mouse.
        QCOMPARE(journalOps().join(QLatin1Char(' ')), QString());
        QCOMPARE(MessageLog::startingWith("MsCrossScreenManager::slot_msCrossInfoChanged unreadable").size(),
                 1);
    }
};

ORVANE_TEST_MAIN(TestCrossScreen)
#include "tst_crossscreen.moc"
