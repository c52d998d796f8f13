/*
 * Translates the keyboard's field names and numbers into the properties a key cap shows, for one
 * cap or for all of them.
 */
#include "keyboard/travelkeys.h"

#include "keyboard/keycaps.h"

namespace TravelKeys
{
namespace
{
QString millimetres(int value)
{
    // Dividing by 100.0 keeps the fraction, and two decimals are shown at all times: 35 gives
    // "0.35" and 330 gives "3.30".
    return QString::number(value / 100.0, 'f', 2);
}
} // namespace

void writeKeyValues(const KeyCaps &caps, int index, const QVariantMap &values)
{
    // Fields absent from the map keep what the cap shows, so a caller can pass just the changed
    // ones. Unknown names are skipped.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int value = it.value().toInt();
        if (it.key() == kCRTSwitch) {
            // The switch goes to the cap as text, so callers pass "1" or "0".
            caps.setValue(index, "crtSwitch", it.value().toString());
        } else if (it.key() == kTTravel) {
            caps.setValue(index, "TTravel", value);
            caps.setValue(index, "traveltext", millimetres(value));
        } else if (it.key() == kPSensitivity) {
            caps.setValue(index, "PSensitivity", value);
            caps.setValue(index, "pSensitivitytext", millimetres(value));
        } else if (it.key() == kRSensitivity) {
            caps.setValue(index, "RSensitivity", value);
            caps.setValue(index, "rSensitivitytext", millimetres(value));
        } else if (it.key() == kDeadZone) {
            caps.setValue(index, "DeadZone", value);
        }
    }
}

void writeAllKeys(const KeyCaps &caps, const QVariantMap &values)
{
    for (int i = 0; i < caps.count(); ++i)
        writeKeyValues(caps, i, values);
}

void clearKeyTexts(const KeyCaps &caps)
{
    // Empties the texts alone; the numbers behind them stay on the caps.
    caps.setAll("pSensitivitytext", QString());
    caps.setAll("rSensitivitytext", QString());
    caps.setAll("traveltext", QString());
}
} // namespace TravelKeys
