#pragma once

#include <QSize>
#include <QSizeF>

#include <optional>

class QJsonValue;

// The main window's scale rules, kept apart from the window so they can be checked without one.
namespace WindowScale
{
// The zoom range of the settings page's slider.
constexpr float minUserScale = 0.8f;
constexpr float maxUserScale = 2.5f;

// The scale a request of x becomes on a screen of the given size (device-independent pixels)
// for a window of the given base size: below 0.5 counts as 0.8, and a scale the screen cannot
// hold becomes the largest that fits minus 0.1.
float fitScale(const QSizeF &screen, const QSize &base, float x);
// A stored "UserScale": a number or decimal text, brought into the zoom range; nothing for
// anything else.
std::optional<float> userScaleFrom(const QJsonValue &stored);
} // namespace WindowScale
