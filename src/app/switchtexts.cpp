#include "app/switchtexts.h"

QString rtSensitivityText(int hundredths)
{
    // In integers: no binary fraction can round 0.05 the wrong way.
    const qint64 magnitude = (qAbs(qint64(hundredths)) + 5) / 10;
    const QString sign = hundredths < 0 && magnitude != 0 ? QStringLiteral("-") : QString();
    return sign + QStringLiteral("%1.%2mm").arg(magnitude / 10).arg(magnitude % 10);
}
