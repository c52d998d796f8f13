/*
 * Converts pair-key heights, levels and priorities, and lays out profile names by ID, keeping no
 * state between calls.
 */
#include "keyboard/keypairs.h"

#include "keyboard/keyboardlog.h"

#include <QVariantMap>

#include <cmath>

namespace keypairs
{
QStringList letters(bool firstPair)
{
    return firstPair ? QStringList{QStringLiteral("W"), QStringLiteral("S")}
                     : QStringList{QStringLiteral("A"), QStringLiteral("D")};
}

int priorityFlag(bool firstKey, int priorityTrigger)
{
    return (firstKey ? priorityTrigger == 0 : priorityTrigger == 1) ? 1 : 0;
}

int heightToLevel(double height, double travel)
{
    if (travel <= 0)
        return 0;
    // Height and travel share a unit: 200 of 400 is 127.5, which rounds to 128.
    return int(std::lround(height / travel * 255));
}

int levelToHeight(int level, double travel)
{
    // Level 128 with travel 400 gives 200.78, which becomes 2.01 mm and is returned as 201.
    const double mm = std::round(level / 255.0 * travel / 100.0 * 100.0) / 100.0;
    // The product can land just below a whole number in floating point, so it is rounded, not cut.
    return int(std::lround(mm * 100));
}

int clampLevel(int level)
{
    return qBound(kMinLevel, level, kMaxLevel);
}
} // namespace keypairs

namespace profilenames
{
QStringList fromConfigList(const QVariantList &dataList, const std::function<QString(const QString &)> &tr)
{
    QStringList names;
    // Stays equal to names.size(): IDs 0, 2, 2 give a name, a blank and a name, then the second 2
    // is skipped because next is 3.
    int next = 0;
    for (const QVariant &value : dataList) {
        const QVariantMap entry = value.toMap();
        const int id = entry.value(QStringLiteral("ID")).toInt();
        // The device lists IDs in ascending order; anything else would never reach its place.
        if (id < next || id > kMaxProfileId) {
            qCDebug(lcKeyboard) << "KBRemapManager::onConfigInfoList() profile entry skipped, ID" << id;
            continue;
        }
        while (next < id) {
            names.append(QString());
            ++next;
        }
        names.append(tr(entry.value(QStringLiteral("Name")).toString()));
        next = id + 1;
    }
    while (names.size() < 4)
        names.append(QString());
    return names;
}
} // namespace profilenames
