#pragma once
#include <QObject>
#include <QString>

// Keyboard and mouse-button input of the whole desktop, seen while installed, whichever window has
// the focus. Nothing is blocked: the events still reach their windows. Reports arrive on the thread
// that installed the hook (the GUI thread).
class GlobalInputHook : public QObject
{
    Q_OBJECT
public:
    // Flags of key(): the key is an extended one (right Ctrl, keypad Enter, arrows ...), it was a
    // release, Alt was held.
    enum KeyFlag { Extended = 0x01, AltDown = 0x20, Up = 0x80 };

    using QObject::QObject;
    ~GlobalInputHook() override = default;

    // Whether install() can work here; reason says why not.
    virtual bool isAvailable(QString *reason = nullptr) const = 0;
    // Starts the reports; true when they flow. Installing twice is harmless.
    virtual bool install() = 0;
    // Stops the reports and frees what install() took.
    virtual void remove() = 0;
    virtual bool isInstalled() const = 0;

signals:
    // vk: Windows virtual-key code; scan: set-1 scan code; flags: KeyFlag bits.
    void key(int vk, int scan, bool down, int flags);
    // code: 1 left, 2 right, 4 middle, 8 back, 16 forward.
    void button(int code, bool down);
};
