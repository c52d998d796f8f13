/*
 * Defines the logging category "orvane.device.library", the name by which logging rules can filter
 * these messages.
 */
#include "platform/tolvodevice/devicelibrarylog.h"

Q_LOGGING_CATEGORY(lcDeviceLibrary, "orvane.device.library")
