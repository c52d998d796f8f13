/*
 * Defines the logging category that the mouse code writes to.
 */
#include "mouse/mouselog.h"

Q_LOGGING_CATEGORY(lcMouse, "orvane.mouse")
