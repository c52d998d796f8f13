/*
 * Defines the logging category headset sources share, so their messages filter together.
 */
#include "headset/headsetlog.h"

Q_LOGGING_CATEGORY(lcHeadset, "orvane.headset")
