#pragma once
// What a screen reader is told of the window's items beyond what Qt 5.15 says by itself.
//
// Qt 5.15 reports an item that is not enabled as enabled, and leaves the page behind a modal panel
// in the tree as showing: a screen reader would offer greyed controls as usable and read out the
// page under a dialog. The items' accessible interfaces here add both: an item that is not enabled
// is disabled (and takes no focus), and while a modal panel is open everything outside it is
// invisible. A modal panel is a Popup of QtQuick.Controls with `modal: true`, or a panel that
// declares itself with AccessibleModal (the overlays' Tab ring, FocusTrap, does).

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

// In QML: AccessibleModal { panel: someItem; active: someItem.visible }
class AccessibleModal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *panel READ panel WRITE setPanel NOTIFY panelChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit AccessibleModal(QObject *parent = nullptr);
    ~AccessibleModal() override;

    QQuickItem *panel() const { return m_panel; }
    void setPanel(QQuickItem *panel);
    bool active() const { return m_active; }
    void setActive(bool active);

    // The topmost modal panel over the item's window, or null; never the item itself nor one that
    // holds it.
    static QQuickItem *coveringPanel(const QQuickItem *item);

    static void registerQmlType();

signals:
    void panelChanged();
    void activeChanged();

private:
    void update();

    QPointer<QQuickItem> m_panel;
    bool m_active = false;
};

// Gives the window's items the interfaces above: before any scene loads, and again once a window's
// first scene is ready (Qt Quick installs its own factory when a scene first imports QtQuick, and
// the factory installed last is asked first); with window, the interfaces Qt Quick made for its
// items meanwhile are replaced.
void installAccessibleItems(QQuickWindow *window = nullptr);
