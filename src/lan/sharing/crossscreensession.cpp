/*
 * Creates the shared LAN clipboard objects on first use and registers the factory that builds a
 * cross-screen manager for each mouse session. Each manager gets the same facade from Clipboard,
 * so the clipboard session outlives a single mouse session.
 */
#include "lan/sharing/crossscreensession.h"

#include "device/sessionmanagertable.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/crossscreenreads.h"
#include "lan/sharing/kcloudclipboard.h"
#include "lan/sharing/kcloudclipboardmgr.h"
#include "lan/sharing/mscrossscreenmanager.h"
#include "tasks/readdatahandler.h"

CrossScreenSession::Clipboard::Clipboard(Clock &clock) : clock_(clock) {}

KCloudClipboardMgr *CrossScreenSession::Clipboard::facade()
{
    // Built on the first call, each object needing the one before it: keyring, session, facade.
    // Later calls return the same facade, which Clipboard still owns.
    if (!facade_) {
        keyring_ = QSharedPointer<LanKeyring>::create(LanKeyring::defaultFolder());
        session_ = std::make_unique<KCloudClipboard>(keyring_, clock_);
        facade_ = std::make_unique<KCloudClipboardMgr>(session_.get(), clock_);
    }
    return facade_.get();
}

CrossScreenSession::Clipboard::~Clipboard()
{
    // The facade goes first: it listens to the session.
    facade_.reset();
    // Reset by hand so that the order does not hang on how the members are declared.
    session_.reset();
}

void CrossScreenSession::registerManager(SessionManagerTable &table,
                                         std::shared_ptr<PointerMotionSource> pointerMotion,
                                         Clipboard &clipboard)
{
    constexpr int mouseType = 1;
    table.registerEntry(mouseType, QStringLiteral("ms_crossScreen_manager"), QStringList(),
                        [pointerMotion, &clipboard](const SessionServices &s, SessionManagerSet &m) {
                            auto *manager =
                                new MsCrossScreenManager(s.view, s.handler, s.device, s.prompt, s.settings,
                                                         pointerMotion, clipboard.facade());
                            m.publish(QStringLiteral("ms_crossScreen_manager"), manager);
                            // Without a task engine the manager is still published, only not bound
                            // to the cross-info read.
                            if (!s.tasks)
                                return;
                            m.bind(s.tasks, CrossScreenReads::crossInfo, manager,
                                   &MsCrossScreenManager::sigGetMsCrossInfoChanged,
                                   &MsCrossScreenManager::slot_msCrossInfoChanged);
                        });
}
