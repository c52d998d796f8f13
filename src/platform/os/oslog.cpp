#include "platform/os/oslog.h"

Q_LOGGING_CATEGORY(lcOs, "orvane.os")
