/*
 * Defines the logging category that the keyboard pages write their messages to.
 */
#include "keyboard/keyboardlog.h"

Q_LOGGING_CATEGORY(lcKeyboard, "orvane.keyboard")
