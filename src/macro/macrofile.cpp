/*
 * Reads the JSON text of an exported macro and turns it into a variant map, refusing it at the
 * first check that fails. The checks run from the outside in: size budget and syntax, platform
 * mark, required keys, the name, then the number of events. Only after these are the events
 * converted one by one. Each refusal sets the error text and returns an empty map, while an
 * accepted file gives a map that always has its five keys, so emptiness alone tells the two apart.
 */
#include "macro/macrofile.h"

#include "core/budget.h"
#include "macro/macrolog.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace MacroFile
{

namespace
{
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// Strings, fractions and numbers outside the int range give 0 instead of an error: both "12" in
// quotes and 1.5 are read as 0.
int jsonInt(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(key(name));
    return value.isDouble() ? value.toInt() : 0;
}

} // namespace

// errorText is written without a null check, so it must point to a string; on success it is left
// untouched.
QVariantMap read(const QByteArray &data, QString *errorText)
{
    const Budget::Limits &limits = Budget::of(Budget::Input::MacroFile);
    Budget::Check check;
    QJsonParseError parseError{};
    const QJsonDocument doc = Budget::parseJson(data, limits, &check, &parseError);
    // The budget result is looked at before the parse error, so that an oversized file is reported
    // as such and not as invalid JSON.
    if (check.overBudget()) {
        qCInfo(lcMacro).noquote() << "MacroFile::read()" << check.logText();
        *errorText = check.userText();
        return {};
    }
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        *errorText = QCoreApplication::translate("MacroManager", "Invalid JSON format and cannot be parsed");
        return {};
    }
    const QJsonObject file = doc.object();
    // A missing or non-string "Platform" reads as an empty string and is refused here too.
    if (file.value(key("Platform")).toString() != QLatin1String(platformName)) {
        *errorText =
            QCoreApplication::translate("MacroManager", "This JSON file is not exported from Orvane");
        return {};
    }
    if (!file.contains(key("Macro"))) {
        *errorText = QCoreApplication::translate("MacroManager", "\"Macro\" key is not included");
        return {};
    }
    // A "Macro" that is not an object becomes an empty one, and is then refused for its missing
    // "ID".
    const QJsonObject macro = file.value(key("Macro")).toObject();
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in the
    // loop below, with the same "MacroManager" context. Only the presence of a key is tested, so a
    // value of the wrong type passes and later falls back to 0, false or empty. "ID" is required
    // but not returned.
    const std::pair<const char *, const char *> required[] = {
        {"ID", QT_TRANSLATE_NOOP("MacroManager", "\"ID\" key is not included in \"Macro\" object")},
        {"Name", QT_TRANSLATE_NOOP("MacroManager", "\"Name\" key is not included in \"Macro\" object")},
        {"PlayType",
         QT_TRANSLATE_NOOP("MacroManager", "\"PlayType\" key is not included in \"Macro\" object")},
        {"CycleNumber",
         QT_TRANSLATE_NOOP("MacroManager", "\"CycleNumber\" key is not included in \"Macro\" object")},
        {"IgnoreDelay",
         QT_TRANSLATE_NOOP("MacroManager", "\"IgnoreDelay\" key is not included in \"Macro\" object")},
        {"InfoList",
         QT_TRANSLATE_NOOP("MacroManager", "\"InfoList\" key is not included in \"Macro\" object")}};
    for (const auto &field : required) {
        if (!macro.contains(key(field.first))) {
            *errorText = QCoreApplication::translate("MacroManager", field.second);
            return {};
        }
    }
    // The name goes to the device and into the list as it stands: one line of what the editor allows.
    const QString name = macro.value(key("Name")).toString();
    const bool control =
        std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    // The limit counts UTF-8 bytes, not characters: five characters of three bytes each make 15
    // and pass, six make 18 and are refused.
    if (control || name.toUtf8().size() > maximumNameBytes) {
        qCInfo(lcMacro).noquote() << "MacroFile::read() name refused:"
                                  << (control ? "control characters" : "longer than the editor allows")
                                  << name.toUtf8().size() << "bytes";
        *errorText = QCoreApplication::translate(
                         "MacroManager",
                         "The macro name in this file is longer than %1 bytes or holds control characters")
                         .arg(maximumNameBytes);
        return {};
    }
    // An "InfoList" that is not an array counts as an empty list.
    const QJsonArray infoList = macro.value(key("InfoList")).toArray();
    const Budget::Check entries = Budget::checkEntries(limits, infoList.size());
    if (!entries.ok()) {
        qCInfo(lcMacro).noquote() << "MacroFile::read()" << entries.logText();
        *errorText = entries.userText();
        return {};
    }
    QVariantList events;
    // An element that is not an object still adds an event, with all six fields 0, so the number
    // and order of events match the file.
    for (const QJsonValue &element : infoList) {
        const QJsonObject e = element.toObject();
        events.append(QVariantMap{{key("Type"), jsonInt(e, "Type")},
                                  {key("KeyCode"), jsonInt(e, "KeyCode")},
                                  {key("Action"), jsonInt(e, "Action")},
                                  {key("Delay"), jsonInt(e, "Delay")},
                                  {key("X"), jsonInt(e, "X")},
                                  {key("Y"), jsonInt(e, "Y")}});
    }
    return {{key("Name"), name},
            {key("PlayType"), macro.value(key("PlayType")).toInt()},
            {key("CycleNumber"), macro.value(key("CycleNumber")).toInt()},
            {key("IgnoreDelay"), macro.value(key("IgnoreDelay")).toBool()},
            {key("InfoList"), events}};
}

} // namespace MacroFile
