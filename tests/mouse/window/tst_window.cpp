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
};

ORVANE_TEST_MAIN(TestMouseWindow)
#include "tst_window.moc"
