#include "app/accessibility.h"
#include "pagetour.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QJSEngine>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>

// Every stop of the tour from the keyboard alone and as a screen reader meets it. The stop's
// interactive items (an enabled mouse area that takes clicks, a tap handler, a control, a text field)
// are listed from the scene, and so is every node the accessibility tree offers as usable, so a
// control a page adds is checked with no new row. Each must be reached: Tab stops on it, or on the
// picture of many items (RovingFocus) or the list that holds it, whose arrows reach it; a control
// declared inside another (a slider's step buttons) is a Tab stop of its own. Where Tab stops, the
// focus is drawn, the element has a role and a name, every action it offers does something, a slider
// has its value and range, a field its value; a slider's keys (arrows, Page Up/Down, Home/End) move
// it, and it is put back where it was. Tab goes in reading order, never back up and to the left but
// once, when it comes round, and it does come round. A greyed item is told disabled; every text
// shown is read; while a panel keeps the keyboard, a screen reader reads nothing behind it.
// A pop-up or panel takes the focus to a named control inside it as it opens, by a click or by
// Space on what opens it, and Escape gives it back to that control; the focus never rests on a node
// that is not showing, is unnamed or lies behind a panel; a control under a cover that stops the
// mouse is disabled; a choice of options in one Tab stop says which is chosen, a drop-down its
// value; one name is one Tab stop (whatever the roles), and no name ends with a colon.
// A fault found at one stop is reported there only, not again at each stop that shows it too (the
// title bar and module bar at every page).
namespace
{
// What QObject keeps to itself: whether a signal has receivers, QML handlers included. The member
// is named through a class of ours, which may; it is called on the object as a QObject.
struct SignalPeek : QObject {
    static bool connected(const QObject *object, const char *signal)
    {
        int (QObject::*receivers)(const char *) const = &SignalPeek::receivers;
        return (object->*receivers)(signal) > 0;
    }
};

bool isRole(QAccessible::Role role, std::initializer_list<QAccessible::Role> roles)
{
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

// Roles of something a user operates.
bool operable(QAccessible::Role role)
{
    return isRole(role, {QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton,
                         QAccessible::Slider, QAccessible::SpinBox, QAccessible::Dial, QAccessible::ComboBox,
                         QAccessible::PageTab, QAccessible::ListItem, QAccessible::EditableText,
                         QAccessible::ButtonMenu, QAccessible::ButtonDropDown, QAccessible::Link,
                         QAccessible::Cell, QAccessible::TreeItem, QAccessible::MenuItem});
}

// Roles of a list whose items the arrows move through.
bool composite(QAccessible::Role role)
{
    return isRole(role, {QAccessible::List, QAccessible::Table, QAccessible::Tree, QAccessible::PageTabList});
}

bool ranged(QAccessible::Role role)
{
    return isRole(role, {QAccessible::Slider, QAccessible::Dial, QAccessible::SpinBox});
}

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Shown: visible, not see-through, of some size, and inside the window and every clipping ancestor.
bool onScreen(const QQuickItem *item)
{
    if (!item->isVisible() || tourtext::effectiveOpacity(item) < 0.01 || item->width() <= 0 ||
        item->height() <= 0)
        return false;
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
        if (i->clip())
            area &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    }
    area &= QRectF(QPointF(0, 0), item->window()->size());
    return area.width() >= 1 && area.height() >= 1;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Accessible.ignored: the page says the item has nothing for the keyboard or a screen reader (a
// click beside a field that ends its typing, the pill around a field Tab reaches itself).
bool ignoredByPage(const QQuickItem *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("ignored").toBool();
    }
    return false;
}

// A mouse area the mouse operates: it takes the left button and does something with it. A cover
// that only swallows clicks, a hover area and the mask around a pop-up (Escape closes it) are not.
bool takesClicks(const QQuickItem *area)
{
    if (ignoredByPage(area))
        return false;
    // MouseArea.enabled is the area's own: whether it takes the mouse at all.
    if (!area->property("enabled").toBool() || !(area->property("acceptedButtons").toInt() & Qt::LeftButton))
        return false;
    // A click beside a pop-up or list closes it; Escape does that from the keyboard.
    if (area->property("dismissesOnEscape").toBool() ||
        (area->parentItem() && area->parentItem()->property("dismissesOnEscape").toBool()))
        return false;
    auto *drag = qvariant_cast<QObject *>(area->property("drag"));
    if (drag && drag->property("target").value<QObject *>())
        return true;
    for (const char *signal :
         {SIGNAL(clicked(QQuickMouseEvent *)), SIGNAL(pressed(QQuickMouseEvent *)),
          SIGNAL(released(QQuickMouseEvent *)), SIGNAL(doubleClicked(QQuickMouseEvent *)),
          SIGNAL(pressAndHold(QQuickMouseEvent *))}) {
        if (SignalPeek::connected(area, signal))
            return true;
    }
    return false;
}

bool isControl(const QQuickItem *item)
{
    for (const char *type : {"QQuickAbstractButton", "QQuickSlider", "QQuickRangeSlider", "QQuickSpinBox",
                             "QQuickComboBox", "QQuickDial", "QQuickTumbler"}) {
        if (item->inherits(type))
            return true;
    }
    return false;
}

bool isField(const QQuickItem *item)
{
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
           !item->property("readOnly").toBool();
}

// Why the item is interactive, or empty when it is not.
QString interactiveKind(const QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea"))
        return takesClicks(item) ? QStringLiteral("mouse area") : QString();
    if (isField(item))
        return QStringLiteral("field");
    if (isControl(item))
        return QStringLiteral("control");
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return QStringLiteral("tap handler");
    }
    return {};
}

// The words a user sees on or next to an item: its own text, the first text inside it, or the
// first text beside it.
QString label(const QQuickItem *item)
{
    for (const QQuickItem *around : {item, static_cast<const QQuickItem *>(item->parentItem())}) {
        if (!around)
            continue;
        for (QQuickItem *text : tourtext::texts(const_cast<QQuickItem *>(around))) {
            const QString shown = tourtext::text(text).simplified();
            if (text->isVisible() && !shown.isEmpty())
                return shown.size() > 40 ? shown.left(39) + QChar(0x2026) : shown;
        }
    }
    return {};
}

// An item as a failure names it: the screen reader's name or the text by it, its type and the way
// to it. "\"Select All Keys\" (MouseArea in Rectangle selectButton_all < Column selectionButtons)"
QString describe(const QQuickItem *item)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item));
    QString name = iface ? iface->text(QAccessible::Name).simplified() : QString();
    if (name.isEmpty())
        name = label(item);
    auto own = [](const QQuickItem *i) {
        const QString type = tourtext::typeName(i);
        return i->objectName().isEmpty() ? type : type + QLatin1Char(' ') + i->objectName();
    };
    QStringList way;
    for (const QQuickItem *i = item->parentItem(); i && way.size() < 3; i = i->parentItem()) {
        if (!i->objectName().isEmpty() || way.isEmpty())
            way << own(i);
    }
    return QStringLiteral("\"%1\" (%2 in %3)").arg(name, own(item), way.join(QStringLiteral(" < ")));
}

bool inside(const QQuickItem *item, const QQuickItem *root)
{
    return item == root || root->isAncestorOf(item);
}

// The items of a picture of many items that its arrows reach (RovingFocus.candidates()).
QVector<QQuickItem *> candidates(QQuickItem *roving)
{
    QVariant list;
    QVector<QQuickItem *> items;
    if (!QMetaObject::invokeMethod(roving, "candidates", Q_RETURN_ARG(QVariant, list)))
        return items;
    const QJSValue array = list.value<QJSValue>();
    const int count = array.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i) {
        if (auto *item = qobject_cast<QQuickItem *>(array.property(quint32(i)).toQObject()))
            items << item;
    }
    return items;
}

bool isRoving(const QQuickItem *item)
{
    return item->metaObject()->indexOfMethod("candidates()") >= 0;
}

// What a screen reader hears for an item of a picture (RovingFocus.nameOf).
QString rovingName(QQuickItem *roving, QQuickItem *item)
{
    QQmlEngine *engine = qmlEngine(roving);
    QJSValue nameOf = roving->property("nameOf").value<QJSValue>();
    if (!engine || !nameOf.isCallable())
        return {};
    return nameOf.call({engine->newQObject(item)}).toString();
}

// Listed in the accessibility tree: each ancestor up to the window lists it among its children, so a
// screen reader walking down from the window finds it.
bool inTree(QAccessibleInterface *iface)
{
    for (int depth = 0; iface && depth < 200; ++depth) {
        QAccessibleInterface *parent = iface->parent();
        if (!parent)
            return iface->role() == QAccessible::Application;
        if (parent->indexOfChild(iface) < 0)
            return false;
        iface = parent;
    }
    return false;
}

// A picture of a switch: the app's on/off drawing.
bool drawsSwitch(const QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->inherits("QQuickImage") && child->isVisible() &&
            child->property("source").toUrl().toString().contains(QLatin1String("toggleBtn")))
            return true;
        if (!child->activeFocusOnTab() && drawsSwitch(child))
            return true;
    }
    return false;
}

// The item's Accessible attached object, where its page set one.
QObject *accessibleOf(const QQuickItem *item)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

// A control of its own that the page declares (a step button beside a slider): a role of something a
// user operates, on an item the tree lists. Not the rows of a list, which its arrows move through.
bool declaresControl(const QQuickItem *item)
{
    const QObject *attached = accessibleOf(item);
    if (!attached || attached->property("ignored").toBool())
        return false;
    const auto role = QAccessible::Role(attached->property("role").toInt());
    return operable(role) && !isRole(role, {QAccessible::ListItem, QAccessible::TreeItem, QAccessible::Cell,
                                            QAccessible::PageTab, QAccessible::MenuItem});
}

// A text a screen reader would say: one with a letter or a digit in it (not a lone "+" or "×").
bool sayable(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]"));
    return text.simplified().size() > 1 && text.contains(word);
}

// The actions the tree offers for an element, each with whether something answers it: a handler of
// the page's (Accessible.onPressAction, ...) or the control's own (a Button of QtQuick.Controls).
QStringList deadActions(QQuickItem *item, QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions)
        return {};
    const QObject *attached = accessibleOf(item);
    struct Action {
        QString name;
        const char *signal;
        QVector<const char *> ownedBy;
    };
    const Action known[] = {
        {QAccessibleActionInterface::pressAction(),
         SIGNAL(pressAction()),
         {"QQuickAbstractButton", "QQuickComboBox"}},
        {QAccessibleActionInterface::toggleAction(), SIGNAL(toggleAction()), {"QQuickAbstractButton"}},
        {QAccessibleActionInterface::increaseAction(),
         SIGNAL(increaseAction()),
         {"QQuickSlider", "QQuickSpinBox", "QQuickDial", "QQuickScrollBar"}},
        {QAccessibleActionInterface::decreaseAction(),
         SIGNAL(decreaseAction()),
         {"QQuickSlider", "QQuickSpinBox", "QQuickDial", "QQuickScrollBar"}},
    };
    QStringList dead;
    const QStringList offered = actions->actionNames();
    for (const Action &action : known) {
        if (!offered.contains(action.name))
            continue;
        const bool owned = std::any_of(action.ownedBy.begin(), action.ownedBy.end(),
                                       [&](const char *type) { return item->inherits(type); });
        const QByteArray own = "accessible" + action.name.toLatin1() + "Action()";
        if (!owned && item->metaObject()->indexOfMethod(own) < 0 &&
            !(attached && SignalPeek::connected(attached, action.signal)))
            dead << action.name;
    }
    return dead;
}
} // namespace

class A11yWalker : public TourWalker
{
    // Items outside the stop (the title bar, the module bar) already checked at an earlier stop.
    QHash<QQuickItem *, QPointer<QQuickItem>> m_checked;

    // Whether to check the item here: every item of the stop; one outside it only the first time.
    bool fresh(QQuickItem *item, QQuickItem *root)
    {
        if (inside(item, root))
            return true;
        const auto seen = m_checked.constFind(item);
        if (seen != m_checked.constEnd() && !seen.value().isNull())
            return false;
        m_checked.insert(item, item);
        return true;
    }

    // The interactive items of the scope, each with the element the keyboard reaches it through (or
    // none).
    static void collect(QQuickItem *item, QVector<QQuickItem *> *interactive, QVector<QQuickItem *> *rovings)
    {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible() || !child->isEnabled() || tourtext::effectiveOpacity(child) < 0.01)
                continue;
            if (isRoving(child))
                *rovings << child;
            if (!interactiveKind(child).isEmpty() && onScreen(child))
                *interactive << child;
            collect(child, interactive, rovings);
        }
    }

    static QQuickItem *elementOf(QQuickItem *item, QQuickItem *scope, const QVector<QQuickItem *> &rovings)
    {
        for (QQuickItem *roving : rovings) {
            const QVector<QQuickItem *> items = candidates(roving);
            for (QQuickItem *candidate : items) {
                if (candidate == item || candidate->isAncestorOf(item))
                    return roving;
            }
            // A gesture over the whole picture (a drag that selects many items): the arrows and
            // Space stand for it.
            auto *container = qvariant_cast<QQuickItem *>(roving->property("container"));
            if (!items.isEmpty() && container &&
                sceneRect(container).adjusted(-1, -1, 1, 1).contains(sceneRect(item)))
                return roving;
        }
        // A control the page declares inside another (a slider's step buttons) is an element of its
        // own: the arrows of the one around it do not press it.
        for (QQuickItem *i = item; i && inside(i, scope); i = i->parentItem()) {
            if (i->activeFocusOnTab() || declaresControl(i) || arrowed().contains(i))
                return i;
        }
        return nullptr;
    }

    // The rows of a drop-down's open list that its arrows reached in the walk of the stop.
    static QSet<const QQuickItem *> &arrowed()
    {
        static QSet<const QQuickItem *> rows;
        return rows;
    }

    static QQuickItem *focused(PageTour &tour) { return tour.focusItem(); }

    // The first element of root in the window's Tab chain.
    static QQuickItem *firstOf(QQuickItem *root)
    {
        // A pop-up that is one element itself (a knob's option list) is its own first.
        if (root->activeFocusOnTab() && root->isVisible() && root->isEnabled())
            return root;
        QQuickItem *first = root->nextItemInFocusChain(true);
        for (int guard = 0; first && guard < 2000; ++guard) {
            if (inside(first, root) && first->objectName() != QLatin1String("focusTrap"))
                return first;
            first = first->nextItemInFocusChain(true);
            if (first == root)
                break;
        }
        return nullptr;
    }

    // A focus ring drawn round the element: one of its own, or one beside it over it.
    static bool ringShown(QQuickItem *element)
    {
        const QRectF area = sceneRect(element).adjusted(-8, -8, 8, 8);
        auto isRing = [&](QQuickItem *item) {
            return item->objectName() == QLatin1String("focusRing") && onScreen(item) &&
                   area.intersects(sceneRect(item));
        };
        QVector<QQuickItem *> near = element->childItems().toVector();
        for (int i = 0; i < near.size() && i < 5000; ++i) {
            if (isRing(near[i]))
                return true;
            near << near[i]->childItems().toVector();
        }
        const QList<QQuickItem *> beside =
            element->parentItem() ? element->parentItem()->childItems() : QList<QQuickItem *>();
        return std::any_of(beside.begin(), beside.end(), isRing);
    }

    // Else something of its look changes with the focus: its pixels, unfocused and focused.
    static bool focusChangesPixels(PageTour &tour, QQuickItem *element)
    {
        // Only the active window shows a focus: other tests' windows on the shared X server may
        // have taken it meanwhile.
        QQuickWindow *window = tour.window();
        QImage before, after;
        for (int attempt = 0; attempt < 3; ++attempt) {
            tour.activate();
            window->contentItem()->childItems().first()->forceActiveFocus(Qt::OtherFocusReason);
            before = tour.settle();
            tour.activate();
            element->forceActiveFocus(Qt::TabFocusReason);
            // A field's blinking cursor is no focus ring: it is hidden for the picture.
            QQuickItem *typing = tour.focusItem();
            const bool field = typing && isField(typing);
            if (field)
                typing->setProperty("cursorVisible", false);
            after = tour.settle();
            if (field)
                typing->setProperty("cursorVisible", true);
            if (window->isActive())
                break;
        }
        const qreal dpr = after.devicePixelRatio();
        const QRect area = QRectF(sceneRect(element).adjusted(-6, -6, 6, 6).topLeft() * dpr,
                                  sceneRect(element).adjusted(-6, -6, 6, 6).size() * dpr)
                               .toAlignedRect() &
                           after.rect();
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        }
        return changed >= 8;
    }

    // Role, name, value and range of the element the focus is on, as the tree lists them.
    static QStringList speaks(QQuickItem *element, QQuickItem *focus)
    {
        QStringList faults;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(element);
        if (!iface && focus != element)
            iface = QAccessible::queryAccessibleInterface(focus);
        if (!iface)
            return {QStringLiteral("not in the accessibility tree: ") + describe(element)};
        const QAccessible::Role role = iface->role();
        // A progress bar is where the focus rests while a dialog has nothing to operate (an update
        // running): it is read with how far it is.
        if (!operable(role) && !composite(role) && role != QAccessible::ProgressBar)
            faults << QStringLiteral("takes the focus, but a screen reader hears no control (%1): %2")
                          .arg(roleName(role), describe(element));
        if (!inTree(iface))
            faults << QStringLiteral("missing from the accessibility tree under the window: ") +
                          describe(element);
        if (iface->state().invisible)
            faults << QStringLiteral("shown, but not showing in the accessibility tree: ") +
                          describe(element);
        QString name = iface->text(QAccessible::Name);
        if (iface->state().passwordEdit)
            name += iface->text(QAccessible::Description);
        if (name.trimmed().isEmpty())
            faults << QStringLiteral("no name (%1): %2").arg(roleName(role), describe(element));
        if (isRoving(element)) {
            for (QQuickItem *item : candidates(element)) {
                const QString said = rovingName(element, item);
                if (said.trimmed().isEmpty())
                    faults << QStringLiteral("an item of %1 has no name: %2")
                                  .arg(describe(element), describe(item));
                else if (const QString unsaid = figureNotSaid(item, said); !unsaid.isEmpty())
                    faults << QStringLiteral(
                                  "an item of %1 shows \"%2\", its name \"%3\" does not say it: %4")
                                  .arg(describe(element), unsaid, said, describe(item));
            }
        }
        // Its range is read with the tree (readTree).
        if (ranged(role)) {
            QAccessibleValueInterface *value = iface->valueInterface();
            const QVariant shown = value ? value->currentValue() : QVariant();
            if (!shown.isValid() || shown.toString().isEmpty())
                faults << QStringLiteral("no value (%1): %2").arg(roleName(role), describe(element));
        }
        // A counter (a number between a minus and a plus that step it) is heard with its value and
        // range, not as a line of text.
        if (!ranged(role) && isField(element) && element->parentItem()) {
            static const QRegularExpression number(QStringLiteral("^\\d+$"));
            QStringList signs;
            for (QQuickItem *text : tourtext::texts(element->parentItem())) {
                const QString shown = tourtext::text(text).simplified();
                if (text != element && (shown == QLatin1String("+") || shown == QLatin1String("-") ||
                                        shown == QString(QChar(0x2212))))
                    signs << shown;
            }
            if (signs.size() >= 2 && number.match(tourtext::text(element).simplified()).hasMatch())
                faults << QStringLiteral(
                              "a counter showing %1, but a screen reader hears %2 with no value: %3")
                              .arg(tourtext::text(element).simplified(), roleName(role), describe(element));
        }
        // A drop-down says the value it shows, as its value.
        if (role == QAccessible::ComboBox) {
            const QString shown = element->property("displayText").toString().simplified();
            const QString value = iface->text(QAccessible::Value).simplified();
            if (value.isEmpty() || (!shown.isEmpty() && value != shown))
                faults << QStringLiteral(
                              "a drop-down showing \"%1\", but a screen reader hears the value \"%2\": %3")
                              .arg(shown, value, describe(element));
        }
        // A field for a number (its validator takes numbers) is a spin box with its range.
        auto *validator = qvariant_cast<QObject *>(element->property("validator"));
        if (isField(element) && validator &&
            (validator->inherits("QIntValidator") || validator->inherits("QDoubleValidator")) &&
            !ranged(role))
            faults << QStringLiteral("a field for a number, but a screen reader hears no range (%1): %2")
                          .arg(roleName(role), describe(element));
        if (drawsSwitch(element) && !iface->state().checkable)
            faults << QStringLiteral("a switch, but a screen reader hears %1 with no on or off: %2")
                          .arg(roleName(role), describe(element));
        return faults;
    }

    // What the tree of a stop is read with.
    struct Reading {
        QQuickItem *scope;
        bool modal;                    // the stop keeps the keyboard inside itself
        QVector<QQuickItem *> rovings; // pictures of many items, reached with their arrows
        QVector<QPointer<QQuickItem>> order;
        std::function<bool(QQuickItem *)> check;
        QSet<QQuickItem *> unreached; // told already: not again through the tree
        QStringList behind;           // what a screen reader reads behind a modal stop
        QStringList faults;
    };

    // The tree as a screen reader walks it from the window. Inside the stop: every operable node has
    // a name; one that is greyed is told disabled; one that is told usable (shown, enabled) is reached
    // from the keyboard; a node with a value has a range that holds it. Outside a modal stop nothing
    // shows but what holds the stop.
    static void readTree(QAccessibleInterface *node, Reading *reading, int depth = 0)
    {
        if (!node || !node->isValid() || depth > 200 || node->state().invisible)
            return;
        auto *item = qobject_cast<QQuickItem *>(node->object());
        const QAccessible::Role role = node->role();
        if (item && reading->modal && !inside(item, reading->scope) && !item->isAncestorOf(reading->scope) &&
            onScreen(item) && (operable(role) || !node->text(QAccessible::Name).trimmed().isEmpty())) {
            reading->behind << describe(item);
            return;
        }
        // A dialog is read by its name first.
        if (item && inside(item, reading->scope) && onScreen(item) &&
            isRole(role, {QAccessible::Dialog, QAccessible::AlertMessage}) &&
            node->text(QAccessible::Name).trimmed().isEmpty() && reading->check(item))
            reading->faults << QStringLiteral("a %1 with no name: %2").arg(roleName(role), describe(item));
        const bool operated = operable(role) || role == QAccessible::ScrollBar;
        if (item && inside(item, reading->scope) && operated && reading->check(item)) {
            QStringList &faults = reading->faults;
            QString name = node->text(QAccessible::Name);
            // Qt keeps a password field's name empty whatever the item says; the field's hint
            // reaches the screen reader as its description.
            if (node->state().passwordEdit)
                name += node->text(QAccessible::Description);
            if (name.trimmed().isEmpty())
                faults << QStringLiteral("no name (%1): %2").arg(roleName(role), describe(item));
            if (!item->isEnabled() && !node->state().disabled)
                faults << QStringLiteral("greyed, but a screen reader hears it enabled (%1): %2")
                              .arg(roleName(role), describe(item));
            if (item->isEnabled() && onScreen(item) && role != QAccessible::ScrollBar) {
                QQuickItem *element = elementOf(item, reading->scope, reading->rovings);
                if ((!element || !reading->order.contains(element)) &&
                    !reading->unreached.contains(element)) {
                    reading->unreached.insert(element ? element : item);
                    faults << QStringLiteral(
                                  "a screen reader is offered it, but Tab never reaches it (%1): %2")
                                  .arg(roleName(role), describe(item));
                }
            }
            if (QAccessibleValueInterface *value = node->valueInterface();
                value && (ranged(role) || role == QAccessible::ScrollBar)) {
                bool okValue = false, okMin = false, okMax = false;
                const double current = value->currentValue().toDouble(&okValue);
                const double minimum = value->minimumValue().toDouble(&okMin);
                const double maximum = value->maximumValue().toDouble(&okMax);
                if (!okValue || !okMin || !okMax || !(minimum < maximum))
                    faults << QStringLiteral("no range (%1, %2 in %3 to %4): %5")
                                  .arg(roleName(role), value->currentValue().toString(),
                                       value->minimumValue().toString(), value->maximumValue().toString(),
                                       describe(item));
                else if (current < minimum - 1e-9 || current > maximum + 1e-9)
                    faults << QStringLiteral("value %1 outside its range %2 to %3: %4")
                                  .arg(current)
                                  .arg(minimum)
                                  .arg(maximum)
                                  .arg(describe(item));
            }
        }
        for (int i = 0; i < node->childCount(); ++i)
            readTree(node->child(i), reading, depth + 1);
    }

    // Every text the scope shows reaches a screen reader: the tree lists it, the control it is drawn on
    // says it, or the dialog it is in (its name or description).
    static QStringList unreadTexts(QQuickItem *scope, const std::function<bool(QQuickItem *)> &check)
    {
        QStringList faults;
        for (QQuickItem *text : tourtext::texts(scope)) {
            const QString shown = tourtext::text(text).simplified();
            if (!onScreen(text) || !sayable(shown) || !check(text))
                continue;
            QAccessibleInterface *own = QAccessible::queryAccessibleInterface(text);
            if (own && inTree(own) && !own->state().invisible)
                continue;
            bool said = false;
            for (QQuickItem *i = text->parentItem(); i && !said; i = i->parentItem()) {
                QAccessibleInterface *control = QAccessible::queryAccessibleInterface(i);
                if (!control || !(operable(control->role()) ||
                                  isRole(control->role(), {QAccessible::Dialog, QAccessible::AlertMessage})))
                    continue;
                const QString heard = control->text(QAccessible::Name) + QLatin1Char(' ') +
                                      control->text(QAccessible::Description) + QLatin1Char(' ') +
                                      control->text(QAccessible::Value);
                said = heard.simplified().contains(shown, Qt::CaseInsensitive);
            }
            if (!said)
                faults << QStringLiteral("a screen reader never reads \"%1\": %2")
                              .arg(shown.size() > 60 ? shown.left(59) + QChar(0x2026) : shown,
                                   tourtext::describe(text));
        }
        return faults;
    }

    // A figure (a text with a digit: a travel, a level, a rate) the item draws on itself that its
    // name leaves out; empty when it says them all.
    static QString figureNotSaid(QQuickItem *item, const QString &name)
    {
        static const QRegularExpression digit(QStringLiteral("\\d"));
        const QString said = name.simplified();
        for (QQuickItem *text : tourtext::texts(item)) {
            if (!onScreen(text))
                continue;
            for (const QString &word : tourtext::text(text).simplified().split(QLatin1Char(' '))) {
                if (word.contains(digit) && !said.contains(word))
                    return word;
            }
        }
        return {};
    }

    static double valueOf(QQuickItem *element)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(element);
        QAccessibleValueInterface *value = iface ? iface->valueInterface() : nullptr;
        return value ? value->currentValue().toDouble() : NAN;
    }

    // The key straight to the slider: whether it took it. The value it sends goes to the device and
    // comes back through the binding; a slider of nothing (a travel slider with no key selected)
    // keeps its value.
    static bool sendKey(QQuickItem *slider, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &release);
        return press.isAccepted();
    }

    // The value after the key; wait: how long its change may take to come back (a slider seen not
    // to move is not waited for again).
    static double pressOn(QQuickItem *slider, int key, bool *taken = nullptr, int wait = 300)
    {
        const double before = valueOf(slider);
        const bool accepted = sendKey(slider, key);
        if (taken)
            *taken = accepted;
        if (accepted && wait > 0)
            (void)QTest::qWaitFor([&] { return valueOf(slider) != before; }, wait);
        return valueOf(slider);
    }

    // The keys of a slider: the arrows a step, Page Up and Down more, Home and End to its ends. A
    // slider that moves ends where it was.
    static QStringList slides(QQuickItem *slider)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(slider);
        QAccessibleValueInterface *value = iface ? iface->valueInterface() : nullptr;
        if (!value)
            return {};
        const double start = valueOf(slider);
        const double minimum = value->minimumValue().toDouble();
        const double maximum = value->maximumValue().toDouble();
        if (std::isnan(start) || !(minimum < maximum))
            return {};
        QStringList faults;
        auto fault = [&](const QString &what) {
            faults << QStringLiteral("%1 (%2 at %3 of %4 to %5): %6")
                          .arg(what, roleName(iface->role()))
                          .arg(start)
                          .arg(minimum)
                          .arg(maximum)
                          .arg(describe(slider));
        };
        struct Key {
            int key;
            const char *name;
        };
        // Towards the end with room first, then back.
        const bool up = start < maximum;
        const Key forth = up ? Key{Qt::Key_Up, "Up"} : Key{Qt::Key_Down, "Down"};
        const Key back = up ? Key{Qt::Key_Down, "Down"} : Key{Qt::Key_Up, "Up"};
        bool taken = false;
        const double stepped = pressOn(slider, forth.key, &taken);
        const bool moves = stepped != start;
        if (!taken)
            fault(QStringLiteral("%1 does nothing").arg(QLatin1String(forth.name)));
        else if (moves && (stepped > start) != up)
            fault(QStringLiteral("%1 moves it the wrong way").arg(QLatin1String(forth.name)));
        const int wait = moves ? 300 : 0;
        if (pressOn(slider, back.key, &taken, wait) != start && moves)
            fault(QStringLiteral("%1 does not take it back").arg(QLatin1String(back.name)));
        else if (!taken)
            fault(QStringLiteral("%1 does nothing").arg(QLatin1String(back.name)));
        const Key others[] = {{up ? Qt::Key_PageUp : Qt::Key_PageDown, up ? "Page Up" : "Page Down"},
                              {Qt::Key_End, "End"},
                              {Qt::Key_Home, "Home"}};
        for (const Key &key : others) {
            const double now = valueOf(slider);
            const double then = pressOn(slider, key.key, &taken, wait);
            if (!taken)
                fault(QStringLiteral("%1 does nothing").arg(QLatin1String(key.name)));
            else if (moves && key.key == Qt::Key_End && then != maximum)
                fault(QStringLiteral("End takes it to %1, not its end").arg(then));
            else if (moves && key.key == Qt::Key_Home && then != minimum)
                fault(QStringLiteral("Home takes it to %1, not its start").arg(then));
            else if (moves && key.key != Qt::Key_End && key.key != Qt::Key_Home && then == now)
                fault(QStringLiteral("%1 does not move it").arg(QLatin1String(key.name)));
        }
        // Back to where it was: Page Up while it stays at or below the start, then Up.
        for (int guard = 0; moves && guard < 200 && valueOf(slider) < start; ++guard) {
            const double now = valueOf(slider);
            const double next = pressOn(slider, Qt::Key_PageUp);
            if (next > start) {
                pressOn(slider, Qt::Key_PageDown);
                break;
            }
            if (next == now)
                break;
        }
        for (int guard = 0; moves && guard < 200 && valueOf(slider) < start; ++guard) {
            const double now = valueOf(slider);
            if (pressOn(slider, Qt::Key_Up) == now)
                break;
        }
        return faults;
    }

    // Whether Space turns the switch over; it is turned back when it does.
    template <typename Close>
    static bool spaceTurns(const QPointer<QQuickItem> &guard, bool before, Close closeOver)
    {
        const auto checkedNow = [&] {
            QAccessibleInterface *now = guard ? QAccessible::queryAccessibleInterface(guard) : nullptr;
            return now && bool(now->state().checked);
        };
        if (!guard || !sendKey(guard, Qt::Key_Space))
            return false;
        const bool turned = QTest::qWaitFor([&] { return checkedNow() != before; }, 1000);
        closeOver();
        if (turned && guard) {
            sendKey(guard, Qt::Key_Space);
            (void)QTest::qWaitFor([&] { return checkedNow() == before; }, 1000);
            closeOver();
        }
        return turned;
    }

    // A switch's actions as a screen reader does them: Press (and Toggle, where offered) turn it
    // over, as Space does; each is done twice, so the switch ends as it was.
    static QStringList switches(PageTour &tour, QQuickItem *element)
    {
        QStringList faults;
        QPointer<QQuickItem> guard = element;
        // What the switch opens over the page (a notice that it needs a key chosen first) is closed
        // as a user closes it.
        auto closeOver = [&] {
            for (int i = 0; i < 3 && guard && AccessibleModal::coveringPanel(guard); ++i) {
                tour.press(Qt::Key_Escape);
                (void)QTest::qWaitFor([&] { return !guard || !AccessibleModal::coveringPanel(guard); }, 1000);
            }
        };
        for (const QString &action :
             {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
            QAccessibleInterface *iface = guard ? QAccessible::queryAccessibleInterface(guard) : nullptr;
            QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
            if (!actions || !actions->actionNames().contains(action))
                continue;
            const bool before = iface->state().checked;
            actions->doAction(action);
            const bool turned = QTest::qWaitFor(
                [&] {
                    QAccessibleInterface *now =
                        guard ? QAccessible::queryAccessibleInterface(guard) : nullptr;
                    return now && bool(now->state().checked) != before;
                },
                1000);
            closeOver();
            // A switch its owner keeps as it is (cross-screen with one computer, which says why)
            // refuses Space too: only an action that does less than Space is a fault.
            if (!turned && !spaceTurns(guard, before, closeOver))
                continue;
            if (!turned) {
                faults << QStringLiteral("its %1 action does not turn it %2: %3")
                              .arg(action, before ? QStringLiteral("off") : QStringLiteral("on"),
                                   describe(element));
                continue;
            }
            if (QAccessibleInterface *now = guard ? QAccessible::queryAccessibleInterface(guard) : nullptr) {
                now->actionInterface()->doAction(action);
                (void)QTest::qWaitFor(
                    [&] {
                        QAccessibleInterface *back =
                            guard ? QAccessible::queryAccessibleInterface(guard) : nullptr;
                        return !back || bool(back->state().checked) == before;
                    },
                    1000);
                closeOver();
            }
        }
        return faults;
    }

    // Tab stops of one stop that a screen reader tells apart only by where they are: the same role
    // and name ("Colour value" three times, "Decrease" for every stepper).
    static QStringList sharedNames(const QVector<QPointer<QQuickItem>> &order)
    {
        // One name, whatever the role: a screen reader's list of the page's controls shows the
        // title bar's "Settings" button and the module bar's "Settings" tab as two of one name.
        QHash<QString, QVector<QQuickItem *>> byName;
        QStringList names, faults;
        for (const QPointer<QQuickItem> &element : order) {
            QAccessibleInterface *iface = element ? QAccessible::queryAccessibleInterface(element) : nullptr;
            const QString name = iface ? iface->text(QAccessible::Name).simplified() : QString();
            if (name.isEmpty() || !(operable(iface->role()) || composite(iface->role())))
                continue;
            const QString key = name.toCaseFolded();
            if (!byName.contains(key))
                names << key;
            byName[key] << element;
            // A label's colon belongs to the text beside a field, not to what a screen reader says.
            if (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
                faults << QStringLiteral("its name ends with a colon: ") + describe(element);
        }
        for (const QString &key : qAsConst(names)) {
            const QVector<QQuickItem *> &alike = byName.value(key);
            if (alike.size() < 2)
                continue;
            QStringList which;
            for (QQuickItem *element : alike)
                which << roleName(QAccessible::queryAccessibleInterface(element)->role()) + QLatin1Char(' ') +
                             describe(element);
            faults << QStringLiteral("%1 Tab stops share the name \"%2\": %3")
                          .arg(alike.size())
                          .arg(QAccessible::queryAccessibleInterface(alike.first())
                                   ->text(QAccessible::Name)
                                   .simplified(),
                               which.join(QStringLiteral(", ")));
        }
        faults.sort();
        return faults;
    }

    // What the focus rests on, as a screen reader announces it: a node that shows, with a name,
    // not behind a panel that covers it. Empty when it is.
    static QString focusFault(QQuickItem *now)
    {
        if (!now)
            return QStringLiteral("nothing");
        if (!onScreen(now))
            return QStringLiteral("a node that is not showing, ") + describe(now);
        if (QQuickItem *panel = AccessibleModal::coveringPanel(now))
            return QStringLiteral("%1, behind %2").arg(describe(now), describe(panel));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(now);
        QString name = iface ? iface->text(QAccessible::Name) : QString();
        if (iface && iface->state().passwordEdit)
            name += iface->text(QAccessible::Description);
        if (!iface || name.trimmed().isEmpty())
            return QStringLiteral("an unnamed %1, %2")
                .arg(iface ? roleName(iface->role()) : QStringLiteral("item"), describe(now));
        return {};
    }

    // Controls under a cover that stops the mouse (a veil over settings that do not apply yet)
    // are disabled too: Tab would reach them and keys move them, where a click cannot.
    static QStringList underCovers(QQuickWindow *window, const QVector<QPointer<QQuickItem>> &order)
    {
        // Every item in the order it is drawn, and the covers among them.
        QVector<QQuickItem *> drawn;
        std::function<void(QQuickItem *)> paint = [&](QQuickItem *item) {
            drawn << item;
            QList<QQuickItem *> children = item->childItems();
            std::stable_sort(children.begin(), children.end(),
                             [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
            for (QQuickItem *child : children) {
                if (child->isVisible())
                    paint(child);
            }
        };
        paint(window->contentItem());
        const QRectF whole(QPointF(0, 0), window->size());
        QVector<QPair<int, QQuickItem *>> covers;
        for (int i = 0; i < drawn.size(); ++i) {
            QQuickItem *area = drawn[i];
            // MouseArea.enabled is the area's own: whether it takes the mouse at all.
            if (!area->inherits("QQuickMouseArea") || !area->property("enabled").toBool() ||
                !(area->property("acceptedButtons").toInt() & Qt::LeftButton) || takesClicks(area) ||
                ignoredByPage(area) || area->property("dismissesOnEscape").toBool() ||
                (area->parentItem() && area->parentItem()->property("dismissesOnEscape").toBool()) ||
                !onScreen(area))
                continue;
            const QRectF box = sceneRect(area);
            // The mask round a pop-up covers the window: the pop-up keeps the keyboard instead.
            if (box.width() * box.height() >= 0.8 * whole.width() * whole.height())
                continue;
            covers << qMakePair(i, area);
        }
        QStringList faults;
        for (const QPointer<QQuickItem> &element : order) {
            if (!element || !element->isEnabled())
                continue;
            const int at = drawn.indexOf(element);
            if (at < 0)
                continue;
            // A picture of many items is where its items are; an item of no size is under nothing.
            const QRectF box = placeOf(element);
            if (box.isEmpty())
                continue;
            for (const auto &cover : qAsConst(covers)) {
                if (cover.first <= at || element->isAncestorOf(cover.second) ||
                    cover.second->isAncestorOf(element))
                    continue;
                const QRectF both = box & sceneRect(cover.second);
                if (both.width() * both.height() >= 0.5 * box.width() * box.height()) {
                    faults << QStringLiteral("under a cover that stops the mouse (%1), but enabled: %2")
                                  .arg(describe(cover.second), describe(element));
                    break;
                }
            }
        }
        return faults;
    }

    // A choice shown as its options side by side in one Tab stop (Near, Middle, Far) says which
    // is chosen: an option it shows is in what a screen reader hears of it.
    static QString choiceUnsaid(QQuickItem *element)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(element);
        if (!iface || ranged(iface->role()) || isRoving(element))
            return {};
        // A list that keeps the focus itself while its arrows choose (a row of tabs): the one chosen
        // is what a screen reader must hear with it.
        if (composite(iface->role())) {
            // A view that hands the focus to its rows is heard by the row.
            if (element->isFocusScope())
                return {};
            QString chosen;
            for (int i = 0; i < iface->childCount() && chosen.isEmpty(); ++i) {
                QAccessibleInterface *child = iface->child(i);
                if (child && (child->state().checked || child->state().selected))
                    chosen = child->text(QAccessible::Name).simplified();
            }
            const QString heard =
                (iface->text(QAccessible::Name) + QLatin1Char(' ') + iface->text(QAccessible::Value) +
                 QLatin1Char(' ') + iface->text(QAccessible::Description))
                    .simplified();
            if (chosen.isEmpty() || heard.contains(chosen, Qt::CaseInsensitive))
                return {};
            return QStringLiteral(
                       "a choice that keeps the focus, \"%1\" chosen, but a screen reader hears \"%2\": %3")
                .arg(chosen, heard, describe(element));
        }
        QStringList options;
        for (QQuickItem *text : tourtext::texts(element)) {
            const QString shown = tourtext::text(text).simplified();
            if (onScreen(text) && sayable(shown) && !options.contains(shown))
                options << shown;
        }
        if (options.size() < 2)
            return {};
        const QString heard =
            (iface->text(QAccessible::Name) + QLatin1Char(' ') + iface->text(QAccessible::Value) +
             QLatin1Char(' ') + iface->text(QAccessible::Description))
                .simplified();
        if (std::any_of(options.begin(), options.end(),
                        [&](const QString &option) { return heard.contains(option, Qt::CaseInsensitive); }))
            return {};
        return QStringLiteral(
                   "shows the choices \"%1\", but a screen reader hears \"%2\" with none of them: %3")
            .arg(options.join(QStringLiteral("\", \"")), heard, describe(element));
    }

    // Goes round the Tab chain from the stop's first element: the elements reached, in order, and
    // those with no focus ring.
    // Where each element was when it had the focus: a page that scrolls to the focus moves the
    // others.
    using Places = QHash<QQuickItem *, QRectF>;

    static void tabRound(PageTour &tour, QQuickItem *root, QQuickItem *scope, QStringList *faults,
                         QVector<QPointer<QQuickItem>> *order, QVector<QPointer<QQuickItem>> *noRing,
                         Places *places)
    {
        // A page with nothing to focus is walked from the window's first element.
        QQuickItem *first = firstOf(root);
        if (!first && scope != root)
            first = firstOf(scope);
        if (!first) {
            *faults << QStringLiteral("no element of it takes the focus");
            return;
        }
        if (!tour.activate()) {
            *faults << QStringLiteral("the window never became active");
            return;
        }
        // Where the way to the stop left the keyboard (a tab chosen with Space), the walk goes on
        // from there, as the user's next Tab does.
        if (QQuickItem *left = focused(tour); left && inside(left, root) && left->activeFocusOnTab() &&
                                              left->objectName() != QLatin1String("focusTrap"))
            first = left;
        first->forceActiveFocus(Qt::TabFocusReason);
        // A focus scope hands the focus to an item of its own that Tab does not stop on: the walk
        // starts on the next that it does.
        if (focused(tour) && !focused(tour)->activeFocusOnTab())
            tour.press(Qt::Key_Tab);
        QPointer<QQuickItem> start = focused(tour);
        QPointer<QQuickItem> last;
        QStringList trail; // where the focus went last, for a walk that never comes round
        for (int i = 0; i < 600 && start; ++i) {
            QQuickItem *now = focused(tour);
            // A window that lost the keyboard gives its focus back with it.
            if (!now && tour.activate())
                now = focused(tour);
            if (now) {
                trail << describe(now);
                if (trail.size() > 4)
                    trail.removeFirst();
            }
            if (!now || !inside(now, scope)) {
                *faults << QStringLiteral("Tab leaves it for %1")
                               .arg(now ? describe(now) : QStringLiteral("nothing"));
                return;
            }
            if (now == last) {
                *faults << QStringLiteral("Tab stays on %1").arg(describe(now));
                return;
            }
            QQuickItem *element = now;
            while (element != scope && !element->activeFocusOnTab() && element->parentItem())
                element = element->parentItem();
            if (const QString rests = focusFault(now); !rests.isEmpty())
                *faults << QStringLiteral("Tab puts the focus on ") + rests;
            if (!order->contains(element)) {
                *order << element;
                places->insert(element, placeOf(element));
                if (!onScreen(element))
                    *faults << QStringLiteral("Tab takes the focus out of sight, to ") + describe(element);
                else if (!ringShown(element))
                    *noRing << element;
            }
            last = now;
            if (!tour.press(Qt::Key_Tab)) {
                *faults << QStringLiteral("the window never became active");
                return;
            }
            if (focused(tour) == start)
                return;
        }
        *faults << QStringLiteral("Tab never comes round to %1; it goes %2")
                       .arg(start ? describe(start) : QStringLiteral("its start"),
                            trail.join(QStringLiteral(" > ")));
    }

    // A drop-down's open list: Tab closes it and gives the focus back to its box, Space on the box
    // opens it again, and its arrows reach every row of it, from the first to the last.
    static void listRound(PageTour &tour, const TourStop &stop, QQuickItem *root, QQuickItem *box,
                          QStringList *faults, QVector<QPointer<QQuickItem>> *order,
                          QVector<QPointer<QQuickItem>> *noRing, Places *places)
    {
        // The row the arrows stand on: the one the focus is on, or the box's highlighted one where
        // the box keeps the focus.
        auto reached = [&]() -> QQuickItem * {
            QQuickItem *now = focused(tour);
            if (now && now != root && inside(now, root))
                return now;
            std::function<QQuickItem *(QQuickItem *)> highlighted = [&](QQuickItem *item) -> QQuickItem * {
                for (QQuickItem *child : item->childItems()) {
                    if (!child->isVisible())
                        continue;
                    if (child->property("highlighted").toBool())
                        return child;
                    if (QQuickItem *row = highlighted(child))
                        return row;
                }
                return nullptr;
            };
            return highlighted(root);
        };
        // Tab first: the list made again as it opens is the one the arrows then go through.
        if (!tour.press(Qt::Key_Tab) || !QTest::qWaitFor([&] { return !tour.current(stop); }, 2000)) {
            *faults << QStringLiteral("Tab leaves the list open");
            return;
        }
        QQuickItem *now = focused(tour);
        if (!now || !inside(now, box))
            *faults << QStringLiteral("Tab closes the list, but leaves the focus on %1, not on its box %2")
                           .arg(now ? describe(now) : QStringLiteral("nothing"), describe(box));
        box->forceActiveFocus(Qt::TabFocusReason);
        if (!tour.press(Qt::Key_Space) ||
            !QTest::qWaitFor([&] { return tour.current(stop) != nullptr; }, 3000))
            *faults << QStringLiteral("Space on its box %1 does not open it again").arg(describe(box));
        tour.settle();
        // Up to the first row, then down through every row.
        for (int i = 0; i < 200; ++i) {
            QQuickItem *was = reached();
            tour.press(Qt::Key_Up);
            if (reached() == was)
                break;
        }
        QPointer<QQuickItem> last;
        for (int i = 0; i < 200; ++i) {
            QQuickItem *now = reached();
            if (!now || now == last)
                break;
            arrowed().insert(now);
            if (focused(tour) == now) {
                if (const QString rests = focusFault(now); !rests.isEmpty())
                    *faults << QStringLiteral("the arrows put the focus on ") + rests;
            }
            if (!order->contains(now)) {
                *order << now;
                places->insert(now, placeOf(now));
                if (!onScreen(now))
                    *faults << QStringLiteral("the arrows take the focus out of sight, to ") + describe(now);
            }
            last = now;
            // The row the arrows stand on is drawn apart (its highlight is its focus ring): it
            // changes as the arrows leave it.
            const QImage before = tour.settle();
            tour.press(Qt::Key_Down);
            const QImage after = tour.settle();
            if (reached() != now) {
                const qreal dpr = before.devicePixelRatio();
                const QRectF box = sceneRect(now);
                const QRect pixels = QRectF(box.topLeft() * dpr, box.size() * dpr).toAlignedRect();
                if (!PageTour::differences(before, after).intersects(pixels))
                    *faults << QStringLiteral("the row the arrows stand on is not drawn apart: ") +
                                   describe(now);
            }
        }
        Q_UNUSED(noRing)
    }

    // Steps of the Tab order that go back up and to the left; one is Tab coming round.
    // Where an element is: a picture of many items is where its items are.
    static QRectF placeOf(QQuickItem *element)
    {
        auto *container =
            isRoving(element) ? qvariant_cast<QQuickItem *>(element->property("container")) : nullptr;
        return sceneRect(container ? container : element);
    }

    static QStringList backSteps(const QVector<QPointer<QQuickItem>> &order, const Places &places)
    {
        QStringList back;
        for (int i = 0; i + 1 < order.size(); ++i) {
            const QRectF from = places.value(order[i]), to = places.value(order[i + 1]);
            if (to.bottom() < from.top() - 4 && to.right() < from.left() - 4)
                back << QStringLiteral("Tab goes back up from %1 to %2")
                            .arg(describe(order[i]), describe(order[i + 1]));
        }
        return back;
    }

public:
    QStringList begin(PageTour &) override
    {
        // As a screen reader that is on from the start.
        QAccessible::setActive(true);
        return {};
    }

    // The title bar's button that opens an overlay, by the overlay's name.
    static QString overlayButton(const QString &overlay)
    {
        return overlay == QLatin1String("account")              ? QStringLiteral("userButton")
               : overlay == QLatin1String("profiles")           ? QStringLiteral("profileButton")
               : overlay.startsWith(QLatin1String("settings:")) ? QStringLiteral("settingButton")
                                                                : QString();
    }

    // The Tab stop a control is reached through: itself, the nearest around it that Tab stops on,
    // or the first inside it that does.
    static QQuickItem *tabStopOf(QQuickItem *control)
    {
        for (QQuickItem *i = control; i; i = i->parentItem()) {
            if (i->activeFocusOnTab())
                return i;
        }
        QVector<QQuickItem *> inside = control->childItems().toVector();
        for (int i = 0; i < inside.size(); ++i) {
            if (inside[i]->activeFocusOnTab() && inside[i]->isVisible())
                return inside[i];
            inside << inside[i]->childItems().toVector();
        }
        return nullptr;
    }

    // A pop-up or panel as the keyboard opens and closes it: it takes the focus to a named control
    // inside it, however it opened; Escape closes it and gives the focus back to the control that
    // opened it; Space on that control opens it again. Ends with it open, *root what shows.
    QStringList roundTrip(PageTour &tour, const TourStop &stop, QQuickItem **root)
    {
        const QString button = stop.isPopup() ? QString() : overlayButton(stop.overlay);
        const bool overlay = !button.isEmpty();
        const bool popup = stop.isPopup() && !stop.showsPage() && stop.closer.isEmpty() &&
                           stop.shownWhen.isEmpty() &&
                           !stop.opener.section(QStringLiteral(" > "), -1).contains(QLatin1Char(':'));
        if (!overlay && !popup)
            return {};
        // The overlay's panel, or the pop-up, while it shows.
        const QString panel = stop.overlay == QLatin1String("account")    ? QStringLiteral("user")
                              : stop.overlay == QLatin1String("profiles") ? QStringLiteral("rootConfigure")
                                                                          : QStringLiteral("configSet");
        auto shown = [&]() -> QQuickItem * { return overlay ? tour.item(panel) : tour.current(stop); };
        QStringList faults;
        QQuickWindow *window = tour.window();
        auto entered = [&](const QString &how) {
            QQuickItem *open = shown();
            QQuickItem *now = tour.focusItem();
            if (!open)
                return;
            // A drop-down's list leaves the focus on its box, whose arrows move through the list.
            QObject *popupOf = open->parent();
            if (now && popupOf && popupOf->inherits("QQuickPopup") && popupOf->parent() == now &&
                now->inherits("QQuickComboBox"))
                return;
            if (!now || !inside(now, open))
                faults << QStringLiteral("%1, the focus is on %2, not inside it")
                              .arg(how, now ? describe(now) : QStringLiteral("nothing"));
            else if (const QString rests = focusFault(now); !rests.isEmpty())
                faults << QStringLiteral("%1, the focus is on %2").arg(how, rests);
        };
        entered(QStringLiteral("as it opens"));
        QPointer<QQuickItem> opener = overlay ? tour.item(button) : tour.lastOpener();
        QPointer<QQuickItem> stopOf = opener ? tabStopOf(opener) : nullptr;
        if (!opener || !stopOf)
            return faults;
        auto close = [&] {
            if (!tour.press(Qt::Key_Escape) || !QTest::qWaitFor([&] { return !shown(); }, 2000)) {
                faults << QStringLiteral("Escape does not close it");
                return false;
            }
            tour.settle();
            return true;
        };
        auto open = [&] {
            if (!stopOf || !tour.activate())
                return false;
            stopOf->forceActiveFocus(Qt::TabFocusReason);
            tour.press(Qt::Key_Space);
            if (!QTest::qWaitFor([&] { return shown() != nullptr; }, 3000))
                return false;
            tour.settle();
            return true;
        };
        // As the keyboard opens it (Space on what opened it), and as Escape closes it then.
        bool reopened = false;
        if (close()) {
            if (!open()) {
                faults << QStringLiteral("Space on %1 does not open it").arg(describe(opener));
            } else {
                entered(QStringLiteral("opened with Space"));
                if (close()) {
                    QQuickItem *now = tour.focusItem();
                    if (!now || !(now == stopOf || inside(now, opener) || (stopOf && inside(now, stopOf))))
                        faults
                            << QStringLiteral(
                                   "closed with Escape, it leaves the focus on %1, not on %2 that opened it")
                                   .arg(now ? describe(now) : QStringLiteral("nothing"), describe(opener));
                    reopened = open();
                }
            }
        }
        // The tour's own way back to the stop (a Settings tab chosen again) where the keys did not
        // lead there.
        *root = overlay || !reopened ? tour.visit(stop) : tour.current(stop);
        if (!*root)
            faults << QStringLiteral("the tour could not open it again: ") + tour.error();
        return faults;
    }

    // The focus as the way in left it, and the keyboard's way out and in again.
    QStringList opened(PageTour &tour, const TourStop &stop, QQuickItem *root) override
    {
        QAccessible::setActive(true);
        return roundTrip(tour, stop, &root);
    }

    // The sliders' keys step them and back.
    bool movesControls() const override { return true; }

    QStringList visit(PageTour &tour, const TourStop &stop, QQuickItem *root) override
    {
        tour.waitForDevices();
        // Controls made while no screen reader listened take their roles now.
        QAccessible::setActive(true);
        // A message that takes no input (a toast) is not a stop of the keyboard: a screen reader
        // reads it as an alert, by its text.
        if (QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(root);
            alert && alert->role() == QAccessible::AlertMessage) {
            const QString said = alert->text(QAccessible::Name).simplified();
            QStringList unsaid;
            for (QQuickItem *text : tourtext::texts(root)) {
                if (tourtext::shown(text) && !said.contains(tourtext::text(text).simplified()))
                    unsaid << tourtext::text(text).simplified();
            }
            if (said.isEmpty() || !unsaid.isEmpty())
                return {QStringLiteral("the alert reads \"%1\", without \"%2\"").arg(said, unsaid.join(' '))};
            return {};
        }
        QStringList faults = walk(tour, stop, root, true);
        // The window as a 1280 x 800 screen sizes it: what the keyboard and a screen reader reach
        // must not depend on the scale.
        const float shownScale = float(tour.scale());
        tour.setScale(tour.scaleOn(QSize(1280, 800)));
        tour.settle();
        for (const QString &fault : walk(tour, stop, root, false)) {
            if (!faults.contains(fault))
                faults << QStringLiteral("at 1280x800: ") + fault;
        }
        tour.setScale(shownScale);
        tour.settle();
        return tourtext::summed(faults);
    }

private:
    // The stop from the keyboard and through the tree; in full, also what needs no second look at
    // another scale (names and actions of the Tab stops, focus rings, the sliders' keys).
    QStringList walk(PageTour &tour, const TourStop &stop, QQuickItem *root, bool full)
    {
        // A module page and the home page share the window with the title bar and module bar; an
        // overlay or pop-up keeps the keyboard inside itself.
        QQuickItem *scope = stop.overlay.isEmpty() || stop.overlay == QLatin1String("home")
                                ? tour.window()->contentItem()
                                : root;
        // A page within a page (a pop-up with a button that closes it) shares the window too, and so
        // does a pop-up that is one element of its page's Tab chain (a knob's option list, chosen in
        // with the arrows).
        // A modal pop-up keeps the keyboard inside itself whatever closes it. The page a pop-up left
        // when it closed is a page again.
        const bool modal = root->parent() && root->parent()->inherits("QQuickPopup") &&
                           root->parent()->property("modal").toBool();
        // So does a card on the page that keeps the keyboard and covers the page (an enlarged
        // preview with a focus trap) until its closer takes it away.
        QQuickItem *panel = AccessibleModal::topPanel(tour.window());
        const bool keeps = panel && (panel == root || inside(panel, root));
        if (stop.isPopup() && !stop.showsPage() && (stop.closer.isEmpty() || modal || keeps) &&
            !root->activeFocusOnTab())
            scope = root;

        // The page may make items again while it is walked (a list filled from a late answer of
        // the device): what is gone by the time it is read is left out.
        QStringList faults;
        QVector<QPointer<QQuickItem>> order, noRing;
        Places places;
        // A drop-down's open list whose rows take the focus: its arrows go through them, and Tab
        // closes it (a user's Tab leaves the box) with the focus back on its box.
        QObject *popupObject = root->parent();
        auto *box = popupObject && popupObject->inherits("QQuickPopup")
                        ? qobject_cast<QQuickItem *>(popupObject->parent())
                        : nullptr;
        arrowed().clear();
        if (box && box->inherits("QQuickComboBox") && scope == root)
            listRound(tour, stop, root, box, &faults, &order, &noRing, &places);
        else
            tabRound(tour, root, scope, &faults, &order, &noRing, &places);
        order.removeAll(nullptr);

        QVector<QQuickItem *> interactive, rovings;
        collect(scope, &interactive, &rovings);
        QSet<QQuickItem *> checked;
        auto check = [&](QQuickItem *item) {
            if (checked.contains(item))
                return true;
            if (!fresh(item, root))
                return false;
            checked.insert(item);
            return true;
        };
        for (QQuickItem *item : qAsConst(interactive)) {
            QQuickItem *element = elementOf(item, scope, rovings);
            if (!check(element ? element : item))
                continue;
            if (!element)
                faults << QStringLiteral("no key reaches it: ") + describe(item);
            else if (!order.contains(element))
                faults << QStringLiteral("Tab never reaches %1%2")
                              .arg(describe(element), element == item
                                                          ? QString()
                                                          : QStringLiteral(" (for %1)").arg(describe(item)));
        }
        for (const QPointer<QQuickItem> &element : qAsConst(order)) {
            if (!full || !element || !check(element))
                continue;
            faults << speaks(element, element);
            for (const QString &action : deadActions(element, QAccessible::queryAccessibleInterface(element)))
                faults << QStringLiteral("its %1 action does nothing: %2").arg(action, describe(element));
            if (noRing.contains(element) && !focusChangesPixels(tour, element))
                faults << QStringLiteral("the focus is not drawn: ") + describe(element);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(element);
            if (iface && isRole(iface->role(), {QAccessible::Slider, QAccessible::Dial}))
                faults << slides(element);
            if (iface && iface->role() == QAccessible::CheckBox && iface->state().checkable)
                faults << switches(tour, element);
            if (const QString unsaid = choiceUnsaid(element); !unsaid.isEmpty())
                faults << unsaid;
        }
        faults << sharedNames(order) << underCovers(tour.window(), order);
        // The sliders' keys may have made items again: the scene is read afresh for the tree.
        order.removeAll(nullptr);
        interactive.clear();
        rovings.clear();
        collect(scope, &interactive, &rovings);
        // A panel that keeps the keyboard hides the page from a screen reader too, unless it is a
        // Popup that is not modal (a menu over the page).
        const bool popup = root->parent() && root->parent()->inherits("QQuickPopup");
        const bool hidesPage = scope != tour.window()->contentItem() && (!popup || modal);
        Reading reading{scope, hidesPage, rovings, order, check, {}, {}, {}};
        for (QQuickItem *item : qAsConst(interactive)) {
            if (QQuickItem *element = elementOf(item, scope, rovings); !element || !order.contains(element))
                reading.unreached.insert(element ? element : item);
        }
        readTree(QAccessible::queryAccessibleInterface(tour.window()), &reading);
        faults << reading.faults;
        if (!reading.behind.isEmpty())
            faults << QStringLiteral("a screen reader still reads the page behind it (%1 items): %2")
                          .arg(reading.behind.size())
                          .arg(reading.behind.mid(0, 3).join(QStringLiteral(", ")));
        // A dialog is read whole: Qt reads no text of a page by itself, the controls' names carry
        // a page's words, but a dialog's message is what it is for.
        if (stop.isPopup() && !stop.showsPage() && scope == root)
            faults << unreadTexts(root, check);
        order.removeAll(nullptr);
        const QStringList back = backSteps(order, places);
        if (back.size() > 1)
            faults << back;
        faults.removeDuplicates();
        return faults;
    }
};

ORVANE_TOUR_WALKER(A11yWalker, "a11y")
