#include "device/deviceicons.h"

QString DeviceIcons::typeIconName(int deviceType, const QString &connectType)
{
    switch (deviceType) {
    case 0:
        return QStringLiteral("kb_") + connectType + QLatin1Char('_');
    case 1:
        return QStringLiteral("ms_") + connectType + QLatin1Char('_');
    case 3:
        return QStringLiteral("hp_") + connectType + QLatin1Char('_');
    case 4:
    case 5:
        return QStringLiteral("hub_wired_");
    default:
        return QStringLiteral("");
    }
}
