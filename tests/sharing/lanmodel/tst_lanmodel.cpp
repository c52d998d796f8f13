/*
 * Checks the list model of LAN computers through its public interface. A table of cases feeds a
 * slot order, the receiver addresses, the current receiver and the peer maps to rebuild, then
 * compares the resulting rows as text. Further tests cover role numbers and invalid indexes,
 * swapping two rows, and clearing. Signal spies count the change signals, since an attached view
 * learns of changes only through them. Each test builds its own model, so no state passes from one
 * test to the next.
 */
#include "lan/sharing/hlandevicemodel.h"
#include "testhome.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Peers = QMap<int, QStringList>;
using Order = QVector<qint32>;

namespace
{
// Eight receivers; 0x0e6f7081 has a leading zero that must not show.
const QVector<quint32> kRf{0x9abcdef0u, 0x0e6f7081u, 0x12345678u, 0, 0, 0, 0, 0};

// Packs the seven roles of one row into a single string, so a failed comparison shows the whole
// row. A role without a value leaves its place empty between two bars: "电脑1|0||0x9abcdef0|0|true|"
// has no IP address and no pairing state.
QString rowText(const HLanDeviceModel &model, int row)
{
    const QModelIndex i = model.index(row);
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(i.data(HLanDeviceModel::DeviceNameRole).toString())
        .arg(i.data(HLanDeviceModel::DeviceIdRole).toInt())
        .arg(i.data(HLanDeviceModel::IpAddressRole).toString(),
             i.data(HLanDeviceModel::RfAddressRole).toString())
        .arg(i.data(HLanDeviceModel::DeviceStatusRole).toInt())
        .arg(i.data(HLanDeviceModel::IsSelectRole).toBool() ? "true" : "false",
             i.data(HLanDeviceModel::PairingStateRole).toString());
}

QStringList rows(const HLanDeviceModel &model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << rowText(model, r);
    return out;
}
} // namespace

class TestLanModel : public QObject
{
    Q_OBJECT

private slots:
    void rebuild_data()
    {
        QTest::addColumn<Order>("order");
        QTest::addColumn<quint32>("currentRf");
        QTest::addColumn<Peers>("peers");
        QTest::addColumn<Peers>("unpaired");
        QTest::addColumn<QStringList>("rows");

        // Without a peer entry the name is built from the slot number plus one, so slot 0 reads
        // 电脑1, and the status is 0. The row whose receiver address equals currentRf is the
        // selected one.
        QTest::newRow("offline, this PC first")
            << Order{0, 1, 2} << kRf.at(0) << Peers{} << Peers{}
            << QStringList{"电脑1|0||0x9abcdef0|0|true|", "电脑2|1||0xe6f7081|0|false|",
                           "电脑3|2||0x12345678|0|false|"};
        // Rows follow the given order, not the slot number: slot 1 comes first here.
        QTest::newRow("a peer on the LAN")
            << Order{1, 0} << kRf.at(0) << Peers{{1, {"198.18.0.2", "pc-b"}}} << Peers{}
            << QStringList{"pc-b|1|198.18.0.2|0xe6f7081|1|false|paired", "电脑1|0||0x9abcdef0|0|true|"};
        // The name is the second item of a peer entry, so a list of one item falls back to the
        // numbered name. A currentRf of 0 differs from the address of slot 1, so the row is not
        // selected.
        QTest::newRow("a peer entry with an address only")
            << Order{1} << 0u << Peers{{1, {"198.18.0.2"}}} << Peers{}
            << QStringList{"电脑2|1|198.18.0.2|0xe6f7081|1|false|paired"};
        // The key alone makes the slot online and paired, even with no address to show.
        QTest::newRow("an empty peer entry") << Order{1} << 0u << Peers{{1, {}}} << Peers{}
                                             << QStringList{"电脑2|1||0xe6f7081|1|false|paired"};
        // Slots from a peer's bytes: one past the buffer and one negative must not index it.
        QTest::newRow("peer order 09 ff 01")
            << HLanDeviceModel::orderFromBytes(QByteArray::fromHex("09ff01")) << kRf.at(1) << Peers{}
            << Peers{}
            << QStringList{"电脑10|9|||0|false|", "电脑0|-1|||0|false|", "电脑2|1||0xe6f7081|0|true|"};
        QTest::newRow("empty order") << Order{} << kRf.at(0) << Peers{} << Peers{} << QStringList{};
        // A computer that announces itself unpaired is online with its name and address.
        QTest::newRow("computers not paired")
            << Order{0, 1, 2} << kRf.at(0) << Peers{{0, {"198.18.0.1", "pc-a"}}}
            << Peers{{1, {"198.18.0.2", "pc-b", "wantsToPair"}}, {2, {"198.18.0.3", "pc-c", "waiting"}}}
            << QStringList{"pc-a|0|198.18.0.1|0x9abcdef0|1|true|",
                           "pc-b|1|198.18.0.2|0xe6f7081|1|false|wantsToPair",
                           "pc-c|2|198.18.0.3|0x12345678|1|false|waiting"};
        QTest::newRow("paired wins over a stale entry")
            << Order{1} << kRf.at(0) << Peers{{1, {"198.18.0.2", "pc-b"}}}
            << Peers{{1, {"198.18.0.9", "pc-x", "asking"}}}
            << QStringList{"pc-b|1|198.18.0.2|0xe6f7081|1|false|paired"};
    }

    void rebuild()
    {
        QFETCH(Order, order);
        QFETCH(quint32, currentRf);
        QFETCH(Peers, peers);
        QFETCH(Peers, unpaired);
        QFETCH(QStringList, rows);

        HLanDeviceModel model;
        // Attached before the first rebuild, so that it also watches the change from old rows to
        // new ones.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.rebuild({5, 6}, kRf, 0, {}); // rows from before are replaced
        model.rebuild(order, kRf, currentRf, peers, unpaired);
        // The fetched variable rows hides the helper of that name, hence the leading colons.
        QCOMPARE(::rows(model), rows);
    }

    void roleNamesAndOutOfRange()
    {
        HLanDeviceModel model;
        model.rebuild({0}, kRf, 0, {});
        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.value(Qt::UserRole + 1), QByteArray("deviceName"));
        QCOMPARE(names.value(Qt::UserRole + 6), QByteArray("isSelect"));
        QCOMPARE(names.value(Qt::UserRole + 7), QByteArray("pairingState"));
        QCOMPARE(names.size(), 7);
        // The model has one row, so index(1) is invalid and must yield an invalid value, as must a
        // role the model does not serve.
        QVERIFY(!model.index(1).data(HLanDeviceModel::DeviceNameRole).isValid());
        QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
        // A flat list has no children: a valid parent must report zero rows.
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }

    void swap_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<bool>("swapped");

        QTest::newRow("0 and 2") << 0 << 2 << true;
        QTest::newRow("same row") << 1 << 1 << false;
        QTest::newRow("negative") << -1 << 0 << false;
        // With three rows the last valid index is 2, so 3 is the first one refused.
        QTest::newRow("past the end") << 0 << 3 << false;
    }

    void swap()
    {
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(bool, swapped);

        HLanDeviceModel model;
        model.rebuild({0, 1, 2}, kRf, kRf.at(0), {});
        const QStringList before = rows(model);
        // Created after rebuild, so that only signals from swap are counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QCOMPARE(model.swap(i, j), swapped);
        QCOMPARE(resets.size(), swapped ? 1 : 0);
        QStringList expected = before;
        // swapItemsAt needs valid indexes, so the refused cases with -1 or 3 must not reach it.
        if (swapped)
            expected.swapItemsAt(i, j);
        QCOMPARE(rows(model), expected);
    }

    void clearingAnEmptyModelSaysNothing()
    {
        HLanDeviceModel model;
        QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.clear();
        // A removal from an empty model would span rows 0 to -1, a range that beginRemoveRows does
        // not allow.
        QCOMPARE(removing.size() + removed.size(), 0);

        model.rebuild({0, 1}, kRf, 0, {});
        model.clear();
        QCOMPARE(removed.size(), 1);
        // Arguments 1 and 2 of rowsRemoved are the first and last row, both inclusive: two rows
        // give 0 and 1.
        QCOMPARE(removed.first().at(1).toInt(), 0);
        QCOMPARE(removed.first().at(2).toInt(), 1);
    }
};

ORVANE_TEST_MAIN(TestLanModel)
#include "tst_lanmodel.moc"
