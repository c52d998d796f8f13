#pragma once
#include <QLoggingCategory>

// Lines of this library carry "orvane.station", so a user can filter them.
Q_DECLARE_LOGGING_CATEGORY(lcStation)
