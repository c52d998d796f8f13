/*
 * Drives a list model of character rows as a Qt view would, through indexes and numeric roles, and
 * checks what it reads, writes, signals and logs. The rows come from aiRows(), whose texts are
 * built from the keyword so that a mixed-up field shows. Bad rows are reached through OpenModel,
 * which makes indexes without a range check. The table-driven tests take their cases from the
 * matching _data functions, and the log is emptied before each case because messages are counted.
 */
#include "messagelog.h"
#include "mouse/charmodel.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

// A QTest column type must be known to Qt's metatype system; findItem_data() passes whole row
// lists as a column.
Q_DECLARE_METATYPE(QVector<CharItem>)

namespace
{
// Indexes of any row, as a view holding a stale index would pass them.
struct OpenModel : CharModel {
    // createIndex() is protected, hence the subclass. Unlike index(), it does not check the row,
    // so -1 and 5 reach data() and setData() as they are.
    QModelIndex at(int row) const { return createIndex(row, 0); }
};

// The numbers go in as type, stype, code, while findItem() takes type, code, stype.
CharItem item(const QString &keyword, int type, int stype, int code, int modifier = 0)
{
    return CharItem{keyword,  keyword + " name", keyword + " alias", type, stype, code,
                    modifier, keyword + ".svg",  keyword + " tip"};
}

// The last two rows share type, stype and code, which lets findItem() show that the first match
// wins. Other tests rely on there being five rows and on the codes of rows 0 to 2.
QVector<CharItem> aiRows()
{
    return {item("AI Quick Access Window", 55, 0, 0), item("Tolvo AI assistant", 55, 1, 1),
            item("Speech recognition", 55, 0, 2), item("N", 55, 2, 0), item("N again", 55, 2, 0)};
}
} // namespace

class TestCharModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    // Runs before each data row too, so a count of 1 in outsideRowsAndRoles() covers that row's
    // message alone.
    void init() { MessageLog::clear(); }

    void rolesReadTheirFields_data();
    void rolesReadTheirFields();
    void outsideRowsAndRoles_data();
    void outsideRowsAndRoles();
    void setDataConvertsAndSignalsEveryTime();
    void setDataOutsideChangesNothing_data();
    void setDataOutsideChangesNothing();
    void findItem_data();
    void findItem();
    void setItemListResetsOnce();
};

void TestCharModel::rolesReadTheirFields_data()
{
    // Roles are given as plain numbers, not enum names, so renumbering the enum fails here.
    QTest::addColumn<int>("role");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("keyword") << 0 << QByteArray("keyword") << QVariant(QStringLiteral("Tolvo AI assistant"));
    QTest::newRow("name") << 1 << QByteArray("name") << QVariant(QStringLiteral("Tolvo AI assistant name"));
    QTest::newRow("alias") << 2 << QByteArray("alias")
                           << QVariant(QStringLiteral("Tolvo AI assistant alias"));
    QTest::newRow("type") << 3 << QByteArray("type") << QVariant(55);
    QTest::newRow("stype") << 4 << QByteArray("stype") << QVariant(1);
    QTest::newRow("code") << 5 << QByteArray("code") << QVariant(1);
    QTest::newRow("modifierCode") << 6 << QByteArray("modifierCode") << QVariant(0);
    QTest::newRow("image") << 7 << QByteArray("image") << QVariant(QStringLiteral("Tolvo AI assistant.svg"));
    QTest::newRow("tip") << 8 << QByteArray("tip") << QVariant(QStringLiteral("Tolvo AI assistant tip"));
}

void TestCharModel::rolesReadTheirFields()
{
    QFETCH(int, role);
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    OpenModel model;
    model.setItemList(aiRows());
    QCOMPARE(model.roleNames().value(role), name);
    const QVariant read = model.data(model.at(1), role);
    // QVariant equality may convert between types, so the type is compared on its own first.
    QCOMPARE(read.userType(), value.userType());
    QCOMPARE(read, value);
    QCOMPARE(model.rowCount(), 5);
    // The list is flat: a row used as parent has no children.
    QCOMPARE(model.rowCount(model.at(0)), 0);
}

void TestCharModel::outsideRowsAndRoles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("logged");

    QTest::newRow("role 9") << 0 << 9 << QStringLiteral("[ERROR]CharModel::data() Invalid role name:  9");
    QTest::newRow("role -1") << 0 << -1 << QStringLiteral("[ERROR]CharModel::data() Invalid role name:  -1");
    QTest::newRow("row -1") << -1 << 0 << QStringLiteral("[ERROR]CharModel::data() Invalid index:  -1");
    // Five rows make 4 the last valid row, so 5 is the first one past the end.
    QTest::newRow("row count") << 5 << 0 << QStringLiteral("[ERROR]CharModel::data() Invalid index:  5");
}

void TestCharModel::outsideRowsAndRoles()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QString, logged);
    OpenModel model;
    model.setItemList(aiRows());
    QVERIFY(!model.data(model.at(row), role).isValid());
    QCOMPARE(MessageLog::count(logged), 1);
}

void TestCharModel::setDataConvertsAndSignalsEveryTime()
{
    OpenModel model;
    model.setItemList(aiRows());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.at(2), QStringLiteral("12"), CharModel::CodeRole));
    QCOMPARE(model.data(model.at(2), CharModel::CodeRole), QVariant(12));
    // Writing the value already stored still succeeds and signals again, hence two signals below.
    QVERIFY(model.setData(model.at(2), QStringLiteral("12"), CharModel::CodeRole));
    QCOMPARE(changed.count(), 2);
    for (const QList<QVariant> &args : qAsConst(changed)) {
        QCOMPARE(args.at(0).toModelIndex().row(), 2);
        // The third signal argument lists the changed roles, here just the one written.
        QCOMPARE(args.at(2).value<QVector<int>>(), QVector<int>{CharModel::CodeRole});
    }
    // Conversion works the other way as well: the number 7 is stored in a text field as "7".
    QVERIFY(model.setData(model.at(2), 7, CharModel::AliasRole));
    QCOMPARE(model.data(model.at(2), CharModel::AliasRole), QVariant(QStringLiteral("7")));
    // The other rows keep theirs.
    QCOMPARE(model.data(model.at(1), CharModel::CodeRole), QVariant(1));
}

void TestCharModel::setDataOutsideChangesNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::newRow("row count") << 5 << 5;
    QTest::newRow("row -1") << -1 << 5;
    QTest::newRow("role 9") << 0 << 9;
}

void TestCharModel::setDataOutsideChangesNothing()
{
    QFETCH(int, row);
    QFETCH(int, role);
    OpenModel model;
    model.setItemList(aiRows());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.at(row), 3, role));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.data(model.at(0), CharModel::CodeRole), QVariant(0));
}

void TestCharModel::findItem_data()
{
    QTest::addColumn<QVector<CharItem>>("rows");
    QTest::addColumn<QVector<int>>("key"); // type, code, stype
    QTest::addColumn<QString>("keyword");  // empty: the default row

    QTest::newRow("match") << aiRows() << QVector<int>{55, 1, 1} << "Tolvo AI assistant";
    // Code 0 with stype 2. If the two were swapped, "Speech recognition" (stype 0, code 2) would
    // be found instead.
    QTest::newRow("two matches, the first") << aiRows() << QVector<int>{55, 0, 2} << "N";
    QTest::newRow("stype differs") << aiRows() << QVector<int>{55, 1, 0} << "";
    QTest::newRow("type differs") << aiRows() << QVector<int>{4, 0, 0} << "";
    QTest::newRow("empty model") << QVector<CharItem>() << QVector<int>{55, 0, 0} << "";
}

void TestCharModel::findItem()
{
    QFETCH(QVector<CharItem>, rows);
    QFETCH(QVector<int>, key);
    QFETCH(QString, keyword);
    CharModel model;
    model.setItemList(rows);
    const CharItem found = model.findItem(key.at(0), key.at(1), key.at(2));
    QCOMPARE(found.keyword, keyword);
    if (keyword.isEmpty()) {
        QVERIFY(found.name.isEmpty() && found.alias.isEmpty() && found.image.isEmpty() &&
                found.tip.isEmpty());
        // A miss gives -1 in the number fields because 0 is a real value: the first row has stype
        // 0 and code 0. The extra parentheses keep the macro from splitting the braces at their
        // commas.
        QCOMPARE((QVector<int>{found.type, found.stype, found.code, found.modifierCode}),
                 (QVector<int>{-1, -1, -1, -1}));
    } else {
        QCOMPARE((QVector<int>{found.type, found.code, found.stype}), key);
    }
}

void TestCharModel::setItemListResetsOnce()
{
    CharModel model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setItemList(aiRows());
    // The same rows again still reset the model; there is no comparison with the old list.
    model.setItemList(aiRows());
    QCOMPARE(reset.count(), 2);
    model.setItemList({});
    QCOMPARE(reset.count(), 3);
    QCOMPARE(model.rowCount(), 0);
}

ORVANE_TEST_MAIN(TestCharModel)
#include "tst_charmodel.moc"
