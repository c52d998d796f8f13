/*
 * Defines the logging category that the task code writes to.
 */
#include "tasks/taskslog.h"

Q_LOGGING_CATEGORY(lcTasks, "orvane.tasks")
