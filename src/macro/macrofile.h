#pragma once
#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The macro export file as the import reads it, apart from the manager so that it can be fuzzed alone.
namespace MacroFile
{

// What the file holds besides the macro itself.
inline const char platformName[] = "Orvane";
// What the name field of the macro list lets a user type.
constexpr int maximumNameBytes = 16;

// An import file as the macro record to write (without "ID"); empty with the translated reason in
// *errorText when the file is refused: past its budget, no JSON object, another platform's, a
// required key missing, or a name the list could not hold.
QVariantMap read(const QByteArray &data, QString *errorText);

} // namespace MacroFile
