/*
 * Works out window scales from its arguments alone, fitting a requested scale to a screen or
 * reading a stored zoom.
 */
#include "app/windowscale.h"

#include <QJsonValue>
#include <QString>
#include <QtGlobal>

#include <cmath>

namespace WindowScale
{
float fitScale(const QSizeF &screen, const QSize &base, float x)
{
    if (x < 0.5f)
        x = 0.8f;
    const float w = base.width();
    const float h = base.height();
    const float fitX = w * x > screen.width() ? float(screen.width()) / w : x;
    const float fitY = h * x > screen.height() ? float(screen.height()) / h : x;
    const float fit = qMin(fitX, fitY);
    // A 1440 x 900 base asked for 1.5 on 1920 x 1080 gives 1.33 and 1.2, so 1.1 is returned.
    return x > fit ? fit - 0.1f : x;
}

std::optional<float> userScaleFrom(const QJsonValue &stored)
{
    bool ok = stored.isDouble();
    double value = stored.toDouble();
    if (stored.isString())
        value = stored.toString().trimmed().toDouble(&ok);
    // Text such as "nan" or "inf" converts with ok set, hence the second test.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return float(qBound(double(minUserScale), value, double(maxUserScale)));
}
} // namespace WindowScale
