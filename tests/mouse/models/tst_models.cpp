/*
 * Fills two list models with fixed rows and checks what reads, edits, deletes and appends leave in
 * list(), in the emitted signals and in the message log. Each test builds its own model, so the
 * log is the only state shared between tests; it is installed once and cleared before each run,
 * which lets a test demand an exact number of lines. Edits are judged by comparing the rows left
 * behind with freshly built ones, and signal spies are attached after the first setList() so that
 * filling the model is not counted.
 */
#include "messagelog.h"
#include "mouse/charitem.h"
#include "mouse/dpimodel.h"
#include "mouse/keymodel.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

namespace
{
// Indexes of any row, as a view holding a stale index would pass them.
template <typename Model> struct Open : Model {
    // createIndex() is protected and does no range check, so a subclass is needed to reach it.
    // With five rows, at(5) really carries row 5 into data(), where index(5) would already have
    // turned into an invalid index.
    QModelIndex at(int row) const { return Model::createIndex(row, 0); }
};

// Ids equal row numbers, so the ids left after a delete tell which row went. Row 3 alone has
// different x and y values and openXY set, so swapped roles would show there. Row 0, with -1 for
// both values, is the one deleteAtIndex() refuses to remove.
QVector<DpiInfo> fiveRows()
{
    return {{0, -1, -1, false},
            {1, 400, 400, false},
            {2, 800, 800, false},
            {3, 1600, 800, true},
            {4, 3200, 3200, false}};
}

QVector<int> ids(const DpiModel &model)
{
    QVector<int> out;
    for (const DpiInfo &row : model.list())
        out.append(row.id);
    return out;
}

// Most numbers are derived from the row so that a mixed-up row or field shows: row 2 has layoutID
// 2, code 3, x 20, y 40 and alignLeft true. The fields not set here, stype, remapName and
// remapImg, keep the defaults of MouseKeyInfo.
QVector<MouseKeyInfo> eightButtons()
{
    QVector<MouseKeyInfo> rows;
    for (int i = 0; i < 8; ++i) {
        MouseKeyInfo key;
        key.id = 0;
        key.layoutID = i;
        key.type = 0;
        key.code = i + 1;
        key.name = QStringLiteral("button %1").arg(i);
        key.img = QStringLiteral("img%1").arg(i);
        key.x = 10 * i;
        key.y = 20 * i;
        key.alignLeft = i % 2 == 0;
        rows.append(key);
    }
    return rows;
}

// Compares field by field. A field added to MouseKeyInfo has to be added here too, or the tests
// that promise unchanged rows will not notice a change in it.
bool sameKey(const MouseKeyInfo &a, const MouseKeyInfo &b)
{
    return a.id == b.id && a.x == b.x && a.y == b.y && a.layoutID == b.layoutID && a.type == b.type &&
           a.code == b.code && a.stype == b.stype && a.name == b.name && a.img == b.img &&
           a.remapName == b.remapName && a.remapImg == b.remapImg && a.alignLeft == b.alignLeft;
}
} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per table row.
class TestMouseModels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    // QtTest calls this before every table row as well as every plain test, so an expected count
    // of 1 never includes a line from the row before.
    void init() { MessageLog::clear(); }

    void dpiRows();
    void dpiOutsideReadsInvalidAndLogs_data();
    void dpiOutsideReadsInvalidAndLogs();
    void dpiSetDataConvertsAndSignalsOneRole();
    void dpiDelete_data();
    void dpiDelete();
    void dpiAppendAfterDeleteRepeatsAnId();

    void keyModifyChangesOneRowWithOneReset();
    void keyModifyOutsideTheListLogs_data();
    void keyModifyOutsideTheListLogs();
    void keyRoles();

    void recordsCopyAndDefault();
};

void TestMouseModels::dpiRows()
{
    DpiModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(roles, (QHash<int, QByteArray>{{0, "Id"}, {1, "DpiX"}, {2, "DpiY"}, {3, "OpenXY"}}));
    model.setList(fiveRows());
    QCOMPARE(model.rowCount(), 5);
    // The list is flat: asked for the children of an existing row, the model must answer 0, or a
    // view could take each row for a parent.
    QCOMPARE(model.rowCount(model.index(1)), 0);
    QCOMPARE(model.data(model.index(3), 0), QVariant(3));
    QCOMPARE(model.data(model.index(3), 1), QVariant(1600));
    QCOMPARE(model.data(model.index(3), 2), QVariant(800));
    QCOMPARE(model.data(model.index(3), 3), QVariant(true));
    model.setList({});
    QCOMPARE(model.rowCount(), 0);
}

void TestMouseModels::dpiOutsideReadsInvalidAndLogs_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("logged");
    // Both role cases use row 1, which exists, so only the role can be at fault; the two row cases
    // use role 0, which exists, for the same reason. The two blanks before the number belong to
    // the expected text.
    QTest::newRow("role 4") << 1 << 4 << "[ERROR]DpiModel::data() Invalid role name:  4";
    QTest::newRow("role 256") << 1 << 256 << "[ERROR]DpiModel::data() Invalid role name:  256";
    QTest::newRow("row past the end") << 5 << 0 << "[ERROR]DpiModel::data() Invalid index:  5";
    QTest::newRow("row -1") << -1 << 0 << "[ERROR]DpiModel::data() Invalid index:  -1";
}

void TestMouseModels::dpiOutsideReadsInvalidAndLogs()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QString, logged);
    Open<DpiModel> model;
    model.setList(fiveRows());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.data(model.at(row), role).isValid());
    // Counted before setData() runs, so the single line belongs to the read alone.
    QCOMPARE(MessageLog::count(logged), 1);
    QVERIFY(!model.setData(model.at(row), 1, role));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.list().size(), 5);
}

void TestMouseModels::dpiSetDataConvertsAndSignalsOneRole()
{
    DpiModel model;
    model.setList(fiveRows());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The value arrives as text and must be stored as a bool, as the next check on openXY shows.
    QVERIFY(model.setData(model.index(1), QStringLiteral("true"), 3));
    QCOMPARE(model.list().at(1).openXY, true);
    QCOMPARE(changed.count(), 1);
    // The third argument of dataChanged is the list of changed roles. Naming only role 3 lets
    // views refresh that one value.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{3});
    // The same value again still tells the views.
    QVERIFY(model.setData(model.index(2), 800, 1));
    QCOMPARE(changed.count(), 2);
    QVERIFY(model.setData(model.index(2), QStringLiteral("1200"), 2));
    QCOMPARE(model.list().at(2).dpiY, 1200);
}

void TestMouseModels::dpiDelete_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QVector<int>>("ids");
    QTest::newRow("add cell stays") << 0 << false << QVector<int>{0, 1, 2, 3, 4};
    QTest::newRow("row count") << 5 << false << QVector<int>{0, 1, 2, 3, 4};
    QTest::newRow("negative") << -1 << false << QVector<int>{0, 1, 2, 3, 4};
    QTest::newRow("last row") << 4 << true << QVector<int>{0, 1, 2, 3};
    // Ids are not renumbered: taking row 2 out of 0, 1, 2, 3, 4 leaves 0, 1, 3, 4, so from there
    // on an id no longer equals its row.
    QTest::newRow("middle keeps later ids") << 2 << true << QVector<int>{0, 1, 3, 4};
}

void TestMouseModels::dpiDelete()
{
    QFETCH(int, row);
    QFETCH(bool, removed);
    QFETCH(QVector<int>, ids);
    DpiModel model;
    model.setList(fiveRows());
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QCOMPARE(model.deleteAtIndex(row), removed);
    // The fetched variable ids hides the helper function of that name, hence the leading colons.
    QCOMPARE(::ids(model), ids);
    QCOMPARE(removals.count(), removed ? 1 : 0);
    // A refusal and its log line go together: one line when nothing was removed, none when the row
    // went.
    QCOMPARE(
        MessageLog::count(QStringLiteral("[ERROR]DpiModel::deleteAtIndex() Invalid index:  %1").arg(row)),
        removed ? 0 : 1);
}

void TestMouseModels::dpiAppendAfterDeleteRepeatsAnId()
{
    DpiModel model;
    model.setList(fiveRows());
    QVERIFY(model.deleteAtIndex(2));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.append(800, 800, false);
    // Four rows remain after the delete, and the appended one gets id 4, which the last row
    // already holds. Code that looks up a row by id therefore cannot count on a single match.
    QCOMPARE(ids(model), (QVector<int>{0, 1, 3, 4, 4}));
    QCOMPARE(inserted.count(), 1);
    // The second argument of rowsInserted is the first new row: 4, the end of a list that held
    // four rows.
    QCOMPARE(inserted.at(0).at(1).toInt(), 4);
}

void TestMouseModels::keyModifyChangesOneRowWithOneReset()
{
    KeyModel model;
    model.setList(eightButtons());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // The arguments are the new type, the remap name, the remap image and, last, the row. Only
    // type and remapName are expected to differ afterwards; row 3 keeps its code of 4.
    model.modifyAtIndex(50, QStringLiteral("DPI cycle+"), QString(), 3);
    QCOMPARE(resets.count(), 1);
    for (int i = 0; i < 8; ++i) {
        MouseKeyInfo expected = eightButtons().at(i);
        if (i == 3) {
            expected.type = 50;
            expected.remapName = QStringLiteral("DPI cycle+");
        }
        // All eight rows are compared, not just row 3, so an edit that spills over to a neighbour
        // fails with that row's number.
        QVERIFY2(sameKey(model.list().at(i), expected), qPrintable(QString::number(i)));
    }
}

void TestMouseModels::keyModifyOutsideTheListLogs_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("-1") << -1;
    // Valid rows are 0 to 7, so 8 and -1 are the nearest misses on either side.
    QTest::newRow("row count") << 8;
}

void TestMouseModels::keyModifyOutsideTheListLogs()
{
    QFETCH(int, row);
    KeyModel model;
    model.setList(eightButtons());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.modifyAtIndex(50, QStringLiteral("DPI+"), QString(), row);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(
        MessageLog::count(QStringLiteral("[ERROR]KeyModel::modifyAtIndex() Invalid index:  %1").arg(row)), 1);
    for (int i = 0; i < 8; ++i)
        QVERIFY(sameKey(model.list().at(i), eightButtons().at(i)));
}

void TestMouseModels::keyRoles()
{
    Open<KeyModel> model;
    model.setList(eightButtons());
    const QHash<int, QByteArray> roles = model.roleNames();
    // The position in this list is the role number, so the order matters: "id" is role 0 and
    // "alignLeft" is role 11.
    const QByteArrayList names{"id",  "layoutID",  "type",     "stype", "code", "name",
                               "img", "remapName", "remapImg", "x",     "y",    "alignLeft"};
    for (int role = 0; role < names.size(); ++role)
        QCOMPARE(roles.value(role), names.at(role));
    QCOMPARE(model.data(model.index(2), 1), QVariant(2));
    QCOMPARE(model.data(model.index(2), 4), QVariant(3));
    QCOMPARE(model.data(model.index(2), 5), QVariant(QStringLiteral("button 2")));
    QCOMPARE(model.data(model.index(2), 10), QVariant(40));
    QCOMPARE(model.data(model.index(2), 11), QVariant(true));
    // QVariant may convert between types when comparing, so the stored type is checked apart from
    // the value. Row 3 is odd and holds false.
    QCOMPARE(model.data(model.index(3), 11).userType(), int(QMetaType::Bool));
    QVERIFY(!model.data(model.index(2), 12).isValid());
    // Matches by prefix, so it takes in every data() line so far: the reads above must have logged
    // nothing, and role 12, one past the last, exactly once.
    QCOMPARE(MessageLog::startingWith(QStringLiteral("[ERROR]KeyModel::data()")).size(), 1);
    QVERIFY(!model.setData(model.index(2), 1, 12));
    QCOMPARE(MessageLog::count(QStringLiteral("[ERROR]KeyModel::setData() Invalid role name:  12")), 1);
    QVERIFY(!model.data(model.at(8), 0).isValid());
    QVERIFY(model.setData(model.index(2), QStringLiteral("DPI-"), 7));
    QCOMPARE(model.list().at(2).remapName, QStringLiteral("DPI-"));
}

void TestMouseModels::recordsCopyAndDefault()
{
    MouseKeyInfo key = eightButtons().at(3);
    key.remapImg = QStringLiteral("pic");
    key.alignLeft = false;
    // Copy construction here and assignment below are checked separately, with fields that differ
    // from what eightButtons() gives.
    const MouseKeyInfo copy = key;
    QVERIFY(sameKey(copy, key));
    MouseKeyInfo assigned;
    assigned = key;
    QVERIFY(sameKey(assigned, key));

    const CharItem item;
    // The number fields must start at -1, so a default item can be told from one whose type or
    // code is 0.
    QCOMPARE(item.type, -1);
    QCOMPARE(item.stype, -1);
    QCOMPARE(item.code, -1);
    QCOMPARE(item.modifierCode, -1);
    QVERIFY(item.keyword.isEmpty() && item.name.isEmpty() && item.alias.isEmpty() && item.image.isEmpty() &&
            item.tip.isEmpty());
}

ORVANE_TEST_MAIN(TestMouseModels)
#include "tst_models.moc"
