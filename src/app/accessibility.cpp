#include "app/accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVector>

#include <QtGui/private/qaccessiblecache_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace
{
// The declared panels, in the order they opened; the last shown one is on top. GUI thread only.
QVector<QPointer<QQuickItem>> &declaredPanels()
{
    static QVector<QPointer<QQuickItem>> panels;
    return panels;
}

// An item whose destructor has begun: what made it more than an item (a control, a text, its QML
// type) is gone already, and Qt's interfaces read it as that still.
bool tornDown(const QQuickItem *item)
{
    return QQuickItemPrivate::get(item)->inDestructor;
}

bool holds(const QQuickItem *outer, const QQuickItem *inner)
{
    return outer == inner || outer->isAncestorOf(inner);
}

// Items of a Popup of QtQuick.Controls lie in the window's overlay.
bool inOverlay(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i->inherits("QQuickOverlay"))
            return true;
    }
    return false;
}

// The item of the topmost open modal Popup of the window: the Popups' items are children of the
// window's overlay, the topmost last.
QQuickItem *modalPopupItem(const QQuickWindow *window)
{
    const QList<QQuickItem *> layers = window->contentItem()->childItems();
    for (auto layer = layers.crbegin(); layer != layers.crend(); ++layer) {
        if (!(*layer)->inherits("QQuickOverlay"))
            continue;
        const QList<QQuickItem *> items = (*layer)->childItems();
        for (auto item = items.crbegin(); item != items.crend(); ++item) {
            if (tornDown(*item))
                continue;
            const QObject *popup = (*item)->parent();
            if ((*item)->isVisible() && popup && popup->inherits("QQuickPopup") &&
                popup->property("modal").toBool())
                return *item;
        }
    }
    return nullptr;
}

class AccessibleItem : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    // A screen reader's bridge asks an item for its role, its state and its place as it hides,
    // and an item hides from its own destructor: by then it can answer none of them (Qt 5.15 read
    // its attached properties through its torn-down type and crashed). Such an item is gone.
    bool isValid() const override { return QAccessibleQuickItem::isValid() && !tornDown(item()); }

    QAccessible::Role role() const override
    {
        return isValid() ? QAccessibleQuickItem::role() : QAccessible::NoRole;
    }

    // A Popup of QtQuick.Controls is a dialog with no name of its own: it is told by the name of
    // the dialog it holds (its card, which names it by its title).
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        QString text = QAccessibleQuickItem::text(kind);
        // Qt 5.15 gives a drop-down no value: it is the choice the box shows.
        if (kind == QAccessible::Value && text.isEmpty() && item()->inherits("QQuickComboBox"))
            return item()->property("displayText").toString();
        if (kind != QAccessible::Name || !text.isEmpty())
            return text;
        if (item()->inherits("QQuickPopupItem")) {
            // A drop-down's open list is named after its box.
            const QObject *popup = item()->parent();
            auto *box = popup ? qobject_cast<QQuickItem *>(popup->parent()) : nullptr;
            if (box && box->inherits("QQuickComboBox")) {
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box))
                    return iface->text(QAccessible::Name);
            }
            return heldDialogName(item(), 3);
        }
        // Qt 5.15 withholds the name a password field was given (its attached name reads empty
        // while it is a password edit): the field is named by its hint, as a sighted user reads it.
        if (QAccessibleQuickItem::state().passwordEdit)
            return item()->property("placeholderText").toString();
        return text;
    }

    static QString heldDialogName(const QQuickItem *item, int depth)
    {
        for (QQuickItem *child : item->childItems()) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child)) {
                if (iface->role() == QAccessible::Dialog && !iface->text(QAccessible::Name).isEmpty())
                    return iface->text(QAccessible::Name);
            }
        }
        if (depth > 1) {
            for (QQuickItem *child : item->childItems()) {
                const QString name = heldDialogName(child, depth - 1);
                if (!name.isEmpty())
                    return name;
            }
        }
        return QString();
    }

    QAccessible::State state() const override
    {
        if (!isValid()) {
            QAccessible::State gone;
            gone.invisible = true;
            return gone;
        }
        QAccessible::State state = QAccessibleQuickItem::state();
        // Qt 5.15 calls every focus scope round the focus focused too: a screen reader heard an
        // unnamed pane (a StackView, a list) focused beside the control that has it.
        if (state.focused) {
            const QQuickWindow *window = item()->window();
            state.focused = window && window->activeFocusItem() == item();
        }
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        if (!state.invisible && AccessibleModal::coveringPanel(item()))
            state.invisible = true;
        return state;
    }
};

// A page of QtQuick.Controls keeps the interface its own module gives it; a Popup's item (one too)
// takes these, which name it and say it is covered when another opens over it.
bool keepsItsOwnInterface(const QQuickItem *item)
{
    return item->inherits("QQuickPage") && !item->inherits("QQuickPopupItem");
}

// Asked for each class of the object from the most derived one up. For a class of its own (a Text,
// a Rectangle) this comes before Qt Quick's factory, which answers for QQuickItem; for a plain Item
// only once it was installed after Qt Quick's (installAccessibleItems).
QAccessibleInterface *accessibleItem(const QString &className, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || className != QLatin1String(object->metaObject()->className()) ||
        keepsItsOwnInterface(item) || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new AccessibleItem(item);
}

// Interfaces Qt Quick made before these came first are dropped, to be made again as these: an item
// that declares Accessible properties has its interface made as it is created.
void replaceEarlierInterfaces(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItemPrivate::get(child)->isAccessible && !keepsItsOwnInterface(child)) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
            if (iface && !dynamic_cast<AccessibleItem *>(iface))
                QAccessibleCache::instance()->deleteInterface(QAccessible::uniqueId(iface), child);
        }
        replaceEarlierInterfaces(child);
    }
}

QAccessible::UpdateHandler &earlierHandler()
{
    static QAccessible::UpdateHandler handler = nullptr;
    return handler;
}

// What the items tell a screen reader goes on to the platform's bridge, but nothing from an item
// its destructor has begun to take apart: the bridge would ask it for its role and its state
// (above), and Qt Quick's own interfaces, which a page of QtQuick.Controls keeps, cannot answer.
void tellScreenReader(QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (!object) {
        if (QAccessibleInterface *iface = event->accessibleInterface())
            object = iface->object();
    }
    if (auto *item = qobject_cast<QQuickItem *>(object); item && tornDown(item))
        return;
    if (QAccessible::UpdateHandler earlier = earlierHandler()) {
        earlier(event);
        return;
    }
    if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility *bridge = platform->accessibility())
            bridge->notifyAccessibilityUpdate(event);
    }
}

// Tells a listening screen reader that what lies beside the panel has come or gone.
void announceAround(QQuickItem *panel)
{
    if (!panel || !panel->window() || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.invisible = true;
    for (QQuickItem *item : panel->window()->contentItem()->childItems()) {
        if (!holds(item, panel)) {
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}
} // namespace

AccessibleModal::AccessibleModal(QObject *parent) : QObject(parent) {}

AccessibleModal::~AccessibleModal()
{
    declaredPanels().removeAll(m_panel);
    declaredPanels().removeAll(nullptr);
}

void AccessibleModal::setPanel(QQuickItem *panel)
{
    if (panel == m_panel)
        return;
    declaredPanels().removeAll(m_panel);
    m_panel = panel;
    update();
    emit panelChanged();
}

void AccessibleModal::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    update();
    emit activeChanged();
}

void AccessibleModal::keepFocusIn(QQuickWindow *window)
{
    FocusKeeper::keep(window);
}

void AccessibleModal::update()
{
    QVector<QPointer<QQuickItem>> &panels = declaredPanels();
    panels.removeAll(nullptr);
    const bool listed = m_panel && panels.contains(m_panel);
    if (m_panel && m_active && !listed)
        panels.append(m_panel);
    else if (listed && !m_active)
        panels.removeAll(m_panel);
    else
        return;
    announceAround(m_panel);
}

QQuickItem *AccessibleModal::topPanel(const QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (QQuickItem *popup = modalPopupItem(window))
        return popup;
    const QVector<QPointer<QQuickItem>> &panels = declaredPanels();
    for (auto panel = panels.crbegin(); panel != panels.crend(); ++panel) {
        if (*panel && (*panel)->window() == window && (*panel)->isVisible() && !tornDown(*panel))
            return *panel;
    }
    return nullptr;
}

QQuickItem *AccessibleModal::coveringPanel(const QQuickItem *item)
{
    const QQuickWindow *window = item->window();
    if (!window)
        return nullptr;
    // A Popup that is not modal (a drop-down list, a tip) is drawn over everything and belongs to
    // what opened it.
    if (!modalPopupItem(window) && inOverlay(item))
        return nullptr;
    QQuickItem *top = topPanel(window);
    // The panel's own items, and the items that hold it, stay: a screen reader reaches the panel
    // through them.
    if (!top || holds(top, item) || holds(item, top))
        return nullptr;
    return top;
}

namespace
{
// An item of a Popup that is not modal (a drop-down list, a tip): it belongs to what opened it.
bool inLightPopup(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        const QObject *popup = i->parent();
        if (popup && popup->inherits("QQuickPopup"))
            return !popup->property("modal").toBool();
    }
    return false;
}

// Something a user can Tab to and see: not a container, not a Tab ring's edge, not hidden.
bool isControl(const QQuickItem *item, const QQuickWindow *window)
{
    if (!item || item->window() != window || tornDown(item) || !item->isVisible() || !item->isEnabled() ||
        item->objectName() == QLatin1String("focusTrap"))
        return false;
    return item->activeFocusOnTab() || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool isRingEnd(const QQuickItem *item)
{
    return item->objectName() == QLatin1String("focusTrap") && item->property("atEnd").toBool();
}

// The first control of the panel after from in the Tab chain, up to the end of the panel's Tab ring
// (or once round the window).
QQuickItem *controlAfter(QQuickItem *from, const QQuickItem *panel, const QQuickWindow *window)
{
    QQuickItem *item = from->nextItemInFocusChain(true);
    for (int guard = 0; item && item != from && guard < 4000; ++guard) {
        if (holds(panel, item)) {
            if (isControl(item, window))
                return item;
            if (isRingEnd(item))
                return nullptr;
        }
        item = item->nextItemInFocusChain(true);
    }
    return nullptr;
}

// Where the panel starts: the control its Tab ring names (a Settings panel's current tab), else its
// first.
QQuickItem *firstControl(QQuickItem *panel, const QQuickWindow *window)
{
    if (isControl(panel, window))
        return panel;
    for (QQuickItem *child : panel->childItems()) {
        if (child->objectName() == QLatin1String("focusTrap") && !isRingEnd(child)) {
            auto *initial = qvariant_cast<QQuickItem *>(child->property("initial"));
            if (isControl(initial, window))
                return initial;
        }
    }
    return controlAfter(panel, panel, window);
}

constexpr int kMostMoves = 8;
} // namespace

FocusKeeper::FocusKeeper(QQuickWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("focusKeeper"));
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::settleLater);
    // An item that hides keeps the focus and says nothing: the frame that hides it is the sign.
    connect(window, &QQuickWindow::afterAnimating, this, [this] {
        QQuickItem *focus = m_window->activeFocusItem();
        if (focus && !focus->isVisible())
            settleLater();
    });
    window->installEventFilter(this);
}

FocusKeeper *FocusKeeper::keep(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (auto *keeper =
            window->findChild<FocusKeeper *>(QStringLiteral("focusKeeper"), Qt::FindDirectChildrenOnly))
        return keeper;
    return new FocusKeeper(window);
}

void FocusKeeper::settleLater()
{
    if (m_pending)
        return;
    m_pending = true;
    // Focus moves in steps (a panel shows, then its ring takes the focus): the last step counts.
    QMetaObject::invokeMethod(this, &FocusKeeper::settle, Qt::QueuedConnection);
}

void FocusKeeper::settle()
{
    m_pending = false;
    if (m_moves >= kMostMoves)
        return;
    if (QQuickItem *to = rescue()) {
        ++m_moves;
        to->forceActiveFocus(Qt::TabFocusReason);
    }
}

QQuickItem *FocusKeeper::rescue()
{
    QQuickItem *focus = m_window->activeFocusItem();
    QQuickItem *top = AccessibleModal::topPanel(m_window);

    // Panels that closed hand the focus back to what had it before them, the last one first.
    QVector<QQuickItem *> openers;
    bool listed = false;
    for (int i = m_opened.size() - 1; i >= 0; --i) {
        const Opened &opened = m_opened.at(i);
        if (opened.panel && opened.panel->isVisible() && !tornDown(opened.panel)) {
            listed = listed || opened.panel == top;
            continue;
        }
        if (opened.opener)
            openers << opened.opener;
        m_opened.remove(i);
    }
    if (top && !listed)
        m_opened.append({top, m_lastControl && !holds(top, m_lastControl) ? m_lastControl : nullptr});

    if (isControl(focus, m_window) && (!top || holds(top, focus) || inLightPopup(focus))) {
        m_lastControl = focus;
        return nullptr;
    }
    // Lost: on nothing, on a container, on a hidden item or behind the panel on top.
    for (QQuickItem *opener : qAsConst(openers)) {
        if (isControl(opener, m_window) && (!top || holds(top, opener)))
            return opener;
    }
    if (top) {
        if (focus && focus != top && holds(top, focus)) {
            if (QQuickItem *next = controlAfter(focus, top, m_window))
                return next;
        }
        return firstControl(top, m_window);
    }
    // A control that hid with the focus hands it to the one after it.
    if (focus && !focus->isVisible() && !tornDown(focus))
        return controlAfter(focus, m_window->contentItem(), m_window);
    return nullptr;
}

bool FocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_swallowed && key->key() == m_swallowed) {
            if (!key->isAutoRepeat())
                m_swallowed = 0;
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    m_moves = 0;
    QQuickItem *to = rescue();
    if (!to)
        return false;
    to->forceActiveFocus(key->key() == Qt::Key_Backtab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    const bool modifier = key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control ||
                          key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
    // Escape still closes what is on top; any other key only brought the focus back.
    if (key->key() == Qt::Key_Escape || modifier)
        return false;
    m_swallowed = key->key();
    return true;
}

void AccessibleModal::registerQmlType()
{
    qmlRegisterType<AccessibleModal>("Tolvo.Accessibility", 1, 0, "AccessibleModal");
}

void installAccessibleItems(QQuickWindow *window)
{
    // The factory asked last is the one installed last.
    QAccessible::removeFactory(accessibleItem);
    QAccessible::installFactory(accessibleItem);
    static const bool filtering = [] {
        earlierHandler() = QAccessible::installUpdateHandler(tellScreenReader);
        return true;
    }();
    Q_UNUSED(filtering)
    if (window) {
        replaceEarlierInterfaces(window->contentItem());
        FocusKeeper::keep(window);
    }
}
