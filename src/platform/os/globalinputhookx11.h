#pragma once
#include "platform/os/globalinputhook.h"

#include <QByteArray>
#include <QSet>

#include <memory>

// The desktop's keys and buttons through the X RECORD extension: two Xlib connections (control and
// data) and a context over KeyPress .. ButtonRelease of all clients, only while installed. The data
// connection is read on the GUI thread when its socket has something. Under XWayland RECORD sees
// only input to X11 windows (ours included).
class GlobalInputHookX11 : public GlobalInputHook
{
    Q_OBJECT
public:
    // displayName: the X display to record; empty for $DISPLAY.
    explicit GlobalInputHookX11(const QByteArray &displayName = QByteArray(), QObject *parent = nullptr);
    ~GlobalInputHookX11() override;

    bool isAvailable(QString *reason = nullptr) const override;
    bool install() override;
    void remove() override;
    bool isInstalled() const override;

    // One recorded core event (type KeyPress .. ButtonRelease, detail the key code or button).
    void handleEvent(int type, int detail);

private:
    struct Connection;
    const char *displayName() const;

    QByteArray m_displayName;
    std::unique_ptr<Connection> m_connection;
    // Keys held now: X repeats a held key as presses only, and those are not reported.
    QSet<int> m_pressed;
    bool m_altDown = false;
};
