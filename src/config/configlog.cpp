/*
 * Defines the logging category that the configuration code's messages go through.
 */
#include "config/configlog.h"

Q_LOGGING_CATEGORY(lcConfig, "orvane.config")
