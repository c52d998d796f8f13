/*
 * Builds one QML scene in a real window and asks Qt's accessibility interfaces what state its
 * items report: disabled, focusable, invisible. A test names an item by its objectName; the lookup
 * helpers turn that into an item, its interface and then a state read anew at each call. The
 * window, engine and page are made once and shared by the tests, so a test that shows the panel,
 * opens a popup or enables an item puts the scene back before it ends. Qt Test runs the slots in
 * the order they are declared, between the set-up and the clean-up.
 */
#include "app/accessibility.h"
#include "app/qmlregistrations.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// A page with a modal panel of its own (declared with AccessibleModal), a Popup of QtQuick.Controls
// that is modal and one that is not, and controls that are enabled, disabled themselves or inside a
// disabled group.
static const char kScene[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import Tolvo.Accessibility 1.0
Item {
    width: 400; height: 300
    property alias panelShown: panel.visible
    Rectangle { objectName: "usable"; width: 10; height: 10
                Accessible.role: Accessible.Button; Accessible.name: "usable" }
    Rectangle { objectName: "greyed"; width: 10; height: 10; enabled: false; activeFocusOnTab: true
                Accessible.role: Accessible.Button; Accessible.name: "greyed" }
    Item { objectName: "plainGreyed"; width: 10; height: 10; enabled: false; activeFocusOnTab: true
           Accessible.role: Accessible.Button; Accessible.name: "a plain item" }
    Column {
        enabled: false
        Rectangle { objectName: "inGreyedGroup"; width: 10; height: 10; activeFocusOnTab: true
                    Accessible.role: Accessible.CheckBox; Accessible.name: "in a greyed group" }
    }
    Button { objectName: "greyedControl"; text: "Update"; enabled: false }
    Item {
        objectName: "holder"
        Accessible.role: Accessible.Grouping; Accessible.name: "holder"
        Rectangle {
            id: panel
            objectName: "panel"
            visible: false
            width: 100; height: 100
            Accessible.role: Accessible.Dialog; Accessible.name: "panel"
            AccessibleModal { panel: panel; active: panel.visible }
            Rectangle { objectName: "inPanel"; width: 10; height: 10
                        Accessible.role: Accessible.Button; Accessible.name: "in the panel" }
        }
    }
    Popup { objectName: "modalPopup"; modal: true
            Rectangle { objectName: "inModalPopup"; width: 10; height: 10
                        Accessible.role: Accessible.Button; Accessible.name: "in the modal popup" } }
    Popup { objectName: "plainPopup"
            Rectangle { objectName: "inPlainPopup"; width: 10; height: 10
                        Accessible.role: Accessible.Button; Accessible.name: "in the plain popup" } }
}
)";

class TestStates : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQmlEngine> m_engine;
    QQuickItem *m_page = nullptr;

    QQuickItem *item(const QString &name) const
    {
        if (auto *found = m_page->findChild<QQuickItem *>(name))
            return found;
        // A Popup's items are children of the popup object, not of the page's items.
        for (QObject *popup : m_page->findChildren<QObject *>()) {
            if (popup->inherits("QQuickPopup")) {
                auto *content = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
                // findChild() looks at descendants alone, so the content item itself is compared
                // first.
                if (content && content->objectName() == name)
                    return content;
                if (QQuickItem *inside = content ? content->findChild<QQuickItem *>(name) : nullptr)
                    return inside;
            }
        }
        return nullptr;
    }

    QObject *popup(const QString &name) const { return m_page->findChild<QObject *>(name); }

    // Ends the run through qFatal() when the item or its interface is missing: QVERIFY returns
    // without a value, which does not compile in a function that returns a state.
    QAccessible::State state(const QString &name) const
    {
        QQuickItem *target = item(name);
        if (!target)
            qFatal("no item %s", qPrintable(name));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(target);
        if (!iface)
            qFatal("no interface for %s", qPrintable(name));
        return iface->state();
    }

    // Not the same as being drawn: with the panel open, "usable" is still visible in the scene but
    // is expected to be told as invisible.
    bool shownToReader(const QString &name) const { return !state(name).invisible; }

private slots:
    void initTestCase()
    {
        // As the program does before its scene loads.
        registerQmlTypes();
        m_engine = std::make_unique<QQmlEngine>();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(400, 300);
        QQmlComponent component(m_engine.get());
        component.setData(kScene, QUrl());
        m_page = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_page, qPrintable(component.errorString()));
        // The QObject parent settles ownership; the parent item below puts the page into the
        // window's scene. Neither implies the other.
        m_page->setParent(m_window.get());
        m_page->setParentItem(m_window->contentItem());
        // As the window does once its scene is ready.
        installAccessibleItems(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QAccessible::setActive(true);
    }

    void disabledItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("enabled") << "usable" << false;
        QTest::newRow("disabled itself") << "greyed" << true;
        // The item does not set enabled itself: its Column does, and the item has to inherit it.
        QTest::newRow("in a disabled group") << "inGreyedGroup" << true;
        QTest::newRow("a plain item") << "plainGreyed" << true;
        QTest::newRow("a disabled control") << "greyedControl" << true;
    }
    // A greyed control is told as disabled, and as one that takes no focus.
    void disabledItems()
    {
        QFETCH(QString, item);
        QFETCH(bool, disabled);
        const QAccessible::State told = state(item);
        QCOMPARE(bool(told.disabled), disabled);
        // The three bare items ask for Tab focus with activeFocusOnTab, so this shows that being
        // disabled takes the focusable flag away. An enabled item is not checked, as "usable" does
        // not ask for focus.
        if (disabled)
            QVERIFY(!told.focusable);
    }

    // A disabled item that becomes enabled is told so at the next question.
    void enablingShows()
    {
        QQuickItem *greyed = item(QStringLiteral("greyed"));
        greyed->setEnabled(true);
        QVERIFY(!state(QStringLiteral("greyed")).disabled);
        greyed->setEnabled(false);
        QVERIFY(state(QStringLiteral("greyed")).disabled);
    }

    // While the panel shows only it (and what holds it) is read; once it hides, the page again.
    void declaredPanelHidesThePage()
    {
        QVERIFY(shownToReader(QStringLiteral("usable")));
        // panelShown is an alias of the panel's visible, to which AccessibleModal binds active:
        // one write shows the panel and makes it modal.
        m_page->setProperty("panelShown", true);
        QVERIFY(!shownToReader(QStringLiteral("usable")));
        QVERIFY(shownToReader(QStringLiteral("panel")));
        QVERIFY(shownToReader(QStringLiteral("inPanel")));
        // holder is the panel's parent: were it told as invisible, a reader going down the tree
        // would stop there and not reach the panel.
        QVERIFY(shownToReader(QStringLiteral("holder")));
        m_page->setProperty("panelShown", false);
        QVERIFY(shownToReader(QStringLiteral("usable")));
    }

    void popups_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<bool>("hidesPage");
        QTest::newRow("modal") << "modalPopup"
                               << "inModalPopup" << true;
        QTest::newRow("not modal") << "plainPopup"
                                   << "inPlainPopup" << false;
    }
    // An open modal Popup hides the page and the declared panels under it; another Popup does not.
    void popups()
    {
        QFETCH(QString, popup);
        QFETCH(QString, inside);
        QFETCH(bool, hidesPage);
        // this-> is needed, as QFETCH has made a local popup that hides the method.
        QObject *shown = this->popup(popup);
        QVERIFY(shown);
        // The panel has already hidden the page, so an item inside the panel shows whether the
        // popup hides what lies under it: expected hidden for modalPopup, still read for
        // plainPopup.
        m_page->setProperty("panelShown", true);
        QVERIFY(QMetaObject::invokeMethod(shown, "open"));
        QTRY_VERIFY(shown->property("opened").toBool());
        QVERIFY(shownToReader(inside));
        QCOMPARE(shownToReader(QStringLiteral("inPanel")), !hidesPage);
        QVERIFY(QMetaObject::invokeMethod(shown, "close"));
        // visible turns false once the popup has finished closing; asked earlier, the panel could
        // still count as covered.
        QTRY_VERIFY(!shown->property("visible").toBool());
        QVERIFY(shownToReader(QStringLiteral("inPanel")));
        m_page->setProperty("panelShown", false);
    }

    void cleanupTestCase()
    {
        // The page goes first: it was created by the engine and sits in the window, so both have
        // to outlive it. Deleting it also takes it off the window's list of children, so it is not
        // deleted twice.
        delete m_page;
        m_window.reset();
        m_engine.reset();
    }
};

QTEST_MAIN(TestStates)
#include "tst_states.moc"
