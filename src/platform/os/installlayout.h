#pragma once
#include <QString>

// Where the files installed beside the program are. Installed, the binary sits in <prefix>/bin and
// its data (default/, translations/) in <prefix>/share/orvane; run from a build tree, the data sits
// beside the binary.
namespace InstallLayout
{

// The data folder for a binary in binaryFolder (empty: the running binary's folder).
QString dataFolder(const QString &binaryFolder = QString());

// True when the binary in binaryFolder (empty: the running one) is installed: its data folder is
// not its own folder.
bool isInstalled(const QString &binaryFolder = QString());

} // namespace InstallLayout
