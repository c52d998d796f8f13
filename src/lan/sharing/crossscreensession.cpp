#include "lan/sharing/crossscreensession.h"

#include "device/sessionmanagertable.h"
#include "lan/sharing/mscrossscreenmanager.h"
#include "tasks/readdatahandler.h"

void CrossScreenSession::registerManager(SessionManagerTable &table,
                                         std::shared_ptr<PointerMotionSource> pointerMotion)
{
    constexpr int mouseType = 1;
    table.registerEntry(mouseType, QStringLiteral("ms_crossScreen_manager"), QStringList(),
                        [pointerMotion](const SessionServices &s, SessionManagerSet &m) {
                            auto *manager = new MsCrossScreenManager(s.view, s.handler, s.device, s.prompt,
                                                                     s.settings, pointerMotion);
                            m.publish(QStringLiteral("ms_crossScreen_manager"), manager);
                            if (!s.tasks)
                                return;
                            // TaskType 42: RF buffer, order, this PC's slot and RF address.
                            m.pair(manager, &MsCrossScreenManager::sigGetMsCrossInfoChanged, s.tasks,
                                   &ReadDataHandler::setReadMsCrossInfo);
                            m.pair(s.tasks, &ReadDataHandler::emitGetMsCrossInfoChanged, manager,
                                   &MsCrossScreenManager::slot_msCrossInfoChanged);
                        });
}
