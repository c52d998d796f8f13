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
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<PromptManager> m_prompt;

    std::unique_ptr<KBServiceManager> make(const QString &device, double scale)
    {
        m_view->setProperty("scale", scale);
        return std::make_unique<KBServiceManager>(m_view.get(), m_prompt.get(), device);
    }

    static QQuickItem *keyNamed(const KBServiceManager &service, const QString &keywords)
    {
        for (QQuickItem *item : service.keyItems()) {
            if (item && item->property("keywords").toString() == keywords)
                return item;
        }
        return nullptr;
    }

    static QStringList names(const QList<QPointer<QQuickItem>> &items)
    {
        QStringList out;
        for (QQuickItem *item : items)
            out << (item ? item->property("keywords").toString() : QStringLiteral("<gone>"));
        return out;
    }

    static QStringList marked(const KBServiceManager &service)
    {
        QStringList out;
        for (QQuickItem *item : service.keyItems()) {
            if (item && item->property("selected").toBool())
                out << item->property("keywords").toString();
        }
        return out;
    }

    // A press at the key's centre (in key-area coordinates) and nothing else.
    static QPoint centreOf(const QQuickItem *item)
    {
        return QPoint(int(item->x() + item->width() / 2), int(item->y() + item->height() / 2));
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

        QTest::newRow("wide key after a gap, scale 1.5")
            << "W" << 1.5 << 101.25 << 84.375 << "W" << 0x1A << 1 << 44;
        QTest::newRow("first key, scale 1") << "Q" << 1.0 << 0.0 << 45.0 << "Q" << 0x14 << 1 << 43;
        QTest::newRow("unknown key keeps its place") << "" << 1.0 << 168.75 << 45.0 << "" << 0 << 0 << 99;
    }

    void keyCapsArePlacedFromTheProfile()
    {
        QFETCH(QString, keywords);
        QFETCH(double, scale);
        auto service = make(QStringLiteral("KS Three"), scale);
        QCOMPARE(service->keyItems().size(), 4);
        QQuickItem *item = keyNamed(*service, keywords);
        QVERIFY(item);
        QTEST(item->x(), "x");
        QTEST(item->width(), "width");
        QTEST(item->property("centerText").toString(), "cap");
        QTEST(item->property("keyCode").toInt(), "code");
        QTEST(item->property("type").toInt(), "type");
        QTEST(item->property("layoutKey").toInt(), "layoutKey");
        QCOMPARE(service->productSeries(), QStringLiteral("Test series"));
    }

    void rescalingMovesTheCapsOnce()
    {
        auto service = make(QStringLiteral("KS Three"), 1.0);
        // 10 + 20 padding and 4.75 units of keys (213.75, held as 214).
        QCOMPARE(service->width(), 30 + 214);
        QSignalSpy widthChanged(service.get(), &KBServiceManager::widthChanged);
        service->onScaleFactorChanged(1.0f);
        QCOMPARE(widthChanged.count(), 0);
        service->onScaleFactorChanged(2.0f);
        QCOMPARE(widthChanged.count(), 1);
        QCOMPARE(service->width(), 20 + 40 + 428);
        QCOMPARE(keyNamed(*service, QStringLiteral("W"))->x(), 135.0);
    }

    void pressAndReleaseTogglesOneKey()
    {
        auto service = make(QStringLiteral("KS Three"), 1.0);
        QSignalSpy clicked(service.get(), &KBServiceManager::deviceKeyClicked);
        QSignalSpy cleared(service.get(), &KBServiceManager::clearSelectedKey);
        QQuickItem *w = keyNamed(*service, QStringLiteral("W"));
        const QPoint at = centreOf(w);

        service->slotTopItemDown(true);
        service->slotMouseXYChanged(at.x(), at.y());
        service->slotTopItemDown(false);
        QVERIFY(w->property("selected").toBool());
        QCOMPARE(names(service->selectedKeyItems()), QStringList{"W"});
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.takeFirst().at(0).value<QQuickItem *>(), w);

        service->slotTopItemDown(true);
        service->slotMouseXYChanged(at.x(), at.y());
        service->slotTopItemDown(false);
        QVERIFY(!w->property("selected").toBool());
        QVERIFY(service->selectedKeyItems().isEmpty());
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
        QTest::newRow("right to left") << QList<int>{150, 90, 20} << QStringList{"E", "W", "Q"};
        QTest::newRow("borders and the gap touch nothing")
            << QList<int>{0, 45, 56, 67, 123} << QStringList{"W"};
        QTest::newRow("only the gap") << QList<int>{50, 60} << QStringList{};
    }

    void dragsToggleEachKeyOnce()
    {
        QFETCH(QList<int>, xs);
        auto service = make(QStringLiteral("KS Three"), 1.0);
        QSignalSpy cleared(service.get(), &KBServiceManager::clearSelectedKey);
        service->slotTopItemDown(true);
        for (int x : xs)
            service->slotMouseXYChanged(x, 20);
        service->slotTopItemDown(false);
        QTEST(names(service->selectedKeyItems()), "selection");
        QFETCH(QStringList, selection);
        QCOMPARE(marked(*service).size(), selection.size());
        QCOMPARE(cleared.count(), selection.isEmpty() ? 1 : 0);
    }

    void pointerMovesWithoutAPressSelectNothing()
    {
        auto service = make(QStringLiteral("KS Three"), 1.0);
        service->slotMouseXYChanged(20, 20);
        QVERIFY(marked(*service).isEmpty());
    }

    void bulkSelections_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("selection");

        QTest::newRow("all") << QStringList{"all"} << QStringList{"Q", "W", "E", "A", "S", "D", "F"};
        QTest::newRow("invert after all") << QStringList{"all", "invert"} << QStringList{};
        QTest::newRow("invert after WASD") << QStringList{"wasd", "invert"} << QStringList{"Q", "E", "F"};
        QTest::newRow("WASD in layout order") << QStringList{"wasd"} << QStringList{"W", "A", "S", "D"};
        QTest::newRow("A to Z") << QStringList{"atoz"} << QStringList{"Q", "W", "E", "A", "S", "D", "F"};
        QTest::newRow("unselect all") << QStringList{"all", "none"} << QStringList{};
    }

    void bulkSelections()
    {
        QFETCH(QStringList, operations);
        auto service = make(QStringLiteral("KS WASD"), 1.0);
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
        QTEST(names(service->selectedKeyItems()), "selection");
        QTEST(marked(*service), "selection");
    }

    void wasdOnALayoutWithoutThemStillTips()
    {
        auto service = make(QStringLiteral("KS Three"), 1.0);
        QSignalSpy tips(m_prompt.get(), &PromptManager::displayPromptPopup);
        service->selectAllKeys();
        tips.clear();
        service->selectWASD();
        QCOMPARE(names(service->selectedKeyItems()), QStringList{"W"});
        QCOMPARE(tips.count(), 4);
    }

    void singleKeySelectionToggles()
    {
        auto service = make(QStringLiteral("KS WASD"), 1.0);
        QQuickItem *s = keyNamed(*service, QStringLiteral("S"));
        service->selectAllKeys();
        service->selectSingleKey(s);
        QCOMPARE(marked(*service), QStringList{});
        service->selectSingleKey(s);
        QCOMPARE(names(service->selectedKeyItems()), QStringList{"S"});
        service->selectSingleKey(s);
        QVERIFY(service->selectedKeyItems().isEmpty());
    }

    // The remap page writes to cap items; the caps' rows, the other pages' panes and the screen
    // reader's name must keep up, and the cap must still follow the rows afterwards.
    void capItemsAndRowsStayInStep()
    {
        auto service = make(QStringLiteral("KS WASD"), 1.0);
        QQuickItem *w = keyNamed(*service, QStringLiteral("W"));
        QVERIFY(w);
        const int row = service->keyItems().indexOf(w);
        KeyCaps caps(service.get());

        w->setProperty("centerText", QStringLiteral("F1"));
        w->setProperty("selected", true);
        QCOMPARE(caps.value(row, "centerText").toString(), QStringLiteral("F1"));
        QCOMPARE(caps.value(row, "selected").toBool(), true);
        QCOMPARE(w->property("text").toString(), QStringLiteral("Key W, assigned F1, selected"));

        caps.setValue(row, "centerText", QStringLiteral("W"));
        caps.setValue(row, "selected", false);
        QCOMPARE(w->property("centerText").toString(), QStringLiteral("W"));
        QCOMPARE(w->property("selected").toBool(), false);
        service->selectAllKeys();
        QCOMPARE(w->property("selected").toBool(), true);
        QCOMPARE(w->property("text").toString(), QStringLiteral("Key W, selected"));

        // Values a cap does not declare are read from the item too.
        caps.setValue(row, "TTravel", 40);
        QCOMPARE(w->property("TTravel").toInt(), 40);
        QCOMPARE(w->property("ID").toInt(), row);
    }

    void missingOrUnsafeProfilesGiveAnEmptyKeyboard_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("absent") << "No Such Board";
        QTest::newRow("escaping name") << "../KS-Three";
    }

    void missingOrUnsafeProfilesGiveAnEmptyKeyboard()
    {
        QFETCH(QString, device);
        auto service = make(device, 1.0);
        QVERIFY(service->keyItems().isEmpty());
        QCOMPARE(service->width(), 0);
        QCOMPARE(service->productSeries(), QString());
        QVERIFY(service->topPane());
    }

    void itemsGoWithTheManager()
    {
        auto service = make(QStringLiteral("KS Three"), 1.0);
        QPointer<QQuickItem> pane = service->topPane();
        QPointer<QQuickItem> key = service->keyItems().first();
        service.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pane);
        QVERIFY(!key);
    }
};

QTEST_MAIN(TestKBServiceManager)
#include "tst_kbservicemanager.moc"
