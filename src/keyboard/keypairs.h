#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// RS and SOCD bind two fixed key pairs: W with S, A with D. Heights are in 0.01 mm; a level is
// 0..255 of the keys' physical travel.
namespace keypairs
{
// The pair's two cap letters: {"W", "S"} for the first pair, {"A", "D"} for the other.
QStringList letters(bool firstPair);
// "PriorityTrigger" of a pair key: the first key has priority at 0, the second at 1.
int priorityFlag(bool firstKey, int priorityTrigger);
// round(height / travel * 255), halves away from zero; 0 for a travel of 0 or less.
int heightToLevel(double height, double travel);
// The slider's height for a level: the mm value rounded to two decimals, in 0.01 mm.
int levelToHeight(int level, double travel);
// The slider keeps its level inside these bounds.
constexpr int kMinLevel = 22;
constexpr int kMaxLevel = 204;
int clampLevel(int level);
} // namespace keypairs

namespace profilenames
{
// The on-device profile names at their ID positions, empty names for missing IDs, at least four.
// Entries whose ID repeats, goes back, or lies above 255 are skipped.
QStringList fromConfigList(const QVariantList &dataList, const std::function<QString(const QString &)> &tr);
constexpr int kMaxProfileId = 255;
} // namespace profilenames
