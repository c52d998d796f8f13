/*
 * Checks which controls the mouse remap palette offers for a tab, device name and chip, and where
 * it places them. The first tests call the static MsPaletteModel::keys() and look at the returned
 * keywords and rectangles. The others go through MSRemapManager: showPalette() fills the model,
 * onScaleFactorChanged() moves its controls, and the results are read back by role from
 * paletteModel(). A tab has to be shown before rows are read, as the row numbers and counts belong
 * to the tab shown last.
 */
#include "core/clock.h"
#include "core/promptmanager.h"
#include "device/keyboarddatahandler.h"
#include "messagelog.h"
#include "mouse/mspalettemodel.h"
#include "mouse/msremapmanager.h"
#include "testhome.h"

#include <QtTest>

#include <memory>

namespace
{
// The key code map that keys() takes as its last argument, asked for with the "standard" country.
// Both tests that call keys() directly use this same map, so their results differ only by tab,
// device, chip and scale.
QHash<QString, KeyCodeInfo> table()
{
    return KeyBoardDataHandler::getKeyCodeMap({{QStringLiteral("country"), QStringLiteral("standard")}});
}

QStringList keywords(const QVector<MsPaletteModel::Key> &keys)
{
    QStringList out;
    for (const MsPaletteModel::Key &key : keys)
        out << key.entry.keywords;
    return out;
}
} // namespace

class TestMousePalette : public QObject
{
    Q_OBJECT

    PromptManager m_prompt;

    // Row of the model's control offering keyword; -1 when none does.
    static int rowOf(const MsPaletteModel *model, const QString &keyword)
    {
        // Returns the first match, so a keyword offered twice would yield the lower row.
        for (int row = 0; row < model->rowCount(); ++row)
            if (value(model, row, MsPaletteModel::KeywordRole).toString() == keyword)
                return row;
        return -1;
    }

    static QVariant value(const MsPaletteModel *model, int row, int role)
    {
        return model->data(model->index(row), role);
    }

private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }

    void skips_data();
    void skips();
    void rowsCloseUp_data();
    void rowsCloseUp();
    void controlsCarryTheirFunction();
    void scaleMovesTheControls();
    void anotherTabReplacesTheControls();
};

void TestMousePalette::skips_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("chip");
    QTest::addColumn<QStringList>("present");
    // Neither list is complete: present names controls that must be there, absent those that must
    // not, and anything else goes unchecked.
    QTest::addColumn<QStringList>("absent");

    // The chip weighs more than the name here: JX230 NL offers DIY with chip 0, as a later row
    // shows, but not with chip 13.
    QTest::newRow("chip 13") << 0 << "JX230 NL" << 13 << QStringList{"DPI+", "Config cycle", "Disable key"}
                             << QStringList{"DIY", "Sniper button", "Fire button", "Dongle cycle"};
    // This row and the next differ only in the chip, which pins the Dongle cycle control to chip 3
    // and not 2 for the same device name.
    QTest::newRow("chip 2") << 0 << "ZK7PRO" << 2 << QStringList{"Fire button", "Sniper button", "DIY"}
                            << QStringList{"Dongle cycle"};
    QTest::newRow("chip 3") << 0 << "ZK7PRO" << 3 << QStringList{"Dongle cycle"} << QStringList();
    QTest::newRow("JX230 NL") << 0 << "JX230 NL" << 0 << QStringList{"DIY"} << QStringList();
    // The name without NL must not offer DIY, so the whole name counts and not just how it begins.
    QTest::newRow("JX230") << 0 << "JX230" << 0 << QStringList{"左击", "右滚"} << QStringList{"DIY"};
    QTest::newRow("XUW368MAX") << 0 << "XUW368MAX" << 0 << QStringList() << QStringList{"DIY"};
    QTest::newRow("keyboard without Fn")
        << 2 << "JX230" << 0 << QStringList{"Ctrl_L", "C"} << QStringList{"Fn"};
}

void TestMousePalette::skips()
{
    QFETCH(int, tab);
    QFETCH(QString, device);
    QFETCH(int, chip);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // The scale only affects rectangles, and this test looks at keywords alone, so 1.0 will do.
    const QStringList shown = keywords(MsPaletteModel::keys(tab, device, chip, 1.0f, table()));
    for (const QString &k : present)
        QVERIFY2(shown.contains(k), qPrintable(k));
    for (const QString &k : absent)
        QVERIFY2(!shown.contains(k), qPrintable(k));
}

// The basic tab places its controls by column; a skipped one leaves no gap.
void TestMousePalette::rowsCloseUp_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("chip");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QStringList>("secondRow");

    // Without the fire and sniper buttons, Config cycle moves up from column 6 to column 4, so its
    // x becomes 127 * 4 = 508 and no hole is left.
    QTest::newRow("chip 13") << "JX230 NL" << 13 << 1.0f
                             << QStringList{"DPI+",       "DPI-",         "DPI cycle+",
                                            "DPI cycle-", "Config cycle", "Disable key"};
    QTest::newRow("chip 3") << "JX230" << 3 << 1.0f
                            << QStringList{"DPI+",         "DPI-",         "DPI cycle+",
                                           "DPI cycle-",   "Fire button",  "Sniper button",
                                           "Config cycle", "Dongle cycle", "Disable key"};
    // At 1.5 the second row starts at y 63, and Fire button in column 4 sits at x 127 * 4 * 1.5 =
    // 762.
    QTest::newRow("chip 0 at 1.5") << "JX230" << 0 << 1.5f
                                   << QStringList{"DPI+",         "DPI-",        "DPI cycle+",
                                                  "DPI cycle-",   "Fire button", "Sniper button",
                                                  "Config cycle", "Disable key"};
}

void TestMousePalette::rowsCloseUp()
{
    QFETCH(QString, device);
    QFETCH(int, chip);
    QFETCH(float, scale);
    QFETCH(QStringList, secondRow);
    const QVector<MsPaletteModel::Key> keys = MsPaletteModel::keys(0, device, chip, scale, table());
    QStringList row;
    int column = 0;
    for (const MsPaletteModel::Key &key : keys) {
        // Picks the second row by its y, one control height down. The first row, at y 0, can never
        // match, as the value compared with is not zero.
        if (qFuzzyCompare(key.rect.y(), 42.0 * scale)) {
            row << key.entry.keywords;
            // Columns are 127 apart while a control is 126 wide, which leaves a gap of 1 before
            // scaling. The column counts the matches so far, so the controls must also come in
            // left-to-right order.
            QCOMPARE(key.rect.x(), 127.0 * column * scale);
            QCOMPARE(key.rect.size(), QSizeF(126.0 * scale, 42.0 * scale));
            ++column;
        }
    }
    // The whole list is compared, so an extra, missing or reordered control fails, and so does
    // finding no second row.
    QCOMPARE(row, secondRow);
}

void TestMousePalette::controlsCarryTheirFunction()
{
    // Only the prompt manager, the device name and the clock are real; the other arguments are
    // null. Tests built this way should keep to the palette calls.
    MSRemapManager remap(nullptr, nullptr, nullptr, &m_prompt, nullptr, nullptr, QStringLiteral("JX230"),
                         Clock::system());
    remap.showPalette(0);
    const MsPaletteModel *model = remap.paletteModel();
    QCOMPARE(model->rowCount(), 17);
    const int fire = rowOf(model, QStringLiteral("Fire button"));
    // rowOf() gives -1 for a missing keyword. Stopping here keeps the checks below from reading an
    // invalid index and reporting a misleading value.
    QVERIFY(fire >= 0);
    QCOMPARE(value(model, fire, MsPaletteModel::TypeRole).toInt(), 51);
    QCOMPARE(value(model, fire, MsPaletteModel::CodeRole).toInt(), 2);
    QCOMPARE(value(model, fire, MsPaletteModel::AliasRole).toString(), QStringLiteral("Fire button"));
    QCOMPARE(value(model, fire, MsPaletteModel::StyleRole).toString(), QStringLiteral("basic"));
    // Fire button follows the four DPI controls, so it is in column 4 of the second row: x 508, y
    // 42 at scale 1.
    QCOMPARE((QPointF(value(model, fire, MsPaletteModel::XRole).toReal(),
                      value(model, fire, MsPaletteModel::YRole).toReal())),
             QPointF(127 * 4, 42));
    // A drag start marking its control alone is the page's: tst_remappage covers it.
}

void TestMousePalette::scaleMovesTheControls()
{
    MSRemapManager remap(nullptr, nullptr, nullptr, &m_prompt, nullptr, nullptr, QStringLiteral("JX230"),
                         Clock::system());
    remap.showPalette(1);
    const MsPaletteModel *model = remap.paletteModel();
    QCOMPARE(model->rowCount(), 22);
    QCOMPARE(value(model, 3, MsPaletteModel::XRole).toReal(), 120.0);
    QCOMPARE(value(model, 3, MsPaletteModel::StyleRole).toString(), QStringLiteral("multimedia"));
    // Attached after showPalette(), so the filling of the model is not counted and any reset seen
    // comes from the scale change.
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    remap.onScaleFactorChanged(1.5f);
    // 120 * 1.5 = 180. The width of 60 below likewise stands for 40 at scale 1.
    QCOMPARE(value(model, 3, MsPaletteModel::XRole).toReal(), 180.0);
    QCOMPARE(value(model, 3, MsPaletteModel::WidthRole).toReal(), 60.0);
    // The controls move; none is made again.
    QCOMPARE(reset.count(), 0);
    // The AI tab has no controls to move.
    remap.showPalette(3);
    // A scale change with no rows must pass without adding any.
    remap.onScaleFactorChanged(1.0f);
    QCOMPARE(model->rowCount(), 0);
}

void TestMousePalette::anotherTabReplacesTheControls()
{
    MSRemapManager remap(nullptr, nullptr, nullptr, &m_prompt, nullptr, nullptr, QStringLiteral("JX230"),
                         Clock::system());
    remap.showPalette(1);
    remap.showPalette(0);
    // 17 is the count of tab 0 by itself. Had the 22 controls of tab 1 stayed, there would be 39.
    QCOMPARE(remap.paletteModel()->rowCount(), 17);
    QCOMPARE(rowOf(remap.paletteModel(), QStringLiteral("Stop")), -1);
    // Controls going with their manager, also when the page outlives it, is the page's: tst_remappage.
}

ORVANE_TEST_MAIN(TestMousePalette)
#include "tst_palette.moc"
