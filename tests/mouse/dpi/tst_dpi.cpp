/*
 * Checks how a mouse's DPI levels are edited, from the pure list arithmetic in DpiLimits up to
 * MSDpiManager working on a virtual mouse. Most tests call open() to start the mouse from a
 * patched scenario, then loaded() to build the manager and hand it the level list, then act and
 * compare four places: the model rows, the calls journalled by the device, the profile file on
 * disk and the toasts. Model row 0 is a placeholder, so level n is row n in the model but entry n
 * - 1 in the lists sent to the mouse and stored.
 */
#include "config/configmanager.h"
#include "config/msconfigmanager.h"
#include "core/promptmanager.h"
#include "messagelog.h"
#include "mouse/msdpimanager.h"
#include "mousetesting.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
using Rows = QVector<QVector<int>>; // {id, dpiX, dpiY, openXY}

// The folder name has to match the model name given to bind() and to the manager.
QString profileFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/configs/JX230/Default.json");
}

// A file that cannot be opened gives empty bytes, so a before and after comparison also notices a
// profile that was newly created.
QByteArray profileBytes()
{
    QFile f(profileFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Missing or unparsable content gives an empty object, whose numbers read as 0.
QJsonObject profile()
{
    return QJsonDocument::fromJson(profileBytes()).object();
}

// Plain integers let QCOMPARE compare whole tables without needing an equality operator on
// DpiInfo.
Rows rowsOf(const DpiModel *model)
{
    Rows rows;
    for (const DpiInfo &row : model->list())
        rows.append({row.id, row.dpiX, row.dpiY, row.openXY ? 1 : 0});
    return rows;
}

// Both ends are included when the step divides the distance: range(100, 26000, 100) has 260
// values. The step must be positive, or the loop does not end.
QVector<int> range(int from, int to, int step)
{
    QVector<int> out;
    for (int v = from; v <= to; v += step)
        out.append(v);
    return out;
}

// Has the shape of the device's answer to getDPIListInfo. The size is passed apart from the lists
// so that a case can make them disagree.
QVariantMap listReply(int code, const QVariantList &x, const QVariantList &y, int size, int gear)
{
    return {{"code", code},
            {"DataMap", QVariantMap{{"DPIListX", x}, {"DPIListY", y}, {"Size", size}, {"CurDpiGear", gear}}}};
}

QJsonArray ints(const QVector<int> &values)
{
    QJsonArray out;
    for (int v : values)
        out.append(v);
    return out;
}

// Both sides of a comparison become JSON arrays, so it does not matter whether the QVariants hold
// whole numbers as int or double.
QJsonArray variantInts(const QVariant &list)
{
    return QJsonArray::fromVariantList(list.toList());
}
} // namespace

class TestMouseDpi : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSharedPointer<BaseDevice> m_device;
    PromptManager m_prompt;
    MouseConverters m_mouse;
    // Holds raw pointers to the device, the prompt and the converters. Being declared last, it is
    // destroyed before them.
    std::unique_ptr<MSDpiManager> m_manager;

    // The fixture mouse with the given faults and state entries, opened and bound to its profile.
    void open(const QJsonObject &fail = {}, const QJsonObject &state = {})
    {
        // The fixture is read afresh and patched in memory; the result goes to the temporary
        // directory, so the source file stays as it is and no case sees another's patch.
        QFile f(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/scenario.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QJsonObject scenario = QJsonDocument::fromJson(f.readAll()).object();
        QJsonArray devices = scenario.value("devices").toArray();
        QJsonObject mouse = devices.at(0).toObject();
        if (!fail.isEmpty())
            mouse.insert("fail", fail);
        QJsonObject entries = mouse.value("state").toObject();
        // An entry replaces the fixture's entry of that name as a whole, without merging. A null
        // value removes it.
        for (auto it = state.begin(); it != state.end(); ++it) {
            if (it.value().isNull())
                entries.remove(it.key());
            else
                entries.insert(it.key(), it.value());
        }
        // QJsonObject and QJsonArray hand out copies, so each changed part has to be put back into
        // its parent: state into mouse, mouse into devices, devices into scenario.
        mouse.insert("state", entries);
        devices[0] = mouse;
        scenario.insert("devices", devices);
        const QString file = m_dir.filePath(QStringLiteral("scenario.json"));
        QVERIFY(writeScenario(file, scenario));
        QVERIFY(startVirtualDevices(file));
        m_device = openScenarioDevice(QStringLiteral("m1"));
        QVERIFY(m_device);
        QVERIFY(m_mouse.bind(QStringLiteral("JX230"), 0));
    }

    // Needs open() first, for the device and the bound converters. The returned pointer is owned
    // by m_manager and dies at the next call or in cleanup().
    MSDpiManager *manager(const QString &connectType = QStringLiteral("wireless"))
    {
        m_manager = std::make_unique<MSDpiManager>(m_device.data(), &m_prompt, &m_mouse.converters,
                                                   QStringLiteral("JX230"), connectType);
        return m_manager.get();
    }

    // loadInfo and the level list the task engine would read.
    MSDpiManager *loaded()
    {
        // loadInfo() reads the limits but only asks for the levels by a signal. Nothing answers it
        // here, so the reply is fetched and passed to the slot by hand.
        MSDpiManager *dpi = manager();
        dpi->loadInfo();
        dpi->slot_curDPIInfoListChanged(m_device->getDPIListInfo());
        // Drops the calls made while loading, so setters() and lastWrite() see what the test
        // itself causes.
        VirtualDevices::clearJournal();
        return dpi;
    }

    // Names of the writing calls since the journal was last cleared, in the order they were made.
    QStringList setters() const
    {
        return journalOps(QStringLiteral("m1"), {"setDPIListInfo", "setCurDpiLevel"});
    }

    // The map passed in the latest setDPIListInfo call. With no such call it is empty and its
    // numbers read as 0, so a check that a key is absent needs another check beside it.
    QVariantMap lastWrite() const
    {
        const QVector<QJsonObject> lines = journalLines(QStringLiteral("m1"), {"setDPIListInfo"});
        return lines.isEmpty() ? QVariantMap()
                               : lines.last().value("args").toArray().at(0).toObject().toVariantMap();
    }

private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    void init()
    {
        // Without this, a profile saved by one case would be the starting point of the next.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs")
            .removeRecursively();
        MessageLog::clear();
    }
    void cleanup()
    {
        // The manager goes first because it points into the converters and the device released
        // after it.
        m_manager.reset();
        m_mouse.release();
        m_device.reset();
        // No event loop runs between test functions, so objects given to deleteLater() are deleted
        // here, before the next case starts its own devices.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void valueList_data();
    void valueList();
    void snapping_data();
    void snapping();
    void stepping_data();
    void stepping();
    void levelReply_data();
    void levelReply();
    void editsReachDeviceAndProfile();
    void typedValues_data();
    void typedValues();
    void stepsAndValuesThatChangeNothingStillWrite_data();
    void stepsAndValuesThatChangeNothingStillWrite();
    void deleteChoosesTheCurrentLevel_data();
    void deleteChoosesTheCurrentLevel();
    void addStopsAtTheMaximum_data();
    void addStopsAtTheMaximum();
    void separateAxes();
    void refusals_data();
    void refusals();
    void outsideTheLevelsSendsNothing_data();
    void outsideTheLevelsSendsNothing();
    void limitsReadOverTheConnection_data();
    void limitsReadOverTheConnection();
    void mouseSwitchesLevelAndButtonsShowFunctions();
};

void TestMouseDpi::valueList_data()
{
    QTest::addColumn<QVariantMap>("limits");
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QVector<int>>("scale");
    QTest::addColumn<int>("middle");

    const QVariantMap type0{{"Type", 0},           {"MinValue", 100},
                            {"MaxValue", 26000},   {"StepValue", 100},
                            {"MiddleValue", 3200}, {"ScaleValueList", QVariantList{100, 3200, 26000}}};
    // The scale holds positions in the list, not DPI values: 3200 is at (3200 - 100) / 100 = 31,
    // and 26000 at 259, the last of 260 entries.
    QTest::newRow("type 0") << type0 << range(100, 26000, 100) << QVector<int>{0, 31, 259} << 31;
    QVariantMap noMiddle = type0;
    // With no middle value given, type 0 takes half the last position: 259 / 2, rounded down, is
    // 129.
    noMiddle.insert("MiddleValue", 0);
    QTest::newRow("type 0, middle 0: half way")
        << noMiddle << range(100, 26000, 100) << QVector<int>{0, 31, 259} << 129;

    const QVariantMap type1{{"Type", 1},           {"MinValue", 100},
                            {"StepValue", 50},     {"SecMinValue", 1000},
                            {"SecStepValue", 100}, {"MaxValue", 2000},
                            {"MiddleValue", 0},    {"ScaleValueList", QVariantList{1100}}};
    // The first segment, 100 to 1000 by 50, has 19 values at positions 0 to 18. The second starts
    // one step further, at 1100, so 1000 is not repeated and 1100 is at position 19. A middle
    // value of 0 stays position 0 here, unlike in type 0.
    QTest::newRow("type 1: two segments")
        << type1 << range(100, 1000, 50) + range(1100, 2000, 100) << QVector<int>{19} << 0;

    // Counting up needs a positive step. A zero, negative or absent one gives an empty result,
    // scale and middle included.
    QVariantMap broken = type0;
    broken.insert("StepValue", 0);
    QTest::newRow("step 0") << broken << QVector<int>() << QVector<int>() << 0;
    broken.insert("StepValue", -100);
    QTest::newRow("negative step") << broken << QVector<int>() << QVector<int>() << 0;
    broken.remove("StepValue");
    QTest::newRow("no step") << broken << QVector<int>() << QVector<int>() << 0;
    // A bad second step discards the first segment too; no half-built list is returned.
    QVariantMap secBroken = type1;
    secBroken.insert("SecStepValue", 0);
    QTest::newRow("type 1, second step 0") << secBroken << QVector<int>() << QVector<int>() << 0;
    QVariantMap type2 = type0;
    type2.insert("Type", 2);
    QTest::newRow("unknown type") << type2 << QVector<int>() << QVector<int>() << 0;
}

void TestMouseDpi::valueList()
{
    QFETCH(QVariantMap, limits);
    QFETCH(QVector<int>, values);
    QFETCH(QVector<int>, scale);
    QFETCH(int, middle);
    const DpiLimits::ValueList list = DpiLimits::buildValueList(limits);
    QCOMPARE(list.values, values);
    QCOMPARE(list.scale, scale);
    QCOMPARE(list.middle, middle);
    // Of these cases only the two-segment list has 29 values (19 + 10), so this pins the place
    // where the segments join.
    if (values.size() == 29)
        QCOMPARE(list.values.at(19), 1100);
}

void TestMouseDpi::snapping_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    // 150 lies 50 from both 100 and 200 and takes the lower; 151 is 49 from 200 and 51 from 100,
    // so it goes up.
    QTest::newRow("tie goes down") << 150 << 100;
    QTest::newRow("nearer above") << 151 << 200;
    QTest::newRow("on an entry") << 3200 << 3200;
    // Values outside the list are pulled to its nearest end.
    QTest::newRow("below the first") << 5 << 100;
    QTest::newRow("above the last") << 99999 << 26000;
}

void TestMouseDpi::snapping()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    QCOMPARE(DpiLimits::snapToList(range(100, 26000, 100), value), snapped);
}

void TestMouseDpi::stepping_data()
{
    QTest::addColumn<QVector<int>>("list");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    const QVector<int> v = range(100, 26000, 100);
    QTest::newRow("inside") << v << 800 << 900 << 700;
    QTest::newRow("last entry") << v << 26000 << 26000 << 25900;
    QTest::newRow("first entry") << v << 100 << 200 << 100;
    // The two directions differ for a value that is not an entry: stepping up jumps to the last
    // entry, stepping down returns the value unchanged.
    QTest::newRow("not in the list") << v << 150 << 26000 << 150;
    QTest::newRow("empty list") << QVector<int>() << 800 << 800 << 800;
    // 800 is not an entry, so up gives the last entry, 400, although that is lower.
    QTest::newRow("one entry") << QVector<int>{400} << 800 << 400 << 800;
}

void TestMouseDpi::stepping()
{
    QFETCH(QVector<int>, list);
    QFETCH(int, value);
    QFETCH(int, up);
    QFETCH(int, down);
    QCOMPARE(DpiLimits::stepUp(list, value), up);
    QCOMPARE(DpiLimits::stepDown(list, value), down);
}

void TestMouseDpi::levelReply_data()
{
    QTest::addColumn<QVariantMap>("reply");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QVector<int>>("values"); // curValue, curYValue, curDpiXYOpen
    QTest::addColumn<QString>("toast");

    // The levels of the fixture mouse with the placeholder in front. Level 2, at 800, is current.
    const Rows before{
        {0, -1, -1, 0}, {1, 400, 400, 0}, {2, 800, 800, 0}, {3, 1600, 1600, 0}, {4, 3200, 3200, 0}};
    // Level 3 differs between the axes, 3200 and 1600, so its row is marked as separate. The
    // current level is 2, which has equal axes, so the mode shown for it stays off.
    QTest::newRow("three levels, one with separate axes")
        << listReply(1, {800, 1600, 3200}, {800, 1600, 1600}, 3, 2)
        << Rows{{0, -1, -1, 0}, {1, 800, 800, 0}, {2, 1600, 1600, 0}, {3, 3200, 1600, 1}} << 2
        << QVector<int>{1600, 1600, 0} << QString();
    QTest::newRow("X shorter than Size: ignored") << listReply(1, {800, 1600}, {800, 1600, 1600}, 3, 2)
                                                  << before << 2 << QVector<int>{800, 800, 0} << QString();
    // The current level sent is 1, yet 2 stays: an inconsistent reply is dropped whole, not
    // applied in part.
    QTest::newRow("Y shorter than Size: ignored") << listReply(1, {800, 1600, 3200}, {800}, 3, 1) << before
                                                  << 2 << QVector<int>{800, 800, 0} << QString();
    // A failed read shows seven default levels with level 3, 1200, as current, and is the one case
    // here that raises a toast.
    QTest::newRow("failed read: defaults shown")
        << QVariantMap{{"code", 0}}
        << Rows{{0, -1, -1, 0},     {1, 400, 400, 0},   {2, 800, 800, 0},   {3, 1200, 1200, 0},
                {4, 1600, 1600, 0}, {5, 3200, 3200, 0}, {6, 6400, 6400, 0}, {7, 26000, 26000, 0}}
        << 3 << QVector<int>{1200, 1200, 0} << "Failed to get DPI information";
}

void TestMouseDpi::levelReply()
{
    QFETCH(QVariantMap, reply);
    QFETCH(Rows, rows);
    QFETCH(int, current);
    QFETCH(QVector<int>, values);
    QFETCH(QString, toast);
    open();
    MSDpiManager *dpi = loaded();
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    QSignalSpy keyRequests(dpi, &MSDpiManager::sigGetDPIKeyInfoList);
    // Taken after loading, so the comparison at the end covers this one reply.
    const QByteArray stored = profileBytes();

    dpi->slot_curDPIInfoListChanged(reply);

    QCOMPARE(rowsOf(dpi->dpiModel()), rows);
    QCOMPARE(dpi->gridViewIndex(), current);
    QCOMPARE((QVector<int>{dpi->axes()->curValue(), dpi->axes()->curYValue(),
                           dpi->axes()->curDpiXYOpen() ? 1 : 0}),
             values);
    QCOMPARE(toasts.count(), toast.isEmpty() ? 0 : 1);
    if (!toast.isEmpty())
        QCOMPARE(toasts.at(0), (QVariantList{"error", toast}));
    // Works out the ignored cases from the expected values: the read succeeded, yet level 2 still
    // shows 800. The accepted reply has 1600 there, and the failed read has code 0.
    const bool ignored = reply.value("code").toInt() == 1 && rows == rowsOf(dpi->dpiModel()) &&
                         current == 2 && values.at(0) == 800;
    // An ignored reply loads no buttons either; the others do, the failed one included.
    QCOMPARE(keyRequests.count(), ignored ? 0 : 1);
    if (!ignored)
        QCOMPARE(keyRequests.at(0).at(0).toList(), (QVariantList{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Showing a reply, or the defaults in its place, neither writes to the mouse nor touches the
    // profile.
    QVERIFY(setters().isEmpty());
    QCOMPARE(profileBytes(), stored);
}

// Typing 150 on level 2, then adding a level and deleting it again as the page does.
void TestMouseDpi::editsReachDeviceAndProfile()
{
    open();
    MSDpiManager *dpi = loaded();
    // (26000 - 100) / 100 = 259 steps: 260 values, the middle step 31 (3200).
    QCOMPARE(dpi->limits()->optionalValueList().size(), 260);
    // This is the number of values, 260, while the last position in the list is 259.
    QCOMPARE(dpi->limits()->maxIndex(), 260);
    QCOMPARE(dpi->limits()->midIndex(), 31);
    QCOMPARE(dpi->limits()->maximumNum(), 5);

    // Type 0 sets both axes of the current level. 150 is a tie between 100 and 200 and snaps down
    // to 100; the other levels are sent along unchanged.
    QVERIFY(dpi->inputDpiValue(0, 150));
    QVariantMap written = lastWrite();
    QCOMPARE(variantInts(written.value("DPIListX")), ints({400, 100, 1600, 3200}));
    QCOMPARE(variantInts(written.value("DPIListY")), ints({400, 100, 1600, 3200}));
    QCOMPARE(written.value("CurDpiGear").toInt(), 2);
    QCOMPARE(written.value("Size").toInt(), 4);
    QCOMPARE(written.value("supDPIXY").toBool(), true);
    // The journal shows what was sent; this shows that the virtual mouse took it.
    QCOMPARE(variantInts(VirtualDevices::state("m1", "DPIListInfo").toMap().value("DPIListX")),
             ints({400, 100, 1600, 3200}));
    QJsonObject stored = profile().value("dpi").toObject();
    // The profile stores an object per level, unlike the plain numbers sent to the mouse. Entry 1
    // is level 2.
    QCOMPARE(stored.value("DPIListX").toArray().at(1).toObject().value("dpiX").toInt(), 100);
    QCOMPARE(stored.value("CurDpiGear").toInt(), 2);
    QCOMPARE(dpi->axes()->curValue(), 100);

    VirtualDevices::clearJournal();
    QVERIFY(dpi->addDpiInfo());
    // An added level goes to the end with 800 on the X axis, and the current level stays 2.
    QCOMPARE(variantInts(lastWrite().value("DPIListX")), ints({400, 100, 1600, 3200, 800}));
    QCOMPARE(lastWrite().value("Size").toInt(), 5);
    QCOMPARE(lastWrite().value("CurDpiGear").toInt(), 2);
    QCOMPARE(dpi->gridViewIndex(), 2);
    // Six rows with the placeholder, so the last level is 5.
    QVERIFY(dpi->setCurrentDpiLevel(dpi->dpiModel()->rowCount() - 1));
    QCOMPARE(profile().value("dpi").toObject().value("CurDpiGear").toInt(), 5);
    // Deleting the current level: the page makes level 1 current first.
    QVERIFY(dpi->setCurrentDpiLevel(1));
    QVERIFY(dpi->deleteDpiInfo(5));
    // The journal was cleared before the add, so the four calls are the add, the two level changes
    // and the delete, in that order.
    QCOMPARE(setters(),
             (QStringList{"setDPIListInfo", "setCurDpiLevel", "setCurDpiLevel", "setDPIListInfo"}));
    const QVector<QJsonObject> levels = journalLines("m1", {"setCurDpiLevel"});
    QCOMPARE(levels.at(0).value("args").toArray(), QJsonArray{5});
    QCOMPARE(levels.at(1).value("args").toArray(), QJsonArray{1});
    QCOMPARE(lastWrite().value("CurDpiGear").toInt(), 1);
    QCOMPARE(lastWrite().value("Size").toInt(), 4);
    // The placeholder plus four levels; the stored list checked below has no placeholder and holds
    // four.
    QCOMPARE(rowsOf(dpi->dpiModel()).size(), 5);
    stored = profile().value("dpi").toObject();
    QCOMPARE(stored.value("DPIListX").toArray().size(), 4);
    QCOMPARE(stored.value("CurDpiGear").toInt(), 1);
}

void TestMouseDpi::typedValues_data()
{
    // 0 sets both axes, 1 only X and 2 only Y.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QVector<int>>("x");
    QTest::addColumn<QVector<int>>("y");
    QTest::newRow("both axes, tie down")
        << 0 << 150 << QVector<int>{400, 100, 1600, 3200} << QVector<int>{400, 100, 1600, 3200};
    QTest::newRow("both axes, 151") << 0 << 151 << QVector<int>{400, 200, 1600, 3200}
                                    << QVector<int>{400, 200, 1600, 3200};
    QTest::newRow("0 gives the minimum")
        << 0 << 0 << QVector<int>{400, 100, 1600, 3200} << QVector<int>{400, 100, 1600, 3200};
    QTest::newRow("99999 gives the maximum")
        << 0 << 99999 << QVector<int>{400, 26000, 1600, 3200} << QVector<int>{400, 26000, 1600, 3200};
    // 1234 is 34 from 1200 and 66 from 1300, so it snaps down. Y keeps its 800.
    QTest::newRow("X only") << 1 << 1234 << QVector<int>{400, 1200, 1600, 3200}
                            << QVector<int>{400, 800, 1600, 3200};
    // A tie again, between 1200 and 1300, and the lower one is taken, as with both axes.
    QTest::newRow("Y only") << 2 << 1250 << QVector<int>{400, 800, 1600, 3200}
                            << QVector<int>{400, 1200, 1600, 3200};
}

void TestMouseDpi::typedValues()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QVector<int>, x);
    QFETCH(QVector<int>, y);
    open();
    MSDpiManager *dpi = loaded();
    QVERIFY(dpi->inputDpiValue(type, value));
    QCOMPARE(variantInts(lastWrite().value("DPIListX")), ints(x));
    QCOMPARE(variantInts(lastWrite().value("DPIListY")), ints(y));
    // Entry 1 of the written list is level 2, the current one.
    QCOMPARE(dpi->axes()->curValue(), x.at(1));
    QCOMPARE(dpi->axes()->curYValue(), y.at(1));
}

void TestMouseDpi::stepsAndValuesThatChangeNothingStillWrite_data()
{
    QTest::addColumn<QString>("action"); // "up", "down" or "input"
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");            // typed, for "input"
    QTest::addColumn<QVector<int>>("level");   // level 2's X and Y before
    QTest::addColumn<bool>("read");            // the levels were read from the mouse
    QTest::addColumn<QVector<int>>("written"); // level 2's X and Y as written
    const QVector<int> at800{800, 800};
    QTest::newRow("up from the last value")
        << "up" << 0 << 0 << QVector<int>{26000, 26000} << true << QVector<int>{26000, 26000};
    QTest::newRow("down from the first value")
        << "down" << 0 << 0 << QVector<int>{100, 100} << true << QVector<int>{100, 100};
    // Stepping down leaves a value that is not an entry alone, so 150 is sent again as it is, not
    // snapped to 100.
    QTest::newRow("down from a value off the list")
        << "down" << 0 << 0 << QVector<int>{150, 150} << true << QVector<int>{150, 150};
    QTest::newRow("X up from the last value")
        << "up" << 1 << 0 << QVector<int>{26000, 800} << true << QVector<int>{26000, 800};
    QTest::newRow("Y down from the first value")
        << "down" << 2 << 0 << QVector<int>{800, 100} << true << QVector<int>{800, 100};
    QTest::newRow("the value shown typed again") << "input" << 0 << 800 << at800 << true << at800;
    // 820 is nearer to 800 than to 900, so snapping leads back to the value already shown.
    QTest::newRow("typed, snapped to the value shown") << "input" << 0 << 820 << at800 << true << at800;
    QTest::newRow("X, the value shown") << "input" << 1 << 800 << at800 << true << at800;
    // Level 3 of the defaults shown then, 1200, is current.
    QTest::newRow("levels the mouse did not tell")
        << "input" << 0 << 1200 << at800 << false << QVector<int>{1200, 1200};
}

// A step or a typed value is written whatever it changes: a step past an end of the list sends the
// value at that end again, and the level list reaches the mouse whole.
void TestMouseDpi::stepsAndValuesThatChangeNothingStillWrite()
{
    QFETCH(QString, action);
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QVector<int>, level);
    QFETCH(bool, read);
    QFETCH(QVector<int>, written);
    // Only level 2 varies between the cases. When the read is made to fail, these levels are not
    // seen and the defaults take their place.
    const QJsonObject state{
        {"DPIListInfo", QJsonObject{{"DPIListX", QJsonArray{400, level.at(0), 1600, 3200}},
                                    {"DPIListY", QJsonArray{400, level.at(1), 1600, 3200}},
                                    {"CurDpiGear", 2},
                                    {"Size", 4}}}};
    open(read ? QJsonObject() : QJsonObject{{"getDPIListInfo", false}}, state);
    MSDpiManager *dpi = loaded();
    // Level 2 comes from CurDpiGear above; level 3 is the current one of the defaults.
    const int current = read ? 2 : 3;
    QCOMPARE(dpi->gridViewIndex(), current);
    bool result = false;
    if (action == "up")
        result = dpi->addDpiValue(type);
    else if (action == "down")
        result = dpi->reduceDpiValue(type);
    else
        result = dpi->inputDpiValue(type, value);
    QVERIFY(result);
    QCOMPARE(setters(), QStringList{"setDPIListInfo"});
    // The written lists carry no placeholder, so the current level is found one entry earlier than
    // its number.
    QCOMPARE(variantInts(lastWrite().value("DPIListX")).at(current - 1).toInt(), written.at(0));
    QCOMPARE(variantInts(lastWrite().value("DPIListY")).at(current - 1).toInt(), written.at(1));
    QCOMPARE(profile().value("dpi").toObject().value("CurDpiGear").toInt(), current);
    QCOMPARE(dpi->axes()->curValue(), written.at(0));
    QCOMPARE(dpi->axes()->curYValue(), written.at(1));
}

void TestMouseDpi::deleteChoosesTheCurrentLevel_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("gear");
    // Level 3 moves down to number 2 when level 2 goes, so the current number drops by one and
    // still means the same level.
    QTest::newRow("behind the current one") << 3 << 2 << 2;
    QTest::newRow("after the current one") << 2 << 4 << 2;
    // The number cannot fall below 1; the level that was 2 takes over the place.
    QTest::newRow("level 1 while current") << 1 << 1 << 1;
    // Deleting the current level makes the one before it current.
    QTest::newRow("the current one") << 3 << 3 << 2;
}

void TestMouseDpi::deleteChoosesTheCurrentLevel()
{
    QFETCH(int, current);
    QFETCH(int, deleted);
    QFETCH(int, gear);
    open();
    MSDpiManager *dpi = loaded();
    // The fixture starts on level 2, so the wanted level is set first, and its call is then
    // cleared from the journal.
    QVERIFY(dpi->setCurrentDpiLevel(current));
    VirtualDevices::clearJournal();
    QVERIFY(dpi->deleteDpiInfo(deleted));
    QCOMPARE(lastWrite().value("CurDpiGear").toInt(), gear);
    QCOMPARE(lastWrite().value("Size").toInt(), 3);
    QCOMPARE(dpi->gridViewIndex(), gear);
    QCOMPARE(dpi->dpiModel()->rowCount(), 4);
}

void TestMouseDpi::addStopsAtTheMaximum_data()
{
    QTest::addColumn<int>("maxGear");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("toast");
    // The maximum counts real levels, without the placeholder row.
    QTest::newRow("four of five") << 5 << true << QString();
    QTest::newRow("four of four") << 4 << false << "Adding reaches the maximum limit";
}

void TestMouseDpi::addStopsAtTheMaximum()
{
    QFETCH(int, maxGear);
    QFETCH(bool, added);
    QFETCH(QString, toast);
    open();
    MSDpiManager *dpi = loaded();
    // Replaces the maximum read from the mouse, so that the four fixture levels are either below
    // it or at it.
    dpi->limits()->setMaximumNum(maxGear);
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    QCOMPARE(dpi->addDpiInfo(), added);
    QCOMPARE(setters().size(), added ? 1 : 0);
    QCOMPARE(dpi->dpiModel()->rowCount(), added ? 6 : 5);
    // Reaching the maximum is reported as "normal", not "error", and nothing has been sent by
    // then.
    if (!added)
        QCOMPARE(toasts.at(0), (QVariantList{"normal", toast}));
}

void TestMouseDpi::separateAxes()
{
    open();
    MSDpiManager *dpi = loaded();
    // X = Y: switching separate mode on stays local.
    QVERIFY(dpi->changeDpiXYOpen(2));
    // With equal axes there is nothing new to tell the mouse, so only the mode shown changes.
    QVERIFY(setters().isEmpty());
    QVERIFY(dpi->axes()->curDpiXYOpen());
    QVERIFY(dpi->inputDpiValue(2, 400));
    QCOMPARE(variantInts(lastWrite().value("DPIListY")), ints({400, 400, 1600, 3200}));
    // X stays at 800 while Y takes the typed 400, and the row is now marked as separate.
    QCOMPARE(rowsOf(dpi->dpiModel()).at(2), (QVector<int>{2, 800, 400, 1}));
    // Leaving separate mode writes Y = X for that level, without the support flag.
    VirtualDevices::clearJournal();
    // The same call switches the mode back; Y takes X's 800 and the list is sent.
    QVERIFY(dpi->changeDpiXYOpen(2));
    QCOMPARE(variantInts(lastWrite().value("DPIListY")), ints({400, 800, 1600, 3200}));
    QVERIFY(!lastWrite().contains("supDPIXY"));
    QCOMPARE(rowsOf(dpi->dpiModel()).at(2), (QVector<int>{2, 800, 800, 0}));
    QVERIFY(!dpi->axes()->curDpiXYOpen());
}

void TestMouseDpi::refusals_data()
{
    // The call the mouse refuses, the edit that leads to it, and the toast expected.
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("toast");
    QTest::newRow("value") << "setDPIListInfo"
                           << "input"
                           << "Failed to set DPI value";
    QTest::newRow("step") << "setDPIListInfo"
                          << "up"
                          << "Failed to set DPI value";
    QTest::newRow("add") << "setDPIListInfo"
                         << "add"
                         << "Failed to add DPI level";
    QTest::newRow("delete") << "setDPIListInfo"
                            << "delete"
                            << "Failed to delete DPI level";
    QTest::newRow("separate axes off") << "setDPIListInfo"
                                       << "xy"
                                       << "Failed to independently set DPI for X and Y axes";
    QTest::newRow("current level") << "setCurDpiLevel"
                                   << "level"
                                   << "Failed to set current DPI level";
}

void TestMouseDpi::refusals()
{
    QFETCH(QString, op);
    QFETCH(QString, action);
    QFETCH(QString, toast);
    // Level 2 has different axes on purpose: leaving separate mode is what sends a list, while
    // entering it with equal axes would not reach the mouse and could not be refused.
    open(QJsonObject{{op, false}},
         QJsonObject{{"DPIListInfo", QJsonObject{{"DPIListX", QJsonArray{400, 800}},
                                                 {"DPIListY", QJsonArray{400, 1600}},
                                                 {"CurDpiGear", 1},
                                                 {"Size", 2}}}});
    MSDpiManager *dpi = loaded();
    const Rows rows = rowsOf(dpi->dpiModel());
    const QByteArray stored = profileBytes();
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    // Starts as the opposite of what is expected, so the check below depends on the edit's own
    // result.
    bool result = true;
    if (action == "input")
        result = dpi->inputDpiValue(0, 1000);
    else if (action == "up")
        result = dpi->addDpiValue(0);
    else if (action == "add")
        result = dpi->addDpiInfo();
    else if (action == "delete")
        result = dpi->deleteDpiInfo(2);
    else if (action == "xy")
        result = dpi->changeDpiXYOpen(2);
    else
        result = dpi->setCurrentDpiLevel(2);
    QVERIFY(!result);
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.at(0), (QVariantList{"error", toast}));
    // A refused edit leaves no trace: rows, current level and profile are as before, so the page
    // does not show a value the mouse did not take.
    QCOMPARE(rowsOf(dpi->dpiModel()), rows);
    QCOMPARE(dpi->gridViewIndex(), 1);
    QCOMPARE(profileBytes(), stored);
}

void TestMouseDpi::outsideTheLevelsSendsNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("limits"); // a usable "DpiRange"
    // The fixture has levels 1 to 4; 0 is the placeholder row, and 5, 7 and 9 lie past the end.
    QTest::newRow("value with no current level") << "input, level 0" << true;
    QTest::newRow("step with the current level gone") << "step, level 9" << true;
    QTest::newRow("typed value without a value list") << "input" << false;
    QTest::newRow("delete level 0") << "delete 0" << true;
    QTest::newRow("delete past the end") << "delete 5" << true;
    QTest::newRow("separate axes of level 7") << "xy 7" << true;
    QTest::newRow("current level 0") << "level 0" << true;
    QTest::newRow("axis type 3") << "input, type 3" << true;
}

void TestMouseDpi::outsideTheLevelsSendsNothing()
{
    QFETCH(QString, action);
    QFETCH(bool, limits);
    QJsonObject state;
    // Replaces the whole range with one that has no StepValue, which gives an empty value list, so
    // a typed value has nothing to snap to.
    if (!limits)
        state.insert("DpiRange",
                     QJsonObject{{"MaxGear", 5}, {"MinValue", 100}, {"MaxValue", 26000}, {"Type", 0}});
    open({}, state);
    MSDpiManager *dpi = loaded();
    QCOMPARE(dpi->limits()->optionalValueList().isEmpty(), !limits);
    const QByteArray stored = profileBytes();
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    bool result = true;
    if (action == "input, level 0") {
        // Sets the current row directly, which puts the manager in a state that
        // setCurrentDpiLevel() refuses to enter.
        dpi->setGridViewIndex(0);
        result = dpi->inputDpiValue(0, 800);
    } else if (action == "step, level 9") {
        dpi->setGridViewIndex(9);
        result = dpi->addDpiValue(0);
    } else if (action == "input") {
        result = dpi->inputDpiValue(0, 800);
    } else if (action == "delete 0") {
        result = dpi->deleteDpiInfo(0);
    } else if (action == "delete 5") {
        result = dpi->deleteDpiInfo(5);
    } else if (action == "xy 7") {
        result = dpi->changeDpiXYOpen(7);
    } else if (action == "level 0") {
        result = dpi->setCurrentDpiLevel(0);
    } else {
        result = dpi->inputDpiValue(3, 800);
    }
    QVERIFY(!result);
    QVERIFY(setters().isEmpty());
    // These edits are turned down before the mouse is asked, and silently, unlike a refusal by the
    // mouse, which raises an error toast.
    QCOMPARE(toasts.count(), 0);
    QCOMPARE(profileBytes(), stored);
    QCOMPARE(dpi->dpiModel()->rowCount(), 5);
}

void TestMouseDpi::limitsReadOverTheConnection_data()
{
    QTest::addColumn<QString>("connectType");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("maximum");
    // The maximum shows which answer was used: 3 comes with getDpiStep, 5 with getDpiRange.
    QTest::newRow("ble") << "ble"
                         << "getDpiStep" << 3;
    // The match is case-sensitive; other spellings are read like a wireless mouse.
    QTest::newRow("BLE is not ble") << "BLE"
                                    << "getDpiRange" << 5;
    QTest::newRow("wireless") << "wireless"
                              << "getDpiRange" << 5;
}

void TestMouseDpi::limitsReadOverTheConnection()
{
    QFETCH(QString, connectType);
    QFETCH(QString, read);
    QFETCH(int, maximum);
    open();
    MSDpiManager *dpi = manager(connectType);
    // The manager is built without loaded(), so the first loadInfo() is the one being watched.
    QSignalSpy levelRequests(dpi, &MSDpiManager::sigGetDPIInfoChanged);
    VirtualDevices::clearJournal();
    dpi->loadInfo();
    QCOMPARE(journalOps("m1", {"getDpiStep", "getDpiRange"}), QStringList{read});
    QCOMPARE(dpi->limits()->maximumNum(), maximum);
    QCOMPARE(levelRequests.count(), 1);
    // The firmware-update notice's one-shot flag: the next load only clears it.
    dpi->setIsFirmUpgrade(true);
    VirtualDevices::clearJournal();
    dpi->loadInfo();
    QVERIFY(!dpi->isFirmUpgrade());
    // Still 1 from the first load: the call that clears the flag asks for no levels.
    QCOMPARE(levelRequests.count(), 1);
    QVERIFY(journalOps("m1").isEmpty());
}

void TestMouseDpi::mouseSwitchesLevelAndButtonsShowFunctions()
{
    open();
    MSDpiManager *dpi = loaded();
    QSignalSpy current(dpi, &MSDpiManager::gridViewIndexChanged);
    const QByteArray stored = profileBytes();
    // A level switched on the mouse itself arrives as a device signal, so the result is waited
    // for.
    QVERIFY(VirtualDevices::emitSignal("m1", "emitCustomChange", {QVariantMap{{"DpiCurrentLevel", 4}}}));
    QTRY_COMPARE(dpi->gridViewIndex(), 4);
    QCOMPARE(dpi->axes()->curValue(), 3200);
    QVERIFY(VirtualDevices::emitSignal("m1", "emitCustomChange", {QVariantMap{{"DpiCurrentLevel", 4}}}));
    // The same level reported again is still announced, which makes the second signal.
    QTRY_COMPARE(current.count(), 2);
    // The mouse already has this level, so it is not sent back, and the profile is not changed
    // either.
    QVERIFY(setters().isEmpty());
    QCOMPARE(profileBytes(), stored);

    QVariantList keys;
    for (const MouseKeyInfo &key : dpi->keyModel()->list())
        keys.append(key.layoutID);
    // The layout IDs of the model's own rows are sent in the request, and the answer goes to the
    // slot by hand, as in loaded().
    dpi->slot_DPIKeyInfoListChanged(m_device->getDPIKeyInfoList(keys, 0));
    const QVector<MouseKeyInfo> rows = dpi->keyModel()->list();
    QCOMPARE(rows.size(), 9); // the wheel's two buttons last
    QCOMPARE(rows.at(5).type, 50);
    QCOMPARE(rows.at(5).name, QStringLiteral("DPI cycle+"));
    QCOMPARE(rows.at(5).remapName, QStringLiteral("DPI cycle+"));
    QCOMPARE(rows.at(6).type, 50);
    // Row 6 shows "DIY" as name and image while remapName carries the function; row 5 has the
    // function's name in both.
    QCOMPARE(rows.at(6).name, QStringLiteral("DIY"));
    QCOMPARE(rows.at(6).img, QStringLiteral("DIY"));
    QCOMPARE(rows.at(6).remapName, QStringLiteral("DPI cycle-"));
    QCOMPARE(rows.at(0).type, 0);
    QCOMPARE(rows.at(0).x, 200);

    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    dpi->slot_DPIKeyInfoListChanged({{"code", 0}});
    QCOMPARE(toasts.at(0), (QVariantList{"error", "Failed to get key information"}));
    // A failed read raises the toast but keeps the functions shown before.
    QCOMPARE(dpi->keyModel()->list().at(6).remapName, QStringLiteral("DPI cycle-"));
}

ORVANE_TEST_MAIN(TestMouseDpi)
#include "tst_dpi.moc"
