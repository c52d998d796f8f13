#pragma once

class QQmlEngine;

// Sends the engine's QML errors and binding warnings to the log as critical lines (the daily log
// drops warnings), each distinct message once per run, so a broken page shows in a user's log
// without a binding that re-evaluates filling it.
void logQmlWarnings(QQmlEngine *engine);
