/*
 * Defines the logging category that device code passes to qCDebug and qCCritical.
 */
#include "device/devicelog.h"

Q_LOGGING_CATEGORY(lcDevice, "orvane.device")
