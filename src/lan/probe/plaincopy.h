#pragma once
// The benches' reference: the same bytes over a plain blocking POSIX socket, read and written 1 MiB at
// a time, into the same destination folder. No event loop, no Qt I/O classes, no TLS.
//
// Stream: per file a 4-byte little-endian name length, the name, an 8-byte little-endian length and
// the bytes; a name length of 0 ends it. The reply is one line: the SHA-256 of every byte received
// (or their count with --no-hash).

#include <QString>
#include <QStringList>

namespace probe
{

// Accepts connections one after another and writes each received file into receiveDir.
int runPlainServe(const QString &host, quint16 port, const QString &receiveDir, bool hash);

// Sends the files over one connection and prints the reply with the time and rate.
int runPlainSend(const QString &host, quint16 port, const QStringList &files);

} // namespace probe
