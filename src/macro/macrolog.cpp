/*
 * Defines the logging category that the macro code writes to.
 */
#include "macro/macrolog.h"

Q_LOGGING_CATEGORY(lcMacro, "orvane.macro")
