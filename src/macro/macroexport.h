#pragma once
#include <QByteArray>
#include <QString>
#include <QVariantMap>

// One macro read from the device as the export file holds it, and where that file goes.
namespace MacroExport
{

// The repeat count of a macro as the device answers it.
int cycleNumberOf(const QVariantMap &macro);
// The export file of one macro read back by the device as getMacro answers it.
QByteArray fileText(const QVariantMap &deviceMacro, const QString &name);
// A free "<name>.json", "<name>(1).json" ... in folder; empty when the name cannot make one there.
QString filePath(const QString &folder, const QString &name);

} // namespace MacroExport
