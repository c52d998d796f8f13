#pragma once
#include <QLoggingCategory>

// Lines of the keyboard pages carry "orvane.keyboard", so a user can filter them.
Q_DECLARE_LOGGING_CATEGORY(lcKeyboard)
