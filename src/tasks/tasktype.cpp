#include "tasks/tasktype.h"

#include <array>

namespace
{

enum Flag : unsigned {
    S = 1u << 0,    // sets the latest requested type
    L = 1u << 1,    // ... and the latest requested layer
    R = 1u << 2,    // dropped before it runs when stale
    E = 1u << 3,    // reply withheld when stale after the device call
    Keep = 1u << 4, // survives the discard on resume
};

// One row per TaskType. Writes (12, 17, 27) and settings imports (29, 30) are never given up: a
// newer read must not throw away what the user asked the device to store.
constexpr std::array<unsigned, TaskTypes::count> rows = {
    S | L | R | E, // 0 key list, per layer
    S | R | E,     // 1 trigger list
    S | R | E,     // 2 dynamic light list
    S,             // 3 fixed light list
    S | R | E,     // 4 macro list
    S | R | E,     // 5 one macro
    S | R | E,     // 6 several macros (withholds the final reply only)
    S | R | E,     // 7 performance mode
    S | R,         // 8 keyboard settings block
    Keep,          // 9 demo mode on
    Keep,          // 10 demo mode off
    0,             // 11 firmware versions
    Keep,          // 12 write WASD shake
    S | E,         // 13 WASD shake
    S | R | E,     // 14 profile list
    S | R | E,     // 15 profile list for the remap page
    0,             // 16 current profile
    S | Keep,      // 17 write current profile
    S | R | E,     // 18 current light mode
    S | R | E,     // 19 custom light count
    S | R | E,     // 20 DPI list
    S | R,         // 21 mouse settings block
    S | R | E,     // 22 mouse performance block
    S | R | E,     // 23 mouse parameters
    S | R | E,     // 24 DPI level
    S | L | R | E, // 25 DPI key list, per layer
    S | R | E,     // 26 global RT configuration
    S | Keep,      // 27 write global RT configuration
    S,             // 28 settings export
    S | Keep,      // 29 settings import, downloaded profile
    S | Keep,      // 30 settings import, stored profile
    S | R | E,     // 31 station light mode
    S | R | E,     // 32 station light effect
    S | R | E,     // 33 single station light effect
    S | R | E,     // 34 image name
    S | R | E,     // 35 play order
    S | R | E,     // 36 screen times
    S | R | E,     // 37 screen background
    S | R | E,     // 38 backlight switch
    S | R,         // 39 station settings block
    S | R | E,     // 40 roller keys
    S | R,         // 41 headset settings block
    S | R | E,     // 42 cross-screen information
};

} // namespace

namespace TaskTypes
{

TaskRule rule(int type)
{
    TaskRule r;
    if (type < 0 || type >= count)
        return r;
    const unsigned row = rows[static_cast<size_t>(type)];
    r.known = true;
    r.setsLatest = row & S;
    r.tracksLayer = row & L;
    r.dropWhenStale = row & R;
    r.withholdWhenStale = row & E;
    r.keptOnResume = row & Keep;
    return r;
}

bool isStale(const QVariantMap &request, int latestType, int latestLayer)
{
    const int type = typeOf(request);
    if (type != latestType)
        return true;
    return rule(type).tracksLayer && request.value(QStringLiteral("LayerID")).toInt() != latestLayer;
}

QVariantMap request(TaskType type, const QVariantMap &keys)
{
    QVariantMap map = keys;
    map.insert(QStringLiteral("TaskType"), static_cast<int>(type));
    return map;
}

int typeOf(const QVariantMap &request)
{
    bool ok = false;
    const int type = request.value(QStringLiteral("TaskType")).toInt(&ok);
    return ok ? type : -1;
}

} // namespace TaskTypes
