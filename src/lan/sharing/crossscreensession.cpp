#include "lan/sharing/crossscreensession.h"

#include "core/viewstate.h"
#include "device/sessionmanagertable.h"
#include "lan/sharing/mscrossscreenmanager.h"
#include "tasks/readdatahandler.h"

#include <QQuickView>

void CrossScreenSession::registerManager(std::shared_ptr<PointerMotionSource> pointerMotion)
{
    constexpr int mouseType = 1;
    SessionManagerTable::registerEntry(mouseType, QStringLiteral("ms_crossScreen_manager"), QStringList(),
                                       [pointerMotion](const SessionServices &s, SessionManagerSet &m) {
                                           const ViewState *state = viewStateOf(s.view);
                                           auto *manager = new MsCrossScreenManager(
                                               s.view, s.handler, s.device, s.prompt,
                                               state ? state->configEngine() : nullptr, pointerMotion);
                                           m.publish(QStringLiteral("ms_crossScreen_manager"), manager);
                                           if (!s.tasks)
                                               return;
                                           // TaskType 42: RF buffer, order, this PC's slot and RF address.
                                           m.pair(manager, &MsCrossScreenManager::sigGetMsCrossInfoChanged,
                                                  s.tasks, &ReadDataHandler::setReadMsCrossInfo);
                                           m.pair(s.tasks, &ReadDataHandler::emitGetMsCrossInfoChanged,
                                                  manager, &MsCrossScreenManager::slot_msCrossInfoChanged);
                                       });
}
