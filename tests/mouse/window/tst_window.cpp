#include "owndisplay.h"
#include "pagetour.h"
#include "testhome.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// JX230's pages in the real window of the built-in scenario.
class TestMouseWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageTour> m_tour;
    QVector<TourStop> m_stops;

    // JX230's page of that name ("Cross-device"), and its stop.
    QQuickItem *page(const QString &name, TourStop *found = nullptr)
    {
        for (const TourStop &stop : qAsConst(m_stops)) {
            if (stop.name == QLatin1String("JX230 / ") + name) {
                if (found)
                    *found = stop;
                return m_tour->visit(stop);
            }
        }
        return nullptr;
    }

    QQuickItem *focused() const { return m_tour->focusItem(); }

    static QString nameOf(QQuickItem *item)
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    // Tab until the focus is on the item named so, or on the click area of a button named so.
    bool tabTo(const QString &objectName)
    {
        for (int i = 0; i < 300; ++i) {
            QQuickItem *now = focused();
            if (now && (now->objectName() == objectName ||
                        (now->parentItem() && now->parentItem()->objectName() == objectName)))
                return true;
            if (!m_tour->press(Qt::Key_Tab))
                return false;
        }
        return false;
    }

    bool tabToName(const QString &name)
    {
        for (int i = 0; i < 300; ++i) {
            if (nameOf(focused()) == name)
                return true;
            if (!m_tour->press(Qt::Key_Tab))
                return false;
        }
        return false;
    }

    // The dialogs of the tree from node down, as "name" each.
    static void dialogs(QAccessibleInterface *node, QStringList *out, int depth = 0)
    {
        if (!node || depth > 30)
            return;
        if (node->role() == QAccessible::Dialog)
            out->append(node->text(QAccessible::Name));
        for (int i = 0; i < node->childCount(); ++i)
            dialogs(node->child(i), out, depth + 1);
    }

private slots:
    void initTestCase()
    {
        m_tour = std::make_unique<PageTour>(QString());
        QVERIFY2(m_tour->start(), qPrintable(m_tour->error()));
        m_tour->setLanguage(1);
        m_stops = m_tour->discover();
        QVERIFY(m_stops.size() > 2);
    }

    void cleanupTestCase() { m_tour.reset(); }

    // The cross-device guide is one dialog to a screen reader, named by its title and told its
    // mode, on both of its pages: Qt makes the pop-up's frame a dialog of its own, which was unnamed
    // around the named one inside.
    void guideIsOneNamedDialog()
    {
        TourStop cross;
        QVERIFY(page(QStringLiteral("Cross-device"), &cross));
        const QVector<TourStop> popups = m_tour->popupsOf(cross);
        QVERIFY(popups.size() >= 2);
        for (const TourStop &popup : popups) {
            QQuickItem *shown = m_tour->visit(popup);
            QVERIFY2(shown, qPrintable(popup.name));
            QAccessible::setActive(true);
            QQuickItem *frame = shown;
            while (frame->parentItem() && !frame->parentItem()->inherits("QQuickOverlay"))
                frame = frame->parentItem();
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(frame);
            QVERIFY(iface);
            QStringList names;
            dialogs(iface, &names);
            QCOMPARE(names, QStringList{QStringLiteral("Operating Instructions")});
            QCOMPARE(iface->role(), QAccessible::Dialog);
            QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), qPrintable(popup.name));
            QVERIFY(m_tour->closePopup(popup));
        }
    }

    // Closed with Escape, from either of its pages, the guide gives the keyboard back to the button
    // that opened it.
    void guideGivesTheFocusBack_data()
    {
        QTest::addColumn<bool>("secondPage");
        QTest::newRow("first page") << false;
        QTest::newRow("second page") << true;
    }

    void guideGivesTheFocusBack()
    {
        QFETCH(bool, secondPage);
        QQuickItem *cross = page(QStringLiteral("Cross-device"));
        QVERIFY(cross);
        QVERIFY(m_tour->activate());
        cross->nextItemInFocusChain(true)->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(tabTo(QStringLiteral("instructionsButton")));
        QQuickItem *opener = focused();
        QVERIFY(m_tour->press(Qt::Key_Space));
        QObject *first = m_tour->item(QStringLiteral("guideFirstPop"), cross);
        QObject *second = m_tour->item(QStringLiteral("guideSecondPop"), cross);
        if (!first)
            first = cross->findChild<QObject *>(QStringLiteral("guideFirstPop"));
        if (!second)
            second = cross->findChild<QObject *>(QStringLiteral("guideSecondPop"));
        QVERIFY(first && second);
        QTRY_VERIFY(first->property("opened").toBool());
        if (secondPage) {
            QVERIFY(tabToName(QStringLiteral("Next page")));
            QVERIFY(m_tour->press(Qt::Key_Space));
            QTRY_VERIFY(second->property("opened").toBool());
        }
        QVERIFY(m_tour->press(Qt::Key_Escape));
        QTRY_VERIFY(!first->property("opened").toBool() && !second->property("opened").toBool());
        QTRY_COMPARE(focused(), opener);
    }

    // The keyboard of Remap > Combination shows every key's legend whole, at 9 px or more, inside
    // its key: at the scale of a 1280 x 800 screen every number pad key read "N…".
    void combinationLegendsFit_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("2560 x 1600") << QSize(2560, 1600);
    }

    void combinationLegendsFit()
    {
        QFETCH(QSize, screen);
        QQuickItem *remap = page(QStringLiteral("Remap"));
        QVERIFY2(remap, qPrintable(m_tour->error()));
        const qreal before = m_tour->scale();
        m_tour->setScale(m_tour->scaleOn(screen));
        QQuickItem *tab = m_tour->item(QStringLiteral("subTab_Combination"), remap);
        QVERIFY(m_tour->click(m_tour->item(QStringLiteral("tabArea"), tab)));
        m_tour->settle();
        QQuickItem *content = m_tour->item(QStringLiteral("keyboardContent"), remap);
        QVERIFY(content);
        QStringList faults;
        int keys = 0;
        const QRectF panel = content->parentItem()->mapRectToScene(
            QRectF(0, 0, content->parentItem()->width(), content->parentItem()->height()));
        for (QQuickItem *key : content->childItems()) {
            if (key->objectName() != QLatin1String("charControl"))
                continue;
            ++keys;
            auto *text = key->findChild<QQuickItem *>(QStringLiteral("charText"));
            const QString name = key->property("alias").toString();
            const QRectF box = key->mapRectToScene(QRectF(0, 0, key->width(), key->height()));
            // A lone arrow is drawn in strokes in the text's place.
            auto *arrow = key->findChild<QQuickItem *>(QStringLiteral("charArrow"));
            const bool drawnArrow = arrow && arrow->isVisible();
            const QRectF drawn = drawnArrow
                                     ? arrow->mapRectToScene(QRectF(0, 0, arrow->width(), arrow->height()))
                                     : tourtext::drawnTextRect(text);
            if (!text || text->property("truncated").toBool())
                faults << name + QStringLiteral(": cut to ") +
                              (text ? text->property("text").toString() : QString());
            else if (!box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn))
                faults << name + QStringLiteral(": drawn outside its key");
            if (!panel.contains(box))
                faults << name + QStringLiteral(": outside its panel");
            if (text && (text->property("font").value<QFont>().pixelSize() < 9 ||
                         text->property("minimumPixelSize").toInt() < 9))
                faults << name + QStringLiteral(": under 9 px");
        }
        m_tour->setScale(before);
        QVERIFY(keys > 90);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }
};

ORVANE_TOUR_MAIN(TestMouseWindow)
#include "tst_window.moc"
