#pragma once
#include <QLoggingCategory>

// Lines of the macro manager, its models and the macro files carry "orvane.macro".
Q_DECLARE_LOGGING_CATEGORY(lcMacro)
