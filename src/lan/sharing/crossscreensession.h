#pragma once

#include <QSharedPointer>

#include <memory>

class Clock;
class KCloudClipboard;
class KCloudClipboardMgr;
class LanKeyring;
class PointerMotionSource;
class SessionManagerTable;

// The cross-screen manager's place in a mouse session: made last for every opened mouse, published
// as "ms_crossScreen_manager" and paired with the task engine's cross-info read.
namespace CrossScreenSession
{

// This computer's LAN clipboard, which every mouse page drives: its key pair (made at the first
// start), the clipboard session and its facade, made when the first mouse page asks for them (a key
// pair takes a while to make). Made once, after the application object, and kept until every mouse
// page is gone.
class Clipboard
{
public:
    explicit Clipboard(Clock &clock);
    ~Clipboard();
    Clipboard(const Clipboard &) = delete;
    Clipboard &operator=(const Clipboard &) = delete;

    KCloudClipboardMgr *facade();

private:
    Clock &clock_;
    QSharedPointer<LanKeyring> keyring_;
    std::unique_ptr<KCloudClipboard> session_;
    std::unique_ptr<KCloudClipboardMgr> facade_;
};

// Called once by the composition root after the mouse family registered its managers; clipboard
// outlives every manager made.
void registerManager(SessionManagerTable &table, std::shared_ptr<PointerMotionSource> pointerMotion,
                     Clipboard &clipboard);

} // namespace CrossScreenSession
