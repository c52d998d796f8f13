/*
 * Exercises three Qt item models, for devices, overview rows and product colors, through their
 * public calls and the signals that views rely on. Each test builds its models locally and, where
 * signals matter, attaches QSignalSpy objects before the steps it counts, so later expectations
 * are running totals. Many roles are given as plain numbers, which fixes the numbers themselves
 * and not just the enum names. QTest::ignoreMessage has to stand before the call that logs, and an
 * announced message that does not arrive fails the test.
 */
#include "device/devicemodel.h"
#include "device/overviewmodel.h"
#include "device/productcolormodel.h"
#include "testhome.h"

#include <QSignalSpy>

namespace
{

// The setData rows depend on these values: battery text "80", status 1 and type 0 are what they
// count as no change. Fields not set here, such as oldDeviceType, keep the defaults of
// DeviceDataInfo.
DeviceDataInfo row(const QString &path, const QString &name = QStringLiteral("Y45"))
{
    DeviceDataInfo d;
    d.devicePath = path;
    d.deviceName = name;
    d.deviceType = 0;
    d.connectType = QStringLiteral("wired");
    d.batteryValue = QStringLiteral("80");
    d.batteryStatus = 1;
    d.imageUrls = QStringList{QStringLiteral("a.png")};
    return d;
}

// Reduces a model to its paths in row order, so one comparison shows insertions, removals and
// their positions.
QStringList paths(const DeviceModel &model)
{
    QStringList out;
    for (const DeviceDataInfo &d : model.deviceList())
        out << d.devicePath;
    return out;
}

ProductColorInfo color(int key, const QString &name)
{
    ProductColorInfo c;
    c.key = key;
    c.name = name;
    c.rectColor = QStringLiteral("#1A1A1A");
    c.textColor = QStringLiteral("#EEEEEE");
    return c;
}

} // namespace

class TestModels : public QObject
{
    Q_OBJECT

private slots:
    void getAnswersTheRowOrNothing_data();
    void getAnswersTheRowOrNothing();
    void setDataChangesOnlyRealChanges_data();
    void setDataChangesOnlyRealChanges();
    void rowOperationsKeepCountAndSignals();
    void badIndexesChangeNothing();
    void duplicatePathsAreKept();
    void dataAndRoleNames();
    void overviewRowsAndLogs();
    void productColors();
};

void TestModels::getAnswersTheRowOrNothing_data()
{
    QTest::addColumn<int>("index");
    // Size of the returned map; 0 stands for an index outside the list.
    QTest::addColumn<int>("keys");
    QTest::newRow("before the first") << -1 << 0;
    // A valid row gives 20 keys, two more than the 18 roles that roleNames() lists.
    QTest::newRow("first") << 0 << 20;
    QTest::newRow("last") << 1 << 20;
    // The model holds two rows, so index 2 is the first one past the end.
    QTest::newRow("count") << 2 << 0;
}

void TestModels::getAnswersTheRowOrNothing()
{
    QFETCH(int, index);
    QFETCH(int, keys);
    DeviceModel model;
    // The first row sets pid, isOpen and oldDeviceType while the second leaves them alone, so
    // index 0 shows that values are passed on and index 1 shows the defaults.
    DeviceDataInfo first = row(QStringLiteral("p/0"));
    first.pid = QStringLiteral("1955");
    first.isOpen = true;
    first.oldDeviceType = 5;
    model.appendDevice(first);
    model.appendDevice(row(QStringLiteral("p/1")));

    const QVariantMap map = model.get(index);
    QCOMPARE(map.size(), keys);
    // An empty map has nothing more to compare.
    if (keys == 0)
        return;
    QCOMPARE(map.value("devicePath").toString(), QStringLiteral("p/%1").arg(index));
    // QML compares these by type: numbers, a boolean and string lists.
    QCOMPARE(map.value("deviceType").userType(), int(QMetaType::Int));
    QCOMPARE(map.value("isOpen").userType(), int(QMetaType::Bool));
    QCOMPARE(map.value("batteryStatus").userType(), int(QMetaType::Int));
    QCOMPARE(map.value("oldDeviceType").userType(), int(QMetaType::Int));
    QCOMPARE(map.value("imageUrls").userType(), int(QMetaType::QStringList));
    QCOMPARE(map.value("jumpUrls").userType(), int(QMetaType::QStringList));
    if (index == 0) {
        QCOMPARE(map.value("pid").toString(), QStringLiteral("1955"));
        QCOMPARE(map.value("isOpen").toBool(), true);
        QCOMPARE(map.value("oldDeviceType").toInt(), 5);
    } else {
        // With no earlier type set, the map still carries the key, with -1 as its value.
        QCOMPARE(map.value("oldDeviceType").toInt(), -1);
        QCOMPARE(map.value("oldDeviceName").toString(), QString(""));
    }
}

void TestModels::setDataChangesOnlyRealChanges_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changes");
    QTest::newRow("same battery text") << 6 << QVariant(QStringLiteral("80")) << false;
    QTest::newRow("new battery text") << 6 << QVariant(QStringLiteral("55")) << true;
    QTest::newRow("same status") << 10 << QVariant(1) << false;
    QTest::newRow("new status") << 10 << QVariant(3) << true;
    QTest::newRow("same type") << 3 << QVariant(0) << false;
    QTest::newRow("open") << 9 << QVariant(true) << true;
    // The row starts without a profile name, so "Default" counts as a real change here.
    QTest::newRow("profile name") << 11 << QVariant(QStringLiteral("Default")) << true;
    QTest::newRow("previous type") << 13 << QVariant(5) << true;
    // Roles 14 and 17 exist and can be read, but setData refuses them; 18 is the first number past
    // the table, which runs from 0 to 17.
    QTest::newRow("dark picture is not settable") << 14 << QVariant(QStringLiteral("x")) << false;
    QTest::newRow("links are not settable") << 17 << QVariant(QStringList{"x"}) << false;
    QTest::newRow("role past the table") << 18 << QVariant(1) << false;
}

void TestModels::setDataChangesOnlyRealChanges()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, changes);
    DeviceModel model;
    model.appendDevice(row(QStringLiteral("p/0")));
    // Attached after the append, so the count covers what setData announces and nothing earlier.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QCOMPARE(model.setData(model.index(0), value, role), changes);
    // A write that is refused or changes nothing must also be silent, or views would redraw for no
    // reason.
    QCOMPARE(changed.count(), changes ? 1 : 0);
    if (!changes)
        return;
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    // The third signal argument names just the role that was written, so a view need not refresh
    // the whole row.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{role});
    QCOMPARE(model.data(model.index(0), role), value);
    // The same value a second time is no change.
    QCOMPARE(model.setData(model.index(0), value, role), false);
    QCOMPARE(changed.count(), 1);
}

void TestModels::rowOperationsKeepCountAndSignals()
{
    DeviceModel model;
    QSignalSpy count(&model, &DeviceModel::countChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // The count is already new when a view reacts to the end of the insertion.
    int countSeenByView = -1;
    // The variable starts at -1, which is no possible count, so reading 1 below proves both that
    // the slot ran during appendDevice and that the count was updated before the insertion was
    // announced.
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { countSeenByView = model.count(); });

    model.appendDevice(row(QStringLiteral("b")));
    QCOMPARE(countSeenByView, 1);
    // Position 0 puts "a" before the existing "b"; position 2 equals the count at that moment and
    // is still valid.
    model.insertDevice(0, row(QStringLiteral("a")));
    model.insertDevice(2, row(QStringLiteral("c"))); // count appends
    QCOMPARE(paths(model), (QStringList{"a", "b", "c"}));
    QCOMPARE(count.count(), 3);
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(model.count(), model.rowCount());

    model.setDataAt(1, QStringLiteral("20"), DeviceModel::BatteryValueRole);
    QCOMPARE(model.get(1).value("batteryValue").toString(), QStringLiteral("20"));

    // Replacing a row is announced as a model reset and not as dataChanged. It leaves the count
    // signal alone, as the total of 4 after the removal below shows.
    QVERIFY(model.updateDevice(1, row(QStringLiteral("B"), QStringLiteral("JX230"))));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.deviceAt(1).deviceName, QStringLiteral("JX230"));

    model.removeDevice(0);
    QCOMPARE(paths(model), (QStringList{"B", "c"}));
    // Three insertions and one removal make 4.
    QCOMPARE(count.count(), 4);
    QCOMPARE(model.count(), 2);

    model.clear();
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.rowCount(), 0);
    // clear() adds one count signal, however many rows it drops.
    QCOMPARE(count.count(), 5);
    // The first signal came from removeDevice; the second covers both remaining rows in a single
    // range.
    QCOMPARE(removed.count(), 2);

    // An empty model has nothing to announce.
    model.clear();
    QCOMPARE(count.count(), 5);
    QCOMPARE(removed.count(), 2);
}

void TestModels::badIndexesChangeNothing()
{
    DeviceModel model;
    model.appendDevice(row(QStringLiteral("a")));
    QSignalSpy count(&model, &DeviceModel::countChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Arms the expected critical message for the next call. A bad position is reported in the log,
    // since insertDevice gives the caller no result to test.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("insert error,index= -1"));
    model.insertDevice(-1, row(QStringLiteral("x")));
    // With one row, positions 0 and 1 can be inserted at; 2 would leave a gap.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("insert error,index= 2"));
    model.insertDevice(2, row(QStringLiteral("x")));
    // Removal is stricter than insertion: with one row, 1 is fine for inserting but names no row
    // to remove.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Invalid index:  1"));
    model.removeDevice(1);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Invalid index:  -1"));
    model.removeDevice(-1);
    QCOMPARE(model.updateDevice(1, row(QStringLiteral("x"))), false);
    QCOMPARE(model.updateDevice(-1, row(QStringLiteral("x"))), false);
    // setDataAt and removeDeviceByPath return nothing, so the unchanged list and the zero signal
    // counts below are the proof that they did nothing.
    model.setDataAt(1, QStringLiteral("5"), DeviceModel::BatteryValueRole);
    model.removeDeviceByPath(QStringLiteral("nowhere"));
    QCOMPARE(model.setData(QModelIndex(), QStringLiteral("5"), DeviceModel::BatteryValueRole), false);

    QCOMPARE(paths(model), QStringList{"a"});
    QCOMPARE(model.count(), 1);
    QCOMPARE(count.count(), 0);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(changed.count(), 0);
    // A row past the end gives a default record with an empty path and -1 as the old type, so a
    // caller can recognise it without a separate range check.
    QCOMPARE(model.deviceAt(3).devicePath, QString());
    QCOMPARE(model.deviceAt(3).oldDeviceType, -1);

    DeviceModel empty;
    // index(0) of an empty model names no row, so the write has to be refused before the list is
    // touched.
    QCOMPARE(empty.setData(empty.index(0), QStringLiteral("5"), DeviceModel::BatteryValueRole), false);
}

void TestModels::duplicatePathsAreKept()
{
    DeviceModel model;
    // Two rows share a path but differ in name, which shows below which of them was removed.
    model.appendDevice(row(QStringLiteral("same"), QStringLiteral("first")));
    model.appendDevice(row(QStringLiteral("other")));
    model.appendDevice(row(QStringLiteral("same"), QStringLiteral("second")));
    QCOMPARE(model.count(), 3);

    // Removal by path stops at the first match; the later row with the same path stays.
    model.removeDeviceByPath(QStringLiteral("same"));
    QCOMPARE(paths(model), (QStringList{"other", "same"}));
    QCOMPARE(model.deviceAt(1).deviceName, QStringLiteral("second"));
}

void TestModels::dataAndRoleNames()
{
    DeviceModel model;
    model.appendDevice(row(QStringLiteral("a")));
    const QHash<int, QByteArray> names = model.roleNames();
    // Roles run from 0 to 17 and so share numbers with Qt's built-in roles: 0 is also
    // Qt::DisplayRole, and data() answers it with the device path.
    QCOMPARE(names.size(), 18);
    QCOMPARE(names.value(0), QByteArray("_devicePath"));
    QCOMPARE(names.value(6), QByteArray("_batteryValue"));
    QCOMPARE(names.value(10), QByteArray("_batteryStatus"));
    QCOMPARE(names.value(17), QByteArray("_jumpUrls"));
    // This sum is 256, the value of Qt::UserRole, where custom roles often begin; here that number
    // has neither a name nor data.
    QVERIFY(!names.contains(Qt::DisplayRole + 0x100));

    QCOMPARE(model.data(model.index(0), 16).toStringList(), QStringList{"a.png"});
    QVERIFY(!model.data(model.index(0), 18).isValid());
    QVERIFY(!model.data(model.index(0), Qt::UserRole).isValid());
    QVERIFY(!model.data(model.index(1), 0).isValid());

    // The model has one row, yet 7 is stored and returned: the current index is not held against
    // the row count.
    model.setCurrentIndex(7);
    QCOMPARE(model.currentIndex(), 7);
}

void TestModels::overviewRowsAndLogs()
{
    OverviewModel model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Unlike DeviceModel, this model announces a reset even when it was already empty.
    model.clear();
    QCOMPARE(reset.count(), 1);

    model.addItem(QStringLiteral("DPI"), QStringLiteral("800"), QStringLiteral("remap"), QStringLiteral("k"));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0), OverviewModel::StateRole).toString(), QStringLiteral("remap"));

    // A stale index of a longer list; the debug stream's blank follows the text's own blank.
    OverviewModel longer;
    // Eight rows make index 7 valid in this model while it lies far outside the other, which has
    // one row. The index is passed across models on purpose to reach the range check.
    for (int i = 0; i < 8; ++i)
        longer.addItem(QString::number(i), {}, {}, {});
    QTest::ignoreMessage(QtDebugMsg, "[ERROR]OverviewModel::data() Invalid index:  7");
    QVERIFY(!model.data(longer.index(7), 0).isValid());
    // The four roles are 0 to 3, so 4 is the first unknown one.
    QTest::ignoreMessage(QtDebugMsg, "[ERROR]OverviewModel::data() Invalid role name:  4");
    QVERIFY(!model.data(model.index(0), 4).isValid());
    QTest::ignoreMessage(QtDebugMsg, "[ERROR]OverviewModel::setData() Invalid role name:  256");
    QCOMPARE(model.setData(model.index(0), QStringLiteral("x"), 256), false);
    QTest::ignoreMessage(QtDebugMsg, "[ERROR]OverviewModel::setData() Invalid index:  1");
    QCOMPARE(model.setData(longer.index(1), QStringLiteral("x"), 0), false);

    // Writing the same text still announces it.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // DeviceModel returns false for an equal value; here the write succeeds and is signalled, so a
    // caller cannot use the result to detect a change.
    QCOMPARE(model.setData(model.index(0), QStringLiteral("800"), OverviewModel::ValueRole), true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.roleNames().size(), 4);
}

void TestModels::productColors()
{
    ProductColorModel model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Key 1 occurs twice: the lookup by key finds "Black", the first match, while "Shadow" can
    // still be reached by its row number.
    model.setProductColorList({color(1, "Black"), color(2, "White"), color(1, "Shadow")});
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 3);

    QCOMPARE(model.getProductColorInfo(1).name, QStringLiteral("Black"));
    QCOMPARE(model.data(model.index(1), ProductColorModel::IdRole).userType(), int(QMetaType::Int));
    QCOMPARE(model.data(model.index(2), ProductColorModel::ColorNameRole).toString(),
             QStringLiteral("Shadow"));

    // An unknown key gives a usable record, with black behind white text, and the key -1 marks it
    // as not found.
    const ProductColorInfo missing = model.getProductColorInfo(9);
    QCOMPARE(missing.key, -1);
    QCOMPARE(missing.name, QString());
    QCOMPARE(missing.rectColor, QStringLiteral("#000000"));
    QCOMPARE(missing.textColor, QStringLiteral("#FFFFFF"));

    ProductColorModel longer;
    longer.setProductColorList({color(1, "a"), color(2, "b"), color(3, "c"), color(4, "d")});
    QTest::ignoreMessage(QtDebugMsg, "[ERROR]ProductColorModel::data() Invalid index:  3");
    QVERIFY(!model.data(longer.index(3), 0).isValid());
    QTest::ignoreMessage(QtDebugMsg, "[ERROR]ProductColorModel::data() Invalid index:  -1");
    // A default QModelIndex has row -1, which is the number the message reports.
    QVERIFY(!model.data(QModelIndex(), 0).isValid());
    QTest::ignoreMessage(QtDebugMsg, "[ERROR]ProductColorModel::data() Invalid role name:  4");
    QVERIFY(!model.data(model.index(0), 4).isValid());

    // An empty list replaces the old one like any other list and is announced with a second reset.
    model.setProductColorList({});
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 0);
}

// The moc output has to follow the class, because the Q_OBJECT class is declared in this source
// file.
ORVANE_TEST_MAIN(TestModels)
#include "tst_models.moc"
