/*
 * Defines lcAccount, the category account messages are logged and filtered under.
 */
#include "account/accountlog.h"

Q_LOGGING_CATEGORY(lcAccount, "orvane.account")
