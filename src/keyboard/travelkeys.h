#pragma once

#include <QString>
#include <QVariantMap>

class KeyCaps;

// What the travel page's classes share: the keyboard's field names, value rules and the writes
// that show a key's travel values on its cap.
namespace TravelKeys
{
const QString kTTravel = QStringLiteral("TTravel");
const QString kPSensitivity = QStringLiteral("PSensitivity");
const QString kRSensitivity = QStringLiteral("RSensitivity");
const QString kCRTSwitch = QStringLiteral("CRTSwitch");
const QString kDeadZone = QStringLiteral("DeadZone");
const QString kKeyId = QStringLiteral("KeyID");
constexpr int kLowestUnlimitedSensitivity = 7;
constexpr int kMaxTriggerTravel = 330;
constexpr int kMaxSensitivityLevel = 255;
// The full travel until the device tells its own.
constexpr double kDefaultPhysicalTravel = 350;
constexpr int kCustomizeSetId = 3;
constexpr int kGuiWaitMs = 200;

// Which setting a write changes, for the shared per-key and preset paths.
enum class Setting { Travel, Sensitivity, RapidTrigger, DeadZone };

inline bool isSuccess(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("code")).toInt() != 0;
}

// Travels above 0.30 mm move in steps of 0.05 mm on the page.
inline int shownTravel(int travel)
{
    return travel > 30 && travel % 5 != 0 ? travel - travel % 5 : travel;
}

// Shows the values (keyboard field names) on the cap at index.
void writeKeyValues(const KeyCaps &caps, int index, const QVariantMap &values);
// The same values on every cap still there.
void writeAllKeys(const KeyCaps &caps, const QVariantMap &values);
void clearKeyTexts(const KeyCaps &caps);
} // namespace TravelKeys
