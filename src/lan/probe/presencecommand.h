#pragma once

#include <QStringList>

// orvane-lanprobe presence [--group G] [--port P] [--interval MS] [--timeout MS] [--duty-mark TEXT]
//                          [--keys DIR [--pairing-version N] [--count N] [--ask FINGERPRINT]]
// Runs the LAN node wrapper (signed with --keys; --count of them), prints one JSON line per node
// signal, with --ask each node's pairing attempt with that computer, and reads commands on stdin:
// "append TEXT", "online", "offline", "list", "stop" (end of input stops too). Returns the exit code.
int runPresenceCommand(const QStringList &arguments);
