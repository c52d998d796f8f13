/*
 * Checks a list model of id, name and type rows through its public calls, with signal spies
 * counting what it announces. fill() gives row i the id 100 + i and the name "Effect i", so later
 * assertions can tell rows apart by value. Tables feed the out-of-range reads, the role writes and
 * the refused writes; the other tests run one fixed sequence on a fresh model.
 */
#include "keyboard/lightmodemodel.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(QVector<int>)

namespace
{
// Reaches rows the model's own index() would refuse.
struct OpenModel : LightModeModel {
    using LightModeModel::createIndex;
};

void fill(LightModeModel &model, int rows)
{
    for (int i = 0; i < rows; ++i)
        model.append(100 + i, QStringLiteral("Effect %1").arg(i), 1);
}
} // namespace

class TestLightModeModel : public QObject
{
    Q_OBJECT

private slots:
    void getItemOutOfRange_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("index");
        // With three rows the valid indexes are 0 to 2, so -1 and 3 lie just outside on either
        // side; in an empty model even 0 is outside.
        QTest::newRow("below zero") << 3 << -1;
        QTest::newRow("row count") << 3 << 3;
        QTest::newRow("empty model") << 0 << 0;
    }

    void getItemOutOfRange()
    {
        QFETCH(int, rows);
        QFETCH(int, index);
        LightModeModel model;
        fill(model, rows);
        const LightModeInfo item = model.getItem(index);
        QCOMPARE(item.id, -1);
        QCOMPARE(item.name, QString());
        QCOMPARE(item.type, -1);
    }

    void appendAnnouncesTheNewRow()
    {
        LightModeModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.append(4, QStringLiteral("Test"), 2);
        QCOMPARE(inserted.count(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new row, both 0 for one row
        // added to an empty model.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 0);
        QCOMPARE(model.data(model.index(0), LightModeModel::NameRole).toString(), QString("Test"));
    }

    // Each role writes its own field and announces only that row and role.
    void setDataByRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        // Each value differs from what fill() left in row 2 (102, "Effect 2", 1), so a write that
        // changed nothing would fail the read-back.
        QTest::newRow("id") << 0 << QVariant(7);
        QTest::newRow("name") << 1 << QVariant(QStringLiteral("Renamed"));
        QTest::newRow("type") << 2 << QVariant(2);
    }

    void setDataByRole()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        LightModeModel model;
        fill(model, 4);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(2), value, role));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{role});
        QCOMPARE(model.data(model.index(2), role), value);
        QCOMPARE(model.getItem(1).id, 101);
    }

    void refusedWrites_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        // Each case breaks one condition only: row 1 exists but role 5 does not, and role 1 exists
        // but row 3 is past 0 to 2.
        QTest::newRow("unknown role") << 1 << 5;
        QTest::newRow("row past the end") << 3 << 1;
    }

    void refusedWrites()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        OpenModel model;
        fill(model, 3);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // This index passes isValid() even for row 3, so the refusal has to come from comparing
        // the row with the model's size.
        QVERIFY(!model.setData(model.createIndex(row, 0), QStringLiteral("x"), role));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.getItem(1).name, QString("Effect 1"));
    }

    void readsOutsideTheRolesAreInvalid()
    {
        OpenModel model;
        fill(model, 2);
        QVERIFY(!model.data(model.index(0), 5).isValid());
        QVERIFY(!model.data(model.createIndex(2, 0), 0).isValid());
        QCOMPARE(model.roleNames().value(0), QByteArray("id"));
        QCOMPARE(model.roleNames().value(2), QByteArray("type"));
    }

    void deleteAtIndex()
    {
        LightModeModel model;
        fill(model, 3);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QVERIFY(!model.deleteAtIndex(model.rowCount()));
        QVERIFY(!model.deleteAtIndex(-1));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(model.deleteAtIndex(1));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        // Removing row 1 (id 101) moves the former row 2 up, so row 1 now reads 102.
        QCOMPARE(model.getItem(1).id, 102);
    }

    // A reset is announced even when nothing changes, so a grid always rebinds.
    void resetsAlwaysAnnounced()
    {
        LightModeModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(reset.count(), 1);
        model.setList({{1, QStringLiteral("A"), 1}});
        model.setList({{1, QStringLiteral("A"), 1}});
        QCOMPARE(reset.count(), 3);
        QCOMPARE(model.rowCount(), 1);
        // The list is flat: a row used as parent has no children, although the top level has one
        // row.
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }
};

QTEST_MAIN(TestLightModeModel)
#include "tst_lightmodemodel.moc"
