/*
 * Drives the on-screen keyboard's manager directly, with no window shown, and checks which caps it
 * lays out, selects and names. Each test builds its own manager for a device name and a scale,
 * calls the slots that pointer input and the page's buttons would use, then reads the results back
 * from the cap model and the selection list. A simulated press must go down, move, then up, since
 * moves count only while the button is held. The view and the prompt manager are made anew for
 * each test function and data row, and must outlive the manager built on them.
 */
#include "core/promptmanager.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keycaps.h"

#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The on-screen keyboard over two tiny profiles: "KS Three" (Q, a gap, a wide W, E and a key the
// key-code table does not know) and "KS WASD" (Q W E / A S D F).
class TestKBServiceManager : public QObject
{
    Q_OBJECT

private:
    // The manager gets this and the prompt as plain pointers. It is a local of each test, so it is
    // gone before cleanup() frees them.
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<PromptManager> m_prompt;

    std::unique_ptr<KBServiceManager> make(const QString &device, double scale)
    {
        // The scale has to be on the view before the manager is built: the placement test never
        // calls onScaleFactorChanged, yet expects caps already laid out at 1.5.
        m_view->setProperty("scale", scale);
        return std::make_unique<KBServiceManager>(m_view.get(), m_prompt.get(), device);
    }

    // The cap of the key; -1: none.
    static int keyNamed(const KBServiceManager &service, const QString &keywords)
    {
        // Returns the first match in row order. An empty name finds the key missing from the
        // key-code table, whose "keywords" is empty.
        for (int cap = 0; cap < service.caps()->rowCount(); ++cap) {
            if (service.caps()->value(cap, "keywords").toString() == keywords)
                return cap;
        }
        return -1;
    }

    static QVariant value(const KBServiceManager &service, int cap, const QString &name)
    {
        return service.caps()->value(cap, name);
    }

    // Geometry is read through the model's roles, while value() reads a row's entries by name.
    static double place(const KBServiceManager &service, int cap, int role)
    {
        return service.caps()->data(service.caps()->index(cap), role).toDouble();
    }

    // The keys of the selection, in its order.
    static QStringList names(const KBServiceManager &service)
    {
        // This is the order in which keys joined the selection, so a drag from right to left gives
        // E, W, Q. Compare marked(), which gives row order.
        QStringList out;
        for (int cap : service.selection())
            out << value(service, cap, "keywords").toString();
        return out;
    }

    // The keys whose own row says "selected", in row order. Checked beside names(), it shows that
    // the rows and the selection list agree.
    static QStringList marked(const KBServiceManager &service)
    {
        QStringList out;
        for (int cap = 0; cap < service.caps()->rowCount(); ++cap) {
            if (value(service, cap, "selected").toBool())
                out << value(service, cap, "keywords").toString();
        }
        return out;
    }

    // A press at the key's centre (in key-area coordinates) and nothing else.
    static QPoint centreOf(const KBServiceManager &service, int cap)
    {
        const QRectF at(place(service, cap, KeyCapModel::XRole), place(service, cap, KeyCapModel::YRole),
                        place(service, cap, KeyCapModel::WidthRole),
                        place(service, cap, KeyCapModel::HeightRole));
        // The cast drops the fraction: W at scale 1 spans 67.5 to 123.75, so its centre 95.625
        // becomes 95, still well inside the key.
        return QPoint(int(at.x() + at.width() / 2), int(at.y() + at.height() / 2));
    }

private slots:
    void init()
    {
        m_view = std::make_unique<QQuickView>();
        m_prompt = std::make_unique<PromptManager>();
    }

    void cleanup()
    {
        m_prompt.reset();
        m_view.reset();
    }

    void keyCapsArePlacedFromTheProfile_data()
    {
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("cap");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("layoutKey");

        // At scale 1 a unit is 45 wide. Q takes one and the gap half of one, so W starts at 67.5
        // and is 1.25 units, or 56.25, wide. Times 1.5 that gives 101.25 and 84.375.
        QTest::newRow("wide key after a gap, scale 1.5")
            << "W" << 1.5 << 101.25 << 84.375 << "W" << 0x1A << 1 << 44;
        QTest::newRow("first key, scale 1") << "Q" << 1.0 << 0.0 << 45.0 << "Q" << 0x14 << 1 << 43;
        // Its x is the sum of all before it: 45 + 22.5 + 56.25 + 45 = 168.75. Code and type fall
        // back to 0 and the cap is blank, but the layout key still comes from the profile.
        QTest::newRow("unknown key keeps its place") << "" << 1.0 << 168.75 << 45.0 << "" << 0 << 0 << 99;
    }

    void keyCapsArePlacedFromTheProfile()
    {
        QFETCH(QString, keywords);
        QFETCH(double, scale);
        auto service = make(QStringLiteral("KS Three"), scale);
        // Three known keys and the unknown one; the gap shifts what follows but gets no row.
        QCOMPARE(service->caps()->rowCount(), 4);
        const int cap = keyNamed(*service, keywords);
        QVERIFY(cap >= 0);
        QTEST(place(*service, cap, KeyCapModel::XRole), "x");
        QTEST(place(*service, cap, KeyCapModel::WidthRole), "width");
        QTEST(value(*service, cap, "centerText").toString(), "cap");
        QTEST(value(*service, cap, "keyCode").toInt(), "code");
        QTEST(value(*service, cap, "type").toInt(), "type");
        QTEST(value(*service, cap, "layoutKey").toInt(), "layoutKey");
        QCOMPARE(service->productSeries(), QStringLiteral("Test series"));
    }

    void rescalingMovesTheCapsOnce()
    {
        auto service = make(QStringLiteral("KS Three"), 1.0);
        // 10 + 20 padding and 4.75 units of keys (213.75, held as 214).
        QCOMPARE(service->width(), 30 + 214);
        QSignalSpy widthChanged(service.get(), &KBServiceManager::widthChanged);
        // Setting the scale it already has must not signal a change.
        service->onScaleFactorChanged(1.0f);
        QCOMPARE(widthChanged.count(), 0);
        service->onScaleFactorChanged(2.0f);
        QCOMPARE(widthChanged.count(), 1);
        // The padding doubles to 20 and 40, and the keys take 4.75 × 90 = 427.5, held as 428. The
        // keys are scaled before rounding.
        QCOMPARE(service->width(), 20 + 40 + 428);
        QCOMPARE(place(*service, keyNamed(*service, QStringLiteral("W")), KeyCapModel::XRole), 135.0);
    }

    void pressAndReleaseTogglesOneKey()
    {
        auto service = make(QStringLiteral("KS Three"), 1.0);
        QSignalSpy clicked(service.get(), &KBServiceManager::deviceKeyClicked);
        QSignalSpy cleared(service.get(), &KBServiceManager::clearSelectedKey);
        const int w = keyNamed(*service, QStringLiteral("W"));
        const QPoint at = centreOf(*service, w);

        service->slotTopItemDown(true);
        service->slotMouseXYChanged(at.x(), at.y());
        service->slotTopItemDown(false);
        QVERIFY(value(*service, w, "selected").toBool());
        QCOMPARE(names(*service), QStringList{"W"});
        QCOMPARE(clicked.count(), 1);
        // takeFirst() also empties the spy, so the count of 0 after the second press covers that
        // press alone.
        QCOMPARE(clicked.takeFirst().at(0).toInt(), w);

        service->slotTopItemDown(true);
        service->slotMouseXYChanged(at.x(), at.y());
        service->slotTopItemDown(false);
        QVERIFY(!value(*service, w, "selected").toBool());
        QVERIFY(service->selection().isEmpty());
        // Deselecting the last key reports an empty selection through clearSelectedKey instead of
        // a click.
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(cleared.first().at(0).toBool(), true);
    }

    void dragsToggleEachKeyOnce_data()
    {
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QStringList>("selection");

        // Key area at scale 1: Q 0..45, gap, W 67.5..123.75, E 123.75..168.75.
        QTest::newRow("back and forth over three keys")
            << QList<int>{20, 90, 150, 90, 20, 90, 150} << QStringList{"Q", "W", "E"};
        // The selection keeps the order in which the pointer met the keys, not the layout's.
        QTest::newRow("right to left") << QList<int>{150, 90, 20} << QStringList{"E", "W", "Q"};
        QTest::newRow("borders and the gap touch nothing")
            << QList<int>{0, 45, 56, 67, 123} << QStringList{"W"};
        // A press that meets no key still ends in one clearSelectedKey.
        QTest::newRow("only the gap") << QList<int>{50, 60} << QStringList{};
    }

    void dragsToggleEachKeyOnce()
    {
        // In the first row the pointer enters Q twice, W three times and E twice. Were each entry
        // a toggle, only W would stay selected; a key changes once per press, so all three do.
        QFETCH(QList<int>, xs);
        auto service = make(QStringLiteral("KS Three"), 1.0);
        QSignalSpy cleared(service.get(), &KBServiceManager::clearSelectedKey);
        service->slotTopItemDown(true);
        for (int x : xs)
            service->slotMouseXYChanged(x, 20);
        service->slotTopItemDown(false);
        QTEST(names(*service), "selection");
        QFETCH(QStringList, selection);
        // Only the sizes are compared, because marked() follows the rows and the selection follows
        // the drag.
        QCOMPARE(marked(*service).size(), selection.size());
        QCOMPARE(cleared.count(), selection.isEmpty() ? 1 : 0);
    }

    void pointerMovesWithoutAPressSelectNothing()
    {
        auto service = make(QStringLiteral("KS Three"), 1.0);
        // The point lies inside Q, so only the missing press keeps it unselected.
        service->slotMouseXYChanged(20, 20);
        QVERIFY(marked(*service).isEmpty());
    }

    void bulkSelections_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("selection");

        QTest::newRow("all") << QStringList{"all"} << QStringList{"Q", "W", "E", "A", "S", "D", "F"};
        QTest::newRow("invert after all") << QStringList{"all", "invert"} << QStringList{};
        // Inverting takes the keys not selected before, again in layout order: Q, E and F remain
        // of the seven.
        QTest::newRow("invert after WASD") << QStringList{"wasd", "invert"} << QStringList{"Q", "E", "F"};
        QTest::newRow("WASD in layout order") << QStringList{"wasd"} << QStringList{"W", "A", "S", "D"};
        QTest::newRow("A to Z") << QStringList{"atoz"} << QStringList{"Q", "W", "E", "A", "S", "D", "F"};
        QTest::newRow("unselect all") << QStringList{"all", "none"} << QStringList{};
    }

    void bulkSelections()
    {
        QFETCH(QStringList, operations);
        auto service = make(QStringLiteral("KS WASD"), 1.0);
        // The operations run in turn on one manager, so each starts from the selection the last
        // one left. A new operation name needs a branch here, or its step does nothing.
        for (const QString &op : operations) {
            if (op == "all")
                service->selectAllKeys();
            else if (op == "invert")
                service->invertKeys();
            else if (op == "wasd")
                service->selectWASD();
            else if (op == "atoz")
                service->selectAToZ();
            else if (op == "none")
                service->unselectAllKeys();
        }
        QTEST(names(*service), "selection");
        // Both lists must equal the same column, which also pins bulk selections to layout order.
        QTEST(marked(*service), "selection");
    }

    void wasdOnALayoutWithoutThemStillTips()
    {
        auto service = make(QStringLiteral("KS Three"), 1.0);
        QSignalSpy tips(m_prompt.get(), &PromptManager::displayPromptPopup);
        service->selectAllKeys();
        // Drops whatever selectAllKeys() may have shown, so the count below belongs to
        // selectWASD() alone.
        tips.clear();
        service->selectWASD();
        // Q and E were selected too: selectWASD() replaces the selection instead of adding to it.
        QCOMPARE(names(*service), QStringList{"W"});
        QCOMPARE(tips.count(), 4);
    }

    void singleKeySelectionToggles()
    {
        auto service = make(QStringLiteral("KS WASD"), 1.0);
        const int s = keyNamed(*service, QStringLiteral("S"));
        service->selectAllKeys();
        // S is selected along with the rest, so choosing it clears the whole selection, not just
        // S. The next call starts from nothing and selects S alone.
        service->selectSingleKey(s);
        QCOMPARE(marked(*service), QStringList{});
        service->selectSingleKey(s);
        QCOMPARE(names(*service), QStringList{"S"});
        service->selectSingleKey(s);
        QVERIFY(service->selection().isEmpty());
    }

    // The remap page writes to the caps' rows; the other pages' panes and the screen reader's name
    // must keep up.
    void capRowsNameTheKeyAsTheyChange()
    {
        auto service = make(QStringLiteral("KS WASD"), 1.0);
        const int row = keyNamed(*service, QStringLiteral("W"));
        QVERIFY(row >= 0);
        // A second way to the same rows: what is written through the model is read here, and the
        // other way round below.
        KeyCaps caps(service.get());

        service->caps()->setValue(row, "centerText", QStringLiteral("F1"));
        service->caps()->setValue(row, "selected", true);
        QCOMPARE(caps.value(row, "centerText").toString(), QStringLiteral("F1"));
        QCOMPARE(caps.value(row, "selected").toBool(), true);
        // The spoken name is rebuilt from the row: "assigned" appears because the cap's text
        // differs from the key's own name, and goes again once the text is back to W.
        QCOMPARE(value(*service, row, "text").toString(), QStringLiteral("Key W, assigned F1, selected"));

        caps.setValue(row, "centerText", QStringLiteral("W"));
        caps.setValue(row, "selected", false);
        QCOMPARE(value(*service, row, "centerText").toString(), QStringLiteral("W"));
        QCOMPARE(value(*service, row, "selected").toBool(), false);
        // The bulk selection writes the same "selected" value that was set by hand above, so the
        // spoken name follows it as well.
        service->selectAllKeys();
        QCOMPARE(value(*service, row, "selected").toBool(), true);
        QCOMPARE(value(*service, row, "text").toString(), QStringLiteral("Key W, selected"));

        // Values no cap declares are kept on the row too.
        caps.setValue(row, "TTravel", 40);
        QCOMPARE(value(*service, row, "TTravel").toInt(), 40);
        QCOMPARE(value(*service, row, "ID").toInt(), row);
    }

    void missingOrUnsafeProfilesGiveAnEmptyKeyboard_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("absent") << "No Such Board";
        // A name that climbs out of its folder ends like an absent one: no caps, no width and no
        // series.
        QTest::newRow("escaping name") << "../KS-Three";
    }

    void missingOrUnsafeProfilesGiveAnEmptyKeyboard()
    {
        QFETCH(QString, device);
        auto service = make(device, 1.0);
        QCOMPARE(service->caps()->rowCount(), 0);
        // Not even the padding is counted: with no keys the width is 0, not 30.
        QCOMPARE(service->width(), 0);
        QCOMPARE(service->productSeries(), QString());
    }
};

// QQuickView needs a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(TestKBServiceManager)
#include "tst_kbservicemanager.moc"
