/*
 * Turns one macro read from the device into the JSON text of an export and finds a free path for
 * it. The text and the path are made independently: fileText works on the device's answer as a
 * variant map, while filePath looks only at the folder and the name. Nothing is written to disk
 * here; that is left to the caller.
 */
#include "macro/macroexport.h"

#include "macro/macrofile.h"
#include "platform/os/safepath.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace MacroExport
{

namespace
{
constexpr int kMaxFileNumber = 10000;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A missing key or a value that does not convert gives 0, so an incomplete answer still yields
// every field.
int intOf(const QVariantMap &map, const char *name)
{
    return map.value(key(name)).toInt();
}
} // namespace

// Keyboards answer the repeat count as "CycleNUmber"; newer ones give "CycleNumber" as well.
int cycleNumberOf(const QVariantMap &macro)
{
    if (macro.contains(key("CycleNumber")))
        return intOf(macro, "CycleNumber");
    return intOf(macro, "CycleNUmber");
}

// The name argument is what gets written; a "Name" inside deviceMacro is ignored.
QByteArray fileText(const QVariantMap &deviceMacro, const QString &name)
{
    QJsonArray events;
    for (const QVariant &element : deviceMacro.value(key("InfoList")).toList()) {
        const QVariantMap e = element.toMap();
        events.append(QJsonObject{{key("Type"), intOf(e, "Type")},
                                  {key("Action"), intOf(e, "Action")},
                                  {key("KeyCode"), intOf(e, "KeyCode")},
                                  {key("Delay"), intOf(e, "Delay")},
                                  {key("X"), intOf(e, "X")},
                                  {key("Y"), intOf(e, "Y")}});
    }
    // The count goes out as "CycleNumber" whichever spelling the device used, because
    // MacroFile::read requires that key.
    const QJsonObject macro{{key("ID"), intOf(deviceMacro, "ID")},
                            {key("PlayType"), intOf(deviceMacro, "PlayType")},
                            {key("CycleNumber"), cycleNumberOf(deviceMacro)},
                            {key("IgnoreDelay"), deviceMacro.value(key("IgnoreDelay")).toBool()},
                            {key("Name"), name},
                            {key("InfoList"), events}};
    return QJsonDocument(QJsonObject{{key("Macro"), macro},
                                     {key("Platform"), QString::fromLatin1(MacroFile::platformName)}})
        .toJson(QJsonDocument::Indented);
}

QString filePath(const QString &folder, const QString &name)
{
    // The name comes from the device: it must not lead out of the chosen folder.
    const QString base = SafePath::toPlainComponent(name, SafePath::Form::Replaced);
    // For "Jump" the tries run from Jump.json and Jump(1).json up to Jump(9999).json, then the
    // search gives up with an empty path.
    for (int n = 0; n < kMaxFileNumber; ++n) {
        const QString fileName =
            n == 0 ? base + QStringLiteral(".json")
                   : QStringLiteral("%1(%2)%3").arg(base).arg(n).arg(QStringLiteral(".json"));
        const QString path = SafePath::childPath(folder, fileName);
        if (path.isEmpty())
            return {};
        // exists() follows links and is false when the target is gone, so isSymLink() keeps a
        // dangling link from counting as a free name.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return path;
    }
    return {};
}

} // namespace MacroExport
