#pragma once

#include <QStringList>

// orvane-lanprobe presence [--group G] [--port P] [--interval MS] [--timeout MS] [--duty-mark TEXT]
// Runs the LAN node wrapper, prints one JSON line per node signal and reads commands on stdin:
// "append TEXT", "online", "offline", "list", "stop" (end of input stops too). Returns the exit code.
int runPresenceCommand(const QStringList &arguments);
