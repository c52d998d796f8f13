#include "pagetour.h"
#include "testhome.h"

#include <QAccessible>
#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtTest>

#include <functional>

// Every module page of the real window, and the overlays of its title bar opened as a user opens
// them, as a screen reader meets them through Qt's accessibility tree: each control a user can
// operate (button, check box, radio button, slider, tab, list item, text field, combo box, link)
// carries a name, the key caps, equaliser bands and DPI levels included, and nothing clickable lies
// outside such a control. What those custom items say beyond a name (their value, the item under
// the focus) is checked where they are worked from the keyboard (a11y.keys).
class TestTree : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageTour> m_tour;
    QVector<TourStop> m_stops;

    static bool interactive(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::PageTab:
        case QAccessible::ListItem:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::Link:
            return true;
        default:
            return false;
        }
    }

    static QString roleName(QAccessible::Role role)
    {
        const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
        return QString::fromLatin1(roles.valueToKey(role));
    }

    // Every shown element of the window's tree whose item lies inside root, depth first.
    static void walk(QAccessibleInterface *node, QQuickItem *root,
                     const std::function<void(QAccessibleInterface *, QQuickItem *)> &visit, int depth = 0)
    {
        if (!node || !node->isValid() || depth > 200)
            return;
        auto *item = qobject_cast<QQuickItem *>(node->object());
        if (node->state().invisible)
            return;
        if (item && (item == root || root->isAncestorOf(item)))
            visit(node, item);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), root, visit, depth + 1);
    }

    // Not see-through, of some size and inside the window.
    static bool onScreen(QQuickItem *item)
    {
        if (tourtext::effectiveOpacity(item) < 0.05 || item->width() <= 0 || item->height() <= 0)
            return false;
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return area.intersects(QRectF(QPointF(0, 0), item->window()->size()));
    }

    // Each shown, enabled mouse area under item that shows the pointing hand: something a user
    // clicks, which the keyboard and a screen reader need an element for.
    static void collectClickables(QQuickItem *item, QVector<QQuickItem *> *out)
    {
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (item->inherits("QQuickMouseArea") &&
            item->property("cursorShape").toInt() == Qt::PointingHandCursor && onScreen(item))
            *out << item;
        for (QQuickItem *child : item->childItems())
            collectClickables(child, out);
    }

    // A module page, or an overlay opened from the title bar: My profile, Account and each tab of
    // Settings.
    static bool walked(const TourStop &stop)
    {
        return stop.overlay.isEmpty() || stop.overlay == QLatin1String("profiles") ||
               stop.overlay == QLatin1String("account") ||
               stop.overlay.startsWith(QLatin1String("settings:"));
    }

    // One row per module page and per overlay, for every table over the pages.
    void addPageRows()
    {
        QTest::addColumn<int>("stop");
        for (int i = 0; i < m_stops.size(); ++i) {
            if (walked(m_stops[i]))
                QTest::newRow(qPrintable(m_stops[i].name)) << i;
        }
    }

private slots:
    void initTestCase()
    {
        m_tour = std::make_unique<PageTour>(qEnvironmentVariable("ORVANE_TOUR_SCENARIO"));
        QVERIFY2(m_tour->start(), qPrintable(m_tour->error()));
        m_stops = m_tour->discover();
        QVERIFY(m_stops.size() > 2);
    }

    void everyControlHasAName_data() { addPageRows(); }

    void everyControlHasAName()
    {
        QFETCH(int, stop);
        QQuickItem *page = m_tour->visit(m_stops[stop]);
        QVERIFY2(page, qPrintable(m_tour->error()));
        // Controls give their role and name once accessibility is on; the page's (or overlay's)
        // controls were made just now, so it is turned on (again) for them.
        QAccessible::setActive(true);

        QStringList unnamed;
        QSet<QQuickItem *> operable;
        int controls = 0;
        walk(QAccessible::queryAccessibleInterface(m_tour->window()), page,
             [&](QAccessibleInterface *node, QQuickItem *item) {
                 // The text field of a combo box is read with the combo box.
                 const bool comboText = item->parentItem() && item->parentItem()->inherits("QQuickComboBox");
                 if (!interactive(node->role()) || comboText)
                     return;
                 ++controls;
                 operable.insert(item);
                 QString name = node->text(QAccessible::Name);
                 // Qt keeps a password field's name empty whatever the item says; the field's
                 // hint reaches the screen reader as its description.
                 if (node->state().passwordEdit)
                     name += node->text(QAccessible::Description);
                 if (name.trimmed().isEmpty())
                     unnamed << QStringLiteral("%1 %2").arg(roleName(node->role()), tourtext::describe(item));
             });
        QVERIFY2(
            unnamed.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 controls have no name:\n").arg(unnamed.size()).arg(controls) +
                       unnamed.join(QLatin1Char('\n'))));

        // A clickable text or picture with no control around it is not in the tree at all: the
        // screen reader skips it and Tab never stops on it.
        QVector<QQuickItem *> clickables;
        collectClickables(page, &clickables);
        QStringList bare;
        for (QQuickItem *area : qAsConst(clickables)) {
            bool inControl = false;
            for (QQuickItem *i = area; i && !inControl; i = i == page ? nullptr : i->parentItem())
                inControl = operable.contains(i);
            if (!inControl)
                bare << tourtext::describe(area);
        }
        QVERIFY2(bare.isEmpty(),
                 qPrintable(QStringLiteral("%1 clickable items are no control:\n").arg(bare.size()) +
                            bare.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase() { m_tour.reset(); }
};

int main(int argc, char *argv[])
{
    orvane::test::isolateHome();
    // The tree is read here, not sent anywhere: no bus of the user's is asked for.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    QAccessible::setActive(true);
    TestTree tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_tree.moc"
