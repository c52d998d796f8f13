/*
 * Defines the category object behind lcStation once, so every file including its header shares it.
 */
#include "station/stationlog.h"

Q_LOGGING_CATEGORY(lcStation, "orvane.station")
