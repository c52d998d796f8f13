#include "pagetour.h"
#include "testhome.h"

#include <QAccessible>
#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>

// Every module page of the real window as a screen reader meets it through Qt's accessibility
// tree: each control a user can operate (button, check box, radio button, slider, tab, list item,
// text field, combo box) carries a name, the key caps, equaliser bands and DPI levels included.
// What those custom items say beyond a name (their value, the item under the focus) is checked
// where they are worked from the keyboard (a11y.keys).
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

    // One row per module page, for every table over the pages.
    void addPageRows()
    {
        QTest::addColumn<int>("stop");
        for (int i = 0; i < m_stops.size(); ++i) {
            if (m_stops[i].overlay.isEmpty())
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
        // Controls give their role and name once accessibility is on; the page's controls were
        // made just now, so it is turned on (again) for them.
        QAccessible::setActive(true);

        QStringList unnamed;
        int controls = 0;
        walk(QAccessible::queryAccessibleInterface(m_tour->window()), page,
             [&](QAccessibleInterface *node, QQuickItem *item) {
                 // The text field of a combo box is read with the combo box.
                 const bool comboText = item->parentItem() && item->parentItem()->inherits("QQuickComboBox");
                 if (!interactive(node->role()) || comboText)
                     return;
                 ++controls;
                 if (node->text(QAccessible::Name).trimmed().isEmpty())
                     unnamed << QStringLiteral("%1 %2").arg(roleName(node->role()), tourtext::describe(item));
             });
        QVERIFY2(
            unnamed.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 controls have no name:\n").arg(unnamed.size()).arg(controls) +
                       unnamed.join(QLatin1Char('\n'))));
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
