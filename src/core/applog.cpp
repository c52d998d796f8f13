/*
 * Defines the one logging category object shared through its header.
 */
#include "core/applog.h"

Q_LOGGING_CATEGORY(lcApp, "orvane.app")
