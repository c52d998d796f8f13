#include "app/accessibility.h"

#include <QAccessible>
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

    QString text(QAccessible::Text kind) const override
    {
        return isValid() ? QAccessibleQuickItem::text(kind) : QString();
    }

    QAccessible::State state() const override
    {
        if (!isValid()) {
            QAccessible::State gone;
            gone.invisible = true;
            return gone;
        }
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        if (!state.invisible && AccessibleModal::coveringPanel(item()))
            state.invisible = true;
        return state;
    }
};

// Asked for each class of the object from the most derived one up. For a class of its own (a Text,
// a Rectangle) this comes before Qt Quick's factory, which answers for QQuickItem; for a plain Item
// only once it was installed after Qt Quick's (installAccessibleItems). A page of QtQuick.Controls (a
// Popup's item) keeps the interface its own module gives it.
QAccessibleInterface *accessibleItem(const QString &className, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || className != QLatin1String(object->metaObject()->className()) ||
        item->inherits("QQuickPage") || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new AccessibleItem(item);
}

// Interfaces Qt Quick made before these came first are dropped, to be made again as these: an item
// that declares Accessible properties has its interface made as it is created.
void replaceEarlierInterfaces(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItemPrivate::get(child)->isAccessible && !child->inherits("QQuickPage")) {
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

QQuickItem *AccessibleModal::coveringPanel(const QQuickItem *item)
{
    const QQuickWindow *window = item->window();
    if (!window)
        return nullptr;
    QQuickItem *top = modalPopupItem(window);
    if (!top) {
        // A Popup that is not modal (a drop-down list, a tip) is drawn over everything and belongs
        // to what opened it.
        for (const QQuickItem *i = item; i; i = i->parentItem()) {
            if (i->inherits("QQuickOverlay"))
                return nullptr;
        }
        const QVector<QPointer<QQuickItem>> &panels = declaredPanels();
        for (auto panel = panels.crbegin(); panel != panels.crend() && !top; ++panel) {
            if (*panel && (*panel)->window() == window && (*panel)->isVisible())
                top = *panel;
        }
    }
    // The panel's own items, and the items that hold it, stay: a screen reader reaches the panel
    // through them.
    if (!top || holds(top, item) || holds(item, top))
        return nullptr;
    return top;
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
    if (window)
        replaceEarlierInterfaces(window->contentItem());
}
