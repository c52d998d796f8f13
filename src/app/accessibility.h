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
#include <QVector>

class QQuickWindow;
class FocusKeeper;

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
    // The topmost open modal panel of the window (a modal Popup's item or a declared panel), or null.
    static QQuickItem *topPanel(const QQuickWindow *window);

    static void registerQmlType();

    // The window's focus keeper (below) from QML, as the program's window has its own.
    Q_INVOKABLE static void keepFocusIn(QQuickWindow *window);

signals:
    void panelChanged();
    void activeChanged();

private:
    void update();

    QPointer<QQuickItem> m_panel;
    bool m_active = false;
};

// Keeps the keyboard focus on a control the user sees. Qt 5.15 leaves it on an item that hides (which
// still takes the keys), hands it to the window's content when a Popup of QtQuick.Controls closes,
// and to an unnamed container when the focused control of a panel is replaced; Tab then walks the
// page behind the panel. The keeper moves it: as a panel closes, back to the control that had it
// before the panel opened; while a panel is open, into the panel (the control after the one that
// went, else its first). A key pressed while the focus is lost only brings it back (Escape still
// closes what is on top), so no key reaches a control that is hidden or behind a panel.
class FocusKeeper : public QObject
{
public:
    // The window's keeper, made at the first call; it goes with the window.
    static FocusKeeper *keep(QQuickWindow *window);

    // Where the focus has to go now, or null when it may stay where it is.
    QQuickItem *rescue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusKeeper(QQuickWindow *window);
    void settleLater();
    void settle();

    struct Opened {
        QPointer<QQuickItem> panel;
        QPointer<QQuickItem> opener; // the control that had the focus before the panel opened
    };

    QQuickWindow *m_window;
    QPointer<QQuickItem> m_lastControl;
    QVector<Opened> m_opened;
    bool m_pending = false;
    int m_moves = 0;     // moves since the user last pressed a key: a panel that keeps losing it is left
    int m_swallowed = 0; // the key whose press only brought the focus back; its release goes too
};

// Gives the window's items the interfaces above: before any scene loads, and again once a window's
// first scene is ready (Qt Quick installs its own factory when a scene first imports QtQuick, and
// the factory installed last is asked first); with window, the interfaces Qt Quick made for its
// items meanwhile are replaced.
void installAccessibleItems(QQuickWindow *window = nullptr);
