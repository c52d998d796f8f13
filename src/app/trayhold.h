#pragma once
#include <QObject>

#include <functional>

class QTimer;
class QWindow;

// Holds a window hidden in the tray only while a tray host shows the tray icon: a host that goes
// (its panel ends) gives the window back, minimised. Tray hosts announce themselves (an X11 tray
// manager, a StatusNotifier host); a replaced probe reports nothing, so it is polled every 2 s,
// and only while the window is held.
class TrayHold : public QObject
{
    Q_OBJECT
public:
    explicit TrayHold(QWindow *window);

    // Whether a tray host shows the tray icon. The desktop is first asked here, or when the window
    // is hidden to the tray, not at start: the question may connect to the session bus.
    bool available();
    // Replaces the question put to the desktop (for checks).
    void setProbe(std::function<bool()> probe);
    // Hides the window to the tray; false, and the window left alone, when no tray host is there.
    bool hideWindow();
    // The window closes: it is no longer held and nothing is polled.
    void release();

signals:
    void availableChanged();

private slots:
    void refresh();

private:
    void lookOnce();
    void watchHosts();
    void updateWatch();

    QWindow *m_window;
    std::function<bool()> m_probe;
    bool m_probeReportsChanges = true; // the desktop's probe; a replaced one is polled
    bool m_looked = false;             // the desktop was asked, and its hosts are watched
    bool m_available = false;
    bool m_held = false;
    QTimer *m_watch; // runs only to poll a replaced probe while the window is held
};
