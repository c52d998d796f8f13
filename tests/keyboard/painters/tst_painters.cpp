/*
 * Runs the lighting painters against plain QQuickItem caps and reads back the colour each cap ends
 * with. A painter returns colours keyed by cap place, and colourCaps() writes them to the items,
 * so a place missing from the result leaves its cap as it was. The gradient, rainbow, blue sky and
 * letter V painters work from a profile name and a cap count, while FPS, MOBA and CAR work from
 * the caps' names and key codes. The last test loads a grid into an effect object that is not
 * running.
 */
#include "keyboard/dynamiclightingeffect.h"
#include "keyboard/keycaps.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>
#include <vector>

namespace
{
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// The starting colour of each cap: reading #010203 afterwards means that nothing was written to
// it.
const QColor kUntouched(1, 2, 3);

// Bare key caps carrying what the painters read: a name and a key code.
struct Caps {
    // The items are owned here, while the list below holds guarded pointers to them. Destroying an
    // owned item turns its QPointer null but keeps its place in the list.
    std::vector<std::unique_ptr<QQuickItem>> owned;
    QList<QPointer<QQuickItem>> items;

    Caps(int count, const QStringList &names = {})
    {
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<QQuickItem>());
            // Caps without a given name are called K0, K1 and so on by place, and key codes count
            // up from 4.
            owned.back()->setProperty("name", i < names.size() ? names.at(i) : QStringLiteral("K%1").arg(i));
            owned.back()->setProperty("keyCode", 4 + i);
            owned.back()->setProperty("keyLightingColor", kUntouched);
            items.append(owned.back().get());
        }
    }
};

QString colourText(const QVariant &value)
{
    const QColor c = value.value<QColor>();
    // An invalid QColor gives "#000000" as its name, which would pass for black, so it gets a text
    // of its own.
    return c.isValid() ? c.name().toUpper() : QStringLiteral("invalid");
}

QVector<KeyCapName> namesOf(const QList<QPointer<QQuickItem>> &keys)
{
    QVector<KeyCapName> names;
    // A deleted cap contributes an empty name and code 0 instead of being left out, so the places
    // of the caps after it stay the same.
    for (const QPointer<QQuickItem> &key : keys)
        names.append(
            {key ? key->property("name").toString() : QString(), key ? key->property("keyCode").toInt() : 0});
    return names;
}

// Colours by cap place onto the caps still there, as the on-screen keyboard takes them.
void colourCaps(const QList<QPointer<QQuickItem>> &keys, const KeyColours &colours)
{
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        // The range is checked before at(), which must not be called with a place outside the
        // list; the pointer check then passes over deleted caps.
        if (it.key() >= 0 && it.key() < keys.size() && keys.at(it.key()))
            keys.at(it.key())->setProperty("keyLightingColor", it.value());
    }
}

// The painters give colours by cap place; the caps take them as the lighting page does.
void paint(const QString &painter, const QString &profile, const QList<QPointer<QQuickItem>> &keys,
           const QColor &start, const QColor &end)
{
    // Deleted caps still count, because their null pointers stay in the list.
    const int count = keys.size();
    KeyColours colours;
    if (painter == "vertical")
        colours = DynamicLightingEffect::paintVerticalGradient(profile, count, start, end);
    else if (painter == "horizontal")
        colours = DynamicLightingEffect::paintHorizontalGradient(profile, count, start, end);
    else if (painter == "rainbow")
        colours = DynamicLightingEffect::paintRainbow(profile, count);
    else if (painter == "bluesky")
        colours = DynamicLightingEffect::paintBlueSky(profile, count);
    else if (painter == "letterv")
        colours = DynamicLightingEffect::paintLetterV(profile, count);
    else if (painter == "fps")
        colours = DynamicLightingEffect::paintFps(namesOf(keys));
    else if (painter == "moba")
        colours = DynamicLightingEffect::paintMoba(namesOf(keys));
    else if (painter == "car")
        colours = DynamicLightingEffect::paintCar(namesOf(keys));
    else
        QFAIL("unknown painter");
    colourCaps(keys, colours);
}
} // namespace

class TestPainters : public QObject
{
    Q_OBJECT

private slots:
    // One table: a key grid (or key names), a painter, and the colour each key cap ends with.
    void paintsKeys_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("caps");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("painter");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        // Only the caps listed are compared; the others in a row of the table go unchecked.
        QTest::addColumn<QStringList>("expected"); // "cap=colour"

        // Six rows make five steps of 51. Row 1 has red 255 - 51 = 204 (CC) and blue 51 (33), and
        // row 4 has the two the other way round.
        QTest::newRow("red to blue down six rows")
            << "PT Six" << 6 << QStringList() << "vertical" << kRed << kBlue
            << QStringList{"0=#FF0000", "1=#CC0033", "4=#3300CC", "5=#0000FF"};
        QTest::newRow("one row takes the start colour")
            << "PT One" << 3 << QStringList() << "vertical" << kRed << kBlue
            << QStringList{"0=#FF0000", "1=#FF0000", "2=#FF0000"};
        // Cap 14 is nine tenths of the way: red 25 (19) and blue 229 (E5), with fractions dropped.
        QTest::newRow("64 columns: last band in the end colour")
            << "PT Wide" << 16 << QStringList() << "horizontal" << kRed << kBlue
            << QStringList{"0=#FF0000", "14=#1900E5", "15=#0000FF"};
        // Cap 16 reads invalid, not #010203: the painter does return an entry for it, and that
        // entry holds a colour that is not valid.
        QTest::newRow("69 columns: cells past the tenth step have no colour")
            << "PT Odd" << 17 << QStringList() << "horizontal" << QColor(0, 0, 0) << QColor(255, 0, 0)
            << QStringList{"0=#000000", "15=#FF0000", "16=invalid"};
        QTest::newRow("9 columns take the start colour")
            << "PT Nine" << 2 << QStringList() << "horizontal" << kRed << kBlue
            << QStringList{"0=#FF0000", "1=#FF0000"};
        QTest::newRow("rainbow under 8 columns is the last band")
            << "PT Seven" << 2 << QStringList() << "rainbow" << QColor() << QColor()
            << QStringList{"0=#EB00FF", "1=#EB00FF"};
        QTest::newRow("rainbow bands across 64 columns")
            << "PT Wide" << 16 << QStringList() << "rainbow" << QColor() << QColor()
            << QStringList{"0=#FF0000", "1=#FF0000", "2=#FF5C00", "15=#EB00FF"};
        // Cap 2 is the last cap present but only a tenth of the way to blue, so the gradient
        // spreads over the grid's columns and not over the caps passed in.
        QTest::newRow("more grid keys than caps: the rest is skipped")
            << "PT Wide" << 3 << QStringList() << "horizontal" << kRed << kBlue
            << QStringList{"0=#FF0000", "2=#E50019"};
        QTest::newRow("no profile: nothing painted")
            << "No Such Board" << 2 << QStringList() << "rainbow" << QColor() << QColor()
            << QStringList{"0=#010203", "1=#010203"};
        QTest::newRow("blue sky: second to fifth key of the top row white")
            << "PT Wide" << 16 << QStringList() << "bluesky" << QColor() << QColor()
            << QStringList{"0=#0000FF", "1=#FFFFFF", "4=#FFFFFF", "5=#0000FF"};
        QTest::newRow("letter V: fourth key of the bottom row blue")
            << "PT Wide" << 16 << QStringList() << "letterv" << QColor() << QColor()
            << QStringList{"2=#FFFFFF", "3=#0000FF", "4=#FFFFFF"};
        // The profile is empty because paint() hands this painter only names and key codes. Labels
        // with two signs keep their line break, so "!\n1" has to match in that form.
        QTest::newRow("FPS: a name inside the letters is blue")
            << "" << 4 << QStringList{"AS", "Z", "!\n1", "Esc"} << "fps" << QColor() << QColor()
            << QStringList{"0=#0000FF", "1=#FFFFFF", "2=#0000FF", "3=#FFFFFF"};
        // Esc is blue here but white under FPS, so the two painters cannot share one set of names.
        QTest::newRow("MOBA: Esc and 6 are game keys")
            << "" << 3 << QStringList{"Esc", "^\n6", "A"} << "moba" << QColor() << QColor()
            << QStringList{"0=#0000FF", "1=#0000FF", "2=#FFFFFF"};
        // The arrow literal is read as UTF-8 when it becomes a QString, so the encoding of this
        // source matters to the match.
        QTest::newRow("CAR: arrows are driving keys")
            << "" << 3 << QStringList{"↑", "W", "Q"} << "car" << QColor() << QColor()
            << QStringList{"0=#0000FF", "1=#0000FF", "2=#FFFFFF"};
    }

    void paintsKeys()
    {
        QFETCH(QString, profile);
        QFETCH(int, caps);
        QFETCH(QStringList, names);
        QFETCH(QString, painter);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        QFETCH(QStringList, expected);

        Caps keys(caps, names);
        paint(painter, profile, keys.items, start, end);
        for (const QString &entry : expected) {
            // "14=#1900E5" gives cap 14. The full text is then rebuilt and compared, so a failure
            // prints the cap along with both colours.
            const int cap = entry.section('=', 0, 0).toInt();
            QCOMPARE(
                QString("%1=%2").arg(cap).arg(colourText(keys.items.at(cap)->property("keyLightingColor"))),
                entry);
        }
    }

    // A cap gone from the list must not be written through.
    void skipsDeletedCaps()
    {
        Caps keys(6);
        // Destroying the item nulls the guarded pointer at place 2, and the list keeps its six
        // entries.
        keys.owned[2].reset();
        paint("vertical", "PT Six", keys.items, kRed, kBlue);
        // The last cap still gets the end colour, so the gap has not shifted the places after it.
        QCOMPARE(colourText(keys.items.at(5)->property("keyLightingColor")), QString("#0000FF"));
        QVERIFY(!keys.items.at(2));
    }

    // The object is never started; it still loads its grid and goes away cleanly.
    void loadsGridWithoutRunning()
    {
        DynamicLightingEffect effect;
        // The call is made directly on the test's own thread, so the grid size can be read as soon
        // as it returns.
        effect.loadKeyMatrix("PT Odd");
        QCOMPARE(effect.rowCount(), 1);
        QCOMPARE(effect.columnCount(), 69);
        QVERIFY(!effect.isRunning());
    }
};

QTEST_MAIN(TestPainters)
#include "tst_painters.moc"
