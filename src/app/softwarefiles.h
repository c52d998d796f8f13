#pragma once
#include <QString>

// Where the program's own version and release-note files are fetched from and kept.
namespace SoftwareFiles
{
QString folder();
// The software service's address; empty (and logged for caller) when it is not configured.
QString serviceBase(const char *caller);
// Clears the way for a download to file: an old copy goes, its folder is made.
bool prepareTarget(const QString &file);
} // namespace SoftwareFiles
