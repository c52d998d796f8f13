#pragma once
#include <QDateTime>
#include <QString>

#include <functional>

// Sends every Qt message (warnings excepted) to <AppConfigLocation>/log/yyyy_MM_dd.txt, one file
// per start date. Returns false, and leaves Qt's own handling in place, when the file cannot be
// opened. Call once, after the application object exists.
bool installLogHandler();

namespace FileLog
{

// The file the handler writes to, or empty while none is installed.
QString filePath();

// The clock that dates the file name and every line (the local time unless set).
void setClock(std::function<QDateTime()> clock);

// The size the day's file may reach; past it the oldest lines of the day are dropped (about half of
// the cap), with one line saying so. 8 MiB unless set.
void setMaximumBytes(qint64 bytes);

// Puts back the handler that was there before and closes the file (tests install the log
// several times).
void uninstall();

} // namespace FileLog
