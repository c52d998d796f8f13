#pragma once
#include <QLoggingCategory>

// Lines of the mouse managers carry "orvane.mouse".
Q_DECLARE_LOGGING_CATEGORY(lcMouse)
